// State-update cost of uniaxial materials: one step is setTrialStrain + getStress + getTangent
// + commitState along a cyclic strain history (amplitude 3 yield strains, 200 steps a cycle),
// the loop an element or fiber section runs at every integration point.
//   InlineLinear   : floor, the elastic law written inline (stress = E eps, tangent = E)
//   Elastic, ElasticPP, Series (elastic-plastic + elastic), Cable (bisection), PlasticDamage,
//   each a copy driven through the UniaxialMaterial interface.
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

// Drives a copy through its base interface, as an element drives the copy it holds.
void run(benchmark::State &state, UniaxialMaterial &prototype, const std::vector<double> &h) {
    std::unique_ptr<UniaxialMaterial> copy(prototype.getCopy());
    UniaxialMaterial &m = *copy;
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

// The floor: the same loop over a plain struct whose law the compiler sees (no virtual call).
struct PlainElastic {
    double E, strain;
    void setTrialStrain(double eps) { strain = eps; }
    double getStress() const { return E * strain; }
    double getTangent() const { return E; }
};

void BM_InlineLinear(benchmark::State &state) {
    const auto h = history(0.006);
    PlainElastic m{1000.0, 0.0};
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        m.setTrialStrain(h[i]);
        sum += m.getStress() + m.getTangent();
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
