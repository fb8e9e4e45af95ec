// One linear static step of a 3-D elastic frame of N x N x N bays (ElasticBeam3d columns and beams in
// both directions, base fixed, lateral loads at every floor) through the general sparse system
// (UmfPack) and the symmetric sparse system (SparseSYM), against UMFPACK and CHOLMOD called directly
// on the same assembled matrix in the same run.
//   BM_System/<system>: setSize (pattern, ordering, symbolic set-up), assembly, solve (factorisation
//                       and substitution) through the engine's static analysis
//   BM_Floor/<library>: analysis + factorisation + solve of the assembled matrix in compressed columns
// The closing table gives the ratios (system setSize + solve against the library's calls) and the
// peak heap of each (every malloc of the program, libraries included, counted; the floors' figure
// includes the compressed-column copy of the matrix they are given).
//
// Usage: sparse_frame [--bays=N] [benchmark flags]
// N = 20 (52,920 equations) by default; --bays=8 runs in a second. Everything runs on one thread
// (the program restarts itself with OPENBLAS_NUM_THREADS=1 and OMP_THREAD_LIMIT=1 unless
// SPARSE_FRAME_THREADS_AS_IS is set). The "setup_s" column is the part of the time spent before the
// numeric factorisation: setSize of the systems, the symbolic analysis of the libraries.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <suitesparse/cholmod.h>
#include <suitesparse/umfpack.h>

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

// Heap accounting: every malloc of the program and its libraries goes through these, which keep the
// live byte count and its peak since the last reset (not under the sanitizers, which own malloc).
namespace {
std::atomic<long long> liveBytes{0}, peakBytes{0};
inline void account(long long delta)
{
    long long now = liveBytes.fetch_add(delta) + delta;
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void *__libc_malloc(size_t);
void __libc_free(void *);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);

void *malloc(size_t n)
{
    void *p = __libc_malloc(n);
    if (p != nullptr)
        account((long long)malloc_usable_size(p));
    return p;
}
void free(void *p)
{
    if (p == nullptr)
        return;
    account(-(long long)malloc_usable_size(p));
    __libc_free(p);
}
void *calloc(size_t a, size_t b)
{
    void *p = __libc_calloc(a, b);
    if (p != nullptr)
        account((long long)malloc_usable_size(p));
    return p;
}
void *realloc(void *old, size_t n)
{
    long long before = old != nullptr ? (long long)malloc_usable_size(old) : 0;
    void *p = __libc_realloc(old, n);
    if (p != nullptr)
        account((long long)malloc_usable_size(p) - before);
    else if (n == 0 && old != nullptr)
        account(-before);
    return p;
}
void *memalign(size_t alignment, size_t n)
{
    void *p = __libc_memalign(alignment, n);
    if (p != nullptr)
        account((long long)malloc_usable_size(p));
    return p;
}
void *aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void **out, size_t alignment, size_t n)
{
    void *p = memalign(alignment, n);
    if (p == nullptr)
        return 12;  // ENOMEM
    *out = p;
    return 0;
}
void *valloc(size_t n) { return memalign(4096, n); }
}
#endif

