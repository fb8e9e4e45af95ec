// Soil stress updates: ns per call of trial strain + stress + tangent (and the commit the history
// needs) on a growing-amplitude cyclic shear history over a confined state, for both multi-yield
// soils (20 surfaces, 3-D and plane strain, elastic stage 0 and plastic stage 1), the porous
// wrapper, the pressure-dependent elastic solid and the 2-D contact. Counter "subSteps": mean
// elastic-plastic sub-steps per call of the multi-yield updates. Comparators: the elastic
// isotropic solid (for stage 0) and the J2 plastic update on the same history.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependentElastic3D.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

namespace {

const double PI = 3.14159265358979323846;

void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}

// Step k: shear gamma = A_k sin(2 pi k / 40), A_k growing to `peak` over 400 steps, on a
// compression of `normal` per normal strain.
void fill(Vector &e, long k, double peak, double normal) {
    double gamma = peak * (1 + k % 400) / 400.0 * std::sin(2 * PI * static_cast<double>(k) / 40.0);
    if (e.Size() == 3) {
        e(0) = e(1) = normal;
        e(2) = gamma;
    } else {
        e(0) = e(1) = e(2) = normal;
        e(3) = gamma;
    }
}

template <class Material>
void run(benchmark::State &state, Material &m, double peak, double normal, const int *subSteps = nullptr) {
    Vector e(m.getOrder());
    double sink = 0;
    long k = 0, steps = 0;
    for (auto _ : state) {
        fill(e, k++, peak, normal);
        m.setTrialStrain(e);
        sink += m.getStress()(0) + m.getTangent()(0, 0);
        if (subSteps != nullptr)
            steps += *subSteps;
        m.commitState();
    }
    benchmark::DoNotOptimize(sink);
    if (subSteps != nullptr)
        state.counters["subSteps"] = static_cast<double>(steps) / static_cast<double>(k);
}

// a medium sand: G 1e4, K 3e4, phi 30, phase-transformation 25, contraction 0.1, dilation 0.3
PressureDependMultiYield *sand(int nd) {
    return new PressureDependMultiYield(2, nd, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0,
                                        0.0, 0.0);
}

template <class M>
void runMultiYield(benchmark::State &state, M &m, int stage, double peak, double normal) {
    // confine elastically, then switch
    Vector e(m.getOrder());
    setStage(m, 0);
    fill(e, 0, 0.0, normal);
    m.setTrialStrain(e);
    m.commitState();
    setStage(m, stage);
    struct Counting {
        M &m;
        int getOrder() const { return m.getOrder(); }
        int setTrialStrain(const Vector &v) { return m.setTrialStrain(v); }
        const Vector &getStress() { return m.getStress(); }
        const Matrix &getTangent() { return m.getTangent(); }
        int commitState() {
            last = m.getSubSteps();
            return m.commitState();
        }
        int last = 0;
    } c{m};
    run(state, c, peak, normal, &c.last);
}

void BM_PressureIndependMultiYield3D_Stage0(benchmark::State &state) {
    PressureIndependMultiYield m(1, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05);
    runMultiYield(state, m, 0, 0.01, -1.0e-3);
}
void BM_PressureIndependMultiYield3D_Stage1(benchmark::State &state) {
    PressureIndependMultiYield m(1, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05);
    runMultiYield(state, m, 1, 0.01, -1.0e-3);
}
void BM_PressureIndependMultiYieldPlaneStrain_Stage0(benchmark::State &state) {
    PressureIndependMultiYield m(1, 2, 0.0, 1000.0, 3000.0, 10.0, 0.05);
    runMultiYield(state, m, 0, 0.01, -1.0e-3);
}
void BM_PressureIndependMultiYieldPlaneStrain_Stage1(benchmark::State &state) {
    PressureIndependMultiYield m(1, 2, 0.0, 1000.0, 3000.0, 10.0, 0.05);
    runMultiYield(state, m, 1, 0.01, -1.0e-3);
}
void BM_PressureDependMultiYield3D_Stage0(benchmark::State &state) {
    std::unique_ptr<PressureDependMultiYield> m(sand(3));
    runMultiYield(state, *m, 0, 0.005, -1.0e-3);
}
void BM_PressureDependMultiYield3D_Stage1(benchmark::State &state) {
    std::unique_ptr<PressureDependMultiYield> m(sand(3));
    runMultiYield(state, *m, 1, 0.005, -1.0e-3);
}
void BM_PressureDependMultiYieldPlaneStrain_Stage0(benchmark::State &state) {
    std::unique_ptr<PressureDependMultiYield> m(sand(2));
    runMultiYield(state, *m, 0, 0.005, -1.0e-3);
}
void BM_PressureDependMultiYieldPlaneStrain_Stage1(benchmark::State &state) {
    std::unique_ptr<PressureDependMultiYield> m(sand(2));
    runMultiYield(state, *m, 1, 0.005, -1.0e-3);
}
void BM_FluidSolidPorous_Sand3D_Stage1(benchmark::State &state) {
    std::unique_ptr<PressureDependMultiYield> soil(sand(3));
    FluidSolidPorousMaterial m(3, 3, *soil, 2.0e6);
    Vector e(6);
    fill(e, 0, 0.0, -1.0e-3);
    m.setTrialStrain(e);
    m.commitState();
    setStage(m, 1);      // the pore fluid
    setStage(*soil, 1);  // the soil: the stage is shared with the wrapper's copy
    run(state, m, 0.005, -1.0e-3);
}
void BM_PressureDependentElastic3D(benchmark::State &state) {
    PressureDependentElastic3D m(4, 1.0e5, 0.25, 0.0);
    run(state, m, 0.01, -1.0e-3);
}
void BM_ContactMaterial2D(benchmark::State &state) {
    ContactMaterial2D m(6, 0.5, 1000.0, 0.0, 0.0);
    Vector e(3);
    double sink = 0;
    long k = 0;
    for (auto _ : state) {
        // slip increments that stick, slide and reverse; the normal force dips into separation
        e(1) = 0.004 * std::sin(0.3 * static_cast<double>(k));
        e(2) = 10.0 * std::cos(0.05 * static_cast<double>(k++));
        m.setTrialStrain(e);
        sink += m.getStress()(1) + m.getTangent()(1, 1);
        m.commitState();
    }
    benchmark::DoNotOptimize(sink);
}

