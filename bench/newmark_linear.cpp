// 10,000 steps of Newmark average acceleration on a 1,000-storey linear shear building (one
// translational degree of freedom per floor, floor springs as zeroLength elements, lumped floor
// masses, Rayleigh damping), driven by a ramp load at the roof, with algorithm Linear -factorOnce
// and the banded SPD system: each step is a residual, one back-substitution and the Newmark update.
// Floor: the same number of LAPACK dpbtrs back-substitutions with the factored band matrix of the
// same building. The ratio is the cost of a whole step over that of its triangular solves.
// The step benchmark also counts the heap allocations made per step (calls of operator new, and
// separately every malloc, calloc and realloc of the process), and a check
// run hashes the displacement, velocity and acceleration of every floor after every step and
// compares the hash with the one of the reference history (a change of the arithmetic anywhere on
// the step's path shows as a different hash).
// A second benchmark times a step of three schemes on 10^4 independent springs, where the solve is
// negligible and what is measured is the per-step bookkeeping of integrator, model and domain.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/AllocationCounter.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "system_of_eqn/LapackRoutines.h"


// Every malloc, calloc and realloc of the process (the C libraries' allocations as well as those of
// operator new, which the counter above takes from malloc), through glibc's own entry points.
extern "C" void *__libc_malloc(std::size_t);
extern "C" void *__libc_calloc(std::size_t, std::size_t);
extern "C" void *__libc_realloc(void *, std::size_t);
namespace {
thread_local long mallocCalls = 0;
}
extern "C" void *malloc(std::size_t n) {
    ++mallocCalls;
    return __libc_malloc(n);
}
extern "C" void *calloc(std::size_t count, std::size_t n) {
    ++mallocCalls;
    return __libc_calloc(count, n);
}
extern "C" void *realloc(void *p, std::size_t n) {
    ++mallocCalls;
    return __libc_realloc(p, n);
}

