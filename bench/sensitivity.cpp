// Direct-differentiation sensitivities on a plane moment frame of 33 bays by 100 storeys (3,434
// nodes, 10,200 equations, 6,700 displacement-based beam-columns with Steel01 fiber sections),
// pushed past first yield by an inverted-triangle lateral load in 20 LoadControl steps (Newton,
// UmfPack). The comparator is one reanalysis of the same 20 steps without sensitivities.
//
// For n = 1, 2 and 8 parameters (fy, E and b of the members, in eight groups of elements) the run
// with -computeAtEachStep costs T(n) = T0 + F + n M over the reanalysis T0:
//   F  the fixed cost per run (a re-formed tangent and one factorization per step),
//   M  the marginal cost of a parameter (its share of the two element passes that serve all
//      parameters at once, one back-substitution and the nodes' store per step; central
//      differences would cost 2 T0 per parameter).
// The summary after the benchmarks gives F / T0 and M / T0 from the three runs, the heap
// allocations (calls of operator new) of the parameter computation at a step after the first, and the
// nanoseconds of one getResistingForceSensitivity + commitGradient of each sensitivity
// beam-column (plane and space) beside the plain displacement-based element's own.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "analysis/sensitivity/SensitivityIntegrator.h"
#include "core/AllocationCounter.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "system_of_eqn/LinearSOE.h"

namespace {

const int bays = 33;
const int storeys = 100;
const int steps = 20;

Tcl_Interp *theInterp = nullptr;

void eval(const std::string &script) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
        if (Tcl_Eval(theInterp, "logFile sensitivity_bench.log; reliability") != TCL_OK) {
            std::fprintf(stderr, "bench set-up failed: %s\n", Tcl_GetStringResult(theInterp));
            std::exit(1);
        }
    }
    if (Tcl_Eval(theInterp, script.c_str()) != TCL_OK) {
        std::fprintf(stderr, "bench script failed: %s\n", Tcl_GetStringResult(theInterp));
        std::exit(1);
    }
}

// The frame, ready to analyze; numParams parameters (0: none) and the sensitivity algorithm.
void buildFrame(int numParams, const char *element) {
    eval(std::string(R"(
        wipe
        model basic -ndm 2 -ndf 3
        set nb )") + std::to_string(bays) + R"(
        set ns )" + std::to_string(storeys) + R"(
        set ele )" + element + R"(
        for {set j 0} {$j <= $ns} {incr j} {
            for {set i 0} {$i <= $nb} {incr i} {
                node [expr {$j * ($nb + 1) + $i + 1}] [expr {240.0 * $i}] [expr {120.0 * $j}]
            }
        }
        for {set i 0} {$i <= $nb} {incr i} { fix [expr {$i + 1}] 1 1 1 }
        uniaxialMaterial Steel01 1 50.0 29000.0 0.02
        # 12 x 20 rectangle in 6 layers: My = 40000
        section Fiber 1 { patch rect 1 6 1 -10.0 -6.0 10.0 6.0 }
        geomTransf Linear 1
        set tag 0
        for {set j 0} {$j < $ns} {incr j} {
            for {set i 0} {$i <= $nb} {incr i} {
                set n [expr {$j * ($nb + 1) + $i + 1}]
                element $ele [incr tag] $n [expr {$n + $nb + 1}] 3 1 1
            }
            for {set i 0} {$i < $nb} {incr i} {
                set n [expr {($j + 1) * ($nb + 1) + $i + 1}]
                element $ele [incr tag] $n [expr {$n + 1}] 3 1 1
            }
        }
        timeSeries Linear 1
        # inverted triangle: the lower columns yield near 0.75 of the full load
        pattern Plain 1 1 {
            for {set j 1} {$j <= $ns} {incr j} { load [expr {$j * ($nb + 1) + 1}] [expr {6.0 * $j}] 0 0 }
        }
        set np )" + std::to_string(numParams) + R"(
        set words {fy E b fy E b fy E}
        for {set p 1} {$p <= $np} {incr p} {
            set w [lindex $words [expr {$p - 1}]]
            parameter $p element $p $w
            for {set e [expr {$p + 8}]} {$e <= $tag} {incr e 8} { addToParameter $p element $e $w }
        }
        system UmfPack; numberer RCM; constraints Plain
        test NormDispIncr 1e-8 30; algorithm Newton
        integrator LoadControl )" + std::to_string(1.0 / steps) + R"(
        analysis Static
        if {$np > 0} {
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
        }
    )");
}

double seconds(const std::chrono::steady_clock::time_point &a, const std::chrono::steady_clock::time_point &b) {
    return std::chrono::duration<double>(b - a).count();
}

std::map<int, double> runSeconds;  // per parameter count (0: the reanalysis), the best run

// One analysis of the 20 steps, timed without the model building.
void BM_FrameRun(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    double best = 1e30;
    for (auto _ : state) {
        state.PauseTiming();
        buildFrame(n, "dispBeamColumnWithSensitivity");
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        eval("if {[analyze " + std::to_string(steps) + "] != 0} { error {the push did not converge} }");
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, seconds(t0, t1));
    }
    runSeconds[n] = best;
    state.counters["parameters"] = n;
}
BENCHMARK(BM_FrameRun)->Arg(0)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

