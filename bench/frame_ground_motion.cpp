// A 10-storey, 3-bay plane steel frame of force-based fiber beam-columns (Steel01 fibers, 5 Lobatto
// points, 20 fibers per wide-flange-like rectangle, P-Delta columns) through 2,000 steps of Newmark
// under a synthetic ground motion (sum of sines, 1.0 g), Newton with NormDispIncr. The model is
// tests/scripts/beams/data/frame_ground_motion.tcl, shared with the roof-history test.
//
// Reported per run: time per step, Newton iterations per step, element state determinations per step
// (each iteration and the predictor of each step update every element), the roof displacement at the
// end, heap allocations per step ("allocs_per_step", operator new calls during steps 2 to 2,000; the
// first step's set-up allocations are "setup_allocs") and LAPACK calls on systems of order 6 or less
// per step ("small_lapack_per_step", the same steps). "element_allocs" and
// "element_small_lapack" count the same in a pass that moves the nodes and drives every element
// through update, tangent, initial stiffness and resisting force with inertia, 20 times: the element
// and section state determination alone. Floor for the elements: the same frame with elastic
// force-based members (elasticForceBeamColumn, no element iteration and no fibers), so that
// (fiber - elastic) per step is what the nonlinear sections and the element iteration cost; the rest
// of a step (assembly, banded solve, Newmark, recorder-free domain update) is common to both.
//
// Options before the benchmark flags: --roof_history=FILE writes the fiber frame's roof displacement
// after every step; --roof_reference=FILE compares it with a stored history and reports the largest
// difference relative to the history's peak ("roof_vs_reference").
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1. bench/frame_profile.sh samples
// the fiber run and splits its time into sections, element and solve.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <tcl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "BenchScript.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"

// Every operator new of the process is counted.
namespace {
long numAllocations = 0;
long numSmallLapack = 0;  // dense LAPACK calls on systems of order <= 6
}  // namespace

