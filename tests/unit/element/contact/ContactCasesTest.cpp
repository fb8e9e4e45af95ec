// The node-to-node and node-to-segment contact elements case by case: the contact at a gap of 0,
// friction without a tangential spring or without friction, the stick point through revert and
// commit, the shared results, the normal's length, the responses by id, the 3-D directions and
// cohesion, and the node-to-segment passes and normal forces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/ZeroLengthContact2D.h"
#include "element/contact/ZeroLengthContact3D.h"
#include "element/contact/ZeroLengthContactNTS2D.h"
#include "element/contact/ZeroLengthInterface2D.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// Two coincident plane nodes, node 1 held at rest; the normal (0, -1): node 2 pushed down closes.
struct PlanePair {
    Domain domain;
    ZeroLengthContact2D *contact = nullptr;
    PlanePair(double Kt, double fs, const Vector &normal = vec({0.0, -1.0})) {
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 0.0, 0.0));
        contact = new ZeroLengthContact2D(1, 1, 2, 1000.0, Kt, fs, normal);
        EXPECT_TRUE(domain.addElement(contact));
    }
    void move(double ux, double uy) { domain.getNode(2)->setTrialDisp(vec({ux, uy})); }
    double response(int id) {
        Information info(0.0);
        EXPECT_EQ(contact->getResponse(id, info), 0);
        return info.getDouble();
    }
};

bool symmetric(const Matrix &K) {
    for (int i = 0; i < K.noRows(); i++)
        for (int j = 0; j < K.noCols(); j++)
            if (K(i, j) != K(j, i))
                return false;
    return true;
}
}  // namespace

// A gap of exactly 0 is contact: Kn N N + Kt T T and no force; a negative gap: nothing.
TEST(ZeroLengthContact2DCases, ContactAtAGapOfZeroNoneBelow) {
    PlanePair m(500.0, 0.4);
    m.move(0.0, 0.0);
    const Matrix &K = m.contact->getTangentStiff();
    // N = (nx, ny, -nx, -ny) = (0, -1, 0, 1), T = (ny, -nx, -ny, nx) = (-1, 0, 1, 0)
    EXPECT_EQ(K(1, 1), 1000.0);
    EXPECT_EQ(K(1, 3), -1000.0);
    EXPECT_EQ(K(0, 0), 500.0);
    EXPECT_EQ(K(0, 2), -500.0);
    const Vector &P = m.contact->getResistingForce();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(P(i), 0.0);
    EXPECT_EQ(m.response(3), 0.0);
    m.move(0.0, 0.1);  // node 2 above: the gap -0.1
    const Matrix &K0 = m.contact->getTangentStiff();
    const Vector &P0 = m.contact->getResistingForce();
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(P0(i), 0.0);
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(K0(i, j), 0.0);
    }
    EXPECT_EQ(m.response(4), -0.1);
}

// Kt = 0: no trial tangential force, so a closed contact sticks (a symmetric tangent) and no tangential
// force appears; fs = 0: any tangential trial force slides, with no force along T and the tangent
// Kn N N alone.
TEST(ZeroLengthContact2DCases, NoTangentialSpringSticksNoFrictionSlides) {
    PlanePair noSpring(0.0, 0.4);
    noSpring.move(0.3, -0.1);
    EXPECT_TRUE(symmetric(noSpring.contact->getTangentStiff()));
    const Vector &P = noSpring.contact->getResistingForce();
    EXPECT_EQ(P(0), 0.0);
    EXPECT_NEAR(P(1), 100.0, 1e-12);
    PlanePair noFriction(500.0, 0.0);
    noFriction.move(0.3, -0.1);
    const Matrix &K = noFriction.contact->getTangentStiff();
    EXPECT_EQ(K(0, 0), 0.0);
    EXPECT_EQ(K(0, 1), 0.0);
    EXPECT_EQ(K(1, 1), 1000.0);
    const Vector &Q = noFriction.contact->getResistingForce();
    EXPECT_EQ(Q(0), 0.0);
    EXPECT_EQ(Q(2), 0.0);
}

