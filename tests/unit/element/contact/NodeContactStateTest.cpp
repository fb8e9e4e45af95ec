// The contact state of the node-to-segment (SimpleContact2D) and node-to-surface (SimpleContact3D)
// elements with a multiplier node: the bounds of the contact point, the strict gap test, the release
// threshold, the open rows, the responses, Print and the record's leading entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "domain/Parameter.h"
#include "recorder/Response.h"

namespace {

// Segment 1 (0,0) - 2 (2,0) (e = (1,0), n = (0,1), xi = xs - 1), slave 3 at (xs, ys), multiplier 4.
struct Segment {
    Domain domain;
    SimpleContact2D *contact;
    Segment(double xs, double ys, double tolGap, double c = 0.0, double t = 0.0, double tolForce = 1e-6) {
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 2.0, 0.0));
        domain.addNode(new Node(3, 2, xs, ys));
        domain.addNode(new Node(4, 2, 0.0, 0.0));
        ContactMaterial2D material(1, 0.3, 2000.0, c, t);
        contact = new SimpleContact2D(1, 1, 2, 3, 4, material, tolGap, tolForce);
        domain.addElement(contact);
    }
    void move(int node, double ux, double uy) {
        Vector u(2);
        u(0) = ux;
        u(1) = uy;
        domain.getNode(node)->setTrialDisp(u);
    }
};

// The square (-1,-1,0) (1,-1,0) (1,1,0) (-1,1,0) (g = I, n = (0,0,1)), slave 5, multiplier 6.
struct Square {
    Domain domain;
    SimpleContact3D *contact;
    Square(double xs, double ys, double zs, double tolGap = 1e-10) {
        const double c[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; k++)
            domain.addNode(new Node(k + 1, 3, c[k][0], c[k][1], 0.0));
        domain.addNode(new Node(5, 3, xs, ys, zs));
        domain.addNode(new Node(6, 3, 0.0, 0.0, 0.0));
        ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
        contact = new SimpleContact3D(1, 1, 2, 3, 4, 5, 6, material, tolGap, 1e-6);
        domain.addElement(contact);
    }
    void move(int node, double ux, double uy, double uz) {
        Vector u(3);
        u(0) = ux;
        u(1) = uy;
        u(2) = uz;
        domain.getNode(node)->setTrialDisp(u);
    }
};

// Every entry of K and R is zero but the unit diagonals listed and R(row) = value.
void expectOpenRows(const Matrix &K, const Vector &R, int first, int n, int row, double value) {
    for (int a = 0; a < n; a++) {
        EXPECT_EQ(R(a), a == row ? value : 0.0) << "R(" << a << ")";
        for (int b = 0; b < n; b++)
            EXPECT_EQ(K(a, b), (a == b && a >= first) ? 1.0 : 0.0) << "K(" << a << "," << b << ")";
    }
}

}  // namespace

// A slave at a segment end (xi = -1, and +1) is in bounds; one just beyond xi = 1 at a commit asks
// for the release and ends the contact.
TEST(SimpleContactCases, SegmentEndsAreInBoundsAndBeyondReleases) {
    for (double xs : {0.0, 2.0}) {
        Segment s(xs, 0.0, 1e-6);
        EXPECT_EQ(std::fabs(s.contact->getXi()), 1.0);
        s.contact->update();
        s.contact->commitState();
        EXPECT_TRUE(s.contact->getFlags().inBounds) << "xi = " << s.contact->getXi();
        EXPECT_TRUE(s.contact->getFlags().inContact);
        EXPECT_FALSE(s.contact->getFlags().toBeReleased);
    }
    Segment s(1.5, 0.0, 1e-6);
    s.contact->update();
    s.contact->commitState();
    s.move(3, 0.5 + 1e-9, 0.0);
    s.contact->update();
    s.contact->commitState();
    EXPECT_GT(s.contact->getXi(), 1.0);
    EXPECT_FALSE(s.contact->getFlags().inBounds);
    EXPECT_TRUE(s.contact->getFlags().toBeReleased);
    EXPECT_FALSE(s.contact->getFlags().inContact);
}

