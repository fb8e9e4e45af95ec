#include "system_of_eqn/UmfpackGenLinSolver.h"

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>

#include <suitesparse/SuiteSparse_config.h>
#include <suitesparse/umfpack.h>

#include "core/AlignedDoubles.h"
#include "core/StandardStream.h"
#include "system_of_eqn/BlasThreads.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"

namespace {
// UMFPACK keeps its factors in blocks it allocates itself and hands their pieces to the BLAS
// kernels (dger, dgemv, dtrsv, dgemm on the frontal matrices). A kernel's last bits depend on the
// alignment of its arrays, so a block that lands at another address modulo 64 after a wipe or a
// restore would factor the same matrix to other bits. SuiteSparse allocates through the function
// pointers of SuiteSparse_config: pointed at these, every block starts on the boundary of the
// program's own kernel arrays, and the offsets inside a block depend on the matrix alone. A
// header of one boundary width before each block holds its size, for realloc.
constexpr std::size_t blockHeader = alignedDoublesBoundary;

void *alignedBlockMalloc(std::size_t size) {
    if (size > static_cast<std::size_t>(-1) - blockHeader)
        return nullptr;
    char *raw = static_cast<char *>(
        ::operator new(size + blockHeader, std::align_val_t(alignedDoublesBoundary), std::nothrow));
    if (raw == nullptr)
        return nullptr;
    std::memcpy(raw, &size, sizeof size);
    return raw + blockHeader;
}

void alignedBlockFree(void *p) {
    if (p != nullptr)
        ::operator delete(static_cast<char *>(p) - blockHeader, std::align_val_t(alignedDoublesBoundary));
}

void *alignedBlockCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > static_cast<std::size_t>(-1) / size)
        return nullptr;
    void *p = alignedBlockMalloc(count * size);
    if (p != nullptr)
        std::memset(p, 0, count * size);
    return p;
}

void *alignedBlockRealloc(void *p, std::size_t size) {
    if (p == nullptr)
        return alignedBlockMalloc(size);
    std::size_t old;
    std::memcpy(&old, static_cast<char *>(p) - blockHeader, sizeof old);
    void *q = alignedBlockMalloc(size);
    if (q == nullptr)
        return nullptr;  // the old block stays, as realloc leaves it
    std::memcpy(q, p, std::min(old, size));
    alignedBlockFree(p);
    return q;
}

// Set once, before the first UMFPACK call of the process: a block is always freed by the
// allocator that made it.
void useAlignedSuiteSparseBlocks() {
    static std::once_flag once;
    std::call_once(once, [] {
        SuiteSparse_config.malloc_func = alignedBlockMalloc;
        SuiteSparse_config.calloc_func = alignedBlockCalloc;
        SuiteSparse_config.realloc_func = alignedBlockRealloc;
        SuiteSparse_config.free_func = alignedBlockFree;
    });
}
}  // namespace

UmfpackGenLinSolver::UmfpackGenLinSolver()
    : LinearSOESolver(14), Symbolic(nullptr), Numeric(nullptr), wide(false), longAlways(false), theSOE(nullptr),
      unsymmetricStrategy(false), strategyUsed(0), orderingUsed(UMFPACK_ORDERING_AMD), fillEstimate(0.0),
      factorEntries(0.0), peakMemory(0.0), factorBytes(0.0), flopsEstimate(0.0), refine(false), newFactors(false),
      boundPending(false),
      backwardError(0.0), errorBound(0.0)
{
    useAlignedSuiteSparseBlocks();
    controlFor(false, Control);
    for (double &info : Info)
        info = 0.0;
}

// UMFPACK's defaults (its automatic strategy, which takes the symmetric one for the structurally
// symmetric pattern, with row scaling) and its choice of ordering for a plain symmetric matrix; row
// pivoting on a column ordering without row scaling when the matrix holds penalty springs or is
// unsymmetric. A penalty
// constraint (alpha >> k) keeps the member stiffness k only in the difference of alpha-sized terms:
// scaling the rows by their sums rounds that difference away (ulp(alpha) per row, accumulated along
// a chain), and on a penalty-tied chain the symmetric strategy's pivot order added fractional
// updates to alpha before the penalty terms cancelled (1000 tied springs came out 7.5 % soft, 5000
// springs 76 %).
void UmfpackGenLinSolver::controlFor(bool unsymmetric, double *control)
{
    umfpack_di_defaults(control);
    control[UMFPACK_ORDERING] = UMFPACK_ORDERING_CHOLMOD;
    if (unsymmetric) {
        control[UMFPACK_STRATEGY] = UMFPACK_STRATEGY_UNSYMMETRIC;
        control[UMFPACK_SCALE] = UMFPACK_SCALE_NONE;
    }
}

