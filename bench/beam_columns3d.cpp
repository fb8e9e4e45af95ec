// Spatial members: (1) one state determination of the corotational space transformation (update, basic
// deformations, resisting force, tangent) against the linear one, which is its floor; (2) ForceBeamColumn3d
// and DispBeamColumn3d with a rectangular Steel01 fiber section (FiberSectionGJ, 10 x 10 fibers) at 5
// Lobatto points under a cyclic biaxial tip history, against the floor of the sections alone driven with
// the same curvatures (setTrialSectionDeformation + tangent + resultant at every point).
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/Steel01.h"

namespace {

Vector vec3(double a, double b, double c) {
    Vector v(3);
    v(0) = a;
    v(1) = b;
    v(2) = c;
    return v;
}

// kind 0: LinearCrdTransf3d (floor), 1: CorotCrdTransf3d
void BM_Transf3dState(benchmark::State &state) {
    const int kind = static_cast<int>(state.range(0));
    // The member runs along (3, 4, 1), parallel to no global axis, so the rotation to local axes
    // has no trivial direction to profit from.
    Node nodeI(1, 6, 0.0, 0.0, 0.0), nodeJ(2, 6, 3.0, 4.0, 1.0);
    const Vector vz = vec3(0, 0, 1);
    std::unique_ptr<CrdTransf> proto;
    if (kind == 0)
        proto.reset(new LinearCrdTransf3d(1, vz, vec3(0, 0, 0), vec3(0, 0, 0)));
    else
        proto.reset(new CorotCrdTransf3d(1, &vz));
    std::unique_ptr<CrdTransf> t(proto->getCopy3d());
    t->initialize(&nodeI, &nodeJ);
    Vector d(6);
    Vector pb(6), p0(5);
    Matrix kb(6, 6);
    // Fixed basic forces and a symmetric basic stiffness stand in for an element, so the loop
    // times only the transformation.
    for (int i = 0; i < 6; i++) {
        pb(i) = 1.0 + i;
        for (int j = 0; j < 6; j++)
            kb(i, j) = (i == j) ? 10.0 : 1.0;
    }
    long step = 0;
    for (auto _ : state) {
        for (int i = 0; i < 6; i++)
            d(i) = 0.001 * (i + 1) * std::sin(0.01 * static_cast<double>(step));
        step++;
        nodeJ.setTrialDisp(d);
        t->update();
        benchmark::DoNotOptimize(t->getBasicTrialDisp()(0));
        benchmark::DoNotOptimize(t->getGlobalResistingForce(pb, p0)(0));
        benchmark::DoNotOptimize(t->getGlobalStiffMatrix(kb, pb)(0, 0));
    }
}
BENCHMARK(BM_Transf3dState)->Arg(0)->Arg(1)->ArgName("corotational");

// Places n x n equal fibers at the midpoints of their cells. For n = 10 the y values run from -9
// to 9 in steps of 2, the z values from -4.5 to 4.5 in steps of 1, and each area is 2. The local
// fibers live only until the return.
std::unique_ptr<FiberSectionGJ> rectangle(int n) {
    Steel01 steel(1, 50.0, 29000.0, 0.01);
    std::vector<std::unique_ptr<UniaxialFiber3d>> fibers;
    std::vector<Fiber *> ptrs;
    const double h = 20.0, b = 10.0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            const double y = -0.5 * h + (i + 0.5) * h / n, z = -0.5 * b + (j + 0.5) * b / n;
            fibers.emplace_back(new UniaxialFiber3d(i * n + j, steel, b * h / (n * n), vec3(y, z, 0.0)));
            ptrs.push_back(fibers.back().get());
        }
    return std::unique_ptr<FiberSectionGJ>(new FiberSectionGJ(1, n * n, ptrs.data(), 1.0e6));
}

// A sine of 100 steps per cycle whose amplitude grows from 0.6 towards 2.4 over 400 steps, then
// starts again. Step 25 gives 0.7125 and step 325 gives 2.0625. The restart falls on a zero of the
// sine, so the displacement does not jump.
double tipHistory(long step) {
    const double amplitude = 0.6 * (1.0 + 3.0 * std::fmod(step / 400.0, 1.0));
    return amplitude * std::sin(2.0 * 3.141592653589793 * step / 100.0);
}

template <class Beam> void runElement(benchmark::State &state) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 100.0, 0.0, 0.0));
    auto section = rectangle(10);
    // All five points are given the same section pointer.
    std::vector<SectionForceDeformation *> secs(5, section.get());
    LobattoBeamIntegration rule;
    LinearCrdTransf3d transf(1, vec3(0, 0, 1), vec3(0, 0, 0), vec3(0, 0, 0));
    Beam *beam = new Beam(1, 1, 2, 5, secs.data(), rule, transf);
    domain.addElement(beam);
    Node *tip = domain.getNode(2);
    Vector u(6);
    long step = 0;
    for (auto _ : state) {
        const double v = tipHistory(step++);
        u(1) = v;
        u(2) = 0.5 * v;
        // The rotations are those of an elastic cantilever loaded at its tip, 1.5 times
        // displacement over length; about y the sign is reversed by the right-hand rule. For v =
        // 2, u(5) is 0.03 and u(4) is -0.015. Axial displacement and twist are left at zero.
        u(4) = -0.75 * v / 100.0;
        u(5) = 1.5 * v / 100.0;
        tip->setTrialDisp(u);
        beam->update();
        benchmark::DoNotOptimize(beam->getTangentStiff());
        benchmark::DoNotOptimize(beam->getResistingForce());
        // Steel01 depends on its load path, so each step must be committed for the next one to
        // start from the yielded state.
        beam->commitState();
    }
}
void BM_ForceBeamColumn3d(benchmark::State &state) { runElement<ForceBeamColumn3d>(state); }
void BM_DispBeamColumn3d(benchmark::State &state) { runElement<DispBeamColumn3d>(state); }

void BM_SectionsOnly3d(benchmark::State &state) {
    auto proto = rectangle(10);
    std::vector<std::unique_ptr<SectionForceDeformation>> secs;
    for (int i = 0; i < 5; i++)
        secs.emplace_back(proto->getCopy());
    double xi[16];
    LobattoBeamIntegration rule;
    rule.getLocations(5, 100.0, xi);
    Vector e(secs[0]->getOrder());
    long step = 0;
    for (auto _ : state) {
        const double v = tipHistory(step++);
        for (int i = 0; i < 5; i++) {
            // Curvature falls linearly from 3v/L^2 at the fixed end to zero at the tip, as cubic
            // shape functions give for the tip motion in runElement. For v = 2 the base value is
            // 0.0006, and 0.0003 at mid-length.
            e(1) = 3.0 * v / (100.0 * 100.0) * (1.0 - xi[i]);
            // Half the size of the other curvature and of opposite sign, matching the tip
            // displacement 0.5 v in the z direction.
            e(2) = -1.5 * v / (100.0 * 100.0) * (1.0 - xi[i]);
            secs[i]->setTrialSectionDeformation(e);
            benchmark::DoNotOptimize(secs[i]->getSectionTangent());
            benchmark::DoNotOptimize(secs[i]->getStressResultant());
            secs[i]->commitState();
        }
    }
}

}  // namespace

BENCHMARK(BM_ForceBeamColumn3d);
BENCHMARK(BM_DispBeamColumn3d);
BENCHMARK(BM_SectionsOnly3d);
BENCHMARK_MAIN();