namespace {

const int floors = 1000;
const int steps = 10000;
const double k = 1.0e4;
const double m = 1.0;
const double dt = 0.001;

// FNV-1a over the bit patterns of the floors' response after each of the 10,000 steps, as computed
// by the step before its copies were removed.
const std::uint64_t referenceHistoryHash = 0x061bdb356db573f4ULL;

Tcl_Interp *theInterp = nullptr;

void eval(const std::string &script) {
    if (Tcl_Eval(theInterp, script.c_str()) != TCL_OK) {
        std::fprintf(stderr, "bench script failed: %s\n", Tcl_GetStringResult(theInterp));
        std::exit(1);
    }
}

void buildBuilding() {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(R"(
        wipe
        model basic -ndm 1 -ndf 1
        set n )" + std::to_string(floors) + R"(
        for {set i 0} {$i <= $n} {incr i} { node [expr {$i + 1}] 0.0 }
        fix 1 1
        uniaxialMaterial Elastic 1 )" + std::to_string(k) + R"(
        for {set i 1} {$i <= $n} {incr i} {
            mass [expr {$i + 1}] )" + std::to_string(m) + R"(
            element zeroLength $i $i [expr {$i + 1}] -mat 1 -dir 1
        }
        rayleigh 0.05 0.0 0.0 0.0
        timeSeries Linear 1
        pattern Plain 1 1 { load [expr {$n + 1}] 1.0 }
        constraints Plain
        numberer Plain
        system BandSPD
        algorithm Linear -factorOnce
        integrator Newmark 0.5 0.25
        analysis Transient
        analyze 1 )" + std::to_string(dt) + R"(
    )");
}

std::string analyzeCommand(int n) { return "analyze " + std::to_string(n) + " " + std::to_string(dt); }

void hashBits(std::uint64_t &h, const Vector &v) {
    for (int i = 0; i < v.Size(); i++) {
        std::uint64_t bits;
        std::memcpy(&bits, &v(i), sizeof bits);
        for (int b = 0; b < 8; b++) {
            h ^= (bits >> (8 * b)) & 0xffu;
            h *= 0x100000001b3ULL;
        }
    }
}

// The whole response history, step by step, against the reference hash.
void BM_HistoryCheck(benchmark::State &state) {
    std::uint64_t h = 0;
    for (auto _ : state) {
        buildBuilding();
        h = 0xcbf29ce484222325ULL;
        std::string one = analyzeCommand(1);
        for (int s = 0; s < steps; s++) {
            eval(one);
            for (int tag = 1; tag <= floors + 1; tag++) {
                Node *node = theDomain.getNode(tag);
                hashBits(h, node->getDisp());
                hashBits(h, node->getVel());
                hashBits(h, node->getAccel());
            }
        }
    }
    std::printf("history hash 0x%016llx (reference 0x%016llx)\n", static_cast<unsigned long long>(h),
                static_cast<unsigned long long>(referenceHistoryHash));
    state.counters["history_matches"] = h == referenceHistoryHash ? 1 : 0;
    if (h != referenceHistoryHash)
        state.SkipWithError("the response history differs from the reference");
}
BENCHMARK(BM_HistoryCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

// The effective matrix of the building, K + c2 C + c3 M, tridiagonal, in LAPACK upper band
// storage (kd = 1), factored once, and a right-hand side for the back-substitutions.
struct BandFloor {
    int n = floors, kd = 1, ld = 2, nrhs = 1, info = 0, ldb = floors;
    std::vector<double> ab, b;
    BandFloor() : ab(2 * floors), b(floors, 1.0) {
        double c3 = 4.0 / (dt * dt), c2 = 2.0 / dt;
        for (int j = 0; j < n; j++) {
            double kjj = j + 1 < n ? 2.0 * k : k;
            ab[ld * j + 1] = kjj + (c3 + c2 * 0.05) * m;
            ab[ld * j] = j > 0 ? -k : 0.0;
        }
        dpbsv_("U", &n, &kd, &nrhs, ab.data(), &ld, b.data(), &ldb, &info, 1);  // leaves the factor in ab
        if (info != 0)
            std::exit(1);
    }
    // The seconds of `steps` dpbtrs back-substitutions.
    double run() {
        auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < steps; s++) {
            for (int i = 0; i < n; i++)
                b[i] = 1.0e-3 * (i + 1 + s);
            dpbtrs_("U", &n, &kd, &nrhs, ab.data(), &ld, b.data(), &ldb, &info, 1);
        }
        benchmark::DoNotOptimize(b.data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

// 10,000 steps of the building against 10,000 back-substitutions, alternated within each
// iteration so that both see the same load of the machine; the figures are the fastest of the
// iterations of each.
void BM_NewmarkStepOverBackSubstitution(benchmark::State &state) {
    buildBuilding();
    // Allocations per step: the difference between a long and a short run of the command, so that
    // what the command itself allocates once per call cancels.
    const int shortRun = 100;
    long a0 = allocationCount(), c0 = mallocCalls;
    eval(analyzeCommand(shortRun));
    long a1 = allocationCount(), c1 = mallocCalls;
    eval(analyzeCommand(steps));
    long a2 = allocationCount(), c2 = mallocCalls;
    double allocsPerStep = static_cast<double>((a2 - a1) - (a1 - a0)) / (steps - shortRun);
    double mallocsPerStep = static_cast<double>((c2 - c1) - (c1 - c0)) / (steps - shortRun);
    std::string run = analyzeCommand(steps);
    BandFloor floor;
    long allocsInRun = 0;
    double bestStep = 1e30, bestFloor = 1e30;
    for (auto _ : state) {
        long before = allocationCount();
        auto t0 = std::chrono::steady_clock::now();
        eval(run);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocsInRun = allocationCount() - before;
        if (seconds < bestStep)
            bestStep = seconds;
        double floorSeconds = floor.run();
        if (floorSeconds < bestFloor)
            bestFloor = floorSeconds;
    }
    state.counters["equations"] = floors;
    state.counters["us_per_step"] = 1e6 * bestStep / steps;
    state.counters["us_per_solve"] = 1e6 * bestFloor / steps;
    state.counters["ratio_step_over_solve"] = bestStep / bestFloor;
    state.counters["allocs_per_step"] = allocsPerStep;
    state.counters["mallocs_per_step"] = mallocsPerStep;
    state.counters["mallocs_in_setup"] = static_cast<double>(c0);
    state.counters["allocs_per_run"] = static_cast<double>(allocsInRun);
}
BENCHMARK(BM_NewmarkStepOverBackSubstitution)->Unit(benchmark::kMillisecond)->Iterations(7);

// Integrator overhead: 10^4 independent damped springs (a diagonal band system, so the solve is
// negligible), 1,000 steps with algorithm Linear under three schemes of different bookkeeping.
void BM_SchemeStepOn10000Springs(benchmark::State &state) {
    static const char *const schemes[] = {"Newmark 0.5 0.25", "HHTGeneralized 0.8", "AlphaOS 0.9"};
    const char *scheme = schemes[state.range(0)];
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(std::string(R"(
        wipe
        model basic -ndm 1 -ndf 1
        uniaxialMaterial Elastic 1 100.0
        for {set i 1} {$i <= 10000} {incr i} {
            node [expr {2 * $i - 1}] 0.0
            node [expr {2 * $i}] 0.0
            fix [expr {2 * $i - 1}] 1
            mass [expr {2 * $i}] 1.0
            element zeroLength $i [expr {2 * $i - 1}] [expr {2 * $i}] -mat 1 -dir 1
        }
        rayleigh 0.05 0.0 0.0 0.0
        timeSeries Linear 1
        pattern Plain 1 1 { for {set i 1} {$i <= 10000} {incr i} { load [expr {2 * $i}] 1.0 } }
        constraints Plain
        numberer Plain
        system BandSPD
        algorithm Linear -factorOnce
        integrator )") + scheme + R"(
        analysis Transient
        analyze 1 0.001
    )");
    double seconds = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eval("analyze 1000 0.001");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.SetLabel(scheme);
    state.counters["us_per_step"] = 1e6 * seconds / 1000;
    state.counters["ns_per_spring_step"] = 1e9 * seconds / 1000 / 10000;
}
BENCHMARK(BM_SchemeStepOn10000Springs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