namespace {

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

int bays = 20;

struct Frame {
    Domain domain;
    Frame()
    {
        const int NX = bays, NY = bays, NZ = bays;
        const double BAY = 6.0, STOREY = 3.5;
        auto tagOf = [=](int i, int j, int k) { return 1 + i + (NX + 1) * (j + (NY + 1) * k); };
        for (int k = 0; k <= NZ; k++)
            for (int j = 0; j <= NY; j++)
                for (int i = 0; i <= NX; i++)
                    domain.addNode(new Node(tagOf(i, j, k), 6, BAY * i, BAY * j, STOREY * k));
        for (int j = 0; j <= NY; j++)
            for (int i = 0; i <= NX; i++)
                for (int d = 0; d < 6; d++)
                    domain.addSP_Constraint(new SP_Constraint(tagOf(i, j, 0), d, 0.0, true));
        Vector xzColumn(3), xzBeam(3), zero(3);
        xzColumn(0) = 1.0;
        xzBeam(2) = 1.0;
        LinearCrdTransf3d column(1, xzColumn, zero, zero), beam(2, xzBeam, zero, zero);
        const double A = 0.02, E = 2.0e8, G = 8.0e7, J = 2.0e-4, Iy = 1.0e-4, Iz = 2.0e-4;
        int tag = 1;
        for (int k = 0; k < NZ; k++)
            for (int j = 0; j <= NY; j++)
                for (int i = 0; i <= NX; i++) {
                    domain.addElement(
                        new ElasticBeam3d(tag++, A, E, G, J, Iy, Iz, tagOf(i, j, k), tagOf(i, j, k + 1), column));
                    if (i < NX)
                        domain.addElement(new ElasticBeam3d(tag++, A, E, G, J, Iy, Iz, tagOf(i, j, k + 1),
                                                            tagOf(i + 1, j, k + 1), beam));
                    if (j < NY)
                        domain.addElement(new ElasticBeam3d(tag++, A, E, G, J, Iy, Iz, tagOf(i, j, k + 1),
                                                            tagOf(i, j + 1, k + 1), beam));
                }
        LoadPattern *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new LinearSeries(0, 1.0));
        domain.addLoadPattern(pattern);
        Vector load(6);
        load(0) = 5.0;
        load(1) = 2.0;
        load(5) = 1.0;
        for (int k = 1; k <= NZ; k++)
            domain.addNodalLoad(new NodalLoad(k, tagOf(k % (NX + 1), (2 * k) % (NY + 1), k), load), 1);
    }
};

Frame &frame()
{
    static Frame f;
    return f;
}

// The systems with their setSize and solve timed and their storage readable by the bench.
template <class Base> struct Timed : Base {
    template <class... Args> explicit Timed(Args &&...args) : Base(std::forward<Args>(args)...) {}
    double setSizeSeconds = 0.0, solveSeconds = 0.0;
    int setSize(Graph &g) override
    {
        auto t0 = Clock::now();
        int r = Base::setSize(g);
        setSizeSeconds += since(t0);
        return r;
    }
    int solve() override
    {
        auto t0 = Clock::now();
        int r = Base::solve();
        solveSeconds += since(t0);
        return r;
    }
    using Base::B;
    using Base::size;
};
struct UmfSOE : Timed<UmfpackGenLinSOE> {
    using Timed<UmfpackGenLinSOE>::Timed;
    using UmfpackGenLinSOE::A;
    using UmfpackGenLinSOE::colA;
    using UmfpackGenLinSOE::rowStartA;
};
struct SymSOE : Timed<SymSparseLinSOE> {
    using Timed<SymSparseLinSOE>::Timed;
    const std::vector<int> &newOrder() const { return storage.oldNumber; }
};

// The assembled matrix in compressed columns (both triangles; it is symmetric) and the load.
struct Assembled {
    int n = 0;
    std::vector<int> Ap, Ai, Up, Ui;  // full, upper triangle
    std::vector<double> Ax, Ux, b, x;  // x: UMFPACK's solution with default control
    std::vector<int> symPerm;          // SparseSYM's (minimum degree) order: new position -> equation
};
Assembled assembled;

struct Result {
    double seconds = 0.0;     // the figure compared: system setSize + solve, or the library calls
    double stepSeconds = 0.0;  // systems: the whole step (setSize, assembly, solve, update)
    long long peakHeap = 0;
    double factorEntries = 0.0;
    double maxRelDiff = -1.0;  // against CHOLMOD's solution
    double flops = 0.0;        // CHOLMOD: its count of the factorisation's flops
    double setSizeSeconds = 0.0, solveSeconds = 0.0;  // systems
    double analyzeSeconds = 0.0;                      // CHOLMOD: its analysis (ordering, symbolic)
};
std::map<std::string, Result> results;

