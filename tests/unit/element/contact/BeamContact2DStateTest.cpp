// The contact state of the 2-D beam contact elements: the projection onto the straight beam, the
// strict bounds of the contact point, the start from cSwitch, the strict gap test and release
// threshold, the penalty form's decision at every update, the responses, Print, the parameter and the
// record's leading entries.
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
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "recorder/Response.h"

namespace {

// Beam 1 (0,0) - 2 (2,0) of width 2R, slave 3 at (xs, ys), multiplier 4 (the multiplier form).
struct Beam {
    Domain domain;
    BeamContact2D *contact = nullptr;
    BeamContact2Dp *penalty = nullptr;
    Beam(double xs, double ys, double R, double gapTol, int cSwitch, bool penaltyForm = false,
         double forceTol = 1e-8) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 2.0, 0.0));
        domain.addNode(new Node(3, 2, xs, ys));
        domain.addNode(new Node(4, 2, 0.0, 0.0));
        ContactMaterial2D material(1, 0.3, 2000.0, 0.0, 0.0);
        if (penaltyForm) {
            penalty = new BeamContact2Dp(1, 1, 2, 3, material, 2.0 * R, 1.0e4, cSwitch);
            domain.addElement(penalty);
        } else {
            contact = new BeamContact2D(1, 1, 2, 3, 4, material, 2.0 * R, gapTol, forceTol, cSwitch);
            domain.addElement(contact);
        }
    }
    void move(int node, double ux, double uy) {
        Vector u(domain.getNode(node)->getDofCount());
        u(0) = ux;
        u(1) = uy;
        domain.getNode(node)->setTrialDisp(u);
    }
    Vector scalars(Element *e) {
        Information info;
        e->getResponse(3, info);
        return *info.theVector;
    }
};

void expectOnly(const Matrix &K, const Vector &R, int n, double k88, double r8) {
    for (int a = 0; a < n; a++) {
        EXPECT_EQ(R(a), a == 8 ? r8 : 0.0) << "R(" << a << ")";
        for (int b = 0; b < n; b++)
            EXPECT_EQ(K(a, b), (a == b && a >= 8) ? k88 : 0.0) << "K(" << a << "," << b << ")";
    }
}

}  // namespace

// The undeformed straight beam: the slave (0.5, 0.1) projects to xi = 0.25 exactly with n = (0, 1)
// (the multiplier column of the slave's rows is -n), and the first update gives gap = 0.1 - R.
TEST(BeamContact2DCases, StraightBeamProjection) {
    Beam b(0.5, 0.1, 0.025, 1e-12, 0);
    EXPECT_EQ(b.contact->getXi(), 0.25);
    b.contact->update();
    EXPECT_EQ(b.contact->getGap(), 0.1 - 0.025);
    const Matrix &K = b.contact->getTangentStiff();
    EXPECT_EQ(K(6, 8), 0.0);
    EXPECT_EQ(K(7, 8), -1.0);
    EXPECT_EQ(K(8, 7), -1.0);
}

// A projection at or beyond an end is out of bounds (both ends strict): a start there is open, and a
// slave moved there is released at the next commit; then the tangent holds 1 at (8,8) and (9,9) only,
// the force lambda at 8, and the law gets zero slip (no friction force on a slide).
TEST(BeamContact2DCases, ProjectionAtOrBeyondTheEndsReleases) {
    for (double xs : {0.0, 2.0, -0.1, 2.1}) {
        Beam b(xs, 0.1, 0.1, 1e-12, 0);
        EXPECT_FALSE(b.contact->getFlags().inBounds) << "xi = " << b.contact->getXi();
        EXPECT_FALSE(b.contact->getFlags().inContact);
    }
    Beam b(1.5, 0.1, 0.1, 1e-12, 0);
    ASSERT_TRUE(b.contact->getFlags().inContact);
    b.move(3, 0.6, 0.0);
    b.move(4, 5.0, 0.0);
    b.contact->update();
    b.contact->commitState();
    EXPECT_GE(b.contact->getXi(), 1.0);
    EXPECT_TRUE(b.contact->getFlags().toBeReleased);
    EXPECT_FALSE(b.contact->getFlags().inContact);
    // back by 0.1 in the release step: the law keeps the friction of its committed elastic slip
    // (mu N / G, here limited to mu 3 = 0.9), a slip of -0.1 handed over would turn it to -0.9
    b.move(3, 0.5, 0.0);
    b.move(4, 3.0, 0.0);
    b.contact->update();
    expectOnly(b.contact->getTangentStiff(), b.contact->getResistingForce(), 10, 1.0, 3.0);
    const Vector s = b.scalars(b.contact);
    EXPECT_EQ(s(0), 3.0);
    EXPECT_NEAR(s(1), 0.9, 1e-12) << "zero slip handed over";
}

