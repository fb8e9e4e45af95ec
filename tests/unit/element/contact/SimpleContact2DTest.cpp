#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/SimpleContact2D.h"
#include "material/nd/soil/ContactMaterial2D.h"

namespace {
// An inclined segment (1,1) -> (4,5) (L = 5), a slave above it near xi = -0.2, a multiplier node.
struct InclinedSegment {
    Domain domain;
    SimpleContact2D *contact;
    InclinedSegment(double offset) {
        domain.addNode(new Node(1, 2, 1.0, 1.0));
        domain.addNode(new Node(2, 2, 4.0, 5.0));
        // the point at xi = -0.2 is (2.2, 2.6); the normal is (-0.8, 0.6)
        domain.addNode(new Node(3, 2, 2.2 - 0.8 * offset, 2.6 + 0.6 * offset));
        domain.addNode(new Node(4, 2, 0.0, 0.0));
        ContactMaterial2D material(1, 0.3, 2000.0, 0.0, 0.0);
        contact = new SimpleContact2D(1, 1, 2, 3, 4, material, 1e-6, 1e-6);
        domain.addElement(contact);
    }
    void move(int node, double ux, double uy) {
        Vector u(2);
        u(0) = ux;
        u(1) = uy;
        domain.getNode(node)->setTrialDisp(u);
    }
};
}  // namespace

// The closest point by hand: xi, the gap along the normal, and the start state from the gap.
TEST(SimpleContact2DTest, ClosestPointAndStartStateFromTheInitialGap) {
    InclinedSegment closed(0.0);
    EXPECT_NEAR(closed.contact->getXi(), -0.2, 1e-14);
    EXPECT_NEAR(closed.contact->getGap(), 0.0, 1e-14);
    EXPECT_TRUE(closed.contact->getFlags().inContact) << "a slave on the segment starts closed";
    InclinedSegment open(0.25);
    EXPECT_NEAR(open.contact->getGap(), 0.25, 1e-14);
    EXPECT_FALSE(open.contact->getFlags().inContact) << "an open slave starts open";
    open.contact->update();
    EXPECT_NEAR(open.contact->getGap(), 0.25, 1e-14);
    const Vector &R = open.contact->getResistingForce();
    for (int a = 0; a < 8; a++)
        EXPECT_EQ(R(a), 0.0) << "open: no force, lambda = 0";
}