long loopAllocations = -1;
long batchAllocations = -1;
long computeAllocations = -1;

// The one-parameter loop of the sensitivity algorithm (the form every model can take), driven
// here with its own calls.
void oneParameterLoop(LinearSOE *soe, int numGrads) {
    ParameterIter &params = theDomain.getParameters();
    Parameter *theParam;
    while ((theParam = params()) != nullptr) {
        theParam->activate(true);
        soe->zeroB();
        const int g = theParam->getGradIndex();
        theSensitivityIntegrator->formSensitivityRHS(g);
        soe->solve();
        theSensitivityIntegrator->saveSensitivity(soe->getX(), g, numGrads);
        theSensitivityIntegrator->commitSensitivity(g, numGrads);
        theParam->activate(false);
    }
}

// Allocations of the parameter loop at step 3 (after the first step sized every history store):
// the batched computation the analysis runs on this frame (tangent and factorization included),
// and the one-parameter loop, run once before it is counted (its work objects are made on first
// use; the analysis of this frame never runs it).
void BM_ParameterLoopAllocations(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        buildFrame(8, "dispBeamColumnWithSensitivity");
        eval("analyze 2");
        long before = allocationCount();
        theSensitivityAlgorithm->computeSensitivities();
        batchAllocations = allocationCount() - before;
        IncrementalIntegrator *theIncInt = theAlgorithm->getIncrementalIntegratorPtr();
        LinearSOE *soe = theAlgorithm->getLinearSOEptr();
        theIncInt->formTangent(CURRENT_TANGENT);
        soe->zeroB();
        theSensitivityIntegrator->formIndependentSensitivityRHS();
        const int numGrads = theDomain.getNumParameters();
        oneParameterLoop(soe, numGrads);
        state.ResumeTiming();
        before = allocationCount();
        oneParameterLoop(soe, numGrads);
        loopAllocations = allocationCount() - before;
        state.PauseTiming();
        // the whole computation of a step, tangent and factorization included
        const long before2 = allocationCount();
        eval("computeGradients");
        computeAllocations = allocationCount() - before2;
        state.ResumeTiming();
    }
    state.counters["loop_allocations"] = static_cast<double>(loopAllocations);
    state.counters["batch_allocations"] = static_cast<double>(batchAllocations);
}
BENCHMARK(BM_ParameterLoopAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

// A cantilever of one element with a Steel01 fiber section, past first yield, with fy as the
// parameter: then getResistingForceSensitivity + commitGradient in a loop.
void elementLoop(benchmark::State &state, const char *element, bool space) {
    if (space) {
        eval(std::string(R"(
            wipe
            model basic -ndm 3 -ndf 6
            node 1 0 0 0; node 2 100 0 0
            fix 1 1 1 1 1 1 1
            uniaxialMaterial Steel01 1 60.0 29000.0 0.02
            section Fiber 2 { patch rect 1 8 8 -5 -5 5 5 }
            uniaxialMaterial Elastic 3 1.0e6
            section Aggregator 1 3 T -section 2
            geomTransf Linear 1 0 0 1
            element )") + element + R"( 1 1 2 5 1 1
            timeSeries Linear 1
            pattern Plain 1 1 { load 2 0 90.0 60.0 0 0 0 }
            parameter 1 element 1 section 1 material 1 fy
            system BandGeneral; numberer Plain; constraints Plain
            test NormDispIncr 1e-12 50; algorithm Newton
            integrator LoadControl 0.1
            analysis Static
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
            analyze 10
        )");
    } else {
        eval(std::string(R"(
            wipe
            model basic -ndm 2 -ndf 3
            node 1 0 0; node 2 100 0
            fix 1 1 1 1
            uniaxialMaterial Steel01 1 60.0 29000.0 0.02
            section Fiber 1 { patch rect 1 8 1 -5 -5 5 5 }
            geomTransf Linear 1
            element )") + element + R"( 1 1 2 5 1 1
            timeSeries Linear 1
            pattern Plain 1 1 { load 2 0 -150.0 0 }
            parameter 1 element 1 fy
            system BandGeneral; numberer Plain; constraints Plain
            test NormDispIncr 1e-12 50; algorithm Newton
            integrator LoadControl 0.1
            analysis Static
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
            analyze 10
        )");
    }
    Element *ele = theDomain.getElement(1);
    Parameter *param = theDomain.getParameter(1);
    param->activate(true);
    const int g = param->getGradIndex();
    const long before = allocationCount();
    long calls = 0;
    for (auto _ : state) {
        const Vector &dP = ele->getResistingForceSensitivity(g);
        benchmark::DoNotOptimize(dP(0));
        ele->commitGradient(g, 1);
        calls++;
    }
    const long allocs = allocationCount() - before;
    param->activate(false);
    state.counters["allocations_per_call"] = calls > 0 ? static_cast<double>(allocs) / calls : 0.0;
    state.counters["ns"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

void BM_DispBeamColumn2dWithSensitivity(benchmark::State &state) {
    elementLoop(state, "dispBeamColumnWithSensitivity", false);
}
void BM_DispBeamColumn3dWithSensitivity(benchmark::State &state) {
    elementLoop(state, "dispBeamColumnWithSensitivity", true);
}
void BM_DispBeamColumn2d(benchmark::State &state) { elementLoop(state, "dispBeamColumn", false); }
BENCHMARK(BM_DispBeamColumn2dWithSensitivity);
BENCHMARK(BM_DispBeamColumn3dWithSensitivity);
BENCHMARK(BM_DispBeamColumn2d);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (runSeconds.count(0) && runSeconds.count(1) && runSeconds.count(2) && runSeconds.count(8)) {
        const double T0 = runSeconds[0];
        const double M = (runSeconds[8] - runSeconds[1]) / 7.0;
        const double F = runSeconds[1] - T0 - M;
        std::printf("\nreanalysis (20 steps, no sensitivities): %.3f s\n", T0);
        for (int n : {1, 2, 8})
            std::printf("  n = %d: %.3f s = %.3f reanalyses\n", n, runSeconds[n], runSeconds[n] / T0);
        std::printf("fixed cost F = %.3f s = %.3f reanalysis (goal <= 0.5)\n", F, F / T0);
        std::printf("marginal cost per parameter M = %.4f s = %.4f reanalysis (goal <= 0.05; central FD 2)\n", M,
                    M / T0);
        std::printf("  (n = 2 predicted %.3f s, measured %.3f s)\n", T0 + F + 2 * M, runSeconds[2]);
    }
    if (loopAllocations >= 0)
        std::printf("allocations at step 3, 8 parameters: the analysis' batched computation %ld, the "
                    "one-parameter loop %ld (goal 0); whole computeGradients command: %ld\n",
                    batchAllocations, loopAllocations, computeAllocations);
    return 0;
}