void keepBest(const std::string &name, const Result &r)
{
    auto it = results.find(name);
    if (it == results.end() || r.seconds < it->second.seconds)
        results[name] = r;
}

double maxRelDiff(const double *x, const std::vector<double> &ref)
{
    double num = 0.0, den = 0.0;
    for (size_t i = 0; i < ref.size(); i++) {
        num = std::max(num, std::fabs(x[i] - ref[i]));
        den = std::max(den, std::fabs(ref[i]));
    }
    return den > 0.0 ? num / den : num;
}

void resetPeak() { peakBytes.store(liveBytes.load()); }

double factorSize(UmfSOE *) { return 0.0; }
double factorSize(SymSOE *soe) { return (double)soe->getFactorSize(); }

// One linear static step: setSize inside initialize, assembly, solve, update.
template <class SOE> Result runStep(SOE *soe, std::vector<double> *xOut = nullptr, double *factorEntries = nullptr)
{
    Frame &f = frame();
    resetPeak();
    long long live0 = liveBytes.load();
    auto t0 = Clock::now();
    LoadControl *lc = new LoadControl(1.0, 1, 1.0, 1.0);
    AnalysisModel *model = new AnalysisModel();
    StaticAnalysis *analysis = new StaticAnalysis(f.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                                  *model, *new Linear(), *soe, *lc, nullptr);
    analysis->initialize();
    lc->newStep();
    lc->formTangent(0);
    lc->formUnbalance();
    int ok = soe->solve();
    lc->update(soe->getX());
    lc->commit();
    Result r;
    r.stepSeconds = since(t0);
    r.setSizeSeconds = soe->setSizeSeconds;
    r.solveSeconds = soe->solveSeconds;
    r.peakHeap = peakBytes.load() - live0;
    r.seconds = soe->setSizeSeconds + soe->solveSeconds;
    if (ok != 0)
        fprintf(stderr, "solve failed: %d\n", ok);
    if (factorEntries != nullptr)
        *factorEntries = factorSize(soe);
    if (xOut != nullptr) {
        const Vector &x = soe->getX();
        xOut->resize(x.Size());
        for (int i = 0; i < x.Size(); i++)
            (*xOut)[i] = x(i);
    }
    analysis->clearAll();
    delete analysis;
    f.domain.revertToStart();
    return r;
}

void cholmodDirect(const Assembled &a, bool givenOrder, std::vector<double> &x, Result &r);

// The matrix of the first step, captured from the general sparse system after assembly.
const Assembled &matrix()
{
    if (assembled.n > 0)
        return assembled;
    Frame &f = frame();
    LoadControl *lc = new LoadControl(1.0, 1, 1.0, 1.0);
    AnalysisModel *model = new AnalysisModel();
    UmfSOE *soe = new UmfSOE(*new UmfpackGenLinSolver(), 10, 0, 0);
    StaticAnalysis *analysis = new StaticAnalysis(f.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                                  *model, *new Linear(), *soe, *lc, nullptr);
    analysis->initialize();
    lc->newStep();
    lc->formTangent(0);
    lc->formUnbalance();
    Assembled &a = assembled;
    a.n = soe->size;
    // the runs of equation e are its row; the matrix is symmetric, so they are its column too
    a.Ap.assign(soe->rowStartA, soe->rowStartA + a.n + 1);
    a.Ai.assign(soe->colA, soe->colA + a.Ap[a.n]);
    a.Ax.assign(soe->A, soe->A + a.Ap[a.n]);
    a.b.assign(soe->B, soe->B + a.n);
    a.Up.assign(1, 0);
    for (int c = 0; c < a.n; c++) {
        for (int k = a.Ap[c]; k < a.Ap[c + 1]; k++)
            if (a.Ai[k] <= c) {
                a.Ui.push_back(a.Ai[k]);
                a.Ux.push_back(a.Ax[k]);
            }
        a.Up.push_back((int)a.Ui.size());
    }
    analysis->clearAll();
    delete analysis;
    f.domain.revertToStart();
    // SparseSYM's order: its set-up alone
    SymSOE *sym = new SymSOE(*new SymSparseLinSolver(), 1);
    lc = new LoadControl(1.0, 1, 1.0, 1.0);
    model = new AnalysisModel();
    analysis = new StaticAnalysis(f.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)), *model,
                                  *new Linear(), *sym, *lc, nullptr);
    analysis->initialize();
    a.symPerm = sym->newOrder();
    a.symPerm.resize(a.n);
    analysis->clearAll();
    delete analysis;
    // the reference solution: CHOLMOD's
    Result r;
    cholmodDirect(a, false, a.x, r);
    return a;
}