// The gap test at the commit is strict: a gap of exactly tolGap opens the contact, one just below
// keeps it; a multiplier of exactly -(t + tolForce) asks for the release, one just above does not.
TEST(SimpleContactCases, StrictGapTestAndReleaseThreshold) {
    for (double up : {0.25, std::nextafter(0.25, 0.0)}) {
        Segment s(0.5, 0.0, 0.25);
        s.move(3, 0.0, up);
        s.contact->update();
        EXPECT_EQ(s.contact->getGap(), up);
        s.contact->commitState();
        EXPECT_EQ(s.contact->getFlags().inContact, up < 0.25) << "gap " << up;
    }
    // c 0.3 and t 0.5 (t below c / mu = 1, so kept), tolForce 1e-3
    const double threshold = -(0.5 + 1e-3);
    for (double lambda : {threshold, std::nextafter(threshold, 0.0)}) {
        Segment s(0.5, 0.0, 1e-6, 0.3, 0.5, 1e-3);
        s.move(4, lambda, 0.0);
        s.contact->update();
        EXPECT_EQ(s.contact->getFlags().shouldBeReleased, lambda == threshold) << "lambda " << lambda;
        s.contact->commitState();
        EXPECT_EQ(s.contact->getFlags().inContact, lambda != threshold);
    }
}

// Out of contact the stiffness is zero but K(6,6) = K(7,7) = 1 and the residual zero but
// R(6) = lambda. A new element whose slave starts apart from the segment is such an open element
// from its first step; one that starts on it enforces the gap (R(6) = -gap).
TEST(SimpleContactCases, OpenRowsAndTheStartFromTheGap) {
    Segment open(0.5, 0.1, 1e-6);
    open.move(4, 0.7, 0.0);
    open.move(3, 0.01, -0.02);
    open.contact->update();
    EXPECT_FALSE(open.contact->getFlags().inContact);
    expectOpenRows(open.contact->getTangentStiff(), open.contact->getResistingForce(), 6, 8, 6, 0.7);
    Segment closed(0.5, 0.0, 1e-6);
    closed.move(3, 0.0, 0.02);
    closed.contact->update();
    EXPECT_TRUE(closed.contact->getFlags().inContact);
    EXPECT_EQ(closed.contact->getResistingForce()(6), -0.02);
    // a missing node: setDomain attaches nothing
    SimpleContact2D lone(9, 1, 2, 3, 99, *std::make_unique<ContactMaterial2D>(2, 0.3, 1.0, 0.0, 0.0), 1e-6, 1e-6);
    ErrorStreamCapture quiet;
    lone.setDomain(&open.domain);
    EXPECT_EQ(lone.getDomain(), nullptr);
    EXPECT_EQ(lone.getNodes()[0], nullptr);
}

// The keywords of both elements match whole and in their case; the two spellings of each give one
// id; a keyword in another case gives the 2-D unknown-request message (the 3-D element is silent).
TEST(SimpleContactCases, ResponseKeywordsPrintAndParameter) {
    Segment s(0.5, 0.0, 1e-6);
    Square q(0.2, 0.3, 0.0);
    const char *words[] = {"force", "forces", "frictionforce", "frictionforces", "forcescalar", "forcescalars"};
    RecordingStream out;
    for (int k = 0; k < 6; k++) {
        std::unique_ptr<Response> r2(s.contact->setResponse(&words[k], 1, out));
        std::unique_ptr<Response> r3(q.contact->setResponse(&words[k], 1, out));
        ASSERT_NE(r2, nullptr) << words[k];
        ASSERT_NE(r3, nullptr) << words[k];
    }
    for (const char *bad : {"Force", "FORCES", "force ", "slip"}) {
        ErrorStreamCapture said;
        EXPECT_EQ(s.contact->setResponse(&bad, 1, out), nullptr) << bad;
        EXPECT_EQ(said.text(), std::string("SimpleContact2D::setResponse(const char **argv, int argc, TVL_Stream "
                                           "&eleInfo): ") +
                                   bad + " unknown request\n");
        ErrorStreamCapture quiet;
        EXPECT_EQ(q.contact->setResponse(&bad, 1, out), nullptr) << bad;
        EXPECT_EQ(quiet.text(), "");
    }
    EXPECT_EQ(out.text, "") << "nothing is written to the response stream";
    // a pressed and slid contact: force = s0 n + s1 e, frictionforce = s1 e, forcescalar = (s0, s1)
    s.move(4, 50.0, 0.0);
    s.move(3, 1.0, 0.0);
    s.contact->update();
    Information info;
    for (int id = 1; id <= 3; id++) {
        ASSERT_EQ(s.contact->getResponse(id, info), 0);
        const Vector &v = *info.theVector;
        const double want[3][2] = {{15.0, 50.0}, {15.0, 0.0}, {50.0, 15.0}};
        EXPECT_NEAR(v(0), want[id - 1][0], 1e-12) << "id " << id;
        EXPECT_NEAR(v(1), want[id - 1][1], 1e-12) << "id " << id;
    }
    EXPECT_EQ(s.contact->getResponse(4, info), -1);
    // Print ends after the last node tag and a blank, with no newline
    RecordingStream p2, p3;
    s.contact->Print(p2, 1);
    q.contact->Print(p3, 2);
    EXPECT_EQ(p2.text, "SimpleContact2D, element id:  1\n   Connected external nodes:  1 2 3 4 ");
    EXPECT_EQ(p3.text, "SimpleContact3D, element id:  1\n   Connected external nodes:  1 2 3 4 5 6 ");
    // only "friction" names a parameter
    Parameter param;
    const char *friction = "friction", *other = "Friction";
    EXPECT_EQ(s.contact->setParameter(&other, 1, param), -1);
    EXPECT_EQ(s.contact->setParameter(&friction, 0, param), -1);
    EXPECT_EQ(q.contact->setParameter(&other, 1, param), -1);
}

