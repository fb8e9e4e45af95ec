// The contact state of the 3-D beam contact elements on the straight beam (0,0,0) - (1,0,0) with the
// global axes as end frames: the surface values of the projection, the strict bounds and gap tests,
// the release threshold, the multiplier rows, the penalty form's decision at every update, the
// responses, Print, the parameter and the record's leading entries.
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
#include "domain/Parameter.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamSurface3D.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/nd/ContactMaterial3D.h"
#include "recorder/Response.h"

namespace {

// Beam 1 (0,0,0) - 2 (1,0,0) of radius R (local axes the global ones), slave 3, multiplier 4.
struct Beam3 {
    Domain domain;
    BeamContact3D *contact = nullptr;
    BeamContact3Dp *penalty = nullptr;
    Beam3(double xs, double ys, double zs, double R, double tolGap, int cSwitch, bool penaltyForm = false,
          double tolF = 1e-8, double p = 1.0e4) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 1.0, 0.0, 0.0));
        domain.addNode(new Node(3, 3, xs, ys, zs));
        domain.addNode(new Node(4, 3, 0.0, 0.0, 0.0));
        Vector xz(3), offset(3);
        xz(2) = 1.0;
        LinearCrdTransf3d transf(1, xz, offset, offset);
        ContactMaterial3D material(1, 0.3, 2000.0, 0.0, 0.0);
        if (penaltyForm) {
            penalty = new BeamContact3Dp(1, 1, 2, 3, R, transf, material, p, cSwitch);
            domain.addElement(penalty);
        } else {
            contact = new BeamContact3D(1, 1, 2, 3, 4, R, transf, material, tolGap, tolF, cSwitch);
            domain.addElement(contact);
        }
    }
    void move(int node, double ux, double uy, double uz) {
        Vector u(domain.getNode(node)->getDofCount());
        u(0) = ux;
        u(1) = uy;
        u(2) = uz;
        domain.getNode(node)->setTrialDisp(u);
    }
    Vector response(Element *e, int id) {
        Information info;
        EXPECT_EQ(e->getResponse(id, info), 0);
        return *info.theVector;
    }
};

}  // namespace

// The surface of the slave (0.25, 0, 0.6) over the beam of radius 0.5: xi = 0.25, n = (0, 0, 1),
// c1 = (1, 0, 0), chi = 0, Qc = I, rho2 = 0, rho3 = 0.5, M = diag(1, 0.25), g1 = (1, 0, 0),
// g2 = (0, -2, 0); Bn = (0.84375 n, H2 L (a1 x n), 0.15625 n, H4 L (b1 x n), -n) with H2 L = 0.140625,
// H4 L = -0.046875 and a1 x n = (0, -1, 0). A slave beyond an end projects outside [0, 1], unclamped,
// and the contact is off.
TEST(BeamContact3DCases, StraightBeamSurfaceValues) {
    Beam3 b(0.25, 0.0, 0.6, 0.5, 1e-12, 0);
    const BeamSurface3D &s = b.contact->getSurface();
    EXPECT_EQ(s.xi, 0.25);
    const double n[3] = {0, 0, 1}, c1[3] = {1, 0, 0}, g1[3] = {1, 0, 0}, g2[3] = {0, -2, 0};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(s.n[i], n[i], 1e-15);
        EXPECT_NEAR(s.c1[i], c1[i], 1e-15);
        EXPECT_NEAR(s.g1[i], g1[i], 1e-15);
        EXPECT_NEAR(s.g2[i], g2[i], 1e-15);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(s.Qc[i][j], i == j ? 1.0 : 0.0, 1e-15);
    }
    EXPECT_EQ(s.chi, 0.0);
    EXPECT_NEAR(s.rho2, 0.0, 1e-15);
    EXPECT_NEAR(s.rho3, 0.5, 1e-15);
    EXPECT_NEAR(s.M[0][0], 1.0, 1e-15);
    EXPECT_NEAR(s.M[0][1], 0.0, 1e-15);
    EXPECT_NEAR(s.M[1][1], 0.25, 1e-15);
    const double Bn[15] = {0, 0, 0.84375, 0, -0.140625, 0, 0, 0, 0.15625, 0, 0.046875, 0, 0, 0, -1};
    for (int i = 0; i < 15; i++)
        EXPECT_NEAR(s.Bn[i], Bn[i], 1e-15) << "Bn(" << i << ")";
    // from another start (the slave at xi = 0.6, then moved back to 0.25) Newton lands on 0.25
    {
        BeamSurface3D moved(0.5);
        Vector Xa(3), Xb(3), Xs(3), ua(6), ub(6), us(3);
        Xb(0) = 1.0;
        Xs(0) = 0.6;
        Xs(2) = 0.6;
        const double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        ASSERT_EQ(moved.start(Xa, Xb, Xs, I, 1e-12, 1, "test"), BeamSurface3D::Found);
        EXPECT_NEAR(moved.xi, 0.6, 1e-15);
        us(0) = -0.35;
        moved.measure(ua, ub, us, nullptr);
        ASSERT_EQ(moved.refresh(ua, ub, us, 1e-12, 1, "test"), BeamSurface3D::Found);
        EXPECT_NEAR(moved.xi, 0.25, 1e-15);
    }
    for (double x : {1.2, -0.3}) {
        Beam3 beyond(x, 0.0, 0.6, 0.5, 1e-12, 0);
        EXPECT_NEAR(beyond.contact->getSurface().xi, x, 1e-12) << "no clamping";
        EXPECT_FALSE(beyond.contact->getFlags().inBounds);
        EXPECT_FALSE(beyond.contact->getFlags().inContact);
        Beam3 beyondP(x, 0.0, 0.6, 0.5, 0.0, 0, true);
        beyondP.penalty->update();
        const Matrix &K = beyondP.penalty->getTangentStiff();
        for (int i = 0; i < 15; i++)
            for (int j = 0; j < 15; j++)
                EXPECT_EQ(K(i, j), 0.0);
    }
}

