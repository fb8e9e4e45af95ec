/*
 * Checks the contact element on a four-corner quad against a hand calculation and against a
 * numerical search for the closest point. Each test builds its own Surface, whose domain receives
 * the six nodes first and then the element that names them by tag. The first test also follows the
 * state in order: trial displacement, update, residual and tangent while open, then the commit
 * that closes the contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/SimpleContact3D.h"
#include "material/nd/ContactMaterial3D.h"

namespace {
struct Surface {
    Domain domain;
    SimpleContact3D *contact;
    Surface(const double corners[4][3], const double slave[3]) {
        for (int k = 0; k < 4; k++)
            domain.addNode(new Node(k + 1, 3, corners[k][0], corners[k][1], corners[k][2]));
        domain.addNode(new Node(5, 3, slave[0], slave[1], slave[2]));
        // Entry 15 of the element's force and tangent is the first degree of freedom of this sixth
        // node: five nodes with 3 each come before it.
        domain.addNode(new Node(6, 3, 0.0, 0.0, 0.0));
        ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
        contact = new SimpleContact3D(1, 1, 2, 3, 4, 5, 6, material, 1e-10, 1e-6);
        domain.addElement(contact);
    }
};
}  // namespace

// The flat 4 x 2 rectangle: the slave (0.4, 0.3, 0) projects to (0.2, 0.3); a new element starts open,
// with a unit diagonal and R_lambda = the normal force of its law, 0 for a law never pressed.
TEST(SimpleContact3DTest, FlatProjectionByHandAndOpenStart) {
    const double corners[4][3] = {{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
    const double slave[3] = {0.4, 0.3, 0.0};
    Surface s(corners, slave);
    EXPECT_NEAR(s.contact->getXi(0), 0.2, 1e-14);
    EXPECT_NEAR(s.contact->getXi(1), 0.3, 1e-14);
    EXPECT_FALSE(s.contact->getFlags().inContact);
    Vector u(3);
    u(0) = 0.7;
    s.domain.getNode(6)->setTrialDisp(u);
    s.contact->update();
    // The 0.7 set on node 6 must not reach the residual while the contact is open, hence an exact
    // comparison.
    EXPECT_EQ(s.contact->getResistingForce()(15), 0.0);
    EXPECT_EQ(s.contact->getTangentStiff()(15, 15), 1.0);
    s.contact->commitState();
    EXPECT_TRUE(s.contact->getFlags().inContact) << "gap 0 on the surface closes at the commit";
    // Counting starts after one full pass, so storage made on first use is not charged; the
    // measured pass runs in the closed state.
    const long before = allocationCount();
    s.contact->update();
    s.contact->getTangentStiff();
    s.contact->getResistingForce();
    s.contact->commitState();
    EXPECT_EQ(allocationCount() - before, 0);
}

// On a warped quad the Newton projection finds the point a brute-force search of the distance finds.
TEST(SimpleContact3DTest, WarpedProjectionMatchesBruteForceMinimum) {
    const double corners[4][3] = {{-1.0, -1.2, 0.1}, {1.3, -0.9, -0.2}, {1.1, 1.0, 0.4}, {-0.8, 1.1, -0.3}};
    const double slave[3] = {0.35, -0.2, 0.6};
    Surface s(corners, slave);
    auto point = [&](double xi, double eta, double out[3]) {
        const double N[4] = {0.25 * (1 - xi) * (1 - eta), 0.25 * (1 + xi) * (1 - eta), 0.25 * (1 + xi) * (1 + eta),
                             0.25 * (1 - xi) * (1 + eta)};
        for (int i = 0; i < 3; i++)
            out[i] = N[0] * corners[0][i] + N[1] * corners[1][i] + N[2] * corners[2][i] + N[3] * corners[3][i];
    };
    auto dist2 = [&](double xi, double eta) {
        double p[3];
        point(xi, eta, p);
        return std::pow(slave[0] - p[0], 2) + std::pow(slave[1] - p[1], 2) + std::pow(slave[2] - p[2], 2);
    };
    // coarse grid then successively finer grids around the best point
    double best[2] = {0.0, 0.0}, step = 0.1;
    // Seven levels shrink the step from 0.1 to 1e-7, below the 1e-6 tolerance of the checks. A
    // level reaches ten steps either way, one step of the level before: the second covers 0.1
    // around the best point in steps of 0.01.
    for (int level = 0; level < 7; level++) {
        double centre[2] = {best[0], best[1]}, bestD = dist2(best[0], best[1]);
        for (int i = -10; i <= 10; i++)
            for (int j = -10; j <= 10; j++) {
                const double xi = centre[0] + i * step, eta = centre[1] + j * step, v = dist2(xi, eta);
                if (v < bestD) {
                    bestD = v;
                    best[0] = xi;
                    best[1] = eta;
                }
            }
        step /= 10.0;
    }
    EXPECT_NEAR(s.contact->getXi(0), best[0], 1e-6);
    EXPECT_NEAR(s.contact->getXi(1), best[1], 1e-6);
    double out[2];
    s.contact->project(0.0, 0.0, out);
    EXPECT_NEAR(out[0], best[0], 1e-6);
    EXPECT_NEAR(out[1], best[1], 1e-6);
}
