#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/PY_Macro2D.h"

// A spring along (0.6, 0.8): at rest the tangent is the initial stiffness K T^T T; an extension dU from rest gives z = (K/C) dU and the force C z along the axis; after
// warm-up update, tangent, force and commit allocate nothing.
TEST(PY_Macro2DTest, FirstStepAndNoAllocation) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 0.6, 0.8));
    const double p[13] = {1000.0, 10.0, 2.0, 0.5, 0.5, 0.67, 1.0, 1e20, 1.0, 0.0, 0.0, 0.0, 0.0};
    PY_Macro2D *spring = new PY_Macro2D(1, 1, 2, p);
    domain.addElement(spring);
    const double T[4] = {-0.6, -0.8, 0.6, 0.8};
    ASSERT_EQ(spring->update(), 0);
    const Matrix K0(spring->getTangentStiff());
    const Matrix &Ki = spring->getInitialStiff();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            EXPECT_NEAR(Ki(i, j), 1000.0 * T[i] * T[j], 1e-12);
            EXPECT_NEAR(K0(i, j), Ki(i, j), 1e-12) << "at rest tanh(0) removes the direction terms";
        }
    Vector u(2);
    u(0) = 0.6e-3;
    u(1) = 0.8e-3;
    domain.getNode(2)->setTrialDisp(u);
    ASSERT_EQ(spring->update(), 0);
    EXPECT_NEAR(spring->getZ(), 0.1, 1e-14);
    const Vector &F = spring->getResistingForce();
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(F(i), 1.0 * T[i], 1e-13);
    spring->commitState();
    u(0) = 1.2e-3;
    u(1) = 1.6e-3;
    domain.getNode(2)->setTrialDisp(u);
    const long before = allocationCount();
    spring->update();
    spring->getTangentStiff();
    spring->getResistingForce();
    spring->commitState();
    EXPECT_EQ(allocationCount() - before, 0);
}

namespace {
// A spring along x from node 1 (0,0) to node 2 (1,0): K 1000, C 10, a 2, gamma 0.2, beta 0.5,
// zt = 0.67 (divisor 1, numerator 1), energy scale 0.05, recovery power 1, recovery rate 0.01.
struct XSpring {
    Domain domain;
    PY_Macro2D *spring;
    XSpring() {
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 1.0, 0.0));
        const double p[13] = {1000.0, 10.0, 2.0, 0.2, 0.5, 1.0, 1.0, 0.05, 1.0, 0.0, 0.01, 0.0, 0.0};
        spring = new PY_Macro2D(1, 1, 2, p);
    }
    void move(int node, double ux, double uy) {
        Vector u(2);
        u(0) = ux;
        u(1) = uy;
        domain.getNode(node)->setTrialDisp(u);
    }
};
}  // namespace

// Before its first update the tangent is zero and the initial stiffness K T^T T; an update with no
// increment takes sign(0) = -1 in the direction term of the tangent:
// Kt = (1 - (-beta + gamma) tanh(a |z|) / tanh a) K r1.
TEST(PY_Macro2DTest, TangentBeforeTheFirstUpdateAndAtAZeroIncrement) {
    XSpring s;
    s.spring->setDomain(&s.domain);
    const Matrix &K0 = s.spring->getTangentStiff();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(K0(i, j), 0.0);
    const Matrix &Ki = s.spring->getInitialStiff();
    EXPECT_EQ(Ki(0, 0), 1000.0);
    EXPECT_EQ(Ki(0, 2), -1000.0);
    EXPECT_EQ(Ki(1, 1), 0.0);
    s.move(2, 1e-3, 0.0);
    ASSERT_EQ(s.spring->update(), 0);
    s.spring->commitState();
    const double z = s.spring->getZ(), r1 = s.spring->getStrengthFactor();
    EXPECT_EQ(z, 0.1);
    ASSERT_EQ(s.spring->update(), 0);
    EXPECT_EQ(s.spring->getZ(), z) << "no increment, no change of z";
    const double Kt = (1.0 - (-0.5 + 0.2) * std::tanh(2.0 * z) / std::tanh(2.0)) * 1000.0 * r1;
    EXPECT_NEAR(s.spring->getTangentStiff()(2, 2), Kt, 1e-10) << "sign(0) = -1";
}

// At constant time (dt = 0) there is no recovery, r2 = r2c - D, whatever the target 1 - h set by
// the first node's second displacement; a step of time recovers towards it.
TEST(PY_Macro2DTest, NoRecoveryWithoutTime) {
    const double K = 1000.0, C = 10.0, Es = 0.05, dU = 1e-3;
    const double F = (K / C) * dU * C, w = std::fabs(F * dU) * K / (C * C), x = w / Es;
    const double D = 1.4 * std::pow(x, 0.4) * std::exp(-std::pow(x, 1.4)) * w / Es;
    for (double time : {0.0, 1.0}) {
        XSpring s;
        s.domain.addElement(s.spring);
        s.domain.setCurrentTime(time);
        s.move(1, 0.0, 0.1);
        s.move(2, dU, 0.0);
        ASSERT_EQ(s.spring->update(), 0);
        const double k = 0.01 * time / (0.99 * std::fabs(1.0 - 0.1 - 1.0) + 0.01);
        const double r2 = 1.0 - D + (k / (k + 1.0)) * (1.0 - 0.1 - 1.0);
        EXPECT_NEAR(s.spring->getStrengthFactor(), r2, 1e-14) << "dt = " << time;
        if (time == 0.0)
            EXPECT_EQ(s.spring->getStrengthFactor(), 1.0 - D);
    }
}