// The slave (0.25, 0, 0.75): gap 0.25; with cSwitch 0 the constraint acts from the start (F15 =
// -0.25, row 15 = Bn, so K(15, 12..14) = -n); with cSwitch 1 the element is open (1 at 15, 16, 17
// and F15 = lambda) and a commit at gap 0.25 closes it for tolGap 0.3, not for tolGap 0.25.
TEST(BeamContact3DCases, StartRowsAndStrictGapTest) {
    Beam3 b(0.25, 0.0, 0.75, 0.5, 1e-8, 0);
    b.contact->update();
    EXPECT_EQ(b.contact->getGap(), 0.25);
    EXPECT_TRUE(b.contact->getFlags().inContact);
    EXPECT_EQ(b.contact->getResistingForce()(15), -0.25);
    const Matrix &K = b.contact->getTangentStiff();
    const double n[3] = {0, 0, 1};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(K(15, 12 + i), -n[i], 1e-15);
        EXPECT_NEAR(K(12 + i, 15), -n[i], 1e-15);
    }
    EXPECT_EQ(K(15, 15), 0.0);
    for (double tol : {0.3, 0.25}) {
        Beam3 open(0.25, 0.0, 0.75, 0.5, tol, 1);
        open.move(4, 0.6, 0.0, 0.0);
        open.contact->update();
        const Matrix &Ko = open.contact->getTangentStiff();
        const Vector &Fo = open.contact->getResistingForce();
        for (int i = 0; i < 18; i++) {
            EXPECT_EQ(Fo(i), i == 15 ? 0.6 : 0.0);
            for (int j = 0; j < 18; j++)
                EXPECT_EQ(Ko(i, j), (i == j && i >= 15) ? 1.0 : 0.0);
        }
        open.move(4, 0.0, 0.0, 0.0);
        open.contact->update();
        open.contact->commitState();
        EXPECT_EQ(open.contact->getFlags().inContact, tol == 0.3) << "tolGap " << tol;
    }
}

