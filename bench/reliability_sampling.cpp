// Sampling analyses on a 3-bay, 10-storey plane frame of displacement-based beam-columns with an
// elastic section. E (one random variable on every member) and the roof load are random; the
// limit state is the roof drift, g = 0.05 - u_roof, evaluated through
// `functionEvaluator Tcl -command {analyze 1}`.
//
// Reported:
//   PlainMonteCarlo: 2000 samples of runImportanceSamplingAnalysis centred at the means, in
//     samples/s, against the same 2000 analyses in a plain script loop (updateParameter,
//     reset, analyze 1, nodeDisp) ("ratio" = sampling rate / loop rate, goal >= 0.9).
//   MonteCarloResponse: 2000 samples of runMonteCarloResponseAnalysis with a per-sample
//     script, against sourcing that script in a loop after the same reset and wipeAnalysis
//     ("ratio", goal >= 0.9).
//   PureExpression: microseconds per importance-sampling sample on g = x1 - x2 without a model.
// Each rate is that of the fastest of the repetitions, which a shared machine disturbs least.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1:
//   OPENBLAS_NUM_THREADS=1 build/release/reliability_sampling

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchScript.h"
#include "interpreter/GlobalCommands.h"

namespace {

Tcl_Interp *theInterp = nullptr;
const int samples = 2000;

std::string eval(const std::string &script) { return evalOrExit(theInterp, script); }

// The frame, then what this benchmark adds to it.
const char *frameRest = R"(
    proc defineAnalysis {} {
        system BandGeneral
        numberer RCM
        constraints Plain
        test NormDispIncr 1e-10 10
        algorithm Linear
        integrator LoadControl 1.0
        analysis Static
    }
    defineAnalysis
    reliability
    randomVariable 1 normal -mean 29000 -stdv 2900
    randomVariable 2 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1 element 1 E
    for {set k 2} {$k <= $e} {incr k} { addToParameter 1 element $k E }
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode $roof 1
    parameter 10 node $roof disp 1
    performanceFunction 1 {0.05 - $par(10)}
    functionEvaluator Tcl -command {analyze 1}
    randomNumberGenerator CStdLib
    probabilityTransformation AllIndependent
    # the comparator's realizations, drawn before any timing
    set draws {}
    for {set k 0} {$k < 2000} {incr k} {
        set z1 [expr {sqrt(-2.0*log(1.0-rand()))*cos(6.283185307179586*rand())}]
        set z2 [expr {sqrt(-2.0*log(1.0-rand()))*cos(6.283185307179586*rand())}]
        lappend draws [expr {29000 + 2900*$z1}] [expr {10 + 2*$z2}]
    }
    set f [open bench_step.tcl w]
    puts $f {defineAnalysis; analyze 1; set drift [nodeDisp $roof 1]}
    close $f
)";

void build() {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(sensitivityFrameScript(3, 10) + frameRest);
}

double seconds(const std::string &script) {
    auto t0 = std::chrono::steady_clock::now();
    eval(script);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void PlainMonteCarlo(benchmark::State &state) {
    build();
    double sampling = 1e30, loop = 1e30;
    for (auto _ : state) {
        sampling = std::min(sampling, seconds("runImportanceSamplingAnalysis bench_is.out -maxNum 2000 -targetCOV 0.0"));
        loop = std::min(loop, seconds(R"(
            foreach {E P} $draws {
                updateParameter 1 $E
                updateParameter 2 $P
                reset
                analyze 1
                set drift [nodeDisp $roof 1]
            })"));
    }
    double n = samples;
    state.counters["samples_per_s"] = n / sampling;
    state.counters["loop_per_s"] = n / loop;
    state.counters["ratio"] = loop / sampling;
}

void MonteCarloResponse(benchmark::State &state) {
    build();
    double sampling = 1e30, loop = 1e30;
    for (auto _ : state) {
        sampling = std::min(sampling, seconds("runMonteCarloResponseAnalysis -outPutFile bench_mc.out "
                                              "-maxNum 2000 -tclFileToRun bench_step.tcl"));
        loop = std::min(loop, seconds(R"(
            foreach {E P} $draws {
                updateParameter 1 $E
                updateParameter 2 $P
                reset
                wipeAnalysis
                source bench_step.tcl
            })"));
    }
    double n = samples;
    state.counters["samples_per_s"] = n / sampling;
    state.counters["loop_per_s"] = n / loop;
    state.counters["ratio"] = loop / sampling;
}

void PureExpression(benchmark::State &state) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(R"(
        catch wipeReliability
        wipe
        model basic -ndm 1 -ndf 1
        reliability
        randomVariable 1 normal -mean 200 -stdv 20
        randomVariable 2 normal -mean 100 -stdv 30
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 {$par(1) - $par(2)}
        functionEvaluator Tcl
        randomNumberGenerator CStdLib
        probabilityTransformation AllIndependent
    )");
    double best = 1e30;
    for (auto _ : state)
        best = std::min(best, seconds("runImportanceSamplingAnalysis bench_expr.out -maxNum 100000 -targetCOV 0.0"));
    state.counters["us_per_sample"] = best / 100000 * 1e6;
}

}  // namespace

BENCHMARK(PlainMonteCarlo)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MonteCarloResponse)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PureExpression)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