// The record begins with the documented vector: (tag, 8, tolGap, tolForce, material class, material
// database tag) in 2-D, (tag, 18, tolGap, material class, database tag) in 3-D.
TEST(SimpleContactCases, RecordLeadingEntries) {
    Segment s(0.5, 0.0, 0.125, 0.0, 0.0, 0.25);
    ByteChannel c2;
    ASSERT_EQ(s.contact->sendSelf(1, c2), 0);
    double v[6];
    std::memcpy(v, c2.bytes.data(), sizeof v);
    const double want2[5] = {1.0, 8.0, 0.125, 0.25, 14001.0};
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(v[k], want2[k]) << "entry " << k;
    Square q(0.2, 0.3, 0.0, 0.0625);
    ByteChannel c3;
    ASSERT_EQ(q.contact->sendSelf(1, c3), 0);
    std::memcpy(v, c3.bytes.data(), 5 * sizeof(double));
    const double want3[4] = {1.0, 18.0, 0.0625, 14002.0};
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(v[k], want3[k]) << "entry " << k;
    // the force tolerance travels after the documented entries: an element built with tolForce 0.5
    // that receives the record of one with 1e-6 releases at a pull of 1e-6
    FEM_ObjectBrokerAllClasses broker;
    Square r(0.2, 0.3, 0.0);
    ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
    SimpleContact3D *received = new SimpleContact3D(2, 1, 2, 3, 4, 5, 6, material, 0.0625, 0.5);
    ASSERT_EQ(received->recvSelf(1, c3, broker), 0);
    r.domain.removeElement(1);
    delete r.contact;
    ASSERT_TRUE(r.domain.addElement(received));
    r.move(6, -1e-6, 0.0, 0.0);
    received->update();
    EXPECT_TRUE(received->getFlags().shouldBeReleased) << "the sender's tolForce of 1e-6";
}

// On the flat square the slave above the centre projects to (0, 0) exactly and the one above the
// corner to (1, 1) in one Newton step (H = g = I there), in bounds; just beyond either edge the
// commit releases the contact.
TEST(SimpleContactCases, SquareProjectionBoundsAndRelease) {
    for (double h : {0.0, 0.3}) {
        Square centre(0.0, 0.0, h);
        EXPECT_EQ(centre.contact->getXi(0), 0.0);
        EXPECT_EQ(centre.contact->getXi(1), 0.0);
        Square corner(1.0, 1.0, h);
        EXPECT_EQ(corner.contact->getXi(0), 1.0);
        EXPECT_EQ(corner.contact->getXi(1), 1.0);
        corner.contact->update();
        corner.contact->commitState();
        EXPECT_TRUE(corner.contact->getFlags().inBounds);
        EXPECT_EQ(corner.contact->getFlags().inContact, h == 0.0) << "closed only when the gap is";
    }
    for (int axis = 0; axis < 2; axis++) {
        Square s(0.5, 0.5, 0.0);
        s.contact->update();
        s.contact->commitState();
        ASSERT_TRUE(s.contact->getFlags().inContact);
        s.move(5, axis == 0 ? 0.5 + 1e-9 : 0.0, axis == 1 ? 0.5 + 1e-9 : 0.0, 0.0);
        s.contact->update();
        s.contact->commitState();
        EXPECT_GT(s.contact->getXi(axis), 1.0);
        EXPECT_TRUE(s.contact->getFlags().toBeReleased) << "axis " << axis;
        EXPECT_FALSE(s.contact->getFlags().inContact) << "axis " << axis;
    }
}