// cSwitch 1 starts open and closes at the first commit with gap < gapTol inside the beam; the gap
// test is strict (gap = gapTol opens) and a multiplier of exactly -forceTol asks for the release.
TEST(BeamContact2DCases, StartSwitchStrictGapAndReleaseThreshold) {
    Beam open(0.5, 0.1, 0.1, 1e-12, 1);
    EXPECT_FALSE(open.contact->getFlags().inContact);
    open.contact->update();
    expectOnly(open.contact->getTangentStiff(), open.contact->getResistingForce(), 10, 1.0, 0.0);
    open.contact->commitState();
    EXPECT_TRUE(open.contact->getFlags().inContact) << "gap 0 < gapTol at the commit";
    // R 0.125, slave at y = 0.25: gap 0.125 against gapTol 0.125 and just above
    for (double tol : {0.125, std::nextafter(0.125, 1.0)}) {
        Beam b(0.5, 0.25, 0.125, tol, 1);
        b.contact->update();
        EXPECT_EQ(b.contact->getGap(), 0.125);
        b.contact->commitState();
        EXPECT_EQ(b.contact->getFlags().inContact, tol > 0.125) << "gapTol " << tol;
    }
    for (double lambda : {-1e-3, std::nextafter(-1e-3, 0.0)}) {
        Beam b(0.5, 0.1, 0.1, 1e-12, 0, false, 1e-3);
        b.move(4, lambda, 0.0);
        b.contact->update();
        EXPECT_EQ(b.contact->getFlags().shouldBeReleased, lambda == -1e-3) << lambda;
    }
}

