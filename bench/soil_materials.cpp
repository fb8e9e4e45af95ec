// Soil stress updates: ns per call of trial strain + stress + tangent (and the commit the history
// needs) on a growing-amplitude cyclic shear history over a confined state, for both multi-yield
// soils (20 surfaces, 3-D and plane strain, elastic stage 0 and plastic stage 1), the porous
// wrapper, the pressure-dependent elastic solid, the 2-D contact, Drucker-Prager, Manzari-Dafalias and the bounding-surface Cam-clay. Counter "subSteps": mean
// elastic-plastic sub-steps per call of the multi-yield updates. Comparators: the elastic
// isotropic solid (for stage 0) and the J2 plastic update on the same history. The second-generation
// sand and the multi-yield clay also run a constant-volume cyclic triaxial history.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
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

// Step k of the triaxial history: axial strain of the same cyclic form at constant volume,
// (e0 + ea, e0 - ea / 2, e0 - ea / 2).
void fillTriaxial(Vector &e, long k, double peak, double normal) {
    double ea = peak * (1 + k % 400) / 400.0 * std::sin(2 * PI * static_cast<double>(k) / 40.0);
    e(0) = normal + ea;
    e(1) = e(2) = normal - 0.5 * ea;
}

bool triaxialHistory = false;  // the history of the next run

