// State-update cost of uniaxial materials: one step is setTrialStrain + getStress + getTangent
// + commitState along a cyclic strain history (amplitude 3 yield strains, 200 steps a cycle),
// the loop an element or fiber section runs at every integration point.
//   InlineLinear   : floor, the elastic law written inline (stress = E eps, tangent = E)
//   Elastic, ElasticPP, Series (elastic-plastic + elastic), Cable (bisection), PlasticDamage,
//   each a copy driven through the UniaxialMaterial interface; QuarnJ2 (3-D J2 plasticity).
//   PySimple1, TzSimple1, QzSimple1 (soil springs, capacity 100, y50 0.01, cycles of +-3 y50)
//   against Steel01 on the same history (yield strain 0.01).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "material/nd/QuarnMaterial03.h"
#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ImpactMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/Maxwell.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PathIndependentMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"
#include "material/uniaxial/ViscousMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/soil/PySimple1.h"
#include "material/uniaxial/soil/QzSimple1.h"
#include "material/uniaxial/soil/TzSimple1.h"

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

// Quarn J2 plasticity, three-dimensional: one routine call per strain gives stress and tangent.
void BM_QuarnJ2(benchmark::State &state) {
    QuarnMaterial03 m(1, 1000.0, 500.0, 2.0, 50.0);
    const auto h = history(0.006);
    double e[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Vector strain(e, 6);
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        strain(0) = h[i];
        strain(1) = -0.3 * h[i];
        strain(3) = 0.5 * h[i];
        m.setTrialStrain(strain);
        sum += m.getStress()(0) + m.getTangent()(0, 0);
        m.commitState();
        if (++i == h.size())
            i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

// Soil springs on cycles of +-3 y50, against Steel01 on the same history.
void BM_PySimple1(benchmark::State &state) {
    PySimple1 m(1, 205, 1, 100.0, 0.01, 0.3, 0.0);
    run(state, m, history(0.03));
}

void BM_TzSimple1(benchmark::State &state) {
    TzSimple1 m(1, 206, 1, 100.0, 0.01, 0.0);
    run(state, m, history(0.03));
}

void BM_QzSimple1(benchmark::State &state) {
    QzSimple1 m(1, 1, 100.0, 0.01, 0.1, 0.0);
    run(state, m, history(0.03));
}

void BM_Steel01SoilHistory(benchmark::State &state) {
    Steel01 m(1, 100.0, 10000.0, 0.02);
    run(state, m, history(0.03));
}

// Every other material of the family on the same kind of history (amplitude 0.006).
void registerTheRest() {
    static ElasticMaterial el(1, 1000.0);
    static ElasticPPMaterial epp(2, 1000.0, 0.002);
    static UniaxialMaterial *pair[] = {&epp, &el};
    static double e[] = {-0.01, -0.002, 0.0, 0.002, 0.01}, s[] = {-3.0, -2.0, 0.0, 2.0, 3.0};
    struct Entry {
        const char *name;
        UniaxialMaterial *material;
    };
    static Entry entries[] = {
        {"Elastic2", new Elastic2Material(1, 1000.0)},
        {"ENT", new ENTMaterial(1, 1000.0)},
        {"ElasticBilin", new ElasticBilin(1, 1000.0, 100.0, 0.002)},
        {"ElasticMultiLinear", new ElasticMultiLinear(1, Vector(e, 5), Vector(s, 5))},
        {"ElasticPPGap", new EPPGapMaterial(1, 1000.0, 2.0, 0.001, 0.05, 0)},
        {"Impact", new ImpactMaterial(1, 1000.0, 100.0, -0.001, -0.002)},
        {"Viscous", new ViscousMaterial(1, 10.0, 0.5)},
        {"Maxwell", new Maxwell(1, 1000.0, 10.0, 0.5, 1.0)},
        {"Parallel", new ParallelMaterial(1, 2, pair)},
        {"PathIndependent", new PathIndependentMaterial(1, epp)},
        {"MinMax", new MinMaxMaterial(1, epp, -1.0, 1.0)},
        {"InitStrain", new InitStrainMaterial(1, epp, 0.0005)},
        {"InitStress", new InitStressMaterial(1, epp, 0.5)},
        {"Hardening02", new SluvanHardeningMaterial(1, 1000.0, 2.0, 50.0, 20.0)},
    };
    for (auto &entry : entries) {
        UniaxialMaterial *m = entry.material;
        benchmark::RegisterBenchmark((std::string("BM_") + entry.name).c_str(),
                                     [m](benchmark::State &state) { run(state, *m, history(0.006)); });
    }
}

}  // namespace

BENCHMARK(BM_InlineLinear);
BENCHMARK(BM_Elastic);
BENCHMARK(BM_ElasticPP);
BENCHMARK(BM_Series);
BENCHMARK(BM_Cable);
BENCHMARK(BM_PlasticDamage);
BENCHMARK(BM_QuarnJ2);
BENCHMARK(BM_PySimple1);
BENCHMARK(BM_TzSimple1);
BENCHMARK(BM_QzSimple1);
BENCHMARK(BM_Steel01SoilHistory);
int main(int argc, char **argv) {
    registerTheRest();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