// Keywords match whole and in their case; an unknown one and an unknown id write their lines
// (" unknown request" for the multiplier form, " unknown recorder request" for the penalty form).
TEST(BeamContact2DCases, ResponsesPrintParameterAndRecord) {
    Beam b(0.5, 0.1, 0.1, 1e-12, 0);
    Beam p(0.5, 0.1, 0.1, 0.0, 5, true);
    RecordingStream out;
    const char *words[] = {"force", "forces", "frictionforce", "frictionforces",
                           "forcescalar", "forcescalars", "masterforce", "masterforces"};
    for (int k = 0; k < 8; k++) {
        std::unique_ptr<Response> r(b.contact->setResponse(&words[k], 1, out));
        std::unique_ptr<Response> rp(p.penalty->setResponse(&words[k], 1, out));
        EXPECT_NE(r, nullptr) << words[k];
        EXPECT_NE(rp, nullptr) << words[k];
    }
    for (const char *bad : {"Force", "forcesx", "force ", "MasterForce"}) {
        ErrorStreamCapture said;
        EXPECT_EQ(b.contact->setResponse(&bad, 1, out), nullptr);
        EXPECT_EQ(p.penalty->setResponse(&bad, 1, out), nullptr);
        EXPECT_EQ(said.text(), std::string("BeamContact2D::setResponse(const char **argv, int argc, TVL_Stream "
                                           "&eleInfo): ") +
                                   bad + " unknown request\nBeamContact2Dp::setResponse(const char **argv, int argc, "
                                         "TVL_Stream &eleInfo): " +
                                   bad + " unknown recorder request\n");
    }
    EXPECT_EQ(out.text, "");
    {
        Information info;
        ErrorStreamCapture said;
        EXPECT_EQ(b.contact->getResponse(5, info), -1);
        EXPECT_EQ(said.text(), "BeamContact2D::getResponse(int responseID = 5, Information &eleInfo);  unknown request\n");
    }
    // pressed by 2 and held: force on the slave -F(6,7) = (0, 2), on the beam ends -F(0..5)
    b.move(4, 2.0, 0.0);
    b.contact->update();
    Information info;
    ASSERT_EQ(b.contact->getResponse(1, info), 0);
    EXPECT_EQ((*info.theVector)(0), 0.0);
    EXPECT_EQ((*info.theVector)(1), 2.0);
    ASSERT_EQ(b.contact->getResponse(4, info), 0);
    ASSERT_EQ(info.theVector->Size(), 6);
    EXPECT_NEAR((*info.theVector)(1) + (*info.theVector)(4), -2.0, 1e-15) << "the beam ends carry -2 together";
    // Print: no newline after the last tag
    RecordingStream p1, p2;
    b.contact->Print(p1, 1);
    p.penalty->Print(p2, 0);
    EXPECT_EQ(p1.text, "BeamContact2D, element id:  1\n   Connected external nodes:  1 2 3 4 ");
    EXPECT_EQ(p2.text, "BeamContact2Dp, element id:  1\n   Connected external nodes:  1 2 3 ");
    // only "friction", whole, names a parameter: the Parameter's result (0) for it
    Parameter param(1, 0);
    const char *friction = "friction", *other = "frictions";
    EXPECT_EQ(b.contact->setParameter(&other, 1, param), -1);
    EXPECT_EQ(b.contact->setParameter(&friction, 0, param), -1);
    EXPECT_EQ(b.contact->setParameter(&friction, 1, param), 0);
    EXPECT_EQ(p.penalty->setParameter(&other, 1, param), -1);
    // records: (tag, 10, gapTol, material class, cSwitch != 0, ...) and (tag, radius, penalty, cSwitch, ...)
    ByteChannel c1, c2;
    ASSERT_EQ(b.contact->sendSelf(1, c1), 0);
    ASSERT_EQ(p.penalty->sendSelf(1, c2), 0);
    double v[6], w[6];
    std::memcpy(v, c1.bytes.data(), sizeof v);
    std::memcpy(w, c2.bytes.data(), sizeof w);
    EXPECT_EQ(v[1], 10.0);
    EXPECT_EQ(v[2], 1e-12);
    EXPECT_EQ(v[3], 14001.0);
    EXPECT_EQ(v[4], 0.0);
    EXPECT_EQ(w[1], 0.1);
    EXPECT_EQ(w[2], 1.0e4);
    EXPECT_EQ(w[3], 5.0) << "cSwitch itself";
    EXPECT_EQ(w[4], 14001.0);
    // a record of cSwitch 3 (entry 4 = 1) received into an element of cSwitch 0: reset, it starts open
    Beam q(0.5, 0.1, 0.1, 1e-12, 3);
    ByteChannel c3;
    ASSERT_EQ(q.contact->sendSelf(1, c3), 0);
    std::memcpy(v, c3.bytes.data(), sizeof v);
    EXPECT_EQ(v[4], 1.0);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(b.contact->recvSelf(1, c3, broker), 0);
    b.contact->revertToStart();
    EXPECT_FALSE(b.contact->getFlags().inContact) << "cSwitch not 0";
}

// The penalty form decides at every update: a slave exactly on the surface (gap 0) is no contact
// (zero tangent and force); out of contact the law still takes (0, 0, 0) at every update, so a
// friction force it held goes; a penetration in the first step (cSwitch 0) carries penalty x gap.
TEST(BeamContact2DCases, PenaltyDecidesAtEveryUpdate) {
    Beam b(0.5, 0.1, 0.1, 0.0, 0, true);
    b.penalty->update();
    EXPECT_FALSE(b.penalty->getFlags().inContact);
    EXPECT_EQ(b.penalty->getGap(), 0.0);
    const Matrix &K = b.penalty->getTangentStiff();
    const Vector &F = b.penalty->getResistingForce();
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(F(i), 0.0);
        for (int j = 0; j < 8; j++)
            EXPECT_EQ(K(i, j), 0.0);
    }
    // pressed 0.001 in and slid by 0.1: friction mu p 0.001 = 3
    b.move(3, 0.1, -0.001);
    b.penalty->update();
    ASSERT_TRUE(b.penalty->getFlags().inContact);
    EXPECT_NEAR(b.penalty->getResistingForce()(7), -10.0, 1e-9) << "penalty x gap at once in the first step";
    Vector s = b.scalars(b.penalty);
    EXPECT_NEAR(std::fabs(s(1)), 3.0, 1e-9);
    // lifted off: the law is handed (0, 0, -0) and holds no force
    b.move(3, 0.1, 0.05);
    b.penalty->update();
    EXPECT_FALSE(b.penalty->getFlags().inContact);
    s = b.scalars(b.penalty);
    EXPECT_EQ(s(0), 0.0);
    EXPECT_EQ(s(1), 0.0);
}
