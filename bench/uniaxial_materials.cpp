// State-update cost of uniaxial materials: one step is setTrialStrain + getStress + getTangent
// + commitState along a cyclic strain history (amplitude 3 yield strains, 200 steps a cycle),
// the loop an element or fiber section runs at every integration point.
//   InlineLinear   : floor, the elastic law written inline (stress = E eps, tangent = E)
//   Elastic, ElasticPP, Series (elastic-plastic + elastic), Cable (bisection), PlasticDamage.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"

namespace {

std::vector<double> history(double amplitude) {
    std::vector<double> h(2000);
    for (size_t i = 0; i < h.size(); i++)
        h[i] = amplitude * std::sin(2.0 * M_PI * static_cast<double>(i) / 200.0);
    return h;
}

void run(benchmark::State &state, UniaxialMaterial &m, const std::vector<double> &h) {
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        m.setTrialStrain(h[i]);
        sum += m.getStress() + m.getTangent();
        m.commitState();
        if (++i == h.size())
            i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void BM_InlineLinear(benchmark::State &state) {
    const auto h = history(0.006);
    const double E = 1000.0;
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        double eps = h[i];
        benchmark::DoNotOptimize(eps);
        sum += E * eps + E;
        if (++i == h.size())
            i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void BM_Elastic(benchmark::State &state) {
    ElasticMaterial m(1, 1000.0);
    run(state, m, history(0.006));
}

void BM_ElasticPP(benchmark::State &state) {
    ElasticPPMaterial m(1, 1000.0, 0.002);
    run(state, m, history(0.006));
}

void BM_Series(benchmark::State &state) {
    ElasticPPMaterial a(1, 1000.0, 0.002);
    ElasticMaterial b(2, 1000.0);
    UniaxialMaterial *components[] = {&a, &b};
    SeriesMaterial m(3, 2, components);
    run(state, m, history(0.012));
}

void BM_Cable(benchmark::State &state) {
    CableMaterial m(1, 100.0, 2.0e5, 0.1, 10.0);
    run(state, m, history(0.002));
}

void BM_PlasticDamage(benchmark::State &state) {
    PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.0);
    run(state, m, history(0.0006));
}

}  // namespace

BENCHMARK(BM_InlineLinear);
BENCHMARK(BM_Elastic);
BENCHMARK(BM_ElasticPP);
BENCHMARK(BM_Series);
BENCHMARK(BM_Cable);
BENCHMARK(BM_PlasticDamage);
BENCHMARK_MAIN();