// Drucker-Prager with the clay's K and G, a cone well inside the history (most steps plastic), every
// hardening term on; the stage is class-wide: 0 elastic, 2 plastic.
template <class M>
void runDruckerPrager(benchmark::State &state, double stage) {
    M m(8, 3000.0, 1000.0, 5.0, 0.1, 0.05, 8.0, 5.0, 10.0, 1.0, 10.0, 0.5, 0.0);
    DruckerPrager::setStage(stage);
    run(state, m, 0.01, -1.0e-3);
    DruckerPrager::setStage(2.0);
}
void BM_DruckerPrager3D_Stage0(benchmark::State &state) { runDruckerPrager<DruckerPrager3D>(state, 0.0); }
void BM_DruckerPrager3D_Plastic(benchmark::State &state) { runDruckerPrager<DruckerPrager3D>(state, 2.0); }
void BM_DruckerPragerPlaneStrain_Stage0(benchmark::State &state) {
    runDruckerPrager<DruckerPragerPlaneStrain>(state, 0.0);
}
void BM_DruckerPragerPlaneStrain_Plastic(benchmark::State &state) {
    runDruckerPrager<DruckerPragerPlaneStrain>(state, 2.0);
}

// comparators on the same history
void BM_ElasticIsotropicThreeDimensional(benchmark::State &state) {
    ElasticIsotropicMaterial law(5, 1.0e5, 0.25, 0.0);
    std::unique_ptr<NDMaterial> m(law.getCopy("ThreeDimensional"));
    run(state, *m, 0.01, -1.0e-3);
}
void BM_J2ThreeDimensional_Plastic(benchmark::State &state) {
    // K and G of the clay, yield stress well inside the history so that most steps are plastic
    J2ThreeDimensional m(7, 3000.0, 1000.0, 5.0, 8.0, 10.0, 10.0);
    run(state, m, 0.01, -1.0e-3);
}

}  // namespace

BENCHMARK(BM_ElasticIsotropicThreeDimensional);
BENCHMARK(BM_J2ThreeDimensional_Plastic);
BENCHMARK(BM_PressureIndependMultiYield3D_Stage0);
BENCHMARK(BM_PressureIndependMultiYield3D_Stage1);
BENCHMARK(BM_PressureIndependMultiYieldPlaneStrain_Stage0);
BENCHMARK(BM_PressureIndependMultiYieldPlaneStrain_Stage1);
BENCHMARK(BM_PressureDependMultiYield3D_Stage0);
BENCHMARK(BM_PressureDependMultiYield3D_Stage1);
BENCHMARK(BM_PressureDependMultiYieldPlaneStrain_Stage0);
BENCHMARK(BM_PressureDependMultiYieldPlaneStrain_Stage1);
BENCHMARK(BM_FluidSolidPorous_Sand3D_Stage1);
BENCHMARK(BM_PressureDependentElastic3D);
BENCHMARK(BM_ContactMaterial2D);
BENCHMARK(BM_DruckerPrager3D_Stage0);
BENCHMARK(BM_DruckerPrager3D_Plastic);
BENCHMARK(BM_DruckerPragerPlaneStrain_Stage0);
BENCHMARK(BM_DruckerPragerPlaneStrain_Plastic);
// The same histories at a fixed length, for instruction counts (bench/state_profile.sh).
BENCHMARK(BM_J2ThreeDimensional_Plastic)->Iterations(20000);
BENCHMARK(BM_PressureDependMultiYield3D_Stage1)->Iterations(20000);
BENCHMARK(BM_PressureDependMultiYieldPlaneStrain_Stage1)->Iterations(20000);

BENCHMARK_MAIN();
