// Response-surface simulation around the design point.
//
// Reported:
//   Fit/n/m/points/design: limit-state evaluations of one fit (the evaluator's counter) over the
//     count of its experimental points, N_fit = (n + 1)(1 + n) + (m + 1)(p - 1) [+ m(m + 1)/2 (p - 1)^2]
//     (the Hessian's n + 1 forward-difference gradients over the n variables, then the points)
//     ("ratio", goal exactly 1).
//   Sample/n/M: nanoseconds per accepted sample on the fitted surface ("ns_per_sample"), against
//     the same loop (generator, weights, report line) with the true g through the evaluator: (a) the expression
//     ("ratio_expression", goal <= 0.2) and (b) one analysis of a 20-element elastic cantilever
//     ("ratio_cantilever", goal <= 0.01); "allocations_after_first": a run's allocations beyond
//     those of a run of two samples (goal 0). Each figure is the least of many short runs after a
//     warm-up (25 runs of 5,000 samples on the surface, 12 of 1,000 on the expression and of 500 on
//     the cantilever), all in one process: on a loaded machine the least of short runs is the one
//     least disturbed, and the ratios compare like with like.
//   CaseA/design: evaluations of the fit for g = 3 - x2 + 0.1 x1^2 at c.o.v. 0.01 with 5-point rules
//     ("evaluations", 17 uni or 33 bi) against the samples importance sampling on g needs for the
//     same c.o.v. ("samples_on_g", about 39,000).
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1:
//   OPENBLAS_NUM_THREADS=1 build/release/response_surface

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/AllocationCounter.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/CStdLibRandGenerator.h"
#include "reliability/responsesurface/DP_RSM_Sim.h"
#include "reliability/responsesurface/RespSurfaceSimulation.h"
#include "reliability/responsesurface/SurfaceDesign.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {

Tcl_Interp *theInterp = nullptr;

void eval(const std::string &script) {
    if (Tcl_Eval(theInterp, script.c_str()) != TCL_OK) {
        std::fprintf(stderr, "bench script failed: %s\n", Tcl_GetStringResult(theInterp));
        std::exit(1);
    }
}

void ensureInterp() {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
        eval("logFile response_surface_bench.log");
    }
}

// n standard normals, g = 3 - x_n + 0.1 sum_{i<n} x_i^2 (with derivative expressions when asked),
// design point (0, ..., 0, 3) in dp.txt.
void buildExpressionModel(int n, bool derivatives) {
    ensureInterp();
    std::ostringstream s, g, dp;
    s << "catch wipeReliability; wipe; model basic -ndm 1 -ndf 1; reliability\n";
    g << "3.0 - $par(" << n << ")";
    for (int i = 1; i <= n; i++) {
        s << "randomVariable " << i << " normal -mean 0 -stdv 1; parameter " << i << " randomVariable " << i << "\n";
        if (i < n)
            g << " + 0.1 * $par(" << i << ") * $par(" << i << ")";
        dp << (i < n ? "0.0 " : "3.0");
    }
    s << "performanceFunction 1 {" << g.str() << "}\n";
    if (derivatives) {
        for (int i = 1; i < n; i++)
            s << "gradPerformanceFunction 1 " << i << " {0.2 * $par(" << i << ")}\n";
        s << "gradPerformanceFunction 1 " << n << " {-1.0}\n";
    }
    s << "functionEvaluator Tcl; gradientEvaluator FiniteDifference; probabilityTransformation AllIndependent\n"
         "randomNumberGenerator CStdLib\n";
    s << "set f [open dp.txt w]; puts $f {" << dp.str() << "}; close $f\n";
    s << "file delete -force hessian_restart_.out normOfGradientInStandardNormalSpace__.out\n";
    eval(s.str());
}

// The limit state itself as a "surface": z -> u = u* + z -> x, the model set to x, one
// evaluation through the evaluator (publish, analysis, expression).
class TrueLimitState : public SurfaceDesign {
  public:
    TrueLimitState(ReliabilityCommandSet &s, const Vector &dpU) : set(s), designPointU(dpU), u(dpU.Size()), x(dpU.Size()) {}
    const char *getType() const override { return "TrueLimitState"; }
    double getFunctionValue(const Vector &z) override {
        ReliabilityDomain *rd = set.getReliabilityDomain();
        for (int i = 0; i < z.Size(); i++)
            u(i) = designPointU(i) + z(i);
        set.theProbabilityTransformation->transform_u_to_x(u, x);
        for (int i = 0; i < x.Size(); i++)
            rd->getStructuralDomain()->getParameterFromIndex(rd->getParameterIndexFromRandomVariableIndex(i))->update(x(i));
        set.theGFunEvaluator->setVariables();
        set.theGFunEvaluator->runAnalysis();
        return set.theGFunEvaluator->evaluateExpression();
    }

