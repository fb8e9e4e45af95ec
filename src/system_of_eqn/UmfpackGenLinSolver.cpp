#include "system_of_eqn/UmfpackGenLinSolver.h"

#include <chrono>
#include <cfloat>
#include <ctime>

#include <suitesparse/umfpack.h>

#include "core/StandardStream.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"

UmfpackGenLinSolver::UmfpackGenLinSolver()
    : LinearSOESolver(14), Symbolic(nullptr), Numeric(nullptr), theSOE(nullptr), unsymmetricStrategy(false),
      strategyUsed(0)
{
    umfpack_dl_defaults(Control);
    for (double &info : Info)
        info = 0.0;
}

// UMFPACK's defaults (its automatic strategy, which takes the symmetric one for the structurally
// symmetric pattern, with row scaling) for a plain symmetric matrix; row pivoting on a column
// ordering without row scaling when the matrix holds penalty springs or is unsymmetric. A penalty
// constraint (alpha >> k) keeps the member stiffness k only in the difference of alpha-sized terms:
// scaling the rows by their sums rounds that difference away (ulp(alpha) per row, accumulated along
// a chain), and on a penalty-tied chain the symmetric strategy's pivot order added fractional
// updates to alpha before the penalty terms cancelled (1000 tied springs came out 7.5 % soft, 5000
// springs 76 %).
void UmfpackGenLinSolver::setControl(bool unsymmetric)
{
    umfpack_dl_defaults(Control);
    if (unsymmetric) {
        Control[UMFPACK_STRATEGY] = UMFPACK_STRATEGY_UNSYMMETRIC;
        Control[UMFPACK_SCALE] = UMFPACK_SCALE_NONE;
    }
    unsymmetricStrategy = unsymmetric;
}

UmfpackGenLinSolver::~UmfpackGenLinSolver()
{
    freeNumeric();
    freeSymbolic();
}

void UmfpackGenLinSolver::freeNumeric()
{
    if (Numeric != nullptr)
        umfpack_dl_free_numeric(&Numeric);
    Numeric = nullptr;
}

void UmfpackGenLinSolver::freeSymbolic()
{
    if (Symbolic != nullptr)
        umfpack_dl_free_symbolic(&Symbolic);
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
    return 0;
}

static void printTimeStamp(const char *what)
{
    using namespace std::chrono;
    double seconds = duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
    errorStream << "UmfpackGenLinSolver::solve(void) " << what << " (wall clock, s): " << seconds << "\n";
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
        SuiteSparse_long status = UMFPACK_OK;
        // the strategy follows what the matrix holds now; a change makes a new analysis
        bool unsymmetric = theSOE->holdsPenaltyTerms() || !theSOE->isSymmetric();
        if (Symbolic != nullptr && unsymmetric != unsymmetricStrategy)
            freeSymbolic();
        if (Symbolic == nullptr) {
            setControl(unsymmetric);
            // a new pattern: 64-bit index copies (the 32-bit interface runs out of addressable
            // memory for the factors of large 3-D models)
            int nnz = theSOE->rowStartA[n];
            Ap.assign(theSOE->rowStartA, theSOE->rowStartA + n + 1);
            Ai.assign(theSOE->colA, theSOE->colA + nnz);
            status = umfpack_dl_symbolic(n, n, Ap.data(), Ai.data(), Ax, &Symbolic, Control, Info);
            if (status != UMFPACK_OK)
                freeSymbolic();
            else
                strategyUsed = (int)Info[UMFPACK_STRATEGY_USED];
        }
        if (status == UMFPACK_OK)
            status = umfpack_dl_numeric(Ap.data(), Ai.data(), Ax, Symbolic, &Numeric, Control, Info);
        // UMFPACK reports a singular matrix as a warning (status 1): that is a failure here too.
        if (status != UMFPACK_OK) {
            int info = (int)(status > 0 ? status : -status);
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
    }

    // The arrays are A^T in compressed columns: solve A^T' x = b.
    SuiteSparse_long status = umfpack_dl_solve(UMFPACK_At, Ap.data(), Ai.data(), Ax, theSOE->X, theSOE->B, Numeric, Control, Info);
    if (theSOE->printTime == 1)
        printTimeStamp("stop");
    if (status != UMFPACK_OK) {
        int info = (int)(status > 0 ? status : -status);
        errorStream << "WARNING UmfpackGenLinSolver::solve(void)- " << info
                    << " returned in substitution dgstrs()\n";
        return -info;
    }
    return 0;
}
