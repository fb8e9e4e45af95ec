#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "../../core/AllocationCounter.h"
#include "../../core/FloatingPointFlags.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

// A spatial bearing of length 0.4 from node 1 (origin) up global Z to node 2, local y = global X,
// shear point at mid-height, under axial compression of about 1000. The lateral trial state of node 2
// is (ux, uy) with rotations (rx, ry, rz); node 1 stays at rest.
struct Fixture {
    Domain domain;
    ElasticMaterial axial{1, 1e8 * 0.4};
    ElasticMaterial torsion{2, 1e6};
    ElasticMaterial rockY{3, 2e6};
    ElasticMaterial rockZ{4, 3e6};
    UniaxialMaterial *mats[4] = {&axial, &torsion, &rockY, &rockZ};
    Vector x{3}, y{3}, u{6};
    Fixture() {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 0.0, 0.0, 0.4));
        x(2) = 1.0;
        y(0) = 1.0;
    }
    void set(Element *e, const double d[6]) {
        for (int i = 0; i < 6; i++)
            u(i) = d[i];
        domain.getNode(2)->setTrialDisp(u);
        ASSERT_EQ(e->update(), 0) << e->classTypeName();
    }
};

// History, then zero allocations in the state determination, then each listed column of the tangent
// (a DOF of node 2) against the central difference of the resisting force about the state d, in
// every row but skipRow.
void checkState(Fixture &f, Element *e, const double d[6], std::initializer_list<int> columns, double tol,
                int skipRow = -1) {
    ASSERT_TRUE(f.domain.addElement(e));
    const double history[3][6] = {
        {0.01, 0.0, -1e-5, 0, 0, 0}, {0.05, 0.02, -1e-5, 0, 0, 0}, {-0.03, -0.01, -1e-5, 0, 0, 0}};
    for (const auto &h : history) {
        f.set(e, h);
        e->getTangentStiff();
        e->getResistingForce();
        e->commitState();
    }
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        f.set(e, d);
        e->getTangentStiff();
        e->getResistingForce();
        e->getResistingForceIncInertia();
        e->revertToLastCommit();
    }
    EXPECT_EQ(allocationCount(), before) << e->classTypeName();
    f.set(e, d);
    const Matrix K = e->getTangentStiff();
    const double step = 1e-7;
    for (int c : columns) {
        double dp[6], dm[6];
        for (int i = 0; i < 6; i++)
            dp[i] = dm[i] = d[i];
        dp[c] += step;
        dm[c] -= step;
        f.set(e, dp);
        const Vector up = e->getResistingForce();
        f.set(e, dm);
        const Vector down = e->getResistingForce();
        for (int r = 0; r < 12; r++) {
            if (r == skipRow)
                continue;
            const double fd = (up(r) - down(r)) / (2.0 * step);
            EXPECT_NEAR(K(r, 6 + c), fd, tol * (1.0 + std::fabs(fd)))
                << e->classTypeName() << " K(" << r << ", " << 6 + c << ")";
        }
    }
}

TEST(SpatialBearingState, ElastomericCoupledYieldTangentIsTheForceSlope) {
    Fixture f;
    // yielding obliquely from the committed point, with end rotations: the circular surface couples
    // the two shear directions and the P-Delta terms reach the moment rows
    const double d[6] = {0.06, 0.05, -1e-5, 0.002, -0.001, 0.003};
    checkState(f, new ElastomericBearing3d(1, 1, 2, 1000.0, 10.0, 0.1, f.mats, Vector(), f.y, 0.5, 0.0), d,
               {0, 1, 3, 4, 5}, 1e-5);
}

// The sliders' torsion at node I, q1 (uJz - uIz) - q2 (uJy - uIy), enters the tangent with the shear
// forces held fixed, so that row (global rz of node 1 here) is no force slope and is left out.
TEST(SpatialBearingState, FlatSliderSlidingTangentIsTheForceSlope) {
    Fixture f;
    CoulombFriction frn(1, 0.05);
    const double d[6] = {0.06, 0.05, -1e-5, 0.0, 0.0, 0.0};
    checkState(f, new FlatSliderSimple3d(1, 1, 2, frn, 0.001, f.mats, Vector(), f.y, 0.5, 0, 0.0, 20, 1e-12), d, {0, 1},
               1e-5, 5);
}

TEST(SpatialBearingState, SingleFPAllocatesNothingAndHoldsThePendulumStiffness) {
    Fixture f;
    CoulombFriction frn(1, 0.05);
    auto *e = new SingleFPSimple3d(1, 1, 2, frn, 2.2, 0.2, 0.001, f.mats, Vector(), f.y, 0.0, 0, 0.0, 20, 1e-12);
    // the pendulum's normal force follows the shear, which the tangent holds fixed: compare loosely
    const double d[6] = {0.06, 0.05, -1e-5, 0.0, 0.0, 0.0};
    checkState(f, e, d, {0, 1}, 0.05, 5);
}

// A lateral displacement at or beyond the effective radius has no arm length: a failed update with
// its message (the root of a negative square not taken), never a non-finite force.
TEST(SpatialBearingStateBadInput, PendulumDisplacementBeyondTheRadiusFails) {
    Fixture f;
    CoulombFriction frn(1, 0.05);
    auto *e = new SingleFPSimple3d(1, 1, 2, frn, 2.2, 0.2, 0.001, f.mats, Vector(), f.y, 0.0, 0, 0.0, 20, 1e-12);
    ASSERT_TRUE(f.domain.addElement(e));
    for (double ux : {2.0, 2.5}) {
        f.u.Zero();
        f.u(0) = ux;
        f.u(2) = -1e-5;
        f.domain.getNode(2)->setTrialDisp(f.u);
        FloatingPointFlags flags;
        EXPECT_EQ(e->update(), -1) << ux;
        EXPECT_EQ(flags.raised(FE_INVALID), "") << ux;
    }
    f.u(0) = 0.1;
    f.domain.getNode(2)->setTrialDisp(f.u);
    EXPECT_EQ(e->update(), 0);
    const Vector &P = e->getResistingForce();
    for (int i = 0; i < 12; i++)
        EXPECT_TRUE(std::isfinite(P(i)));
}

}  // namespace