void umfpackDirect(const Assembled &a, double *control, std::vector<double> &x, Result &r)
{
    double info[UMFPACK_INFO];
    x.assign(a.n, 0.0);
    void *symbolic = nullptr, *numeric = nullptr;
    resetPeak();
    long long live0 = liveBytes.load();
    auto t0 = Clock::now();
    int status = umfpack_di_symbolic(a.n, a.n, a.Ap.data(), a.Ai.data(), a.Ax.data(), &symbolic, control, info);
    r.analyzeSeconds = since(t0);
    if (status == UMFPACK_OK)
        status = umfpack_di_numeric(a.Ap.data(), a.Ai.data(), a.Ax.data(), symbolic, &numeric, control, info);
    if (status == UMFPACK_OK)
        status = umfpack_di_solve(UMFPACK_A, a.Ap.data(), a.Ai.data(), a.Ax.data(), x.data(), a.b.data(), numeric,
                                  control, info);
    r.seconds = since(t0);
    r.peakHeap = peakBytes.load() - live0 +
                 (long long)(a.Ax.size() * sizeof(double) + a.Ai.size() * sizeof(int) + a.Ap.size() * sizeof(int));
    r.factorEntries = info[UMFPACK_LNZ] + info[UMFPACK_UNZ];
    if (status != UMFPACK_OK)
        fprintf(stderr, "umfpack status %d\n", status);
    umfpack_di_free_symbolic(&symbolic);
    umfpack_di_free_numeric(&numeric);
}

// which: 0 UMFPACK default control; 1 unsymmetric strategy without scaling
void BM_FloorUmfpack(benchmark::State &state)
{
    const Assembled &a = matrix();
    double control[UMFPACK_CONTROL];
    umfpack_di_defaults(control);
    if (state.range(0) == 1) {
        control[UMFPACK_STRATEGY] = UMFPACK_STRATEGY_UNSYMMETRIC;
        control[UMFPACK_SCALE] = UMFPACK_SCALE_NONE;
    }
    std::vector<double> x;
    Result r;
    for (auto _ : state)
        umfpackDirect(a, control, x, r);
    r.maxRelDiff = maxRelDiff(x.data(), a.x);
    keepBest(state.range(0) == 0 ? "UMFPACK" : "UMFPACK_unsym_noscale", r);
    state.counters["equations"] = a.n;
    state.counters["factor_entries"] = r.factorEntries;
    state.counters["peak_heap_MB"] = r.peakHeap / 1048576.0;
}

