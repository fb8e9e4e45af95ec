#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "../../core/AllocationCounter.h"
#include "../../core/ReferenceHistory.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn2dInt.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Steel01.h"

namespace {
struct Wall : ::testing::Test {
    Concrete01 concrete{1, -30e3, -0.002, -6e3, -0.006};
    Steel01 steel{1001, 420e3, 2e8, 0.01};
    FiberSection2dInt *section = nullptr;
    Domain domain;
    void SetUp() override {
        Fiber *fibers[20];
        for (int j = 0; j < 10; j++) {
            const double y = -0.9 + 0.2 * j;
            fibers[2 * j] = new UniaxialFiber2d(2 * j, concrete, 0.04, y);
            fibers[2 * j + 1] = new UniaxialFiber2d(2 * j + 1, steel, 0.0004, y);
        }
        Fiber *h[2] = {new UniaxialFiber2d(0, steel, 0.0002, -0.4), new UniaxialFiber2d(1, steel, 0.0002, 0.4)};
        section = new FiberSection2dInt(1, 20, fibers, 2, h, 10, 0.2, 0, 0.2, 0, 0.2);
        for (Fiber *f : fibers)
            delete f;
        for (Fiber *f : h)
            delete f;
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 3.0, 0.0));
    }
    void TearDown() override { delete section; }
};
}  // namespace

// A cracked wall: the element tangent against central differences of its force, and no allocation
// in update, tangent, force and commit.
TEST_F(Wall, CrackedTangentIsTheForceDerivativeAndStateDoesNotAllocate) {
    SectionForceDeformation *secs[3] = {section, section, section};
    LinearCrdTransf2dInt transf(1, Vector(2), Vector(2));
    auto *beam = new DispBeamColumn2dInt(1, 1, 2, 3, secs, transf, 0.4);
    ASSERT_TRUE(beam->isValid());
    ASSERT_TRUE(domain.addElement(beam));
    Node *tip = domain.getNode(2);
    Vector u(3);
    u(0) = -0.0003;
    u(1) = 0.012;
    u(2) = 0.005;
    tip->setTrialDisp(u);
    beam->update();
    beam->getTangentStiff();
    beam->getResistingForce();
    const long before = allocationCount();
    beam->update();
    beam->getTangentStiff();
    beam->getResistingForce();
    EXPECT_EQ(allocationCount() - before, 0);
    const Matrix K(beam->getTangentStiff());
    const double h = 1e-8;
    for (int j = 0; j < 3; j++) {
        Vector up(u), um(u);
        up(j) += h;
        um(j) -= h;
        tip->setTrialDisp(up);
        beam->update();
        const Vector Pp(beam->getResistingForce());
        tip->setTrialDisp(um);
        beam->update();
        const Vector Pm(beam->getResistingForce());
        for (int i = 0; i < 6; i++) {
            const double fd = (Pp(i) - Pm(i)) / (2 * h);
            EXPECT_NEAR(K(i, 3 + j), fd, 2e-3 * std::fabs(K(3 + j, 3 + j)) + 1e-3 * std::fabs(fd))
                << i << "," << 3 + j;
        }
    }
}

TEST_F(Wall, BadInputSectionOrTransformationOfAnotherKindIsRefused) {
    FiberSection2d plain(2, 0, nullptr);
    SectionForceDeformation *wrong[1] = {&plain};
    SectionForceDeformation *right[1] = {section};
    LinearCrdTransf2dInt transfInt(1, Vector(2), Vector(2));
    LinearCrdTransf2d transf(2, Vector(2), Vector(2));
    DispBeamColumn2dInt a(1, 1, 2, 1, wrong, transfInt, 0.5);
    EXPECT_FALSE(a.isValid());
    DispBeamColumn2dInt b(2, 1, 2, 1, right, transf, 0.5);
    EXPECT_FALSE(b.isValid());
    DispBeamColumn2dInt c(3, 1, 2, 1, right, transfInt, 0.5);
    EXPECT_TRUE(c.isValid());
}