// A sliding trial abandoned by revertToLastCommit leaves the stick point at 0: the next small
// tangential displacement sticks with Kt (xi - 0). A committed slide moves it.
TEST(ZeroLengthContact2DCases, TheStickPointMovesOnlyAtACommit) {
    PlanePair m(500.0, 0.4);
    m.move(0.3, -0.1);  // t = 150 > fs p = 40: sliding
    m.contact->getResistingForce();
    m.contact->revertToLastCommit();
    m.move(0.05, -0.1);  // t = 500 x 0.05 = 25 < 40 from the old stick point
    EXPECT_NEAR(std::fabs(m.contact->getResistingForce()(0)), 25.0, 1e-12);
    m.move(0.3, -0.1);
    m.contact->getResistingForce();
    m.contact->commitState();
    m.move(0.05, -0.1);  // the stick point has moved: the force differs from 25
    EXPECT_GT(std::fabs(std::fabs(m.contact->getResistingForce()(0)) - 25.0), 1.0);
}

// The stiffness and force of two elements are one shared object each: the second call overwrites the
// first result. A normal (0, 2) is the unit normal (0, 1). Nodes apart are only reported.
TEST(ZeroLengthContact2DCases, SharedResultsUnitNormalAndNodesApart) {
    PlanePair a(500.0, 0.4), b(500.0, 0.4, vec({0.0, 2.0}));
    a.move(0.0, -0.1);
    b.move(0.0, 0.1);
    const Matrix &Ka = a.contact->getTangentStiff();
    const double before = Ka(1, 1);
    const Matrix &Kb = b.contact->getTangentStiff();
    EXPECT_EQ(&Ka, &Kb);
    EXPECT_EQ(before, 1000.0);
    const Vector &Pa = a.contact->getResistingForce();
    const Vector &Pb = b.contact->getResistingForce();
    EXPECT_EQ(&Pa, &Pb);
    // the normal (0, 2) as (0, 1): the gap of node 2 moved up by 0.1 is 0.1, the normal force 100
    EXPECT_NEAR(std::fabs(Pb(3)), 100.0, 1e-12);
    EXPECT_EQ(b.response(4), 0.1);
    EXPECT_NEAR(b.response(3), 100.0, 1e-12);
    // nodes 0.5 apart: the length reported, the element built on the current positions
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 0.0, -0.5));
    ErrorStreamCapture capture;
    auto *apart = new ZeroLengthContact2D(1, 1, 2, 1000.0, 500.0, 0.4, vec({0.0, -1.0}));
    EXPECT_TRUE(domain.addElement(apart));
    EXPECT_NE(capture.text().find(" has L= 0.5, which is greater than the tolerance"), std::string::npos)
        << capture.text();
    EXPECT_NEAR(apart->getResistingForce()(1), 500.0, 1e-12);  // the gap 0.5 of the positions
}