void UmfpackGenLinSolver::setControl(bool unsymmetric)
{
    controlFor(unsymmetric, Control);
    unsymmetricStrategy = unsymmetric;
}

UmfpackGenLinSolver::~UmfpackGenLinSolver()
{
    freeNumeric();
    freeSymbolic();
}

void UmfpackGenLinSolver::freeNumeric()
{
    if (Numeric != nullptr) {
        if (wide)
            umfpack_dl_free_numeric(&Numeric);
        else
            umfpack_di_free_numeric(&Numeric);
    }
    Numeric = nullptr;
}

void UmfpackGenLinSolver::freeSymbolic()
{
    if (Symbolic != nullptr) {
        if (wide)
            umfpack_dl_free_symbolic(&Symbolic);
        else
            umfpack_di_free_symbolic(&Symbolic);
    }
    Symbolic = nullptr;
}

int UmfpackGenLinSolver::setUmfpackSOE(UmfpackGenLinSOE &theLinearSOE)
{
    theSOE = &theLinearSOE;
    return 0;
}

// A new pattern: the old factors and analysis go; the analysis is made at the next factorisation.
int UmfpackGenLinSolver::setSize()
{
    freeNumeric();
    freeSymbolic();
    newFactors = false;
    refine = false;
    return 0;
}

static void printTimeStamp(const char *what)
{
    using namespace std::chrono;
    double seconds = duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
    errorStream << "UmfpackGenLinSolver::solve(void) " << what << " (wall clock, s): " << seconds << "\n";
}

// The 32-bit interface's factors take at most INT_MAX units; past half of that in the analysis's
// estimate (pivoting may exceed it) the 64-bit interface is used.
static bool fitsNarrow(const double *info)
{
    return info[UMFPACK_PEAK_MEMORY_ESTIMATE] < 0.5 * INT_MAX &&
           info[UMFPACK_VARIABLE_PEAK_ESTIMATE] < 0.5 * INT_MAX;
}

// Symbolic analysis of the pattern, with the ordering of UMFPACK's choice: through the 32-bit
// interface on the system's arrays unless the factors may outgrow it.
int UmfpackGenLinSolver::analyse(int n, const double *Ax)
{
    setControl(unsymmetricStrategy);
    freeSymbolic();
    wide = false;
    Ap.clear();
    Ai.clear();
    int status = UMFPACK_ERROR_out_of_memory;
    if (!longAlways) {
        status = umfpack_di_symbolic(n, n, theSOE->rowStartA, theSOE->colA, Ax, &Symbolic, Control, Info);
        if (status == UMFPACK_OK && !fitsNarrow(Info)) {
            freeSymbolic();
            status = UMFPACK_ERROR_out_of_memory;
        }
    }
    if (status == UMFPACK_ERROR_out_of_memory) {
        freeSymbolic();
        wide = true;
        int nnz = theSOE->rowStartA[n];
        Ap.assign(theSOE->rowStartA, theSOE->rowStartA + n + 1);
        Ai.assign(theSOE->colA, theSOE->colA + nnz);
        status = (int)umfpack_dl_symbolic(n, n, Ap.data(), Ai.data(), Ax, &Symbolic, Control, Info);
    }
    if (status != UMFPACK_OK) {
        freeSymbolic();
        return status;
    }
    orderingUsed = (int)Info[UMFPACK_ORDERING_USED];
    fillEstimate = Info[UMFPACK_LNZ_ESTIMATE] + Info[UMFPACK_UNZ_ESTIMATE];
    flopsEstimate = Info[UMFPACK_FLOPS_ESTIMATE];
    strategyUsed = (int)Info[UMFPACK_STRATEGY_USED];
    return UMFPACK_OK;
}