// CHOLMOD supernodal: its own orderings (AMD, METIS when it pays) or SparseSYM's minimum-degree order
void cholmodDirect(const Assembled &a, bool givenOrder, std::vector<double> &x, Result &r)
{
    cholmod_common c;
    cholmod_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;
    if (givenOrder) {
        c.nmethods = 1;
        c.method[0].ordering = CHOLMOD_GIVEN;
        c.postorder = 1;
    }
    cholmod_sparse A;
    std::memset(&A, 0, sizeof A);
    A.nrow = A.ncol = a.n;
    A.nzmax = a.Ui.size();
    A.p = (void *)a.Up.data();
    A.i = (void *)a.Ui.data();
    A.x = (void *)a.Ux.data();
    A.stype = 1;
    A.itype = CHOLMOD_INT;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = 1;
    A.packed = 1;
    cholmod_dense B;
    std::memset(&B, 0, sizeof B);
    B.nrow = a.n;
    B.ncol = 1;
    B.nzmax = a.n;
    B.d = a.n;
    B.x = (void *)a.b.data();
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    std::vector<int> perm(a.symPerm);
    resetPeak();
    long long live0 = liveBytes.load();
    auto t0 = Clock::now();
    cholmod_factor *L = givenOrder ? cholmod_analyze_p(&A, perm.data(), nullptr, 0, &c) : cholmod_analyze(&A, &c);
    r.analyzeSeconds = since(t0);
    cholmod_factorize(&A, L, &c);
    cholmod_dense *X = cholmod_solve(CHOLMOD_A, L, &B, &c);
    r.seconds = since(t0);
    r.peakHeap = peakBytes.load() - live0 +
                 (long long)(a.Ux.size() * sizeof(double) + a.Ui.size() * sizeof(int) + a.Up.size() * sizeof(int));
    r.factorEntries = c.lnz - a.n;
    r.flops = c.fl;
    if (X == nullptr || c.status != CHOLMOD_OK)
        fprintf(stderr, "cholmod failed, status %d\n", c.status);
    else
        x.assign((double *)X->x, (double *)X->x + a.n);
    cholmod_free_dense(&X, &c);
    cholmod_free_factor(&L, &c);
    cholmod_finish(&c);
}

// which: 0 CHOLMOD's own orderings; 1 SparseSYM's minimum-degree order
void BM_FloorCholmod(benchmark::State &state)
{
    const Assembled &a = matrix();
    Result r;
    std::vector<double> x;
    for (auto _ : state)
        cholmodDirect(a, state.range(0) == 1, x, r);
    r.maxRelDiff = maxRelDiff(x.data(), a.x);
    keepBest(state.range(0) == 0 ? "CHOLMOD" : "CHOLMOD_given_MMD", r);
    state.counters["equations"] = a.n;
    state.counters["factor_entries"] = r.factorEntries;
    state.counters["flops"] = r.flops;
    state.counters["peak_heap_MB"] = r.peakHeap / 1048576.0;
}

void BM_SystemUmfPack(benchmark::State &state)
{
    const Assembled &a = matrix();
    Result r;
    std::vector<double> x;
    for (auto _ : state) {
        UmfSOE *soe = new UmfSOE(*new UmfpackGenLinSolver(), 10, 0, 0);
        r = runStep(soe, &x);
    }
    state.counters["setSize_s"] = r.setSizeSeconds;
    state.counters["solve_s"] = r.solveSeconds;
    r.maxRelDiff = maxRelDiff(x.data(), a.x);
    keepBest("UmfPack", r);
    state.counters["equations"] = a.n;
    state.counters["peak_heap_MB"] = r.peakHeap / 1048576.0;
}

void BM_SystemSparseSYM(benchmark::State &state)
{
    const Assembled &a = matrix();
    int ordering = (int)state.range(0);
    Result r;
    std::vector<double> x;
    for (auto _ : state) {
        SymSOE *soe = new SymSOE(*new SymSparseLinSolver(), ordering);
        double entries = 0.0;
        r = runStep(soe, &x, &entries);
        r.factorEntries = entries;
    }
    state.counters["setSize_s"] = r.setSizeSeconds;
    state.counters["solve_s"] = r.solveSeconds;
    r.maxRelDiff = maxRelDiff(x.data(), a.x);
    keepBest("SparseSYM_" + std::to_string(ordering), r);
    state.counters["equations"] = a.n;
    state.counters["factor_entries"] = r.factorEntries;
    state.counters["peak_heap_MB"] = r.peakHeap / 1048576.0;
}

