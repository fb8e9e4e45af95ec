// FORM on a 10-bay x 20-storey plane frame of displacement-based beam-columns with an elastic
// section. E (one random variable on every member) and the roof load are random; the limit
// state is the roof drift, g = 0.32 - u_roof. The comparator is one `analyze 1` of the same model.
//
// Reported:
//   FORM_DDM / FORM_FD: analyses ("analyses") and limit-state evaluations ("evaluations") of one
//     FORM with the implicit (direct differentiation) and the forward-difference gradient, with
//     "textbook" = the HLRF cost: k + 1 analyses with an exact gradient, (k + 1)(1 + m) with
//     forward differences over the m parameters (the response parameter counts).
//   Evaluation: one limit-state evaluation (revert, script, publish, expression) divided by one
//     analysis ("per_analysis", goal <= 1.10).
//   DDMGradient: one implicit gradient divided by one analysis ("per_analysis", goal <= 1.0).
//   FORMIterationR3: microseconds per FORM iteration on g = x1 x2 - 1000 ("us_per_iteration").
//   SCIS/10000 and SCIS/1000000: microseconds per sample of three correlated components.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1:
//   OPENBLAS_NUM_THREADS=1 build/release/reliability_form

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchScript.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/SCIS.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

Tcl_Interp *theInterp = nullptr;

std::string eval(const std::string &script) { return evalOrExit(theInterp, script); }

// The frame, then what this benchmark adds to it.
const char *frameRest = R"(
    system BandGeneral
    numberer RCM
    constraints Plain
    test NormDispIncr 1e-10 10
    algorithm Linear
    integrator LoadControl 1.0
    analysis Static
    reliability
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeByCommand
    randomVariable 1 normal -mean 29000 -stdv 2900
    randomVariable 2 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1 element 1 E
    for {set k 2} {$k <= $e} {incr k} { addToParameter 1 element $k E }
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode $roof 1
    parameter 10 node $roof disp 1
    performanceFunction 1 {0.32 - $par(10)}
    set nAna 0
    functionEvaluator Tcl -command {incr nAna; analyze 1}
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
)";

void buildFrame() {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(sensitivityFrameScript(10, 20) + frameRest);
}

double secondsOf(const std::string &script, int repeats) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; i++)
        eval(script);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / repeats;
}

void formCounts(benchmark::State &state, const char *gradient) {
    buildFrame();
    eval(std::string("gradientEvaluator ") + gradient + "; findDesignPoint StepSearch");
    double analyses = 0, evaluations = 0, steps = 0;
    for (auto _ : state) {
        eval("set nAna 0; runFORMAnalysis bench_form.out");
        analyses = std::atof(eval("set nAna").c_str());
        FILE *f = std::fopen("bench_form.out", "r");
        char line[256];
        while (f != nullptr && std::fgets(line, sizeof(line), f)) {
            if (std::sscanf(line, "#  Number of steps: %*[.] %lf", &steps) == 1) continue;
            std::sscanf(line, "#  Number of g-function evaluations: %*[.] %lf", &evaluations);
        }
        if (f != nullptr) std::fclose(f);
    }
    int m = 3;  // E, P and the roof response
    state.counters["analyses"] = analyses;
    state.counters["evaluations"] = evaluations;
    state.counters["steps"] = steps;
    state.counters["textbook"] = std::string(gradient) == "Implicit" ? steps + 1 : (steps + 1) * (1 + m);
    state.counters["beta"] = std::atof(eval("betaFORM 1").c_str());
}

void FORM_DDM(benchmark::State &state) { formCounts(state, "Implicit"); }
void FORM_FD(benchmark::State &state) { formCounts(state, "FiniteDifference"); }

// One evaluation (revert, script, publish, expression) against one analysis of the same model.
void Evaluation(benchmark::State &state) {
    buildFrame();
    double analysis = secondsOf("analyze 1", 20);
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    FunctionEvaluator &fe = *set->theGFunEvaluator;
    fe.setExpression("0.32 - $par(10)");
    double total = 0.0;
    int n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        fe.setVariables();
        fe.runAnalysis();
        benchmark::DoNotOptimize(fe.evaluateExpression());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        n++;
    }
    state.counters["analysis_ms"] = analysis * 1e3;
    state.counters["per_analysis"] = total / n / analysis;
}

// One implicit gradient (tangent, factorization unless the analysis' factors still hold, one solve
// per parameter), each after an analysis of the point, against one analysis.
void DDMGradient(benchmark::State &state) {
    buildFrame();
    eval("gradientEvaluator Implicit; analyze 1");
    double analysis = secondsOf("analyze 1", 20);
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    set->getReliabilityDomain()->setTagOfActiveLimitStateFunction(1);
    GradientEvaluator &ge = *set->theGradientEvaluator;
    double total = 0.0;
    int n = 0;
    for (auto _ : state) {
        // a gradient follows an analysis of the point, as in a search step
        eval("analyze 1");
        auto t0 = std::chrono::steady_clock::now();
        ge.computeGradient(0.1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        n++;
    }
    state.counters["per_analysis"] = total / n / analysis;
}

void FORMIterationR3(benchmark::State &state) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    eval(R"(
        catch wipeReliability
        wipe
        model basic -ndm 1 -ndf 1
        reliability
        randomVariable 1 normal -mean 40 -stdv 5
        randomVariable 2 normal -mean 50 -stdv 2.5
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 {$par(1) * $par(2) - 1000.0}
        gradPerformanceFunction 1 1 {$par(2)}
        gradPerformanceFunction 1 2 {$par(1)}
        functionEvaluator Tcl
        gradientEvaluator FiniteDifference
        searchDirection iHLRF
        stepSizeRule Fixed
        reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
        findDesignPoint StepSearch
    )");
    double total = 0.0;
    long iterations = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eval("runFORMAnalysis bench_r3.out");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        iterations += 7;  // 6 steps, 7 points
    }
    state.counters["us_per_iteration"] = total / iterations * 1e6;
}

struct TimedSCIS : SCIS {
    using SCIS::SCIS;
    double P(const Vector &beta, const Matrix &R) { return probability(beta, R, -1.0); }
};

void SCISPerSample(benchmark::State &state) {
    ReliabilityDomain rd(nullptr);
    int samples = static_cast<int>(state.range(0));
    TimedSCIS scis(&rd, nullptr, "bench_scis.out", 0, "b", "r", samples, 1e-15);
    Vector beta(3);
    beta(0) = 1.0; beta(1) = 1.5; beta(2) = 2.0;
    Matrix R(3, 3);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) R(i, j) = i == j ? 1.0 : 0.5;
    double total = 0.0;
    long drawn = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scis.P(beta, R));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        drawn += scis.getNumberOfSamples();
    }
    state.counters["us_per_sample"] = total / drawn * 1e6;
}

}  // namespace

BENCHMARK(FORM_DDM)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FORM_FD)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Evaluation)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(DDMGradient)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FORMIterationR3)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(SCISPerSample)->Arg(10000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