// Numeric factorisation with the current analysis; a 32-bit factorisation that runs out of units
// is made again through the 64-bit interface.
int UmfpackGenLinSolver::factor(const double *Ax)
{
    int status;
    {
        BlasThreads::Scope threads(flopsEstimate);
        if (wide)
            status = (int)umfpack_dl_numeric(Ap.data(), Ai.data(), Ax, Symbolic, &Numeric, Control, Info);
        else
            status = umfpack_di_numeric(theSOE->rowStartA, theSOE->colA, Ax, Symbolic, &Numeric, Control, Info);
    }
    if (status == UMFPACK_ERROR_out_of_memory && !wide) {
        freeNumeric();
        bool always = longAlways;
        longAlways = true;
        status = analyse(theSOE->size, Ax);
        longAlways = always;
        if (status == UMFPACK_OK)
            return factor(Ax);
        return status;
    }
    factorEntries = Info[UMFPACK_LNZ] + Info[UMFPACK_UNZ];
    peakMemory = Info[UMFPACK_PEAK_MEMORY] * Info[UMFPACK_SIZE_OF_UNIT];
    factorBytes = Info[UMFPACK_NUMERIC_SIZE] * Info[UMFPACK_SIZE_OF_UNIT];
    return status;
}

int UmfpackGenLinSolver::umfSolve(int sys, double *x, const double *b)
{
    if (wide)
        return (int)umfpack_dl_solve(sys, Ap.data(), Ai.data(), theSOE->A, x, b, Numeric, Control, Info);
    return umfpack_di_solve(sys, theSOE->rowStartA, theSOE->colA, theSOE->A, x, b, Numeric, Control, Info);
}

// b = A x with the arrays read as A^T in compressed columns: solve A^T' x = b, with up to irSteps
// refinement steps of UMFPACK's.
int UmfpackGenLinSolver::solveOnce(double *x, const double *b, double irSteps)
{
    Control[UMFPACK_IRSTEP] = irSteps;
    return umfSolve(UMFPACK_At, x, b);
}

// max_i |b - A x|_i / (|A| |x| + |b|)_i over the system's rows, the denominators kept from below at
// round-off of their largest; leaves b - A x in residual. With every denominator 0 (b = 0 and x = 0)
// the residual is 0 too, and so is the error.
double UmfpackGenLinSolver::measureBackwardError(const double *x)
{
    int n = theSOE->size;
    const double *A = theSOE->A, *B = theSOE->B;
    const int *colA = theSOE->colA, *rowStart = theSOE->rowStartA;
    residual.resize(n);
    correction.resize(n);
    double largest = 0.0;
    for (int e = 0; e < n; e++) {
        double r = B[e], scale = std::fabs(B[e]);
        for (int k = rowStart[e]; k < rowStart[e + 1]; k++) {
            double ax = A[k] * x[colA[k]];
            r -= ax;
            scale += std::fabs(ax);
        }
        residual[e] = r;
        correction[e] = scale;
        largest = std::max(largest, scale);
    }
    if (!(largest > 0.0))
        return 0.0;
    double floor = largest * DBL_EPSILON, omega = 0.0;
    for (int e = 0; e < n; e++)
        omega = std::max(omega, std::fabs(residual[e]) / std::max(correction[e], floor));
    return omega;
}

extern "C" void dlacn2_(int *n, double *v, double *x, int *isgn, double *est, int *kase, int *isave);

// The bound of the forward error of x: the infinity norm of A^-1 diag(w), w = |r| + (nz + 1) eps
// (|A| |x| + |b|) with r = b - A x, by dlacn2's reverse communication (it asks for products with
// diag(w) A^-T and A^-1 diag(w)), over max |x_i|.
double UmfpackGenLinSolver::estimateErrorBound(const double *x)
{
    measureBackwardError(x);
    int n = theSOE->size;
    const int *rowStart = theSOE->rowStartA;
    weights.resize(n);
    estimateX.resize(n);
    estimateV.resize(n);
    estimateTemp.resize(n);
    estimateSigns.resize(n);
    double largest = 0.0;
    for (int e = 0; e < n; e++) {
        const int nz = rowStart[e + 1] - rowStart[e] + 1;
        weights[e] = std::fabs(residual[e]) + nz * DBL_EPSILON * correction[e];
        largest = std::max(largest, std::fabs(x[e]));
    }
    if (!(largest > 0.0))
        return 0.0;
    Control[UMFPACK_IRSTEP] = 0.0;
    double estimate = 0.0;
    int kase = 0, isave[3] = {0, 0, 0};
    double *v = estimateX.data(), *t = estimateTemp.data();
    while (true) {
        dlacn2_(&n, estimateV.data(), v, estimateSigns.data(), &estimate, &kase, isave);
        if (kase == 0)
            break;
        // the system's arrays are A^T in compressed columns: UMFPACK_At solves with A, UMFPACK_A with A^T
        int status;
        if (kase == 1) {
            status = umfSolve(UMFPACK_A, t, v);
            for (int e = 0; e < n; e++)
                v[e] = weights[e] * t[e];
        } else {
            for (int e = 0; e < n; e++)
                t[e] = weights[e] * v[e];
            status = umfSolve(UMFPACK_At, v, t);
        }
        if (status != UMFPACK_OK)
            return 0.0;
    }
    return estimate / largest;
}

