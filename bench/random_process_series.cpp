// Cost of one factor of the white-noise pulse series with n pulses (one per step of 0.01 s):
//   WindowedFactor : getFactor, which visits only the pulses inside the filter's support
//                    (a binary search over the kick-in times), log line included;
//   FullSum        : the same sum over every pulse.
// Each iteration asks for the factor at the next step time, wrapping at the end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "domain/Parameter.h"
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"
#include "reliability/process/ConstantModulatingFunction.h"
#include "reliability/process/NewWhitenoiseFilter.h"

namespace {

struct Train {
    NewWhitenoiseFilter filter{1, 1.0};
    ConstantModulatingFunction q{1, &filter, 1.0};
    std::unique_ptr<NewDiscretizedRandomProcessSeries> series;
    Parameter param{1, nullptr, nullptr, 0};
    explicit Train(int n) {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        ModulatingFunction *functions[1] = {&q};
        series = std::make_unique<NewDiscretizedRandomProcessSeries>(1, functions, 0.0, 1.0);
        for (int j = 0; j < n; j++) {
            std::string t = std::to_string(0.01 * (j + 1));
            const char *words[2] = {"-randomProcessDiscretizer", t.c_str()};
            series->setParameter(words, 2, param);
            series->setPulseValue(j, 0.001 * j);
        }
    }
};

void WindowedFactor(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    Train train(n);
    int i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        sum += train.series->getFactor(0.01 * (i + 1));
        i = (i + 1) % n;
    }
    benchmark::DoNotOptimize(sum);
}

void FullSum(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    Train train(n);
    int i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        sum += train.series->getFactorFullSum(0.01 * (i + 1));
        i = (i + 1) % n;
    }
    benchmark::DoNotOptimize(sum);
}

}  // namespace

BENCHMARK(WindowedFactor)->Arg(100)->Arg(400)->Arg(1600);
BENCHMARK(FullSum)->Arg(100)->Arg(400)->Arg(1600);
BENCHMARK_MAIN();