void *operator new(std::size_t n) {
    ++numAllocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) {
    ++numAllocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
    ++numAllocations;
    return std::malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept {
    ++numAllocations;
    return std::malloc(n ? n : 1);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

// The dense LAPACK entry points the program uses, counted on their way to the library.
namespace {
template <class F>
F nextSymbol(const char *name) {
    void *f = dlsym(RTLD_NEXT, name);
    if (f == nullptr) {
        std::fprintf(stderr, "no %s in the LAPACK library\n", name);
        std::exit(1);
    }
    return reinterpret_cast<F>(f);
}
}  // namespace

extern "C" {
void dgesv_(int *n, int *nrhs, double *a, int *lda, int *ipiv, double *b, int *ldb, int *info) {
    using F = void (*)(int *, int *, double *, int *, int *, double *, int *, int *);
    static F real = nextSymbol<F>("dgesv_");
    if (*n <= 6)
        ++numSmallLapack;
    real(n, nrhs, a, lda, ipiv, b, ldb, info);
}
void dgetrf_(int *m, int *n, double *a, int *lda, int *ipiv, int *info) {
    using F = void (*)(int *, int *, double *, int *, int *, int *);
    static F real = nextSymbol<F>("dgetrf_");
    if (*n <= 6)
        ++numSmallLapack;
    real(m, n, a, lda, ipiv, info);
}
void dgetri_(int *n, double *a, int *lda, int *ipiv, double *work, int *lwork, int *info) {
    using F = void (*)(int *, double *, int *, int *, double *, int *, int *);
    static F real = nextSymbol<F>("dgetri_");
    if (*n <= 6)
        ++numSmallLapack;
    real(n, a, lda, ipiv, work, lwork, info);
}
}

namespace {

Tcl_Interp *theInterp = nullptr;
const int steps = 2000;
std::string roofHistoryFile, roofReferenceFile;

std::string eval(const std::string &script) { return evalOrExit(theInterp, script); }

std::string modelFile() {
    std::string here = __FILE__;
    here = here.substr(0, here.find_last_of('/'));
    return here + "/../tests/scripts/beams/data/frame_ground_motion.tcl";
}

// kind: "forceBeamColumn" with fiber sections, or "elasticForceBeamColumn" with elastic sections
void buildFrame(const std::string &kind) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
        eval("source {" + modelFile() + "}");
    }
    eval("buildGroundMotionFrame " + kind);
}

// Moves every free node a little (a different pattern each pass) and drives every element through
// the calls of a Newton iteration; returns the operator new and small LAPACK calls made.
void elementPass(long &allocs, long &lapack) {
    Vector du(3);
    const long a0 = numAllocations, l0 = numSmallLapack;
    for (int pass = 0; pass < 20; pass++) {
        NodeIter &nodes = theDomain.getNodes();
        Node *node;
        int k = 0;
        while ((node = nodes()) != nullptr) {
            const double s = 1e-3 * std::sin(0.7 * (++k) + pass);
            du(0) = s;
            du(1) = 0.1 * s;
            du(2) = 1e-3 * s;
            if (node->getCoordinates()(1) > 0.0)
                node->incrTrialDisp(du);
        }
        ElementIter &elements = theDomain.getElements();
        Element *ele;
        while ((ele = elements()) != nullptr) {
            ele->update();
            benchmark::DoNotOptimize(ele->getTangentStiff());
            benchmark::DoNotOptimize(ele->getInitialStiff());
            benchmark::DoNotOptimize(ele->getResistingForceIncInertia());
        }
    }
    allocs = numAllocations - a0;
    lapack = numSmallLapack - l0;
}

void runFrame(benchmark::State &state, const std::string &kind) {
    double seconds = 0.0, roof = 0.0;
    long iterations = 0, allocs = 0, lapack = 0, elementAllocs = 0, elementLapack = 0, setupAllocs = 0;
    int numElements = 0;
    std::vector<double> history(steps);
    for (auto _ : state) {
        buildFrame(kind);
        numElements = std::atoi(eval("llength [getEleTags]").c_str());
        iterations = 0;
        long a0 = numAllocations, l0 = numSmallLapack;
        auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < steps; k++) {
            if (theTransientAnalysis->analyze(1, 0.01) != 0) {
                std::fprintf(stderr, "ground motion analysis failed at step %d\n", k + 1);
                std::exit(1);
            }
            iterations += theTest->getIterationCount();
            history[k] = theDomain.getNode(1001)->getDisp()(0);
            if (k == 0) {
                // the first step sets the analysis up (numbering, system, work vectors)
                setupAllocs = numAllocations - a0;
                a0 = numAllocations;
                l0 = numSmallLapack;
            }
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocs = numAllocations - a0;
        lapack = numSmallLapack - l0;
        roof = std::fabs(history[steps - 1]);
        elementPass(elementAllocs, elementLapack);
    }
    state.counters["ms_per_step"] = 1e3 * seconds / steps;
    state.counters["iters_per_step"] = static_cast<double>(iterations) / steps;
    state.counters["element_states_per_step"] = static_cast<double>(iterations + steps) * numElements / steps;
    state.counters["roof_disp_end"] = roof;
    state.counters["setup_allocs"] = static_cast<double>(setupAllocs);
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / (steps - 1);
    state.counters["small_lapack_per_step"] = static_cast<double>(lapack) / (steps - 1);
    state.counters["element_allocs"] = static_cast<double>(elementAllocs);
    state.counters["element_small_lapack"] = static_cast<double>(elementLapack);
    if (kind != "forceBeamColumn")
        return;
    if (!roofHistoryFile.empty()) {
        std::FILE *out = std::fopen(roofHistoryFile.c_str(), "w");
        for (double u : history)
            std::fprintf(out, "%.17g\n", u);
        std::fclose(out);
    }
    if (!roofReferenceFile.empty()) {
        std::ifstream in(roofReferenceFile);
        std::vector<double> reference;
        double u;
        while (in >> u)
            reference.push_back(u);
        if (reference.size() != history.size()) {
            std::fprintf(stderr, "%s holds %zu values, not %d\n", roofReferenceFile.c_str(), reference.size(), steps);
            std::exit(1);
        }
        double peak = 0.0, worst = 0.0;
        for (int k = 0; k < steps; k++) {
            peak = std::fmax(peak, std::fabs(reference[k]));
            worst = std::fmax(worst, std::fabs(history[k] - reference[k]));
        }
        state.counters["roof_vs_reference"] = worst / peak;
    }
}

void BM_FiberFrame(benchmark::State &state) { runFrame(state, "forceBeamColumn"); }
void BM_ElasticForceFrame(benchmark::State &state) { runFrame(state, "elasticForceBeamColumn"); }

}  // namespace

BENCHMARK(BM_FiberFrame)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ElasticForceFrame)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv) {
    int kept = 1;
    for (int i = 1; i < argc; i++) {
        if (std::strncmp(argv[i], "--roof_history=", 15) == 0)
            roofHistoryFile = argv[i] + 15;
        else if (std::strncmp(argv[i], "--roof_reference=", 17) == 0)
            roofReferenceFile = argv[i] + 17;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
