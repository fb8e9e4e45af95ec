// Look-up cost of the path series.
//   PathSeriesFromFile   : a 20,000-value acceleration record read from a text file
//   PathSeriesInMemory   : the same values handed over as a Vector
//   DirectInterpolation  : floor, the same interpolation written inline over a plain array
// Each iteration asks for the factor at the times of an analysis at a step of 0.37 dt (so every
// interval is hit), wrapping at the record's end.
// PathTimeSeries over 1e5 points: increasing times (one walk step per call) against random times
// (a far jump walks a few intervals, then bisects).
// First integration of a 5e4-point record by the trapezoidal rule.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"

namespace {

const int recordPoints = 20000;
const double dt = 0.01;

std::vector<double> recordValues() {
    std::vector<double> v(recordPoints);
    for (int i = 0; i < recordPoints; i++) v[i] = 0.3 * std::sin(0.07 * i) * std::exp(-1e-4 * i);
    return v;
}

std::string recordFile() {
    static std::string name;
    if (name.empty()) {
        // a scratch file outside the source tree
        name = (std::filesystem::temp_directory_path() / "tremvale_bench_path_series_record.txt").string();
        std::ofstream f(name);
        f.precision(17);
        auto v = recordValues();
        for (int i = 0; i < recordPoints; i++) f << v[i] << (i % 8 == 7 ? "\n" : " ");
    }
    return name;
}

Vector toVector(const std::vector<double> &v) {
    Vector out(static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); i++) out(static_cast<int>(i)) = v[i];
    return out;
}

template <class Lookup>
void runAnalysisTimes(benchmark::State &state, Lookup lookup) {
    const double duration = (recordPoints - 1) * dt;
    double t = 0.0, sum = 0.0;
    for (auto _ : state) {
        sum += lookup(t);
        t += 0.37 * dt;
        if (t >= duration) t = 0.0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void PathSeriesFromFile(benchmark::State &state) {
    PathSeries s(1, recordFile().c_str(), dt, 9.81);
    runAnalysisTimes(state, [&](double t) { return s.getFactor(t); });
}
BENCHMARK(PathSeriesFromFile);

void PathSeriesInMemory(benchmark::State &state) {
    PathSeries s(1, toVector(recordValues()), dt, 9.81);
    runAnalysisTimes(state, [&](double t) { return s.getFactor(t); });
}
BENCHMARK(PathSeriesInMemory);

void DirectInterpolation(benchmark::State &state) {
    std::vector<double> v = recordValues();
    const int n = recordPoints;
    runAnalysisTimes(state, [&](double t) {
        double x = t / dt;
        int k = static_cast<int>(std::floor(x));
        if (k + 1 >= n) return 0.0;
        return 9.81 * (v[k] + (v[k + 1] - v[k]) * (x - k));
    });
}
BENCHMARK(DirectInterpolation);

void ReadRecordFile(benchmark::State &state) {
    std::string name = recordFile();
    for (auto _ : state) {
        PathSeries s(1, name.c_str(), dt, 1.0);
        benchmark::DoNotOptimize(s.getNumPoints());
    }
    state.SetItemsProcessed(state.iterations() * recordPoints);
}
BENCHMARK(ReadRecordFile)->Unit(benchmark::kMillisecond);

const int timePoints = 100000;

std::unique_ptr<PathTimeSeries> makeTimeSeries() {
    Vector values(timePoints), times(timePoints);
    for (int i = 0; i < timePoints; i++) {
        times(i) = 0.01 * i;
        values(i) = std::cos(0.01 * i);
    }
    return std::make_unique<PathTimeSeries>(1, values, times, 1.0);
}

void PathTimeSeriesSequential(benchmark::State &state) {
    auto s = makeTimeSeries();
    const double end = 0.01 * (timePoints - 1);
    double t = 0.0, sum = 0.0;
    for (auto _ : state) {
        sum += s->getFactor(t);
        t += 0.0037;
        if (t > end) t = 0.0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PathTimeSeriesSequential);

void PathTimeSeriesRandom(benchmark::State &state) {
    auto s = makeTimeSeries();
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> pick(0.0, 0.01 * (timePoints - 1));
    std::vector<double> probes(1024);
    for (double &p : probes) p = pick(gen);
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        sum += s->getFactor(probes[i]);
        i = (i + 1) & 1023;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PathTimeSeriesRandom)->Unit(benchmark::kMicrosecond);

void FirstIntegration(benchmark::State &state) {
    Vector v(50000);
    for (int i = 0; i < v.Size(); i++) v(i) = std::sin(0.01 * i);
    PathSeries accel(0, v, 0.01, 1.0);
    TrapezoidalTimeSeriesIntegrator integrator;
    for (auto _ : state) {
        std::unique_ptr<TimeSeries> vel(integrator.integrate(&accel, 0.01));
        benchmark::DoNotOptimize(vel.get());
    }
    state.SetItemsProcessed(state.iterations() * v.Size());
}
BENCHMARK(FirstIntegration)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
