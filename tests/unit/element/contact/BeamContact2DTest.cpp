#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "material/nd/soil/ContactMaterial2D.h"

namespace {
struct Beam {
    Domain domain;
    BeamContact2D *contact;
    explicit Beam(double slaveY, double mu = 0.3) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 2.0, 0.0));
        domain.addNode(new Node(3, 2, 0.5, slaveY));
        domain.addNode(new Node(4, 2, 0.0, 0.0));
        ContactMaterial2D material(1, mu, 2000.0, 0.0, 0.0);
        contact = new BeamContact2D(1, 1, 2, 3, 4, material, 0.2, 1e-12, 1e-8, 0);
        domain.addElement(contact);
    }
    void move(int node, const double *u, int size) {
        Vector v(size);
        for (int i = 0; i < size; i++)
            v(i) = u[i];
        domain.getNode(node)->setTrialDisp(v);
    }
};
}  // namespace

// The slave (0.5, 0.1) over the straight beam (0,0)-(2,0): xi = 0.25 and, with half-width 0.1, gap 0.
TEST(BeamContact2DTest, ClosestPointByHand) {
    Beam b(0.1);
    EXPECT_NEAR(b.contact->getXi(), 0.25, 1e-14);
    b.contact->update();
    EXPECT_NEAR(b.contact->getGap(), 0.0, 1e-14);
    EXPECT_TRUE(b.contact->getFlags().inContact) << "cSwitch 0 starts in contact";
}

// Bn is the derivative of update's gap in the translations of the slave and of the beam ends (the
// constraint row of the tangent), and update, tangent and force allocate nothing.
TEST(BeamContact2DTest, NormalRowIsTheGapDerivative) {
    Beam b(0.12);
    b.contact->update();
    const Matrix K(b.contact->getTangentStiff());
    const double h = 1e-7;
    const int nodes[3] = {1, 2, 3}, sizes[3] = {3, 3, 2}, first[3] = {0, 3, 6};
    for (int k = 0; k < 3; k++)
        for (int j = 0; j < 2; j++) {
            double u[3] = {0.0, 0.0, 0.0};
            u[j] = h;
            b.move(nodes[k], u, sizes[k]);
            b.contact->update();
            const double gp = b.contact->getGap();
            u[j] = -h;
            b.move(nodes[k], u, sizes[k]);
            b.contact->update();
            const double gm = b.contact->getGap();
            u[j] = 0.0;
            b.move(nodes[k], u, sizes[k]);
            EXPECT_NEAR(-K(8, first[k] + j), (gp - gm) / (2 * h), 1e-7) << "Bn at DOF " << first[k] + j;
        }
    const long before = allocationCount();
    b.contact->update();
    b.contact->getTangentStiff();
    b.contact->getResistingForce();
    b.contact->commitState();
    EXPECT_EQ(allocationCount() - before, 0);
}

// In stick the friction force on the nodes is G slip Bs with Bs frozen, so the tangent block G Bs Bs^T
// must be the derivative of that force: Bs is the derivative of the slip update measures, in the
// translations and rotations of both beam ends and in the slave's translations. The state is a
// beam whose ends have moved and turned, the slave above it (and so a surface offset of +R), and
// below it (-R), pressed by a multiplier of 1 with a friction large enough to stick.
TEST(BeamContact2DTest, SlipRowIsTheSlipDerivative) {
    for (double slaveY : {0.1, -0.1}) {
        Beam b(slaveY, 1e6);
        const double u1[3] = {0.01, -0.02, 0.03}, u2[3] = {-0.02, 0.015, -0.04}, us[2] = {0.012, -0.004};
        b.move(1, u1, 3);
        b.move(2, u2, 3);
        b.move(3, us, 2);
        const double lambda[2] = {1.0, 0.0};  // a pressure of 1: the contact carries friction
        b.move(4, lambda, 2);
        const int nodes[3] = {1, 2, 3}, sizes[3] = {3, 3, 2}, first[3] = {0, 3, 6};
        const double *base[3] = {u1, u2, us};
        b.contact->update();
        const Matrix K(b.contact->getTangentStiff());
        const double h = 1e-7;
        for (int k = 0; k < 3; k++)
            for (int j = 0; j < sizes[k]; j++) {
                double u[3] = {base[k][0], base[k][1], sizes[k] == 3 ? base[k][2] : 0.0};
                u[j] += h;
                b.move(nodes[k], u, sizes[k]);
                b.contact->update();
                const Vector fp(b.contact->getResistingForce());
                u[j] -= 2 * h;
                b.move(nodes[k], u, sizes[k]);
                b.contact->update();
                const Vector fm(b.contact->getResistingForce());
                b.move(nodes[k], base[k], sizes[k]);
                // the force is linear in the displacements within a step: the difference quotient is
                // exact to rounding of the forces (about 1e-9 after the division by 2h)
                for (int i = 0; i < 8; i++)
                    EXPECT_NEAR(K(i, first[k] + j), (fp(i) - fm(i)) / (2 * h), 1e-5 * (1.0 + std::fabs(K(i, first[k] + j))))
                        << "slave at y " << slaveY << ": K(" << i << ", " << first[k] + j << ")";
            }
    }
}

// The penalty form's tangent C11 Bs Bs^T + p Bn Bn^T - p C12 Bs Bn^T is the derivative of its force
// p gap Bn + s1 Bs in stick: the same rows, with the normal force from the penetration.
TEST(BeamContact2DTest, PenaltyTangentIsTheForceDerivative) {
    for (double slaveY : {0.099, -0.099}) {
        Domain domain;
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 2.0, 0.0));
        domain.addNode(new Node(3, 2, 0.5, slaveY));
        ContactMaterial2D material(1, 1e6, 2000.0, 0.0, 0.0);
        BeamContact2Dp *contact = new BeamContact2Dp(1, 1, 2, 3, material, 0.2, 1.0e4, 0);
        domain.addElement(contact);
        const double base[3][3] = {{0.001, -0.0001, 0.0003}, {-0.002, 0.00015, -0.0004}, {0.0012, 0.0, 0.0}};
        const int sizes[3] = {3, 3, 2};
        auto move = [&](int k, const double *u) {
            Vector v(sizes[k]);
            for (int i = 0; i < sizes[k]; i++)
                v(i) = u[i];
            domain.getNode(k + 1)->setTrialDisp(v);
        };
        for (int k = 0; k < 3; k++)
            move(k, base[k]);
        contact->update();
        ASSERT_LT(contact->getGap(), 0.0) << "the slave penetrates";
        const Matrix K(contact->getTangentStiff());
        const double h = 1e-7;
        for (int k = 0; k < 3; k++)
            for (int j = 0; j < sizes[k]; j++) {
                double u[3] = {base[k][0], base[k][1], base[k][2]};
                u[j] += h;
                move(k, u);
                contact->update();
                const Vector fp(contact->getResistingForce());
                u[j] -= 2 * h;
                move(k, u);
                contact->update();
                const Vector fm(contact->getResistingForce());
                move(k, base[k]);
                // linear in the displacements within a step: exact to the rounding of the forces
                for (int i = 0; i < 8; i++)
                    EXPECT_NEAR(K(i, 3 * k + j), (fp(i) - fm(i)) / (2 * h), 1e-5 * (1.0 + std::fabs(K(i, 3 * k + j))))
                        << "slave at y " << slaveY << ": K(" << i << ", " << 3 * k + j << ")";
            }
    }
}
