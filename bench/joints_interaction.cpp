// State determination of the interaction wall beam and of the joint panels under cyclic histories;
// one iteration = update + tangent + resisting force (+ commit) at the next point of the history.
// DispBeamColumn2dInt and ForceBeamColumn2d of the same size: 5 Gauss-Legendre points, 20 strips of one
// Concrete01 and one Steel01 fiber (the interaction section also with 2 horizontal steel fibers; the
// force-based beam with the same 40 vertical fibers in a plain fiber section), a cantilever wall of 3 m
// at up to 1 % drift. Joint2D with five Steel01 springs and BeamColumnJoint2d with 13 Steel01
// components under cyclic joint rotations. Compare each to BM_ForceBeamColumn2d.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn2dInt.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/joint/BeamColumnJoint2d.h"
#include "element/joint/Joint2D.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Steel01.h"

namespace {

const double PI = 3.141592653589793;

// cycles of growing amplitude
double history(long step, double peak) {
    const double amplitude = peak * (0.25 + 0.75 * std::fmod(step / 400.0, 1.0));
    return amplitude * std::sin(2.0 * PI * step / 100.0);
}

struct WallFibers {
    Concrete01 concrete{1, -30e3, -0.002, -6e3, -0.006};
    Steel01 steel{1001, 420e3, 2e8, 0.01};
    std::vector<std::unique_ptr<UniaxialFiber2d>> owned;
    std::vector<Fiber *> vertical, horizontal;
    WallFibers() {
        for (int j = 0; j < 20; j++) {
            const double y = -0.95 + 0.1 * j;
            owned.emplace_back(new UniaxialFiber2d(2 * j, concrete, 0.02, y));
            vertical.push_back(owned.back().get());
            owned.emplace_back(new UniaxialFiber2d(2 * j + 1, steel, 0.0002, y));
            vertical.push_back(owned.back().get());
        }
        for (int k = 0; k < 2; k++) {
            owned.emplace_back(new UniaxialFiber2d(k, steel, 0.0001, k == 0 ? -0.5 : 0.5));
            horizontal.push_back(owned.back().get());
        }
    }
};

template <class Beam> void runWall(benchmark::State &state, Beam *beam, Domain &domain) {
    domain.addElement(beam);
    Node *tip = domain.getNode(2);
    Vector u(3);
    long step = 0;
    for (auto _ : state) {
        u(1) = history(step++, 0.03);
        u(2) = 1.5 * u(1) / 3.0;
        tip->setTrialDisp(u);
        beam->update();
        benchmark::DoNotOptimize(beam->getTangentStiff());
        benchmark::DoNotOptimize(beam->getResistingForce());
        beam->commitState();
    }
}

void BM_DispBeamColumn2dInt(benchmark::State &state) {
    WallFibers f;
    FiberSection2dInt section(1, 40, f.vertical.data(), 2, f.horizontal.data(), 20, 0.2, 0, 0.2, 0, 0.2);
    std::vector<SectionForceDeformation *> secs(5, &section);
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 0.0));
    LinearCrdTransf2dInt transf(1, Vector(2), Vector(2));
    FiberSection2dInt::StripSolveCounts &counts = FiberSection2dInt::stripSolveCounts();
    counts = FiberSection2dInt::StripSolveCounts();
    runWall(state, new DispBeamColumn2dInt(1, 1, 2, 5, secs.data(), transf, 0.4), domain);
    // every strip solve must reach transverse equilibrium: an unconverged one fails the element state
    state.counters["strip_solves"] = static_cast<double>(counts.solves);
    state.counters["unconverged_strips"] = static_cast<double>(counts.unconverged);
    state.counters["strip_evaluations"] = static_cast<double>(counts.evaluations);
}

void BM_ForceBeamColumn2d(benchmark::State &state) {
    WallFibers f;
    FiberSection2d section(1, 40, f.vertical.data());
    std::vector<SectionForceDeformation *> secs(5, &section);
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 0.0));
    LegendreBeamIntegration rule;
    LinearCrdTransf2d transf(1, Vector(2), Vector(2));
    runWall(state, new ForceBeamColumn2d(1, 1, 2, 5, secs.data(), rule, transf), domain);
}

// The four joint nodes of a 0.6 x 0.5 panel, rotating together with the panel distorting.
void jointNodes(Domain &domain) {
    domain.addNode(new Node(1, 3, 0.0, -0.3));
    domain.addNode(new Node(2, 3, 0.25, 0.0));
    domain.addNode(new Node(3, 3, 0.0, 0.3));
    domain.addNode(new Node(4, 3, -0.25, 0.0));
}

void BM_Joint2D(benchmark::State &state) {
    Steel01 steel(1, 200.0, 1e5, 0.02);
    UniaxialMaterial *springs[5] = {&steel, &steel, &steel, &steel, &steel};
    Domain domain;
    jointNodes(domain);
    auto *joint = new Joint2D(1, 1, 2, 3, 4, 100, springs, &domain, 0);
    domain.addElement(joint);
    Node *centre = domain.getNode(100);
    Vector u(3), uc(4);
    long step = 0;
    for (auto _ : state) {
        const double t = history(step++, 0.01);
        for (int n = 1; n <= 4; n++) {
            u(2) = (n % 2 == 0 ? 1.2 : 0.8) * t;
            domain.getNode(n)->setTrialDisp(u);
        }
        uc(2) = 0.9 * t;
        uc(3) = 1.1 * t;
        centre->setTrialDisp(uc);
        joint->update();
        benchmark::DoNotOptimize(joint->getTangentStiff());
        benchmark::DoNotOptimize(joint->getResistingForce());
        joint->commitState();
    }
}

void BM_BeamColumnJoint2d(benchmark::State &state) {
    Steel01 steel(1, 200.0, 1e5, 0.02);
    UniaxialMaterial *components[13];
    for (UniaxialMaterial *&c : components)
        c = &steel;
    Domain domain;
    jointNodes(domain);
    auto *joint = new BeamColumnJoint2d(1, 1, 2, 3, 4, components);
    domain.addElement(joint);
    Vector u(3);
    long step = 0;
    for (auto _ : state) {
        const double t = history(step++, 0.01);
        for (int n = 1; n <= 4; n++) {
            u(0) = n == 3 ? 0.3 * t : 0.0;
            u(2) = (n % 2 == 0 ? 1.2 : 0.8) * t;
            domain.getNode(n)->setTrialDisp(u);
        }
        joint->update();
        benchmark::DoNotOptimize(joint->getTangentStiff());
        benchmark::DoNotOptimize(joint->getResistingForce());
        joint->commitState();
    }
}

}  // namespace

BENCHMARK(BM_ForceBeamColumn2d);
BENCHMARK(BM_DispBeamColumn2dInt);
BENCHMARK(BM_Joint2D);
BENCHMARK(BM_BeamColumnJoint2d);
// The same histories at a fixed length (three drift ramps), for instruction counts (bench/state_profile.sh).
BENCHMARK(BM_ForceBeamColumn2d)->Iterations(1200);
BENCHMARK(BM_DispBeamColumn2dInt)->Iterations(1200);
BENCHMARK_MAIN();