// The 3-D directions at a gap of 0 (all closed: direction 2 like the others, README
// contact-3d-y-closed-at-zero), the radial direction, cohesion at a zero normal force, and a
// direction of 5 set to 0 with a warning.
TEST(ZeroLengthContact3DCases, DirectionsCohesionAndABadDirection) {
    for (int dir = 1; dir <= 3; dir++) {
        Domain domain;
        domain.addNode(new Node(1, 3, 1.0, 2.0, 3.0));
        domain.addNode(new Node(2, 3, 1.0, 2.0, 3.0));
        auto *c = new ZeroLengthContact3D(1, 1, 2, dir, 1000.0, 500.0, 0.4, 5.0, 0.0, 0.0);
        ASSERT_TRUE(domain.addElement(c));
        const Matrix &K = c->getTangentStiff();
        EXPECT_EQ(K(dir - 1, dir - 1), 1000.0) << "direction " << dir << " closed at a gap of 0";
        // cohesion: with no normal force a tangential slip of 0.008 (t = 4 < c = 5) sticks, 0.012 slides at 5
        Vector u(3);
        u(dir % 3) = 0.008;
        domain.getNode(2)->setTrialDisp(u);
        EXPECT_NEAR(std::fabs(c->getResistingForce()(dir % 3)), 4.0, 1e-12) << dir;
        u(dir % 3) = 0.012;
        domain.getNode(2)->setTrialDisp(u);
        EXPECT_NEAR(std::fabs(c->getResistingForce()(dir % 3)), 5.0, 1e-12) << dir;
    }
    // radial (direction 0) about the z axis: node i at R 2, node j at R 1.5 on the x axis, g = 0.5 >= 0;
    // the radial vector taken at node j (1, 0): the normal force Kn g along x
    Domain domain;
    domain.addNode(new Node(1, 3, 2.0, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 1.5, 0.0, 0.0));
    auto *radial = new ZeroLengthContact3D(1, 1, 2, 0, 1000.0, 500.0, 0.4, 0.0, 0.0, 0.0);
    ASSERT_TRUE(domain.addElement(radial));
    const Vector &P = radial->getResistingForce();
    EXPECT_NEAR(std::fabs(P(0)), 500.0, 1e-9);
    EXPECT_NEAR(P(0) + P(3), 0.0, 1e-12);
    ErrorStreamCapture capture;
    ZeroLengthContact3D bad(2, 1, 2, 5, 1000.0, 500.0, 0.4, 0.0, 0.0, 0.0);
    EXPECT_EQ(capture.text(), "WARNING ZeroLengthContact3D:incorrect direction, set to 0\n");
}

namespace {
// A secondary chain and a primary chain in a plane.
struct Segments {
    Domain domain;
    NodeToSegmentContact *contact = nullptr;
    void node(int tag, double x, double y) { domain.addNode(new Node(tag, 2, x, y)); }
    Vector normalForces() {
        Information info(Vector(contact->getNodeCount()));
        EXPECT_EQ(contact->getResponse(3, info), 0);
        return Vector(info.getData());
    }
};
}  // namespace

// Pass 0 (secondary nodes on primary segments) takes a projection strictly inside a segment; pass 1
// (primary nodes on secondary segments) takes the ends as well. Two secondary nodes pressed onto one
// primary segment keep both their normal forces in the response (README nts-normal-forces-kept).
TEST(ZeroLengthContactNTS2DCases, PassesEndsAndNormalForces) {
    {
        // secondary node 1 at the primary segment's end (1, 0): no contact in pass 0
        Segments s;
        s.node(1, 1.0, 0.0);
        s.node(11, 1.0, 0.0);
        s.node(12, -1.0, 0.0);
        ID nodes(3);
        nodes(0) = 1;
        nodes(1) = 11;
        nodes(2) = 12;
        s.contact = new ZeroLengthContactNTS2D(1, 1, 2, nodes, 1000.0, 500.0, 45.0);
        ASSERT_TRUE(s.domain.addElement(s.contact));
        s.domain.getNode(1)->setTrialDisp(vec({0.0, -0.1}));
        const Vector &P = s.contact->getResistingForce();
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(P(i), 0.0) << "secondary node at a segment end, pass 0";
    }
    {
        // a primary node at the end of a secondary segment: contact in pass 1; one primary node alone
        // makes pass 0 find no segment
        Segments s;
        s.node(1, -1.0, 0.0);
        s.node(2, 1.0, 0.0);
        s.node(11, 1.0, 0.0);
        ID nodes(3);
        nodes(0) = 1;
        nodes(1) = 2;
        nodes(2) = 11;
        s.contact = new ZeroLengthContactNTS2D(1, 2, 1, nodes, 1000.0, 500.0, 45.0);
        ASSERT_TRUE(s.domain.addElement(s.contact));
        // the secondary segment 1 -> 2 has its left normal (0, 1): the primary node 0.1 above it
        s.domain.getNode(11)->setTrialDisp(vec({0.0, 0.1}));
        const Vector &P = s.contact->getResistingForce();
        EXPECT_NEAR(std::fabs(P(5)), 100.0, 1e-9) << "the primary node at the segment's end";
    }
    {
        Segments s;
        s.node(1, 0.5, 0.0);
        s.node(2, -0.5, 0.0);
        s.node(11, 1.0, 0.0);
        s.node(12, -1.0, 0.0);
        ID nodes(4);
        nodes(0) = 1;
        nodes(1) = 2;
        nodes(2) = 11;
        nodes(3) = 12;
        s.contact = new ZeroLengthContactNTS2D(1, 2, 2, nodes, 1000.0, 500.0, 45.0);
        ASSERT_TRUE(s.domain.addElement(s.contact));
        s.domain.getNode(1)->setTrialDisp(vec({0.0, -0.1}));
        s.domain.getNode(2)->setTrialDisp(vec({0.0, -0.2}));
        s.contact->getResistingForce();
        const Vector p = s.normalForces();
        EXPECT_NEAR(p(0), 100.0, 1e-9);
        EXPECT_NEAR(p(1), 200.0, 1e-9);
    }
}