int UmfpackGenLinSolver::solve()
{
    if (theSOE == nullptr) {
        errorStream << "WARNING UmfpackGenLinSolver::solve(void)- " << " No LinearSOE object has been set\n";
        return -1;
    }
    int n = theSOE->size;
    if (n == 0)
        return 0;
    if (theSOE->printTime == 1)
        printTimeStamp("start");

    double *Ax = theSOE->A;

    if (!theSOE->factored) {
        freeNumeric();
        int status = UMFPACK_OK;
        // the strategy follows what the matrix holds now; a change makes a new analysis
        bool unsymmetric = theSOE->holdsPenaltyTerms() || !theSOE->isSymmetric();
        if (Symbolic != nullptr && unsymmetric != unsymmetricStrategy)
            freeSymbolic();
        if (Symbolic == nullptr) {
            unsymmetricStrategy = unsymmetric;
            status = analyse(n, Ax);
            boundPending = true;
        }
        if (status == UMFPACK_OK)
            status = factor(Ax);
        // UMFPACK reports a singular matrix as a warning (status 1): that is a failure here too.
        if (status != UMFPACK_OK) {
            int info = status > 0 ? status : -status;
            errorStream << "WARNING UmfpackGenLinSolver::solve(void)- " << info
                        << " returned in factorization UMD2FA()\n";
            freeNumeric();
            return -info;
        }
        // reciprocal condition estimate (min |u_ii| / max |u_ii|): at round-off level the
        // solution carries no correct digits
        if (Info[UMFPACK_RCOND] < DBL_EPSILON)
            errorStream << "WARNING UmfpackGenLinSolver::solve(void)- matrix nearly singular, rcond = "
                        << Info[UMFPACK_RCOND] << "\n";
        theSOE->factored = true;
        newFactors = true;
        refine = false;
    }

    double *X = theSOE->X;
    const double *B = theSOE->B;
    int status;
    if (newFactors) {
        // The first solve with these factors: one refinement step is tried when the backward error
        // is above round-off (16 units: an SPD solid model comes out at 2 to 7, a frame whose
        // stiffnesses span many decades at 10^3), and kept, with refinement of the later solves,
        // if it halves the error.
        newFactors = false;
        status = solveOnce(X, B, 0.0);
        if (status == UMFPACK_OK) {
            backwardError = measureBackwardError(X);
            if (backwardError > 16.0 * DBL_EPSILON) {
                previous.assign(X, X + n);
                status = solveOnce(correction.data(), residual.data(), 0.0);
                if (status == UMFPACK_OK) {
                    for (int i = 0; i < n; i++)
                        X[i] += correction[i];
                    double refined = measureBackwardError(X);
                    if (refined <= 0.5 * backwardError) {
                        refine = true;
                        backwardError = refined;
                    } else
                        std::copy(previous.begin(), previous.end(), X);
                }
            }
            // A penalty-tied system is ill-conditioned by its penalty numbers alone, and solved
            // to full accuracy all the same: the bound says nothing there. The bound costs about
            // five solves; it is formed at the first solve of each analysed structure (a new
            // model, a change of the model or of the matrix's symmetry), not at every
            // factorisation of a nonlinear analysis, whose tangents keep the condition's order.
            if (boundPending && status == UMFPACK_OK && !theSOE->holdsPenaltyTerms()) {
                boundPending = false;
                errorBound = estimateErrorBound(X);
                if (errorBound >= 1.0)
                    errorStream << "WARNING UmfpackGenLinSolver::solve(void)- the solution cannot be trusted: "
                                << "its estimated error bound is " << errorBound
                                << " times its largest value (the matrix's condition is beyond a double's precision)\n";
            }
        }
    } else {
        status = solveOnce(X, B, refine ? 2.0 : 0.0);
        if (refine && status == UMFPACK_OK)
            backwardError = Info[UMFPACK_OMEGA1];
    }
    if (theSOE->printTime == 1)
        printTimeStamp("stop");
    if (status != UMFPACK_OK) {
        int info = status > 0 ? status : -status;
        errorStream << "WARNING UmfpackGenLinSolver::solve(void)- " << info
                    << " returned in substitution dgstrs()\n";
        return -info;
    }
    return 0;
}
