#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamContact2D.h"
#include "material/nd/soil/ContactMaterial2D.h"

namespace {
struct Beam {
    Domain domain;
    BeamContact2D *contact;
    explicit Beam(double slaveY) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 2.0, 0.0));
        domain.addNode(new Node(3, 2, 0.5, slaveY));
        domain.addNode(new Node(4, 2, 0.0, 0.0));
        ContactMaterial2D material(1, 0.3, 2000.0, 0.0, 0.0);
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
