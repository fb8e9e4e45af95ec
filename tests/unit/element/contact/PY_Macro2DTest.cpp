#include <gtest/gtest.h>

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
