#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/bearing/TPB1D.h"

// Cases of the bearing elements at the unit level, where the element's own matrices and forces are
// asked directly.

// TPB1D carries no mass and no damping of its own: both matrices are zero whatever its state, and
// the force with inertia is the resisting force even with Rayleigh factors set.
TEST(TPB1DCases, NoMassNoDampingAndTheForceWithInertiaIsTheResistingForce) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 0.0));
    const double mu[3] = {0.02, 0.06, 0.10}, R[3] = {0.5, 2.5, 3.75}, h[3] = {0.1, 0.5, 0.75},
                 D[3] = {0.3, 0.8, 1.0}, d[3] = {0.25, 0.3, 0.3};
    auto *bearing = new TPB1D(1, 1, 2, 0, mu, R, h, D, d, 1000.0);
    ASSERT_TRUE(domain.addElement(bearing));
    bearing->setRayleighDampingFactors(0.5, 0.1, 0.2, 0.0);
    Vector u(3), v(3), a(3);
    u(0) = 0.05;
    v(0) = 2.0;
    a(0) = 7.0;
    Node *top = domain.getNode(2);
    top->setTrialDisp(u);
    top->setTrialVel(v);
    top->setTrialAccel(a);
    ASSERT_EQ(bearing->update(), 0);
    const Matrix &k = bearing->getTangentStiff();
    ASSERT_GT(k(0, 0), 0.0);
    for (const Matrix *m : {&bearing->getMass(), &bearing->getDampMatrix()})
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                EXPECT_EQ((*m)(i, j), 0.0) << i << "," << j;
    const Vector force = bearing->getResistingForce();
    // F = mu1 W + (W/(L1 + L2)) (u - u*) past u* = 0.032: 60 + 1000/2.4 x 0.018
    EXPECT_NEAR(force(3), 60.0 + 1000.0 / 2.4 * (0.05 - 0.032), 1e-9);
    const Vector &withInertia = bearing->getResistingForceIncInertia();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(withInertia(i), force(i)) << i;
}