// phi = 45 gives fs = 1 (a slip force equal to the normal force), phi = 0 gives fs = 0 (no friction
// force when sliding); a force request after a stiffness request starts from zero.
TEST(ZeroLengthContactNTS2DCases, FrictionAngleAndForceAfterStiffness) {
    for (double phi : {45.0, 0.0}) {
        Segments s;
        s.node(1, 0.25, 0.0);
        s.node(11, 1.0, 0.0);
        s.node(12, -1.0, 0.0);
        ID nodes(3);
        nodes(0) = 1;
        nodes(1) = 11;
        nodes(2) = 12;
        s.contact = new ZeroLengthContactNTS2D(1, 1, 2, nodes, 1000.0, 500.0, phi);
        ASSERT_TRUE(s.domain.addElement(s.contact));
        s.domain.getNode(1)->setTrialDisp(vec({0.5, -0.1}));  // t = 250 > fs 100 for both
        s.contact->getTangentStiff();
        const Vector &P = s.contact->getResistingForce();
        EXPECT_NEAR(std::fabs(P(1)), 100.0, 1e-9) << phi;
        EXPECT_NEAR(std::fabs(P(0)), phi == 45.0 ? 100.0 : 0.0, 1e-9) << phi;
    }
}

// A solid-beam interface of three 2-dof secondary nodes and two 3-dof primary nodes: 12 dofs; the beam
// rotations (element dofs 8 and 11) carry nothing. A 3-dof node's third entry is not read.
TEST(ZeroLengthInterface2DCases, BeamRotationsCarryNothing) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.5, 0.0));
    domain.addNode(new Node(2, 2, 0.0, 0.0));
    domain.addNode(new Node(3, 2, -0.5, 0.0));
    domain.addNode(new Node(11, 3, 1.0, 0.0));
    domain.addNode(new Node(12, 3, -1.0, 0.0));
    ID nodes(5);
    nodes(0) = 1;
    nodes(1) = 2;
    nodes(2) = 3;
    nodes(3) = 11;
    nodes(4) = 12;
    auto *face = new ZeroLengthInterface2D(1, 3, 2, 2, 3, nodes, 1000.0, 500.0, 20.0);
    ASSERT_TRUE(domain.addElement(face));
    ASSERT_EQ(face->getDofCount(), 12);
    domain.getNode(2)->setTrialDisp(vec({0.01, -0.1}));
    domain.getNode(11)->setTrialDisp(vec({0.0, 0.0, 0.3}));
    const Matrix &K = face->getTangentStiff();
    const Vector &P = face->getResistingForce();
    for (int r : {8, 11}) {
        EXPECT_EQ(P(r), 0.0) << r;
        for (int j = 0; j < 12; j++) {
            EXPECT_EQ(K(r, j), 0.0) << r << "," << j;
            EXPECT_EQ(K(j, r), 0.0) << j << "," << r;
        }
    }
    EXPECT_NEAR(std::fabs(P(3)), 100.0, 1e-9);  // node 2's normal force
}