// Without mass (rho 0): the mass matrix is zero, an inertia load adds nothing, and the force with
// inertia adds damping forces only for a stiffness-proportional factor. The result matrix is one for
// every element: a tangent taken from one element is the matrix the next getMass of another fills.
TEST_F(Wall, WithoutMassOnlyStiffnessDampingAndOneResultMatrix) {
    SectionForceDeformation *secs[2] = {section, section};
    LinearCrdTransf2dInt transf(1, Vector(2), Vector(2));
    auto *beam = new DispBeamColumn2dInt(1, 1, 2, 2, secs, transf, 0.5);
    ASSERT_TRUE(domain.addElement(beam));
    auto *other = new DispBeamColumn2dInt(2, 1, 2, 2, secs, transf, 0.5);
    ASSERT_TRUE(domain.addElement(other));
    Node *tip = domain.getNode(2);
    Vector u(3), v(3);
    u(0) = 1e-5;
    v(0) = 2.0;
    tip->setTrialDisp(u);
    tip->setTrialVel(v);
    tip->setTrialAccel(v);
    beam->update();
    const Matrix &M = beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(M(i, j), 0.0);
    const Vector P(beam->getResistingForce());
    Vector accel(3);
    accel(0) = 9.81;
    EXPECT_EQ(beam->addInertiaLoadToUnbalance(accel), 0);
    const Vector afterInertia(beam->getResistingForce());
    beam->setRayleighDampingFactors(0.3, 0.0, 0.0, 0.0);
    const Vector massDamped(beam->getResistingForceIncInertia());
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(afterInertia(i), P(i)) << i;
        EXPECT_EQ(massDamped(i), P(i)) << i;
    }
    beam->setRayleighDampingFactors(0.0, 0.01, 0.0, 0.0);
    const Vector stiffDamped(beam->getResistingForceIncInertia());
    EXPECT_NE(stiffDamped(3), P(3));
    // the axial spring EA/L of the uncracked section: betaK (EA/L) v at end J
    const Matrix K(beam->getTangentStiff());
    EXPECT_NEAR(stiffDamped(3) - P(3), 0.01 * K(3, 3) * 2.0, 1e-9 * std::fabs(K(3, 3)));
    const Matrix &shared = beam->getTangentStiff();
    EXPECT_NE(shared(3, 3), 0.0);
    const Matrix &mass = other->getMass();
    EXPECT_EQ(&shared, &mass);
    EXPECT_EQ(shared(3, 3), 0.0);
}

namespace {
// The wall of the interaction-beam benchmark: 20 strips of a concrete and a steel fiber, two horizontal
// steel fibers, five sections on a 3 m cantilever.
struct BenchWall {
    Concrete01 concrete{1, -30e3, -0.002, -6e3, -0.006};
    Steel01 steel{1001, 420e3, 2e8, 0.01};
    std::unique_ptr<FiberSection2dInt> section;
    Domain domain;
    DispBeamColumn2dInt *beam = nullptr;
    BenchWall() {
        std::vector<Fiber *> vertical, horizontal;
        for (int j = 0; j < 20; j++) {
            const double y = -0.95 + 0.1 * j;
            vertical.push_back(new UniaxialFiber2d(2 * j, concrete, 0.02, y));
            vertical.push_back(new UniaxialFiber2d(2 * j + 1, steel, 0.0002, y));
        }
        for (int k = 0; k < 2; k++)
            horizontal.push_back(new UniaxialFiber2d(k, steel, 0.0001, k == 0 ? -0.5 : 0.5));
        section.reset(new FiberSection2dInt(1, 40, vertical.data(), 2, horizontal.data(), 20, 0.2, 0, 0.2, 0, 0.2));
        for (Fiber *f : vertical)
            delete f;
        for (Fiber *f : horizontal)
            delete f;
        SectionForceDeformation *secs[5] = {section.get(), section.get(), section.get(), section.get(), section.get()};
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 3.0, 0.0));
        LinearCrdTransf2dInt transf(1, Vector(2), Vector(2));
        beam = new DispBeamColumn2dInt(1, 1, 2, 5, secs, transf, 0.4);
        domain.addElement(beam);
    }
};
}  // namespace