template <class Material>
void run(benchmark::State &state, Material &m, double peak, double normal, const int *subSteps = nullptr) {
    Vector e(m.getOrder());
    double sink = 0;
    long k = 0, steps = 0;
    for (auto _ : state) {
        if (triaxialHistory)
            fillTriaxial(e, k++, peak, normal);
        else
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

// the second-generation sand: the first-generation sand's moduli and angles, contraction 0.1,
// dilation 0.1, liquefaction strain growth 1 (PPZ on)
PressureDependMultiYield02 *sand02(int nd) {
    return new PressureDependMultiYield02(9, nd, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.0, 0.1, 0.0);
}
void runSand02(benchmark::State &state, int nd, int stage, bool triaxial) {
    std::unique_ptr<PressureDependMultiYield02> m(sand02(nd));
    triaxialHistory = triaxial;
    runMultiYield(state, *m, stage, 0.005, -1.0e-3);
    triaxialHistory = false;
}
void BM_PressureDependMultiYield02_3D_Stage0(benchmark::State &state) { runSand02(state, 3, 0, false); }
void BM_PressureDependMultiYield02_3D_Stage1(benchmark::State &state) { runSand02(state, 3, 1, false); }
void BM_PressureDependMultiYield02_3D_Stage1_Triaxial(benchmark::State &state) { runSand02(state, 3, 1, true); }
void BM_PressureDependMultiYield02_PlaneStrain_Stage0(benchmark::State &state) { runSand02(state, 2, 0, false); }
void BM_PressureDependMultiYield02_PlaneStrain_Stage1(benchmark::State &state) { runSand02(state, 2, 1, false); }

// the multi-yield clay (plastic from the start): the pressure-independent clay's constants; the
// elastic rows keep the history inside the first of the 20 surfaces (R_1 / sqrt(3) / G = 6.1e-4)
void runClay(benchmark::State &state, int nd, double peak, bool triaxial) {
    MultiYieldSurfaceClay m(10, nd, 0.0, 1000.0, 3000.0, 10.0, 0.05);
    triaxialHistory = triaxial;
    run(state, m, peak, -1.0e-3);
    triaxialHistory = false;
}
void BM_MultiYieldSurfaceClay3D_Elastic(benchmark::State &state) { runClay(state, 3, 0.0005, false); }
void BM_MultiYieldSurfaceClay3D_Plastic(benchmark::State &state) { runClay(state, 3, 0.01, false); }
void BM_MultiYieldSurfaceClay3D_Plastic_Triaxial(benchmark::State &state) { runClay(state, 3, 0.01, true); }
void BM_MultiYieldSurfaceClayPlaneStrain_Elastic(benchmark::State &state) { runClay(state, 2, 0.0005, false); }
void BM_MultiYieldSurfaceClayPlaneStrain_Plastic(benchmark::State &state) { runClay(state, 2, 0.01, false); }
// Manzari-Dafalias (the command's example sand, compression positive) consolidated to p = 100, then
// undrained cyclic simple shear or triaxial (e11 = a, e22 = e33 = -a/2) of amplitude growing to `peak`
// over 400 steps; the sand is consolidated afresh every 400 steps so that the history never
// liquefies it completely. `peak` 2e-6 stays inside the yield cone (after the consolidation step). Counters: Newton iterations per
// plastic call, the share of plastic calls, failed trials.
template <class M>
void runManzariDafalias(benchmark::State &state, double peak, bool triaxialPath) {
    M m(9, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02, 100, 0.01, 4.0, 600,
        0.8, 2.0);
    const bool plane = m.getOrder() == 3;
    const double ev = (std::sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4) / (plane ? 2.0 : 3.0);
    Vector e(m.getOrder());
    double sink = 0;
    long k = 0, plastic = 0, iterations = 0, failed = 0;
    for (auto _ : state) {
        const long step = k % 400;
        if (step == 0)
            m.revertToStart();
        const double a = step == 0 ? 0.0 : peak * (1 + step) / 400.0 * std::sin(2 * PI * static_cast<double>(k) / 40.0);
        k++;
        e.Zero();
        // plane strain consolidates anisotropically onto the cone; a hundredth less volume takes the
        // elastic row back inside it
        e(0) = e(1) = plane && peak < 1.0e-5 && step > 0 ? 0.99 * ev : ev;
        if (plane)
            e(2) = a;
        else if (triaxialPath) {
            e(2) = ev;
            e(0) += a;
            e(1) -= 0.5 * a;
            e(2) -= 0.5 * a;
        } else {
            e(2) = ev;
            e(3) = a;
        }
        if (m.setTrialStrain(e) != 0)
            failed++;
        sink += m.getStress()(0) + m.getTangent()(0, 0);
        const Vector &st = m.getState();
        if (st(5) > 0.0) {
            plastic++;
            iterations += static_cast<long>(st(6));
        }
        m.commitState();
    }
    benchmark::DoNotOptimize(sink);
    state.counters["newtonPerPlastic"] = plastic > 0 ? static_cast<double>(iterations) / plastic : 0.0;
    state.counters["plasticShare"] = static_cast<double>(plastic) / static_cast<double>(k);
    state.counters["failed"] = static_cast<double>(failed);
}
void BM_ManzariDafalias3D_Elastic(benchmark::State &state) {
    runManzariDafalias<ManzariDafalias3D>(state, 2.0e-6, false);
}
void BM_ManzariDafalias3D_PlasticShear(benchmark::State &state) {
    runManzariDafalias<ManzariDafalias3D>(state, 1.0e-3, false);
}
void BM_ManzariDafalias3D_PlasticTriaxial(benchmark::State &state) {
    runManzariDafalias<ManzariDafalias3D>(state, 1.0e-3, true);
}
void BM_ManzariDafaliasPlaneStrain_Elastic(benchmark::State &state) {
    runManzariDafalias<ManzariDafaliasPlaneStrain>(state, 2.0e-6, false);
}
void BM_ManzariDafaliasPlaneStrain_PlasticShear(benchmark::State &state) {
    runManzariDafalias<ManzariDafaliasPlaneStrain>(state, 1.0e-3, false);
}

// Bounding-surface Cam-clay (OCR 1.5, h 10) calibrated in stage 0 at -0.005 per normal strain, then
// cyclic simple shear or triaxial of amplitude growing to `peak` over 400 steps at constant volume,
// calibrated afresh every 400 steps; stage 0 throughout for the elastic rows. Counters as for
// Manzari-Dafalias (Newton passes per plastic call).
template <class M>
void runBoundingCamClay(benchmark::State &state, double peak, bool triaxialPath, bool elastic) {
    M m(10, 1.0, 1.0e4, 1.5, 1000.0, 0.0, 0.2, 10.0, 1.0, 2.0);
    const bool plane = m.getOrder() == 3;
    Vector e(m.getOrder());
    double sink = 0;
    long k = 0, plastic = 0, iterations = 0, failed = 0;
    for (auto _ : state) {
        const long step = k % 400;
        if (step == 0) {
            m.revertToStart();
            BoundingCamClay::setStage(0.0);
        } else if (step == 1 && !elastic) {
            BoundingCamClay::setStage(1.0);
        }
        const double a = step == 0 ? 0.0 : peak * (1 + step) / 400.0 * std::sin(2 * PI * static_cast<double>(k) / 40.0);
        k++;
        e.Zero();
        e(0) = e(1) = -0.005;
        if (plane)
            e(2) = a;
        else if (triaxialPath) {
            e(2) = -0.005;
            e(0) += a;
            e(1) -= 0.5 * a;
            e(2) -= 0.5 * a;
        } else {
            e(2) = -0.005;
            e(3) = a;
        }
        if (m.setTrialStrain(e) != 0)
            failed++;
        sink += m.getStress()(0) + m.getTangent()(0, 0);
        if (m.getIterations() > 0) {
            plastic++;
            iterations += m.getIterations();
        }
        m.commitState();
    }
    BoundingCamClay::setStage(1.0);
    benchmark::DoNotOptimize(sink);
    state.counters["newtonPerPlastic"] = plastic > 0 ? static_cast<double>(iterations) / plastic : 0.0;
    state.counters["plasticShare"] = static_cast<double>(plastic) / static_cast<double>(k);
    state.counters["failed"] = static_cast<double>(failed);
}
void BM_BoundingCamClay3D_Stage0(benchmark::State &state) {
    runBoundingCamClay<BoundingCamClay3D>(state, 0.01, false, true);
}
void BM_BoundingCamClay3D_PlasticShear(benchmark::State &state) {
    runBoundingCamClay<BoundingCamClay3D>(state, 0.01, false, false);
}
void BM_BoundingCamClay3D_PlasticTriaxial(benchmark::State &state) {
    runBoundingCamClay<BoundingCamClay3D>(state, 0.01, true, false);
}
void BM_BoundingCamClayPlaneStrain_Stage0(benchmark::State &state) {
    runBoundingCamClay<BoundingCamClayPlaneStrain>(state, 0.01, false, true);
}
void BM_BoundingCamClayPlaneStrain_PlasticShear(benchmark::State &state) {
    runBoundingCamClay<BoundingCamClayPlaneStrain>(state, 0.01, false, false);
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
void BM_J2ThreeDimensional_Plastic_Triaxial(benchmark::State &state) {
    J2ThreeDimensional m(7, 3000.0, 1000.0, 5.0, 8.0, 10.0, 10.0);
    triaxialHistory = true;
    run(state, m, 0.01, -1.0e-3);
    triaxialHistory = false;
}

}  // namespace

BENCHMARK(BM_ElasticIsotropicThreeDimensional);
BENCHMARK(BM_J2ThreeDimensional_Plastic);
BENCHMARK(BM_J2ThreeDimensional_Plastic_Triaxial);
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
BENCHMARK(BM_PressureDependMultiYield02_3D_Stage0);
BENCHMARK(BM_PressureDependMultiYield02_3D_Stage1);
BENCHMARK(BM_PressureDependMultiYield02_3D_Stage1_Triaxial);
BENCHMARK(BM_PressureDependMultiYield02_PlaneStrain_Stage0);
BENCHMARK(BM_PressureDependMultiYield02_PlaneStrain_Stage1);
BENCHMARK(BM_MultiYieldSurfaceClay3D_Elastic);
BENCHMARK(BM_MultiYieldSurfaceClay3D_Plastic);
BENCHMARK(BM_MultiYieldSurfaceClay3D_Plastic_Triaxial);
BENCHMARK(BM_MultiYieldSurfaceClayPlaneStrain_Elastic);
BENCHMARK(BM_MultiYieldSurfaceClayPlaneStrain_Plastic);
BENCHMARK(BM_ManzariDafalias3D_Elastic);
BENCHMARK(BM_ManzariDafalias3D_PlasticShear);
BENCHMARK(BM_ManzariDafalias3D_PlasticTriaxial);
BENCHMARK(BM_ManzariDafaliasPlaneStrain_Elastic);
BENCHMARK(BM_ManzariDafaliasPlaneStrain_PlasticShear);
BENCHMARK(BM_BoundingCamClay3D_Stage0);
BENCHMARK(BM_BoundingCamClay3D_PlasticShear);
BENCHMARK(BM_BoundingCamClay3D_PlasticTriaxial);
BENCHMARK(BM_BoundingCamClayPlaneStrain_Stage0);
BENCHMARK(BM_BoundingCamClayPlaneStrain_PlasticShear);
// The same histories at a fixed length, for instruction counts (bench/state_profile.sh).
BENCHMARK(BM_J2ThreeDimensional_Plastic)->Iterations(20000);
BENCHMARK(BM_PressureDependMultiYield3D_Stage1)->Iterations(20000);
BENCHMARK(BM_PressureDependMultiYieldPlaneStrain_Stage1)->Iterations(20000);

// Fixed-length runs of the same histories (ten consolidation cycles of 400 calls) for instruction
// counts, which bench/soil_profile.sh reads under callgrind.
BENCHMARK(BM_ElasticIsotropicThreeDimensional)->Iterations(4000);
BENCHMARK(BM_J2ThreeDimensional_Plastic)->Iterations(4000);
BENCHMARK(BM_J2ThreeDimensional_Plastic_Triaxial)->Iterations(4000);
BENCHMARK(BM_ManzariDafalias3D_Elastic)->Iterations(4000);
BENCHMARK(BM_ManzariDafalias3D_PlasticShear)->Iterations(4000);
BENCHMARK(BM_ManzariDafalias3D_PlasticTriaxial)->Iterations(4000);
BENCHMARK(BM_ManzariDafaliasPlaneStrain_Elastic)->Iterations(4000);
BENCHMARK(BM_ManzariDafaliasPlaneStrain_PlasticShear)->Iterations(4000);
BENCHMARK(BM_BoundingCamClay3D_Stage0)->Iterations(4000);
BENCHMARK(BM_BoundingCamClay3D_PlasticShear)->Iterations(4000);
BENCHMARK(BM_BoundingCamClay3D_PlasticTriaxial)->Iterations(4000);
BENCHMARK(BM_BoundingCamClayPlaneStrain_Stage0)->Iterations(4000);
BENCHMARK(BM_BoundingCamClayPlaneStrain_PlasticShear)->Iterations(4000);

BENCHMARK_MAIN();
