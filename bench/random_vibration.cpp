// Random-vibration analysis on the white-noise SDOF of the tests (omega = 4 pi, zeta = 0.1,
// dt = 0.01, one N(0,1) pulse per step) and on a 10-storey shear building.
//
// Reported:
//   DesignPoint/n: seconds of one design point at n steps with n pulses ("seconds"), the runs of
//     n steps it made ("runs", n + 1 per finite-difference gradient), the share of the time
//     outside those runs ("outside", goal <= 0.10), and one run against a bare `reset; analyze n`
//     of the same model ("run_over_bare"). The exponent of seconds against n is printed at the end
//     (about 2).
//   ShearBuilding/400: the same for ten storeys.
//   StationaryFirstPassage/T: seconds of the first-order series first passage over T = 5, 10, 20
//     time points (1 s apart) with 200 conditional samples each; the exponent in T (about 3).
//   FOSeries: ns per (sample x component x variable) of the conditional sampling on 1001 x 1400
//     components ("ns_per_entry"), against one dgemv on the same matrix ("dgemv_ns_per_entry";
//     goal ratio <= 1.5). "with_setup_ns_per_entry" also counts handing the alpha and design-point
//     vectors over (where the component matrix is packed).
//   Simulation: crude first-passage trials per second against bare runs per second of the same
//     transient analysis ("ratio", goal >= 0.9); the analyzer's run inside a trial against a bare
//     run ("run_over_bare") and the share of a trial's time outside that run ("outside").
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1:
//   OPENBLAS_NUM_THREADS=1 build/release/random_vibration

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "BenchScript.h"
#include "core/Vector.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/randomvibration/AnalyzerGFunEvaluator.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"

extern "C" void dgemv_(const char *trans, const int *m, const int *n, const double *alpha, const double *a,
                       const int *lda, const double *x, const int *incx, const double *beta, double *y,
                       const int *incy);

namespace {

Tcl_Interp *theInterp = nullptr;

std::string eval(const std::string &script) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    return evalOrExit(theInterp, script);
}

double seconds(const std::string &script) {
    auto t0 = std::chrono::steady_clock::now();
    eval(script);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// storeys = 1 is the SDOF; more storeys a shear building of equal masses and springs whose first
// mode has the SDOF's period. The limit state is the roof displacement.
std::string model(int storeys, int pulses, int steps) {
    char head[512];
    std::snprintf(head, sizeof head, "set storeys %d; set numPulses %d; set steps %d\n", storeys, pulses, steps);
    return std::string(head) + R"(
    catch wipeReliability
    wipe
    set pi [expr {acos(-1.0)}]
    set omega [expr {4.0 * $pi}]
    # k for a first-mode frequency omega of a uniform chain: omega1 = 2 sqrt(k/m) sin(pi / (2 (2N + 1)))
    set k [expr {pow($omega / (2.0 * sin($pi / (2.0 * (2 * $storeys + 1)))), 2) / 4.0}]
    model basic -ndm 1 -ndf 1
    node 0 0.0
    fix 0 1
    for {set i 1} {$i <= $storeys} {incr i} {
        node $i 0.0
        mass $i 1.0
        uniaxialMaterial Elastic $i $k
        element zeroLength $i [expr {$i - 1}] $i -mat $i -dir 1
    }
    rayleigh [expr {0.2 * $omega}] 0.0 0.0 0.0
    reliability
    for {set j 1} {$j <= $numPulses} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
    for {set j 1} {$j <= $numPulses} {incr j} {
        parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * 0.01}]
    }
    performanceFunction 1 "0.01 - \${u_${storeys}_1}"
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step $steps -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
    findDesignPoint StepSearch -maxNumIter 20
    )";
}

// Seconds of one bare run of n steps of the model now built: `reset; analyze n` with the same
// integrator, without the sensitivity algorithm.
double bareRun(int n, int repeats) {
    eval("wipeAnalysis; constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10;"
         "algorithm Linear; integrator NewmarkWithSensitivity 0.5 0.25; analysis Transient");
    char script[128];
    std::snprintf(script, sizeof script, "for {set r 0} {$r < %d} {incr r} { reset; analyze %d 0.01 }", repeats, n);
    return seconds(script) / repeats;
}

std::map<int, double> designPointSeconds, passageSeconds;

void designPoint(benchmark::State &state, int storeys) {
    int n = static_cast<int>(state.range(0));
    double total = 0.0, bare = 0.0, inside = 0.0;
    int runs = 0;
    for (auto _ : state) {
        eval(model(storeys, n, n));
        char run[256];
        std::snprintf(run, sizeof run,
                      "randomvibrationanalysis rv.out -startanalysis %g -starttime 1 -endtime 1 -interval 1 "
                      "-initialpoint 0 -firstpassage 0 -binary bench_dp.bin",
                      n * 0.01);
        total = seconds(run);
        auto *evaluator =
            dynamic_cast<AnalyzerGFunEvaluator *>(ReliabilityCommandSet::current()->theGFunEvaluator.get());
        runs = evaluator->getNumRuns();
        inside = evaluator->getRunSeconds();
        bare = bareRun(n, 20);
    }
    if (storeys == 1)
        designPointSeconds[n] = total;
    state.counters["seconds"] = total;
    state.counters["runs"] = runs;
    // the time outside the analyzer's runs of n steps
    state.counters["outside"] = 1.0 - inside / total;
    // a bare run of the same n steps against the mean run inside the design point
    state.counters["run_over_bare"] = inside / runs / bare;
}