void printSummary()
{
    if (results.empty())
        return;
    const Assembled &a = assembled;
    long long upper = a.Ui.size();
    printf("\n%d x %d x %d bays: %d equations, %lld entries in the upper triangle\n", bays, bays, bays, a.n, upper);
    printf("%-22s %10s %10s %10s %14s %10s %13s %11s\n", "", "time_s", "setup_s", "step_s", "factor_entries",
           "Gflop", "peak_heap_MB", "max_rel_dx");
    for (const auto &kv : results) {
        const Result &r = kv.second;
        double setup = r.stepSeconds > 0.0 ? r.setSizeSeconds : r.analyzeSeconds;
        printf("%-22s %10.3f %10.3f %10.3f %14.0f %10.2f %13.1f %11.2e\n", kv.first.c_str(), r.seconds, setup,
               r.stepSeconds, r.factorEntries, r.flops * 1.0e-9, r.peakHeap / 1048576.0, r.maxRelDiff);
    }
    auto ratio = [](const char *sys, const char *floor) {
        auto s = results.find(sys), f = results.find(floor);
        if (s == results.end() || f == results.end())
            return;
        printf("%-12s / %-18s time %5.2f   peak heap %5.2f\n", sys, floor, s->second.seconds / f->second.seconds,
               (double)s->second.peakHeap / (double)f->second.peakHeap);
    };
    printf("\nratios (system setSize + solve against the library's analysis + factorisation + solve;\n"
           "SparseSYM_1 is `system SparseSYM`, minimum degree, SparseSYM_2 nested dissection):\n");
    ratio("UmfPack", "UMFPACK");
    ratio("UmfPack", "UMFPACK_unsym_noscale");
    for (const char *sym : {"SparseSYM_1", "SparseSYM_2"}) {
        ratio(sym, "CHOLMOD");
        ratio(sym, "CHOLMOD_given_MMD");
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("process max RSS %.1f MB\n", usage.ru_maxrss / 1024.0);
}

}  // namespace

int main(int argc, char **argv)
{
    // --bays=N is this program's own; the rest goes to the benchmark library
    std::vector<char *> original(argv, argv + argc + 1);
    int kept = 1;
    for (int i = 1; i < argc; i++) {
        if (std::strncmp(argv[i], "--bays=", 7) == 0)
            bays = std::max(1, std::atoi(argv[i] + 7));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // One thread everywhere: OpenBLAS, and the OpenMP loops of CHOLMOD (which ask for several
    // threads of their own whatever OMP_NUM_THREADS says; OMP_THREAD_LIMIT caps them). Both are
    // read when the libraries load, so the program starts itself again with them set.
    if (std::getenv("SPARSE_FRAME_THREADS_AS_IS") == nullptr) {
        const char *blas = std::getenv("OPENBLAS_NUM_THREADS"), *omp = std::getenv("OMP_THREAD_LIMIT");
        if (blas == nullptr || std::strcmp(blas, "1") != 0 || omp == nullptr || std::strcmp(omp, "1") != 0) {
            setenv("OPENBLAS_NUM_THREADS", "1", 1);
            setenv("OMP_THREAD_LIMIT", "1", 1);
            setenv("OMP_NUM_THREADS", "1", 1);
            execv("/proc/self/exe", original.data());
            perror("sparse_frame: could not restart single-threaded");
            return 1;
        }
    }

    auto reg = [](const char *name, void (*fn)(benchmark::State &), int arg) {
        benchmark::RegisterBenchmark(name, fn)->Arg(arg)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)
            ->ReportAggregatesOnly(false);
    };
    reg("BM_Floor/UMFPACK", BM_FloorUmfpack, 0);
    reg("BM_Floor/UMFPACK_unsym_noscale", BM_FloorUmfpack, 1);
    reg("BM_Floor/CHOLMOD", BM_FloorCholmod, 0);
    reg("BM_Floor/CHOLMOD_given_MMD", BM_FloorCholmod, 1);
    reg("BM_System/UmfPack", BM_SystemUmfPack, 0);
    reg("BM_System/SparseSYM", BM_SystemSparseSYM, 1);
    reg("BM_System/SparseSYM", BM_SystemSparseSYM, 2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