// Bn and Bs are the derivatives of update's gap and slip: the force of a unit multiplier is -Bn and the
// constraint row of the tangent is -Bn; with stick, K = G Bs Bs^T. Both against central differences.
TEST(SimpleContact2DTest, GradientsAreTheDerivativesOfGapAndSlip) {
    InclinedSegment s(0.0);
    s.move(1, 0.01, -0.02);
    s.move(2, -0.015, 0.005);
    s.move(3, 0.02, 0.01);
    s.contact->update();
    const Matrix K(s.contact->getTangentStiff());
    const double h = 1e-6;
    const double base[3][2] = {{0.01, -0.02}, {-0.015, 0.005}, {0.02, 0.01}};
    for (int node = 0; node < 3; node++)
        for (int j = 0; j < 2; j++) {
            double plus[2] = {base[node][0], base[node][1]}, minus[2] = {base[node][0], base[node][1]};
            plus[j] += h;
            minus[j] -= h;
            s.move(node + 1, plus[0], plus[1]);
            s.contact->update();
            const double gp = s.contact->getGap(), sp = s.contact->getSlip();
            s.move(node + 1, minus[0], minus[1]);
            s.contact->update();
            const double gm = s.contact->getGap(), sm = s.contact->getSlip();
            s.move(node + 1, base[node][0], base[node][1]);
            const int a = 2 * node + j;
            const double dGap = (gp - gm) / (2 * h), dSlip = (sp - sm) / (2 * h);
            EXPECT_NEAR(-K(6, a), dGap, 1e-8) << "Bn(" << a << ")";
            EXPECT_NEAR(-K(a, 6), dGap, 1e-8) << "symmetric constraint column " << a;
            if (node == 2)
                EXPECT_NEAR(K(a, a), 2000.0 * dSlip * dSlip, 1e-4) << "G Bs Bs at " << a;
        }
    // The slip is measured in the natural coordinate, so on the master nodes only a rigid translation
    // of the segment gives Bs: the two master columns of Bs add to -e.
    for (int j = 0; j < 2; j++) {
        double plus[3][2], minus[3][2];
        for (int k = 0; k < 3; k++)
            for (int i = 0; i < 2; i++)
                plus[k][i] = minus[k][i] = base[k][i];
        for (int k = 0; k < 2; k++) {
            plus[k][j] += h;
            minus[k][j] -= h;
        }
        for (int k = 0; k < 2; k++)
            s.move(k + 1, plus[k][0], plus[k][1]);
        s.contact->update();
        const double sp = s.contact->getSlip();
        for (int k = 0; k < 2; k++)
            s.move(k + 1, minus[k][0], minus[k][1]);
        s.contact->update();
        const double sm = s.contact->getSlip();
        const double dSlip = (sp - sm) / (2 * h);
        // K(a, 4 + j) = G Bs(a) Bs(4 + j) with Bs(4 + j) = e_j: the master rows summed give G (-e_j) e_j
        const double ej = K(4 + j, 4 + j) > 0.0 ? std::sqrt(K(4 + j, 4 + j) / 2000.0) : 0.0;
        EXPECT_NEAR(K(j, 4 + j) + K(2 + j, 4 + j), 2000.0 * dSlip * ej, 1e-4) << "rigid master slide " << j;
    }
    EXPECT_EQ(K(7, 7), 1.0) << "the second DOF of the multiplier node is a unit diagonal";
}

// A tensile multiplier holds its step and releases at the commit; sliding makes the tangent
// unsymmetric; update, tangent, force and commit allocate nothing.
TEST(SimpleContact2DTest, ReleaseSlidingAndNoAllocation) {
    InclinedSegment s(0.0);
    s.move(4, 50.0, 0.0);
    s.move(3, 0.6, 0.8);  // a slide of 1 along e = (0.6, 0.8): G s = 2000 > mu N = 15
    s.contact->update();
    const Matrix K(s.contact->getTangentStiff());
    EXPECT_NEAR(K(4, 6) - K(6, 4), 0.3 * 0.6, 1e-12) << "K(a, lambda) gains mu Bs(a) while sliding";
    const Vector R(s.contact->getResistingForce());
    EXPECT_NEAR(R(4), 15.0 * 0.6 + 50.0 * 0.8, 1e-9) << "R = s1 Bs - s0 Bn at the slave";
    const long before = allocationCount();
    for (int k = 0; k < 3; k++) {
        s.contact->update();
        s.contact->getTangentStiff();
        s.contact->getResistingForce();
    }
    s.contact->commitState();
    EXPECT_EQ(allocationCount() - before, 0);
    s.contact->revertToStart();
    s.move(3, 0.0, 0.0);
    s.move(4, -1.0, 0.0);
    s.contact->update();
    EXPECT_TRUE(s.contact->getFlags().inContact) << "the pull step is still a contact step";
    EXPECT_NEAR(s.contact->getResistingForce()(6), 0.0, 1e-14) << "constraint row -gap";
    s.contact->commitState();
    EXPECT_FALSE(s.contact->getFlags().inContact) << "released at the commit";
    s.contact->update();
    EXPECT_EQ(s.contact->getResistingForce()(6), -1.0) << "open: the row drives lambda to 0";
    const Matrix &Kopen = s.contact->getTangentStiff();
    EXPECT_EQ(Kopen(6, 6), 1.0);
    EXPECT_EQ(Kopen(6, 4), 0.0);
}
