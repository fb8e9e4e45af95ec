// State determination of the distributed-plasticity plane beam-columns under a cyclic history:
// ForceBeamColumn2d and DispBeamColumn2d with rectangular Steel01 fiber sections of 10, 50 and 200
// fibers at 3, 5 and 10 Lobatto points; one iteration = update + tangent + resisting force at the next
// point of a cyclic tip history (elements' local iterations included). Floor: the sections alone, set
// to the same deformations (setTrialSectionDeformation + getSectionTangent at every point), which is the
// work a displacement-based element cannot avoid. Counters: local iterations are not exposed, so the
// ratio element / floor is the measure; allocations are checked by the unit tests.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/Steel01.h"

namespace {

std::unique_ptr<FiberSection2d> rectangle(int numFibers) {
    Steel01 steel(1, 50.0, 29000.0, 0.01);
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

// tip displacement history: cycles of growing amplitude up to 4 times the yield displacement
double tipHistory(long step) {
    const double amplitude = 0.6 * (1.0 + 3.0 * std::fmod(step / 400.0, 1.0));
    return amplitude * std::sin(2.0 * 3.141592653589793 * step / 100.0);
}

template <class Beam> void runElement(benchmark::State &state) {
    const int numFibers = static_cast<int>(state.range(0));
    const int numPoints = static_cast<int>(state.range(1));
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 100.0, 0.0));
    auto section = rectangle(numFibers);
    std::vector<SectionForceDeformation *> secs(numPoints, section.get());
    LobattoBeamIntegration rule;
    LinearCrdTransf2d transf(1, Vector(2), Vector(2));
    Beam *beam = new Beam(1, 1, 2, numPoints, secs.data(), rule, transf);
    domain.addElement(beam);
    Node *tip = domain.getNode(2);
    Vector u(3);
    long step = 0;
    for (auto _ : state) {
        u(1) = tipHistory(step++);
        u(2) = 1.5 * u(1) / 100.0;
        tip->setTrialDisp(u);
        beam->update();
        benchmark::DoNotOptimize(beam->getTangentStiff());
        benchmark::DoNotOptimize(beam->getResistingForce());
        beam->commitState();
    }
}

void BM_ForceBeamColumn2d(benchmark::State &state) { runElement<ForceBeamColumn2d>(state); }
void BM_DispBeamColumn2d(benchmark::State &state) { runElement<DispBeamColumn2d>(state); }

// Floor: the element's sections driven directly with the curvatures of the same tip history.
void BM_SectionsOnly(benchmark::State &state) {
    const int numFibers = static_cast<int>(state.range(0));
    const int numPoints = static_cast<int>(state.range(1));
    auto proto = rectangle(numFibers);
    std::vector<std::unique_ptr<SectionForceDeformation>> secs;
    for (int i = 0; i < numPoints; i++)
        secs.emplace_back(proto->getCopy());
    double xi[16];
    LobattoBeamIntegration rule;
    rule.getLocations(numPoints, 100.0, xi);
    Vector e(2);
    long step = 0;
    for (auto _ : state) {
        const double v = tipHistory(step++);
        for (int i = 0; i < numPoints; i++) {
            e(1) = 3.0 * v / (100.0 * 100.0) * (1.0 - xi[i]);
            secs[i]->setTrialSectionDeformation(e);
            benchmark::DoNotOptimize(secs[i]->getSectionTangent());
            benchmark::DoNotOptimize(secs[i]->getStressResultant());
            secs[i]->commitState();
        }
    }
}

void sizes(benchmark::internal::Benchmark *b) {
    for (int fibers : {10, 50, 200})
        for (int points : {3, 5, 10})
            b->Args({fibers, points});
}

}  // namespace

BENCHMARK(BM_ForceBeamColumn2d)->Apply(sizes);
BENCHMARK(BM_DispBeamColumn2d)->Apply(sizes);
BENCHMARK(BM_SectionsOnly)->Apply(sizes);
BENCHMARK_MAIN();
