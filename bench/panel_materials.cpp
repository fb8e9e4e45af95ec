// Membrane panel updates: one trial strain + stress + tangent of the reinforced (two steel layers,
// ConcreteZ01) and prestressed (tendon and steel, ConcreteL01) panels, rotating-angle and
// fixed-angle solutions, on a cyclic strain around a cracked shear state; reference: the plane-stress
// J2 material on the same kind of path. The fixed-angle runs report their mean number of panel
// evaluations per trial (counter "evaluations").
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/panel/FAPrestressedConcretePlaneStress.h"
#include "material/nd/panel/FAReinforcedConcretePlaneStress.h"
#include "material/nd/panel/PrestressedConcretePlaneStress.h"
#include "material/nd/panel/ReinforcedConcretePlaneStress.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"

namespace {

const double halfTurn = 1.5707963267949;

// A cyclic path around e0, committed every 10 trials (as a Newton step does), so that the
// constituents unload and reload.
template <class M>
void run(benchmark::State &state, M &m, const double *e0, double amplitude, long *evaluations = nullptr) {
    Vector e(3);
    double sink = 0;
    long step = 0, total = 0;
    for (auto _ : state) {
        double f = 1.0 + amplitude * std::sin(0.01 * static_cast<double>(step));
        for (int i = 0; i < 3; i++)
            e(i) = f * e0[i];
        m.setTrialStrain(e);
        sink += m.getStress()(0) + m.getTangent()(0, 0);
        if (evaluations != nullptr)
            total += m.getEvaluationCount();
        if (++step % 10 == 0)
            m.commitState();
    }
    benchmark::DoNotOptimize(sink);
    if (evaluations != nullptr)
        state.counters["evaluations"] = static_cast<double>(total) / static_cast<double>(step);
}

const double shearPath[3] = {2e-4, 1e-4, 6e-4};

template <class Panel>
void reinforced(benchmark::State &state) {
    SteelZ01 steel(1, 400.0, 200000.0, 30.0, 0.01);
    ConcreteZ01 concrete(2, -30.0, -0.002);
    UniaxialMaterial *constituents[4] = {&steel, &steel, &concrete, &concrete};
    double parameters[8] = {0.0, halfTurn, 0.02, 0.005, 30.0, 400.0, 200000.0, 0.002};
    Panel m(10, 0.0, constituents, parameters);
    long evaluations = 0;
    run(state, m, shearPath, 0.5, &evaluations);
}

template <class Panel>
void prestressed(benchmark::State &state) {
    TendonL01 tendon(1, 1600.0, 195000.0, 1860.0, 0.002, 0.0);
    SteelZ01 steel(2, 400.0, 200000.0, 30.0, 0.01);
    ConcreteL01 concrete(3, -30.0, -0.002);
    UniaxialMaterial *constituents[4] = {&tendon, &steel, &concrete, &concrete};
    double parameters[10] = {0.0, halfTurn, 0.005, 0.01, 0.002, 30.0, 1600.0, 400.0, 200000.0, 0.002};
    Panel m(11, 0.0, constituents, parameters);
    long evaluations = 0;
    run(state, m, shearPath, 0.5, &evaluations);
}

void BM_J2PlaneStress(benchmark::State &state) {
    const double E = 30000.0, nu = 0.2, K = E / (3 * (1 - 2 * nu)), G = E / (2 * (1 + nu));
    J2PlaneStress m(1, K, G, 20.0, 30.0, 10.0, 300.0);
    const double path[3] = {1e-3, -4e-4, 2e-3};
    Vector e(3);
    double sink = 0;
    long step = 0;
    for (auto _ : state) {
        double f = 1.0 + 0.5 * std::sin(0.01 * static_cast<double>(step));
        for (int i = 0; i < 3; i++)
            e(i) = f * path[i];
        m.setTrialStrain(e);
        sink += m.getStress()(0) + m.getTangent()(0, 0);
        if (++step % 10 == 0)
            m.commitState();
    }
    benchmark::DoNotOptimize(sink);
}

void BM_RC_RotatingAngle(benchmark::State &state) { reinforced<ReinforcedConcretePlaneStress>(state); }
void BM_RC_FixedAngle(benchmark::State &state) { reinforced<FAReinforcedConcretePlaneStress>(state); }
void BM_PC_RotatingAngle(benchmark::State &state) { prestressed<PrestressedConcretePlaneStress>(state); }
void BM_PC_FixedAngle(benchmark::State &state) { prestressed<FAPrestressedConcretePlaneStress>(state); }

}  // namespace

BENCHMARK(BM_J2PlaneStress);
BENCHMARK(BM_RC_RotatingAngle);
BENCHMARK(BM_PC_RotatingAngle);
BENCHMARK(BM_RC_FixedAngle);
BENCHMARK(BM_PC_FixedAngle);

BENCHMARK_MAIN();