// A projection leaving the beam releases at the next commit, and the law then gets zero slip and the
// gap; a multiplier of exactly -tolF asks for the release, which the next commit makes; a revert
// after a commit that closed the contact keeps it closed.
TEST(BeamContact3DCases, ReleaseBoundsThresholdAndRevert) {
    Beam3 b(0.9, 0.0, 0.5, 0.5, 1e-8, 0);
    ASSERT_TRUE(b.contact->getFlags().inContact);
    b.move(4, 10.0, 0.0, 0.0);
    b.move(3, 0.2, 0.0, 0.0);
    b.contact->update();
    b.contact->commitState();
    EXPECT_GE(b.contact->getSurface().xi, 1.0);
    EXPECT_TRUE(b.contact->getFlags().toBeReleased);
    EXPECT_FALSE(b.contact->getFlags().inContact);
    b.move(3, 0.25, 0.0, 0.01);
    b.contact->update();
    const Vector slip = b.response(b.contact, 7);
    ASSERT_EQ(slip.Size(), 2);
    EXPECT_EQ(slip(0), 0.0);
    EXPECT_EQ(slip(1), 0.0);
    EXPECT_NEAR(b.response(b.contact, 3)(0), 10.0, 1e-12) << "the law holds the multiplier";
    for (double lambda : {-1e-3, std::nextafter(-1e-3, 0.0)}) {
        Beam3 t(0.25, 0.0, 0.5, 0.5, 1e-8, 0, false, 1e-3);
        t.move(4, lambda, 0.0, 0.0);
        t.contact->update();
        EXPECT_EQ(t.contact->getFlags().shouldBeReleased, lambda == -1e-3);
        t.contact->commitState();
        EXPECT_EQ(t.contact->getFlags().inContact, lambda != -1e-3) << lambda;
    }
    Beam3 c(0.25, 0.0, 0.5, 0.5, 1e-8, 1);
    c.contact->update();
    c.contact->commitState();
    ASSERT_TRUE(c.contact->getFlags().inContact);
    c.contact->revertToLastCommit();
    EXPECT_TRUE(c.contact->getFlags().inContact);
}

// Keywords match whole, in their case, and "slip" has no plural; "slip" before the first update in
// contact is empty; unknown ids write their line; Print ends after the last tag; only "friction" is
// a parameter; the records begin with (tag, 18, tolGap, ...) and (tag, R, penalty, cSwitch, ...).
TEST(BeamContact3DCases, ResponsesPrintParameterAndRecord) {
    Beam3 b(0.25, 0.0, 0.5, 0.5, 1e-8, 1);
    Beam3 p(0.25, 0.0, 0.5, 0.5, 0.0, 7, true);
    RecordingStream out;
    const char *words[] = {"force", "forces", "frictionforce", "frictionforces", "forcescalar", "forcescalars",
                           "masterforce", "masterforces", "mastermoment", "mastermoments", "masterreaction",
                           "masterreactions", "slip"};
    for (const char *w : words) {
        std::unique_ptr<Response> r(b.contact->setResponse(&w, 1, out));
        std::unique_ptr<Response> rp(p.penalty->setResponse(&w, 1, out));
        EXPECT_NE(r, nullptr) << w;
        EXPECT_NE(rp, nullptr) << w;
    }
    for (const char *bad : {"Force", "force ", "slips"}) {
        ErrorStreamCapture said;
        EXPECT_EQ(b.contact->setResponse(&bad, 1, out), nullptr);
        EXPECT_EQ(p.penalty->setResponse(&bad, 1, out), nullptr);
        EXPECT_EQ(said.text(),
                  std::string("BeamContact3D::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): ") + bad +
                      " unknown request\nBeamContact3Dp::setResponse(const char **argv, int argc, TVL_Stream "
                      "&eleInfo): " +
                      bad + " unknown request\n");
    }
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(b.response(b.contact, 7).Size(), 0) << "no slip before an update in contact";
    {
        Information info;
        ErrorStreamCapture said;
        EXPECT_EQ(b.contact->getResponse(8, info), -1);
        EXPECT_EQ(said.text(), "BeamContact3D::getResponse(int responseID=8, Information &eleInfo):  unknown request\n");
    }
    RecordingStream p1, p2;
    b.contact->Print(p1, 1);
    p.penalty->Print(p2, 2);
    EXPECT_EQ(p1.text, "BeamContact3D, element id:  1\n   Connected external nodes:  1 2 3 4 ");
    EXPECT_EQ(p2.text, "BeamContact3Dp, element id:  1\n   Connected external nodes:  1 2 3 ");
    Parameter param(1, 0);
    const char *friction = "friction", *other = "Friction";
    EXPECT_EQ(b.contact->setParameter(&friction, 1, param), 0);
    EXPECT_EQ(b.contact->setParameter(&friction, 0, param), -1);
    EXPECT_EQ(b.contact->setParameter(&other, 1, param), -1);
    EXPECT_EQ(p.penalty->setParameter(&other, 1, param), -1);
    ByteChannel c1, c2;
    ASSERT_EQ(b.contact->sendSelf(1, c1), 0);
    ASSERT_EQ(p.penalty->sendSelf(1, c2), 0);
    double v[5], w[6];
    std::memcpy(v, c1.bytes.data(), sizeof v);
    std::memcpy(w, c2.bytes.data(), sizeof w);
    EXPECT_EQ(v[1], 18.0);
    EXPECT_EQ(v[2], 1e-8);
    EXPECT_EQ(v[3], 14002.0);
    EXPECT_EQ(w[1], 0.5);
    EXPECT_EQ(w[2], 1.0e4);
    EXPECT_EQ(w[3], 7.0);
    EXPECT_EQ(w[4], 14002.0);
    // the penalty record gives radius, penalty and cSwitch back: an element of radius 0.3, penalty 5
    // and cSwitch 0 that receives it is the sender (cSwitch 7: a reset starts it without force)
    FEM_ObjectBrokerAllClasses broker;
    Beam3 q(0.25, 0.0, 0.3, 0.3, 0.0, 0, true, 1e-8, 5.0);
    ASSERT_EQ(q.penalty->recvSelf(1, c2, broker), 0);
    ByteChannel c3;
    ASSERT_EQ(q.penalty->sendSelf(1, c3), 0);
    std::memcpy(w, c3.bytes.data(), sizeof w);
    EXPECT_EQ(w[1], 0.5);
    EXPECT_EQ(w[2], 1.0e4);
    EXPECT_EQ(w[3], 7.0);
}

