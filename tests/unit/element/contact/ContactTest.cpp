/*
 * Checks a friction return on bare numbers and then contact elements in small domains. In the
 * element tests a trial displacement is set on one node while the others stay at rest, so that
 * displacement is the whole relative motion. Tangent and force are then read from the element, and
 * the sliding tangents are compared with central differences of the force. Where allocations are
 * counted, an evaluation comes first so that one-time setup falls outside the count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/FrictionReturn.h"
#include "element/contact/ZeroLengthContact2D.h"
#include "element/contact/ZeroLengthContact3D.h"
#include "element/contact/ZeroLengthContactNTS2D.h"

// The Coulomb return: a trial force beyond the limit slides along t / |t|; a trial force of zero
// has no direction and sticks whatever the limit (a limit below zero, from a cohesion or a normal
// force that pulls, would otherwise divide 0 by 0 for the slip direction).
TEST(ContactTest, FrictionReturnSlidesAlongTheTrialForceAndSticksWithoutOne) {
    const double xi[2] = {0.3, 0.4}, xiS[2] = {0.0, 0.0};
    double t[2], m[2] = {7.0, 7.0}, tNorm;
    // With stiffness 10 the trial force is 10 (xi - xiS) = (3, 4), whose norm 5 exceeds the limit
    // 2, so the direction is (0.6, 0.8).
    ASSERT_TRUE(FrictionReturn::trial(2, 10.0, 2.0, xi, xiS, t, m, tNorm));
    EXPECT_DOUBLE_EQ(tNorm, 5.0);
    EXPECT_DOUBLE_EQ(m[0], 0.6);
    EXPECT_DOUBLE_EQ(m[1], 0.8);
    EXPECT_FALSE(FrictionReturn::trial(2, 10.0, 6.0, xi, xiS, t, m, tNorm)) << "within the limit";
    for (double limit : {1.0, -1.0}) {
        // The preset 7 is a marker: it survives only if the call leaves m alone. With limit -1 the
        // comparison 0 > -1 alone would report sliding.
        m[0] = m[1] = 7.0;
        EXPECT_FALSE(FrictionReturn::trial(2, 10.0, limit, xiS, xiS, t, m, tNorm)) << "limit " << limit;
        EXPECT_EQ(tNorm, 0.0);
        EXPECT_EQ(t[0], 0.0);
        EXPECT_EQ(m[0], 7.0) << "no slip direction formed";
        EXPECT_FALSE(std::isnan(m[1]));
    }
}

// Sliding contact: the (unsymmetric) tangent is the derivative of the force, and evaluations and
// commits allocate nothing.
TEST(ContactTest, SlidingTangentIsTheForceDerivativeWithoutAllocation) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 0.0, 0.0));
    Vector n(2);
    n(1) = -1.0;
    auto *contact = new ZeroLengthContact2D(1, 1, 2, 1000.0, 500.0, 0.4, n);
    ASSERT_TRUE(domain.addElement(contact));
    Node *node = domain.getNode(2);
    Vector u(2);
    u(0) = 0.15;
    u(1) = -0.1;  // p = 100, trial tangential force 75 > 40: sliding
    node->setTrialDisp(u);
    contact->getTangentStiff();
    contact->getResistingForce();
    const long before = allocationCount();
    contact->getTangentStiff();
    contact->getResistingForce();
    contact->commitState();
    EXPECT_EQ(allocationCount() - before, 0);
    // The commit above may have moved the friction history, so the element goes back to its start
    // state before the reference tangent and force are taken. The node keeps its trial
    // displacement.
    contact->revertToStart();
    const Matrix K(contact->getTangentStiff());
    const Vector P(contact->getResistingForce());
    EXPECT_NEAR(P(0), -40.0, 1e-9) << "friction fs p on node 1 along T = (n_y, -n_x)";
    EXPECT_NEAR(P(1), 100.0, 1e-9);
    // A step of 1e-7 changes the trial force by about 5e-5, far less than its margin of 35 over
    // the limit, so both sides of the difference stay on the sliding branch.
    const double h = 1e-7;
    for (int j = 0; j < 2; j++) {
        Vector up(u), um(u);
        up(j) += h;
        um(j) -= h;
        node->setTrialDisp(up);
        // Copied, because the next evaluation may overwrite the storage behind the returned
        // reference. No commit comes between the two, so both start from the same history.
        const Vector Pp(contact->getResistingForce());
        node->setTrialDisp(um);
        const Vector Pm(contact->getResistingForce());
        for (int i = 0; i < 4; i++)
            EXPECT_NEAR(K(i, 2 + j), (Pp(i) - Pm(i)) / (2 * h), 1e-5) << i << "," << 2 + j;
    }
}

// 3-D sliding in two tangential directions: the tangent against central differences.
TEST(ContactTest, SpatialSlidingTangentIsTheForceDerivative) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 0.0, 0.0));
    auto *contact = new ZeroLengthContact3D(1, 1, 2, 3, 1000.0, 500.0, 0.4, 5.0, 0.0, 0.0);
    ASSERT_EQ(contact->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(contact));
    Node *node = domain.getNode(2);
    Vector u(3);
    // The trial force is 500 hypot(0.12, 0.07), about 69.5, against a limit of 0.4 x 100 + 5 = 45,
    // so the contact slides with both tangential components nonzero.
    u(0) = 0.12;
    u(1) = 0.07;
    u(2) = 0.1;
    node->setTrialDisp(u);
    const Matrix K(contact->getTangentStiff());
    const double h = 1e-7;
    for (int j = 0; j < 3; j++) {
        Vector up(u), um(u);
        up(j) += h;
        um(j) -= h;
        node->setTrialDisp(up);
        const Vector Pp(contact->getResistingForce());
        node->setTrialDisp(um);
        const Vector Pm(contact->getResistingForce());
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(K(i, 3 + j), (Pp(i) - Pm(i)) / (2 * h), 1e-5) << i << "," << 3 + j;
    }
    // The loop ends on a perturbed displacement, so the base point is set again before the force
    // is read.
    node->setTrialDisp(u);
    const Vector &P = contact->getResistingForce();
    const double t = std::hypot(P(0), P(1));
    EXPECT_NEAR(t, 0.4 * 100.0 + 5.0, 1e-9) << "|t| = fs p + c while sliding";
}

// Node-to-segment: the lever rule and no allocation in the evaluation.
TEST(ContactTest, NodeToSegmentSplitsByTheLeverRuleWithoutAllocation) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.25, 0.0));
    domain.addNode(new Node(11, 2, 1.0, 0.0));
    domain.addNode(new Node(12, 2, -1.0, 0.0));
    ID nodes(3);
    nodes(0) = 1;
    nodes(1) = 11;
    nodes(2) = 12;
    auto *contact = new ZeroLengthContactNTS2D(1, 1, 2, nodes, 1000.0, 500.0, 21.80140949);
    ASSERT_EQ(contact->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(contact));
    Vector u(2);
    u(1) = -0.1;
    domain.getNode(1)->setTrialDisp(u);
    contact->getTangentStiff();
    contact->getResistingForce();
    const long before = allocationCount();
    contact->getTangentStiff();
    // Bound by reference, so that no copy of the vector enters the allocation count.
    const Vector &P = contact->getResistingForce();
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_NEAR(P(1), -100.0, 1e-9);
    // The slave at x = 0.25 lies 1.25 from node 12 on a segment of length 2, so node 11 carries
    // 1.25 / 2 = 0.625 of the 100 and node 12 the remaining 0.375.
    EXPECT_NEAR(P(3), 62.5, 1e-9);
    EXPECT_NEAR(P(5), 37.5, 1e-9);
}