void DesignPoint(benchmark::State &state) { designPoint(state, 1); }
void ShearBuilding(benchmark::State &state) { designPoint(state, 10); }

// The design point at 4 s once, then the first passage over T time points from the file.
void StationaryFirstPassage(benchmark::State &state) {
    int T = static_cast<int>(state.range(0));
    int pulses = 400 + 100 * T;
    double total = 0.0;
    for (auto _ : state) {
        eval(model(1, pulses, 400));
        eval("randomvibrationanalysis rv.out -startanalysis 4 -starttime 1 -endtime 1 -interval 1 -initialpoint 0 "
             "-firstpassage 0 -binary bench_fp.bin");
        eval("foseries -analysis 2 -maxsim 200 -interval 100000 -eps 1e-9 -twoside -seed 3;"
             "firstpassage -stationary -analysis 2 -twoside 1; crossingrateanalyzer");
        char run[256];
        std::snprintf(run, sizeof run,
                      "randomvibrationanalysis fp.out -startanalysis 4 -starttime 1 -endtime %d -interval 1 "
                      "-initialpoint 0 -designpoint 2 -binary bench_fp.bin",
                      T);
        total = seconds(run);
    }
    passageSeconds[T] = total;
    state.counters["seconds"] = total;
}

void FOSeries(benchmark::State &state) {
    const int ncomp = 1001, nrv = 1400, samples = 200;
    std::vector<Vector> alpha(ncomp, Vector(nrv)), uDes(ncomp, Vector(nrv));
    std::mt19937 engine(1);
    std::normal_distribution<double> normal;
    for (int c = 0; c < ncomp; c++) {
        for (int j = 0; j < nrv; j++)
            alpha[c](j) = normal(engine);
        alpha[c] /= alpha[c].Norm();
        uDes[c] = alpha[c] * 3.0;
    }
    Vector beta(ncomp);
    beta += 3.0;
    double perEntry = 0.0, gemvEntry = 0.0, withSetup = 0.0;
    for (auto _ : state) {
        FOSeriesSimulation fo(samples, 1000000, 1e-9, true, 2, false, std::make_unique<GeneralRandGenerator>(1, 7));
        fo.setNrv(nrv);
        fo.setNcomp(ncomp);
        fo.setBetaVec(beta);
        auto t00 = std::chrono::steady_clock::now();
        fo.setAlphaVec(alpha);
        fo.setuDesVec(uDes);
        auto t0 = std::chrono::steady_clock::now();
        fo.analyze1();
        auto t1 = std::chrono::steady_clock::now();
        double t = std::chrono::duration<double>(t1 - t0).count();
        perEntry = t / (double(samples) * ncomp * nrv) * 1e9;
        withSetup = std::chrono::duration<double>(t1 - t00).count() / (double(samples) * ncomp * nrv) * 1e9;
        std::vector<double> A(static_cast<size_t>(ncomp) * nrv, 0.5), x(nrv, 1.0), y(ncomp);
        const double one = 1.0, zero = 0.0;
        const int inc = 1;
        t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < samples; s++)
            dgemv_("N", &ncomp, &nrv, &one, A.data(), &ncomp, x.data(), &inc, &zero, y.data(), &inc);
        t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        gemvEntry = t / (double(samples) * ncomp * nrv) * 1e9;
    }
    state.counters["ns_per_entry"] = perEntry;
    state.counters["with_setup_ns_per_entry"] = withSetup;
    state.counters["dgemv_ns_per_entry"] = gemvEntry;
    state.counters["ratio"] = perEntry / gemvEntry;
}

void Simulation(benchmark::State &state) {
    const int trials = 200;
    double rate = 0.0, bareRate = 0.0, inside = 0.0;
    for (auto _ : state) {
        eval(model(1, 400, 400));
        double t = seconds("randomvibrationsimulation sim.out -nonstationary -firstpassage 1 -starttime 1 -endtime 4 "
                           "-interval 1 -maxsim 200 -intervalsim 100 -twoside -seed 3");
        rate = trials / t;
        auto *evaluator =
            dynamic_cast<AnalyzerGFunEvaluator *>(ReliabilityCommandSet::current()->theGFunEvaluator.get());
        inside = evaluator->getRunSeconds() / evaluator->getNumRuns();
        bareRate = 1.0 / bareRun(400, 50);
    }
    state.counters["trials_per_s"] = rate;
    state.counters["bare_runs_per_s"] = bareRate;
    state.counters["ratio"] = rate / bareRate;
    // the analyzer's run inside a trial against a bare run, and the share of a trial outside it
    state.counters["run_over_bare"] = inside * bareRate;
    state.counters["outside"] = 1.0 - inside * rate;
}

double slope(const std::map<int, double> &points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int m = 0;
    for (const auto &p : points) {
        double x = std::log(double(p.first)), y = std::log(p.second);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        m++;
    }
    return m > 1 ? (m * sxy - sx * sy) / (m * sxx - sx * sx) : 0.0;
}

}  // namespace

BENCHMARK(DesignPoint)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ShearBuilding)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StationaryFirstPassage)->Arg(5)->Arg(10)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FOSeries)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Simulation)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("design point exponent in n: %.2f\n", slope(designPointSeconds));
    std::printf("first passage exponent in T: %.2f\n", slope(passageSeconds));
    benchmark::Shutdown();
    return 0;
}