// The penalty form: a gap of exactly 1e-6 R is open (gap and lambda 0, the law handed zeros); the
// slave of the beam of radius 0.5 moved from z = 0.75 to 0.375: gap -0.125, lambda -0.125 p,
// F14 = -0.125 p, the law's normal force 0.125 p, and the "force" on the slave (0, 0, 0.125 p).
TEST(BeamContact3DCases, PenaltyGapThresholdAndPenetration) {
    const double R = 15625.0 / 16384.0;  // 1e-6 R = 2^-20 exactly, so R + 1e-6 R - R is 1e-6 R
    // 1e-6 R, and one unit of R's last place below it (both land exactly on R + above)
    for (double above : {std::ldexp(1.0, -20), std::ldexp(1.0, -20) - std::ldexp(1.0, -53)}) {
        Beam3 b(0.25, 0.0, R + above, R, 0.0, 0, true);
        b.penalty->update();
        EXPECT_EQ(b.penalty->getGap(), above == std::ldexp(1.0, -20) ? 0.0 : above);
        const Vector s = b.response(b.penalty, 3);
        EXPECT_EQ(s(0), above == std::ldexp(1.0, -20) ? 0.0 : -1.0e4 * above) << "open: the law gets 0";
        EXPECT_EQ(s(1), 0.0);
        EXPECT_EQ(s(2), 0.0);
    }
    const double p = 1.0e4;
    Beam3 b(0.25, 0.0, 0.75, 0.5, 0.0, 0, true, 1e-8, p);
    b.move(3, 0.0, 0.0, -0.375);
    b.penalty->update();
    EXPECT_EQ(b.penalty->getGap(), -0.125);
    EXPECT_NEAR(b.penalty->getResistingForce()(14), -0.125 * p, 1e-9);
    EXPECT_NEAR(b.response(b.penalty, 3)(0), 0.125 * p, 1e-9);
    const Vector f = b.response(b.penalty, 1);
    EXPECT_NEAR(f(0), 0.0, 1e-9);
    EXPECT_NEAR(f(1), 0.0, 1e-9);
    EXPECT_NEAR(f(2), 0.125 * p, 1e-9) << "pushes the slave away from the beam";
}
