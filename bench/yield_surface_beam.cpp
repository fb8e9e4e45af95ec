// State determination of the yield-surface hinge beam beside the distributed-plasticity beam of
// beam_columns.cpp: one Inelastic2DYS01 (Orbison Mp 50000, Py 10000 = the plastic capacities of the
// 20 x 10 Steel01 rectangle, E 29000, A 200, Iz 6666.67) on the same cantilever and tip history;
// one iteration = update + tangent + resisting force + commit. Elastic (tip amplitude 0.3, below
// the yield displacement 0.575) and plastic (the full history) runs apart; counters give the hull
// evaluations per iteration and the heap allocations per iteration after warm-up. Also the
// YS_Section2D01 against a 50-fiber FiberSection2d under the base curvatures, and the surface's
// getDrift and setToSurface alone.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/AllocationCounter.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/updatedlagrangian/Inelastic2DYS01.h"
#include "material/section/FiberSection2d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/yieldsurface/YS_Section2D01.h"
#include "material/uniaxial/Steel01.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/hardening/MultiLinearKp.h"

namespace {

const double E = 29000.0, A = 200.0, Iz = 20.0 * 20.0 * 20.0 * 10.0 / 12.0, Mp = 50000.0, Py = 10000.0;

std::unique_ptr<FiberSection2d> rectangle(int numFibers) {
    Steel01 steel(1, 50.0, E, 0.01);
    std::vector<std::unique_ptr<UniaxialFiber2d>> fibers;
    std::vector<Fiber *> ptrs;
    const double h = 20.0, b = 10.0;
    for (int i = 0; i < numFibers; i++) {
        const double y = -0.5 * h + (i + 0.5) * h / numFibers;
        fibers.emplace_back(new UniaxialFiber2d(i, steel, b * h / numFibers, y));
        ptrs.push_back(fibers.back().get());
    }
    return std::unique_ptr<FiberSection2d>(new FiberSection2d(1, numFibers, ptrs.data()));
}

// the tip history of beam_columns.cpp, scaled: it repeats every 400 steps, so one period is
// tabulated before the timed loops and the loops measure the element, not sin and fmod
const int historyPeriod = 400;
double tipHistoryAt(long step) {
    const double amplitude = 0.6 * (1.0 + 3.0 * std::fmod(step / 400.0, 1.0));
    return amplitude * std::sin(2.0 * 3.141592653589793 * step / 100.0);
}
const std::vector<double> &tipTable() {
    static const std::vector<double> table = [] {
        std::vector<double> t(historyPeriod);
        for (int i = 0; i < historyPeriod; ++i) t[i] = tipHistoryAt(i);
        return t;
    }();
    return table;
}
double tipHistory(long step, double scale) { return scale * tipTable()[step % historyPeriod]; }

// The evolution model of the surfaces: 0 null, 1 kinematic with Kp = 0.01 of 6 EI / L.
std::unique_ptr<YS_Evolution> evolution(int kind) {
    if (kind == 0) return std::unique_ptr<YS_Evolution>(new NullEvolution(1, 1.0, 1.0));
    Vector s(2), k(2);
    s(1) = 1.0;
    k(0) = k(1) = 0.01 * 6 * E * Iz / 100.0;
    MultiLinearKp kp(1, s, k);
    return std::unique_ptr<YS_Evolution>(new Kinematic2D01(1, 0.1, kp, kp, 0.0));
}

void report(benchmark::State &state, long hull0, long alloc0, long allocWarm, long warmIters) {
    const double iters = static_cast<double>(state.iterations());
    state.counters["hull/iter"] = (YieldSurface_BC2D::hullEvaluations - hull0) / iters;
    state.counters["alloc/iter"] =
        warmIters < static_cast<long>(iters) ? (allocationCount() - allocWarm) / (iters - warmIters) : 0.0;
    (void)alloc0;
}

// range(0): evolution kind; range(1): 1 plastic history, 0 elastic history
void BM_Inelastic2DYS01(benchmark::State &state) {
    auto model = evolution(static_cast<int>(state.range(0)));
    const double scale = state.range(1) ? 1.0 : 0.3 / 2.4;
    Orbison2D ys(1, Mp, Py, *model);
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 100.0, 0.0));
    Inelastic2DYS01 *beam = new Inelastic2DYS01(1, A, E, Iz, 1, 2, &ys, &ys, 1);
    domain.addElement(beam);
    Node *tip = domain.getNode(2);
    Vector u(3);
    long step = 0;
    const long hull0 = YieldSurface_BC2D::hullEvaluations, alloc0 = allocationCount();
    long allocWarm = alloc0;
    const long warm = 500;
    for (auto _ : state) {
        if (step == warm) allocWarm = allocationCount();
        u(1) = tipHistory(step++, scale);
        u(2) = 1.5 * u(1) / 100.0;
        tip->setTrialDisp(u);
        beam->update();
        benchmark::DoNotOptimize(beam->getTangentStiff());
        benchmark::DoNotOptimize(beam->getResistingForce());
        tip->commitState();
        beam->commitState();
    }
    report(state, hull0, alloc0, allocWarm, warm);
}