// The cyclic strip history of the benchmark (tip drift cycles of growing amplitude up to 1 %, tip
// rotation with them): every strip solve reaches transverse equilibrium, many of them only through
// the safeguard of the Newton iteration (cracking and yielding kinks, zero-shear crossings).
TEST(WallHistory, EveryStripOfTheBenchmarkHistoryReachesEquilibrium) {
    BenchWall w;
    ASSERT_TRUE(w.beam->isValid());
    FiberSection2dInt::StripSolveCounts &counts = FiberSection2dInt::stripSolveCounts();
    counts = FiberSection2dInt::StripSolveCounts();
    Node *tip = w.domain.getNode(2);
    const double PI = 3.141592653589793;
    Vector u(3);
    for (long step = 0; step < 1200; step++) {
        const double amplitude = 0.03 * (0.25 + 0.75 * std::fmod(step / 400.0, 1.0));
        u(1) = amplitude * std::sin(2.0 * PI * step / 100.0);
        u(2) = 1.5 * u(1) / 3.0;
        tip->setTrialDisp(u);
        ASSERT_EQ(w.beam->update(), 0) << "step " << step;
        w.beam->getTangentStiff();
        w.beam->getResistingForce();
        w.beam->commitState();
    }
    EXPECT_EQ(counts.solves, 117600);
    EXPECT_EQ(counts.unconverged, 0);
}

// A 3 m wall of 20 strips (concrete and steel, two horizontal steel fibers) through cycles of growing
// drift with a varying axial strain, cracking, yielding and crushing, with reverted trials along the
// way: every strip reaches transverse equilibrium, and the resisting force and tangent stay within
// 1e-12 of the stored history.
TEST(WallHistory, CyclicDriftKeepsTheStoredResponse) {
    Concrete01 concrete(1, -30e3, -0.002, -6e3, -0.006);
    Steel01 steel(1001, 420e3, 2e8, 0.01);
    std::vector<Fiber *> vertical, horizontal;
    for (int j = 0; j < 20; j++) {
        const double y = -0.95 + 0.1 * j;
        vertical.push_back(new UniaxialFiber2d(2 * j, concrete, 0.02, y));
        vertical.push_back(new UniaxialFiber2d(2 * j + 1, steel, 0.0002, y));
    }
    for (int k = 0; k < 2; k++)
        horizontal.push_back(new UniaxialFiber2d(k, steel, 0.0001, k == 0 ? -0.5 : 0.5));
    FiberSection2dInt section(1, 40, vertical.data(), 2, horizontal.data(), 20, 0.2, 0, 0.2, 0, 0.2);
    for (Fiber *f : vertical)
        delete f;
    for (Fiber *f : horizontal)
        delete f;
    ASSERT_TRUE(section.isValid());
    SectionForceDeformation *secs[5] = {&section, &section, &section, &section, &section};
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 0.0));
    LinearCrdTransf2dInt transf(1, Vector(2), Vector(2));
    auto *beam = new DispBeamColumn2dInt(1, 1, 2, 5, secs, transf, 0.4);
    ASSERT_TRUE(domain.addElement(beam));
    Node *tip = domain.getNode(2);

    FiberSection2dInt::StripSolveCounts &counts = FiberSection2dInt::stripSolveCounts();
    counts = FiberSection2dInt::StripSolveCounts();
    ReferenceHistory reference("dispBeamColumnInt_wall_history.txt", 1e-12);
    ASSERT_TRUE(reference.loaded());
    const double PI = 3.141592653589793;
    auto sample = [&](long step) {
        const Vector &P = beam->getResistingForce();
        std::vector<double> values(6);
        for (int i = 0; i < 6; i++)
            values[i] = P(i);
        const Matrix &K = beam->getTangentStiff();
        for (int i = 0; i < 6; i++)
            for (int j = i; j < 6; j++)
                values.push_back(K(i, j));
        reference.sample(step, values, {6, 21});
    };
    Vector u(3);
    for (long step = 0; step < 1200; step++) {
        const double amplitude = 0.03 * (0.25 + 0.75 * std::fmod(step / 400.0, 1.0));
        u(0) = -0.0009 * std::fabs(std::sin(2.0 * PI * step / 170.0));
        u(1) = amplitude * std::sin(2.0 * PI * step / 100.0);
        u(2) = 0.5 * u(1);
        if (step % 37 == 5) {
            // a trial beyond the step, abandoned
            Vector v(u);
            v(1) *= 1.5;
            tip->setTrialDisp(v);
            beam->update();
            beam->revertToLastCommit();
            sample(-step);
        }
        tip->setTrialDisp(u);
        ASSERT_EQ(beam->update(), 0) << "step " << step;
        if (step % 10 == 0)
            sample(step);
        beam->commitState();
    }
    reference.finish();
    EXPECT_EQ(counts.unconverged, 0);
    EXPECT_GT(counts.solves, 100000);
    if (HasFailure())
        std::printf("largest relative deviation %.3g\n", reference.worstDeviation());
}
