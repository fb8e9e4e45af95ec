#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "element/bearing/TripleFrictionPendulum.h"

namespace {

// The bearing of the script tests: L = R - h = (2.0, 2.0, 0.4, 0.4), capacities (0.1, 0.1, 0.5, 0.5),
// mu (0.06, 0.10, 0.02, 0.02), K 1e-3, N 1000.
const double R[4] = {2.5, 2.5, 0.5, 0.5}, dOut[4] = {0.2, 0.2, 1.0, 1.0}, dIn[4] = {0, 0, 0, 0};
const double mu[4] = {0.06, 0.10, 0.02, 0.02}, h[4] = {0.5, 0.5, 0.1, 0.1};

TripleFrictionPendulum bearing(bool planar) {
    return TripleFrictionPendulum(R, dOut, dIn, mu, h, 0.0, 1000.0, 1e-3, 1e8, planar);
}

// pushes node j by dx (and dy) in n committed steps
void push(TripleFrictionPendulum &b, double dx, double dy, int n) {
    const double dd[4] = {0.0, 0.0, dx, dy};
    for (int i = 0; i < n; i++) {
        ASSERT_EQ(b.update(dd), 0);
        b.commitState();
    }
}

TEST(TripleFrictionPendulum, ZeroIncrementKeepsTheCommittedStateAndYEntriesStayZeroInPlane) {
    for (bool planar : {true, false}) {
        TripleFrictionPendulum b = bearing(planar);
        push(b, 0.002, planar ? 0.0 : 0.001, 40);
        push(b, -0.002, planar ? 0.0 : -0.0005, 70);
        double F[4], U[8];
        for (int i = 0; i < 4; i++)
            F[i] = b.getForce()[i];
        for (int i = 0; i < 8; i++)
            U[i] = b.getSurfaceDisp()[i];
        const double zero[4] = {0.0, 0.0, 0.0, 0.0};
        ASSERT_EQ(b.update(zero), 0);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(b.getForce()[i], F[i]);
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(b.getSurfaceDisp()[i], U[i]);
        // node j moved in x: the force at node j opposes it, the one at node i balances it
        EXPECT_LT(b.getForce()[2], 0.0);
        EXPECT_NEAR(b.getForce()[0], -b.getForce()[2], 1e-9);
        if (planar)
            for (int i = 4; i < 8; i++) {
                EXPECT_EQ(b.getSurfaceDisp()[i], 0.0);
                EXPECT_EQ(b.getPlasticDisp()[i], 0.0);
            }
    }
}

TEST(TripleFrictionPendulum, RevertToStartClearsTheSurfacesButKeepsTheAxialForce) {
    TripleFrictionPendulum b = bearing(true);
    double k, f;
    b.updateVertical(2e-5, k, f);
    EXPECT_EQ(k, 1e8);
    EXPECT_NEAR(f, 2000.0, 1e-9);
    push(b, 0.002, 0.0, 10);
    b.revertToStart();
    EXPECT_NEAR(b.getAxialForce(), 2000.0, 1e-9);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(b.getSurfaceDisp()[i], 0.0);
    // dz = 0 is compression with no force; uplift keeps a vanishing stiffness
    b.updateVertical(0.0, k, f);
    EXPECT_EQ(k, 1e8);
    EXPECT_EQ(f, 0.0);
    b.updateVertical(-1e-3, k, f);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(b.getAxialForce(), 0.0);
    EXPECT_NEAR(k, 1e8 * 2.220446049250313e-16, 1e-20);
}

TEST(TripleFrictionPendulum, SubStepsOfTenThousandthsOnceASliderIsAtItsRim) {
    TripleFrictionPendulum b = bearing(true);
    const double small[4] = {0.0, 0.0, 0.00025, 0.0};
    ASSERT_EQ(b.update(small), 0);
    EXPECT_EQ(b.getSubStepCount(), 0); // inner surfaces sticking, nothing changes within the step
    push(b, 0.002, 0.0, 150);          // surface 1 beyond its capacity 0.1
    ASSERT_GT(std::fabs(b.getSurfaceDisp()[0]), 0.1);
    ASSERT_EQ(b.update(small), 0);
    EXPECT_EQ(b.getSubStepCount(), 3);
    const double larger[4] = {0.0, 0.0, 0.0021, 0.0};
    ASSERT_EQ(b.update(larger), 0);
    EXPECT_EQ(b.getSubStepCount(), 21);
}

TEST(TripleFrictionPendulum, StateDeterminationAllocatesNothing) {
    TripleFrictionPendulum b = bearing(false);
    push(b, 0.002, 0.001, 5);
    const long before = allocationCount();
    const double dd[4] = {0.0, 0.0, 0.00025, -0.0002};
    for (int i = 0; i < 20; i++) {
        ASSERT_EQ(b.update(dd), 0);
        b.commitState();
    }
    EXPECT_EQ(allocationCount(), before);
}

// An impossible increment is a failed update, never a non-finite force.
TEST(TripleFrictionPendulumBadInput, IncrementsBeyondTheGeometryOrTheSubStepLimitFail) {
    TripleFrictionPendulum b = bearing(true);
    // with surface 1 at its rim every step is sub-stepped: a rigid move of 20 would take 2e5
    push(b, 0.002, 0.0, 150);
    const double tooMany[4] = {20.0, 0.0, 20.0, 0.0};
    EXPECT_EQ(b.update(tooMany), -1);
    const double rigid[4] = {0.5, 0.0, 0.5, 0.0};
    EXPECT_EQ(b.update(rigid), 0);
    // an inner surface can move beyond its arm length 0.4 before its rim at 0.5
    const double beyond[4] = {0.0, 0.0, 1.1, 0.0};
    EXPECT_EQ(b.update(beyond), -1);
    b.revertToLastCommit();
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(std::isfinite(b.getForce()[i]));
}

}  // namespace