void BM_ForceBeamColumn2d(benchmark::State &state) {
    const double scale = state.range(1) ? 1.0 : 0.3 / 2.4;
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 100.0, 0.0));
    auto section = rectangle(50);
    std::vector<SectionForceDeformation *> secs(5, section.get());
    LobattoBeamIntegration rule;
    LinearCrdTransf2d transf(1, Vector(2), Vector(2));
    ForceBeamColumn2d *beam = new ForceBeamColumn2d(1, 1, 2, 5, secs.data(), rule, transf);
    domain.addElement(beam);
    Node *tip = domain.getNode(2);
    Vector u(3);
    long step = 0;
    for (auto _ : state) {
        u(1) = tipHistory(step++, scale);
        u(2) = 1.5 * u(1) / 100.0;
        tip->setTrialDisp(u);
        beam->update();
        benchmark::DoNotOptimize(beam->getTangentStiff());
        benchmark::DoNotOptimize(beam->getResistingForce());
        tip->commitState();
        beam->commitState();
    }
}

// The sections under the base curvature of the cantilever history (axial strain 0).
void BM_YS_Section2D01(benchmark::State &state) {
    auto model = evolution(static_cast<int>(state.range(0)));
    Orbison2D ys(1, Mp, Py, *model);
    YS_Section2D01 sec(1, E, A, Iz, &ys, true);
    Vector e(2);
    long step = 0;
    const long hull0 = YieldSurface_BC2D::hullEvaluations, alloc0 = allocationCount();
    long allocWarm = alloc0;
    for (auto _ : state) {
        if (step == 500) allocWarm = allocationCount();
        e(1) = 3.0 * tipHistory(step++, 1.0) / (100.0 * 100.0);
        sec.setTrialSectionDeformation(e);
        benchmark::DoNotOptimize(sec.getSectionTangent());
        benchmark::DoNotOptimize(sec.getStressResultant());
        sec.commitState();
    }
    report(state, hull0, alloc0, allocWarm, 500);
}

void BM_FiberSection2d(benchmark::State &state) {
    auto sec = rectangle(50);
    Vector e(2);
    long step = 0;
    for (auto _ : state) {
        e(1) = 3.0 * tipHistory(step++, 1.0) / (100.0 * 100.0);
        sec->setTrialSectionDeformation(e);
        benchmark::DoNotOptimize(sec->getSectionTangent());
        benchmark::DoNotOptimize(sec->getStressResultant());
        sec->commitState();
    }
}

// The surface alone: drift of points around the surface, and returns of outside points.
void BM_SurfaceDriftAndReturn(benchmark::State &state) {
    NullEvolution unit(1, 1.0, 1.0);
    Orbison2D proto(1, Mp, Py, unit);
    std::unique_ptr<YieldSurface_BC> ys(proto.getCopy());
    ys->setTransformation(1, 0, 1, -1);
    const bool returns = state.range(0) == 1;
    Vector f(2);
    long step = 0;
    const long hull0 = YieldSurface_BC2D::hullEvaluations;
    for (auto _ : state) {
        const double t = 0.01 * static_cast<double>(step++ % 628);
        // points at 1.3 times (returns) or 0.95 to 1.05 times the moment capacity of their axial force
        const double r = returns ? 1.3 : 0.95 + 0.1 * std::sin(7 * t);
        const double y = 0.9 * std::sin(t);
        const double cap = std::sqrt((1 - 1.15 * y * y + 0.15 * std::pow(y, 6)) / (1 + 3.67 * y * y));
        f(0) = -y * Py;
        f(1) = r * cap * Mp * (std::cos(t) < 0 ? -1.0 : 1.0);
        if (returns)
            benchmark::DoNotOptimize(ys->setToSurface(f, YieldSurface_BC::ReturnToOrigin, 0));
        else
            benchmark::DoNotOptimize(ys->getTrialDrift(f));
    }
    state.counters["hull/iter"] = (YieldSurface_BC2D::hullEvaluations - hull0) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_Inelastic2DYS01)->ArgNames({"kinematic", "plastic"})->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});
BENCHMARK(BM_ForceBeamColumn2d)->ArgNames({"unused", "plastic"})->Args({0, 0})->Args({0, 1});
BENCHMARK(BM_YS_Section2D01)->ArgNames({"kinematic"})->Arg(0)->Arg(1);
BENCHMARK(BM_FiberSection2d);
BENCHMARK(BM_SurfaceDriftAndReturn)->ArgNames({"return"})->Arg(0)->Arg(1);
BENCHMARK_MAIN();