  private:
    ReliabilityCommandSet &set;
    Vector designPointU, u, x;
};

// ns per accepted sample of the sampling loop on `surface`: the least of `repetitions` runs of
// `samples` accepted samples each, after one warm-up run (the first run pays for cold caches and
// lazily built tables; the least is the run the rest of the machine disturbed least).
double timeLoop(ReliabilityDomain *rd, const Vector &dpU, SurfaceDesign *surface, CStdLibRandGenerator &generator,
                int samples, int repetitions) {
    std::ostringstream sink;
    sink.str(std::string(100 * static_cast<size_t>(samples), ' '));
    double best = 0.0;
    for (int r = 0; r <= repetitions; r++) {
        sink.seekp(0);
        RespSurfaceSimulation sim(rd, dpU, "bench_rsm.out", surface, &generator, 0.0, samples, false, 0.05, 0.0);
        sim.setReportStream(&sink);
        auto t0 = std::chrono::steady_clock::now();
        sim.runSimulationAnalysis();
        auto t1 = std::chrono::steady_clock::now();
        double perSample = std::chrono::duration<double, std::nano>(t1 - t0).count() / sim.getNumberOfSamples();
        if (r == 1 || (r > 1 && perSample < best))
            best = perSample;
    }
    return best;
}

int evaluatorCount() { return ReliabilityCommandSet::current()->theGFunEvaluator->getNumEvaluations(); }

