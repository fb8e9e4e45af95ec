// A 10-storey, 3-bay plane steel frame of force-based fiber beam-columns (Steel01 fibers, 5 Lobatto
// points, 20 fibers per wide-flange-like rectangle, P-Delta columns) through 2,000 steps of Newmark
// under a synthetic ground motion (sum of sines, 1.0 g), Newton with NormDispIncr. Reported: time per
// step, Newton iterations per step, element state determinations per step (each iteration and the
// predictor of each step update every element) and the roof displacement at the end. Floor for the elements: the same frame with elastic
// force-based members (elasticForceBeamColumn, no element iteration and no fibers), so that
// (fiber - elastic) per step is what the nonlinear sections and the element iteration cost; the rest
// of a step (assembly, banded solve, Newmark, recorder-free domain update) is common to both.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1. bench/frame_profile.sh samples
// the fiber run and splits its time into sections, element and solve.

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/ConvergenceTest.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"

namespace {

Tcl_Interp *theInterp = nullptr;
const int steps = 2000;

std::string eval(const std::string &script) {
    if (Tcl_Eval(theInterp, script.c_str()) != TCL_OK) {
        std::fprintf(stderr, "bench script failed: %s\n", Tcl_GetStringResult(theInterp));
        std::exit(1);
    }
    return Tcl_GetStringResult(theInterp);
}

// kind: "forceBeamColumn" with fiber sections, or "elasticForceBeamColumn" with elastic sections
void buildFrame(const std::string &kind) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(R"(
        wipe
        model basic -ndm 2 -ndf 3
        set H 144.0; set B 288.0; set nS 10; set nB 3
        for {set s 0} {$s <= $nS} {incr s} {
            for {set c 0} {$c <= $nB} {incr c} {
                node [expr {100 * $s + $c + 1}] [expr {$c * $B}] [expr {$s * $H}]
                if {$s == 0} { fix [expr {$c + 1}] 1 1 1 } else { mass [expr {100 * $s + $c + 1}] 0.25 0.25 0.0 }
            }
        }
        uniaxialMaterial Steel01 1 50.0 29000.0 0.01
        section Fiber 1 { patch rect 1 20 1 -9.0 -6.0 9.0 6.0 }
        section Fiber 2 { patch rect 1 20 1 -12.0 -4.0 12.0 4.0 }
        section Elastic 3 29000.0 216.0 5832.0
        section Elastic 4 29000.0 192.0 9216.0
        geomTransf PDelta 1
        geomTransf Linear 2
        set kind )" + kind + R"(
        set colSec [expr {$kind eq "forceBeamColumn" ? 1 : 3}]
        set beamSec [expr {$kind eq "forceBeamColumn" ? 2 : 4}]
        set e 0
        for {set s 1} {$s <= $nS} {incr s} {
            for {set c 0} {$c <= $nB} {incr c} {
                element $kind [incr e] [expr {100 * ($s - 1) + $c + 1}] [expr {100 * $s + $c + 1}] 5 $colSec 1
            }
            for {set c 0} {$c < $nB} {incr c} {
                element $kind [incr e] [expr {100 * $s + $c + 1}] [expr {100 * $s + $c + 2}] 5 $beamSec 2
            }
        }
        set values {}
        for {set k 0} {$k <= 2000} {incr k} {
            set t [expr {0.01 * $k}]
            lappend values [expr {1.0 * 386.4 * ($t < 2.0 ? $t / 2.0 : 1.0) * (0.6 * sin(2.0 * 3.14159 * 0.8 * $t) +
                                   0.3 * sin(2.0 * 3.14159 * 2.1 * $t) + 0.1 * sin(2.0 * 3.14159 * 5.3 * $t))}]
        }
        timeSeries Path 1 -dt 0.01 -values $values
        pattern UniformExcitation 1 1 -accel 1
        rayleigh 0.3 0.0 0.002 0.0
        constraints Plain
        numberer RCM
        system BandGeneral
        test NormDispIncr 1e-8 20
        algorithm Newton
        integrator Newmark 0.5 0.25
        analysis Transient
    )");
}

void runFrame(benchmark::State &state, const std::string &kind) {
    double seconds = 0.0, roof = 0.0;
    long iterations = 0;
    int numElements = 0;
    for (auto _ : state) {
        buildFrame(kind);
        numElements = std::atoi(eval("llength [getEleTags]").c_str());
        iterations = 0;
        auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < steps; k++) {
            if (theTransientAnalysis->analyze(1, 0.01) != 0) {
                std::fprintf(stderr, "ground motion analysis failed at step %d\n", k + 1);
                std::exit(1);
            }
            iterations += theTest->getIterationCount();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        roof = std::atof(eval("expr {abs([nodeDisp 1001 1])}").c_str());
    }
    state.counters["ms_per_step"] = 1e3 * seconds / steps;
    state.counters["iters_per_step"] = static_cast<double>(iterations) / steps;
    state.counters["element_states_per_step"] = static_cast<double>(iterations + steps) * numElements / steps;
    state.counters["roof_disp_end"] = roof;
}

void BM_FiberFrame(benchmark::State &state) { runFrame(state, "forceBeamColumn"); }
void BM_ElasticForceFrame(benchmark::State &state) { runFrame(state, "elasticForceBeamColumn"); }

}  // namespace

BENCHMARK(BM_FiberFrame)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ElasticForceFrame)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