// A new node-to-surface element is open through its first step whatever its gap (zero but the three
// unit diagonals, and R(15) the law's normal force, 0 before any press); in contact the multiplier row and column are -Bn with K(15,15) = -1e-10, and while
// the law slides column 15 gains the friction terms and every stiffness evaluation writes
// "   ** tangent: sliding".
TEST(SimpleContactCases, SquareOpenStartContactRowsAndSlidingLine) {
    Square s(0.2, 0.3, 0.0);
    s.move(6, 0.4, 0.0, 0.0);
    s.contact->update();
    EXPECT_FALSE(s.contact->getFlags().inContact) << "the gap is 0, the first step is still open";
    expectOpenRows(s.contact->getTangentStiff(), s.contact->getResistingForce(), 15, 18, 15, 0.0);
    s.contact->commitState();
    ASSERT_TRUE(s.contact->getFlags().inContact);
    // pressed by 50, not moved: stick
    s.move(6, 50.0, 0.0, 0.0);
    s.contact->update();
    Matrix K(s.contact->getTangentStiff());
    const double N[4] = {0.25 * 0.8 * 0.7, 0.25 * 1.2 * 0.7, 0.25 * 1.2 * 1.3, 0.25 * 0.8 * 1.3};
    for (int a = 0; a < 15; a++) {
        const double Bn = (a % 3 == 2) ? (a < 12 ? -N[a / 3] : 1.0) : 0.0;
        EXPECT_NEAR(K(a, 15), -Bn, 1e-15) << a;
        EXPECT_NEAR(K(15, a), -Bn, 1e-15) << a;
    }
    EXPECT_EQ(K(15, 15), -1e-10);
    EXPECT_EQ(K(16, 16), 1.0);
    EXPECT_EQ(K(17, 17), 1.0);
    // a pull of 5 asks for the release: in the release step the law takes the multiplier, which the
    // open row holds (R(15) = s0 = -5); lifted off with lambda 0 the contact opens, and an open step
    // whose law is not called holds the law's last normal force, 0, whatever lambda is
    {
        Square r(0.2, 0.3, 0.0);
        r.contact->update();
        r.contact->commitState();
        r.move(6, -5.0, 0.0, 0.0);
        r.contact->update();
        r.contact->commitState();
        ASSERT_TRUE(r.contact->getFlags().toBeReleased);
        r.move(6, -5.0 + 1e-3, 0.0, 0.0);
        r.contact->update();
        EXPECT_EQ(r.contact->getResistingForce()(15), -5.0 + 1e-3);
        EXPECT_EQ(r.contact->getTangentStiff()(15, 15), 1.0);
        r.move(6, 0.0, 0.0, 0.0);
        r.move(5, 0.0, 0.0, 0.1);
        r.contact->update();
        r.contact->commitState();
        ASSERT_FALSE(r.contact->getFlags().inContact);
        ASSERT_FALSE(r.contact->getFlags().toBeReleased);
        r.move(6, 0.3, 0.0, 0.0);
        r.contact->update();
        EXPECT_EQ(r.contact->getResistingForce()(15), 0.0);
    }
    // slid by 0.5 along x: G 2000 x 0.5 far beyond mu N = 15
    s.move(5, 0.5, 0.0, 0.0);
    s.contact->update();
    ErrorStreamCapture said;
    const Matrix Kslide(s.contact->getTangentStiff());
    s.contact->getTangentStiff();
    EXPECT_EQ(said.text(), "   ** tangent: sliding\n   ** tangent: sliding\n");
    double friction = 0.0;
    for (int a = 0; a < 15; a++)
        friction += std::fabs(Kslide(a, 15) - Kslide(15, a));
    EXPECT_GT(friction, 0.1) << "column 15 gains mu Bs terms, row 15 does not";
}

// Master nodes within tolGap of each other in every coordinate are refused; two equal in x and y
// but apart in z are a surface (a vertical square in the plane x = y).
TEST(SimpleContactCases, SquareCoincidentMastersOnlyInEveryCoordinate) {
    Domain d;
    d.addNode(new Node(1, 3, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.0, 0.0, 1.0));
    d.addNode(new Node(3, 3, 1.0, 1.0, 1.0));
    d.addNode(new Node(4, 3, 1.0, 1.0, 0.0));
    d.addNode(new Node(5, 3, 0.5, 0.4, 0.5));
    d.addNode(new Node(6, 3, 0.0, 0.0, 0.0));
    d.addNode(new Node(7, 3, 1e-7, -1e-7, 1e-7));
    ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
    SimpleContact3D upright(1, 1, 2, 3, 4, 5, 6, material, 1e-6, 1e-6);
    EXPECT_EQ(upright.checkSetDomain(&d), 0);
    SimpleContact3D close(2, 1, 7, 3, 4, 5, 6, material, 1e-6, 1e-6);
    ErrorStreamCapture said;
    EXPECT_EQ(close.checkSetDomain(&d), -1);
    EXPECT_NE(said.text().find("SimpleContact3D::SimpleContact3D - node 1 and node 2 share same coordinates"),
              std::string::npos);
}