void BM_Fit(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    const int points = static_cast<int>(state.range(2));
    const bool bivariate = state.range(3) != 0;
    if (m > n - 1) {
        state.SkipWithError("m must not exceed n - 1");
        return;
    }
    double evaluations = 0.0;
    for (auto _ : state) {
        buildExpressionModel(n, false);
        ReliabilityCommandSet::current()->theGFunEvaluator->resetNumEvaluations();
        std::ostringstream cmd;
        double half = points == 5 ? 2.0 : 1.0;
        cmd << "runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output r.out -ndir " << m << " -surfaceDesign "
            << (bivariate ? "BivariateDecomposition" : "UnivariateDecomposition")
            << " -numSimulation 2 -gridInfo {-1 " << -half << " " << half << " " << points << "}";
        eval(cmd.str());
        evaluations = evaluatorCount();
    }
    double nFit = (n + 1) * (1 + n) + (m + 1) * (points - 1) + (bivariate ? (m * (m + 1) / 2) * (points - 1) * (points - 1) : 0);
    state.counters["evaluations"] = evaluations;
    state.counters["ratio"] = evaluations / nFit;
}
BENCHMARK(BM_Fit)
    ->ArgsProduct({{2, 5, 10}, {1, 2, 3}, {5, 11}, {0, 1}})
    ->ArgNames({"n", "m", "points", "bi"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Fits a bivariate surface with M - 1 planes' axes around the expression model and times the
// sampling on it against the loop on the true g.
void BM_Sample(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)), M = static_cast<int>(state.range(1));
    if (M - 1 > n - 1) {
        state.SkipWithError("M - 1 must not exceed n - 1");
        return;
    }
    buildExpressionModel(n, true);
    ReliabilityCommandSet &set = *ReliabilityCommandSet::current();
    ReliabilityDomain *rd = set.getReliabilityDomain();
    Vector designPoint(n);
    designPoint(n - 1) = 3.0;
    for (int i = 0; i < n; i++)
        rd->getStructuralDomain()->getParameterFromIndex(rd->getParameterIndexFromRandomVariableIndex(i))
            ->update(designPoint(i));
    set.theGFunEvaluator->setExpression(rd->getLimitStateFunctionPtr(1)->getExpression());
    Vector grid(4);
    grid(0) = -1.0, grid(1) = -2.0, grid(2) = 2.0, grid(3) = 5.0;
    CStdLibRandGenerator generator;
    DP_RSM_Sim analysis(rd, set.theGFunEvaluator.get(), set.theProbabilityTransformation.get(), "bench_rsm.out",
                        set.theGradientEvaluator.get(), &designPoint, M - 1, "Uniform", nullptr, nullptr, nullptr,
                        "BivariateDecomposition", "ImportanceSampling", &grid, &generator, 0.01, 2);
    analysis.analyze();

    // the fit's evaluations leave the variables at its last experimental point: back to the
    // design point, whose image is the centre of the sampling
    for (int i = 0; i < n; i++)
        rd->getStructuralDomain()->getParameterFromIndex(rd->getParameterIndexFromRandomVariableIndex(i))
            ->update(designPoint(i));
    Vector dpU(n);
    set.theProbabilityTransformation->transform_x_to_u(dpU);
    // The fitted surface: 5,000 samples a run; allocations counted over one run against a run of
    // two samples (what the first sample sizes).
    const int repetitions = 25;
    long allocations = 0;
    double perSample = 0.0;
    for (auto _ : state) {
        perSample = timeLoop(rd, dpU, analysis.getSurfaceDesign(), generator, 5000, repetitions);
        std::ostringstream sink;
        sink.str(std::string(2000000, ' '));
        auto allocationsOfRun = [&](int samples) {
            sink.seekp(0);
            RespSurfaceSimulation sim(rd, dpU, "bench_rsm.out", analysis.getSurfaceDesign(), &generator, 0.0, samples,
                                      false, 0.05, 0.0);
            sim.setReportStream(&sink);
            long before = allocationCount();
            sim.runSimulationAnalysis();
            return allocationCount() - before;
        };
        // the error stream's progress line of every 10000th sample allocates; it is not per sample
        allocations = allocationsOfRun(9999) - allocationsOfRun(2);
    }
    state.counters["ns_per_sample"] = perSample;
    state.counters["allocations_after_first"] = static_cast<double>(allocations);

    // the same loop with the true g through the evaluator in place of the surface: (a) the expression
    TrueLimitState trueG(set, dpU);
    double expression = timeLoop(rd, dpU, &trueG, generator, 1000, repetitions / 2);
    state.counters["ns_true_expression"] = expression;
    state.counters["ratio_expression"] = perSample / expression;

    // (b) one analysis of a 20-element elastic cantilever
    eval(R"(
        catch wipeReliability; wipe
        model basic -ndm 2 -ndf 3
        for {set i 0} {$i <= 20} {incr i} { node [expr {$i + 1}] [expr {$i * 10.0}] 0.0 }
        fix 1 1 1 1
        geomTransf Linear 1
        for {set i 1} {$i <= 20} {incr i} { element elasticBeamColumn $i $i [expr {$i + 1}] 10.0 29000.0 100.0 1 }
        timeSeries Linear 1
        pattern Plain 1 1 { load 21 0.0 -1.0 0.0 }
        system BandGeneral; numberer RCM; constraints Plain
        test NormDispIncr 1e-10 10; algorithm Linear; integrator LoadControl 1.0; analysis Static
        reliability
        randomVariable 1 normal -mean 29000 -stdv 2900
        randomVariable 2 normal -mean 1 -stdv 0.2
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2 loadPattern 1 loadAtNode 21 2
        parameter 10 node 21 disp 2
        performanceFunction 1 {1.0 + $par(10)}
        functionEvaluator Tcl -command {analyze 1}
        probabilityTransformation AllIndependent
    )");
    ReliabilityCommandSet &cant = *ReliabilityCommandSet::current();
    cant.theGFunEvaluator->setExpression("1.0 + $par(10)");
    Vector cantU(2);
    cant.theProbabilityTransformation->transform_x_to_u(cantU);
    TrueLimitState cantileverG(cant, cantU);
    double cantilever = timeLoop(cant.getReliabilityDomain(), cantU, &cantileverG, generator, 500, repetitions / 2);
    state.counters["ns_true_cantilever"] = cantilever;
    state.counters["ratio_cantilever"] = perSample / cantilever;
}
BENCHMARK(BM_Sample)->ArgsProduct({{2, 10, 50}, {2, 4}})->ArgNames({"n", "M"})->Iterations(1);

// Case A: the fit's evaluations against the samples importance sampling on g needs for c.o.v. 0.01
// (one evaluation of g per sample; the fitted surface is g itself here, so its sample count is theirs).
void BM_CaseA(benchmark::State &state) {
    const bool bivariate = state.range(0) != 0;
    double evaluations = 0.0, samples = 0.0;
    for (auto _ : state) {
        buildExpressionModel(2, false);
        ReliabilityCommandSet::current()->theGFunEvaluator->resetNumEvaluations();
        eval(std::string("runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output casea.out -tarCOV 0.01 "
                         "-gridInfo {-1 -2 2 5} -surfaceDesign ") +
             (bivariate ? "BivariateDecomposition" : "UnivariateDecomposition"));
        evaluations = evaluatorCount();
        eval("set f [open casea.out]; set n 0; while {[gets $f line] >= 0} { if {[string match k:* $line]} { incr n } }; "
             "close $f; set n");
        samples = std::atof(Tcl_GetStringResult(theInterp));
    }
    state.counters["evaluations"] = evaluations;
    state.counters["samples_on_g"] = samples;
}
BENCHMARK(BM_CaseA)->Arg(0)->Arg(1)->ArgNames({"bi"})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
