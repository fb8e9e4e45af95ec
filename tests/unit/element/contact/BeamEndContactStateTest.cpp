// The contact state of the beam-end contact elements on the end face of a beam along z: end node 2 at
// the origin, far node 1 at (0,0,-1) (face normal (0,0,1)), face radius 0.5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "core/StandardStream.h"
#include "recorder/Response.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"

namespace {

struct EndFace {
    Domain domain;
    BeamEndContact3D *contact = nullptr;
    BeamEndContact3Dp *penalty = nullptr;
    EndFace(double xs, double ys, double zs, int cFlag, bool penaltyForm = false, double forceTol = 1e-8) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, -1.0));
        domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(3, 3, xs, ys, zs));
        domain.addNode(new Node(4, 3, 0.0, 0.0, 0.0));
        if (penaltyForm) {
            penalty = new BeamEndContact3Dp(1, 2, 1, 3, 0.5, 1.0e4, cFlag);
            domain.addElement(penalty);
        } else {
            contact = new BeamEndContact3D(1, 2, 1, 3, 4, 0.5, 1e-8, forceTol, cFlag);
            domain.addElement(contact);
        }
    }
    void set(int node, int dof, double value) {
        Node *n = domain.getNode(node);
        Vector u(n->getTrialDisp());
        u(dof) = value;
        n->setTrialDisp(u);
    }
    Vector response(Element *e, int id) {
        Information info;
        EXPECT_EQ(e->getResponse(id, info), 0);
        return *info.theVector;
    }
};

void expectOpen(const Matrix &K, const Vector &F, double lambda) {
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(F(i), i == 9 ? lambda : 0.0) << "F(" << i << ")";
        for (int j = 0; j < 12; j++)
            EXPECT_EQ(K(i, j), (i == j && i >= 9) ? 1.0 : 0.0) << "K(" << i << "," << j << ")";
    }
}

}  // namespace

// cFlag 0 enforces the face from the first step whatever the gap (F(9) = -0.1 for a slave 0.1 in
// front); cFlag 1 holds the multiplier at zero (ones at 9, 10, 11, F(9) = lambda) until a commit finds
// the gap below gapTol inside the face.
TEST(BeamEndContactCases, StartFlagAndOpenRows) {
    EndFace closed(0.2, 0.1, 0.1, 0);
    closed.contact->update();
    EXPECT_TRUE(closed.contact->getFlags().inContact);
    EXPECT_EQ(closed.contact->getResistingForce()(9), -0.1);
    EndFace open(0.2, 0.1, 0.1, 1);
    open.set(4, 0, 0.3);
    open.contact->update();
    expectOpen(open.contact->getTangentStiff(), open.contact->getResistingForce(), 0.3);
    open.set(4, 0, 0.0);
    open.contact->update();
    open.contact->commitState();
    EXPECT_FALSE(open.contact->getFlags().inContact) << "gap 0.1 is not below gapTol";
    open.set(3, 2, -0.1);
    open.contact->update();
    open.contact->commitState();
    EXPECT_TRUE(open.contact->getFlags().inContact) << "on the face at the commit";
}

// A multiplier of exactly -forceTol releases at the next commit; a projection exactly radius from
// the end is in bounds, one beyond it is not.
TEST(BeamEndContactCases, ReleaseThresholdAndFaceEdge) {
    for (double lambda : {-1e-3, std::nextafter(-1e-3, 0.0)}) {
        EndFace e(0.2, 0.1, 0.0, 0, false, 1e-3);
        e.set(4, 0, lambda);
        e.contact->update();
        e.contact->commitState();
        EXPECT_EQ(e.contact->getFlags().inContact, lambda != -1e-3) << lambda;
    }
    EndFace edge(0.5, 0.0, 0.0, 0);
    EXPECT_TRUE(edge.contact->getFlags().inBounds);
    edge.contact->update();
    edge.contact->commitState();
    EXPECT_TRUE(edge.contact->getFlags().inContact);
    EndFace beyond(std::nextafter(0.5, 1.0), 0.0, 0.0, 0);
    EXPECT_FALSE(beyond.contact->getFlags().inBounds);
    EXPECT_FALSE(beyond.contact->getFlags().inContact);
}

// A turn of the end about the beam axis leaves the normal (0, 0, 1) (the multiplier column holds it);
// a turn of 0.1 about y tilts it to (sin 0.1, 0, cos 0.1). Response 2 reports zero moments.
TEST(BeamEndContactCases, TwistLeavesTheNormalAndMomentsAreZero) {
    EndFace e(0.2, 0.1, 0.0, 0);
    e.set(2, 5, 0.3);
    e.set(4, 0, 2.0);
    e.contact->update();
    const Matrix &K = e.contact->getTangentStiff();
    EXPECT_NEAR(K(0, 9), 0.0, 1e-15);
    EXPECT_NEAR(K(1, 9), 0.0, 1e-15);
    EXPECT_NEAR(K(2, 9), 1.0, 1e-15);
    EXPECT_NEAR(K(8, 9), -1.0, 1e-15);
    const Vector master = e.response(e.contact, 2);
    ASSERT_EQ(master.Size(), 6);
    EXPECT_NEAR(master(2), -2.0, 1e-15);
    for (int i = 3; i < 6; i++)
        EXPECT_EQ(master(i), 0.0) << "moment " << i;
    e.set(2, 5, 0.0);
    e.set(2, 4, 0.1);
    e.contact->update();
    const Matrix &Kt = e.contact->getTangentStiff();
    EXPECT_NEAR(Kt(0, 9), std::sin(0.1), 1e-15);
    EXPECT_NEAR(Kt(1, 9), 0.0, 1e-15);
    EXPECT_NEAR(Kt(2, 9), std::cos(0.1), 1e-15);
}

// The penalty form: a slave on the face plane (gap 0) in bounds is in contact with zero force; a gap
// above 1e-6 R gives no force, a zero tangent and the slave itself as the projected point; with
// cFlag 1 a penetration before the first commit carries penalty x gap at once (deviation
// beam-contact-penalty-at-once), and after that commit wasInContact holds; the force on a
// penetrating slave (response 1) is -normal x normalForce, along the outward normal.
TEST(BeamEndContactCases, PenaltyGapForceAndStart) {
    EndFace on(0.2, 0.1, 0.0, 0, true);
    on.penalty->update();
    EXPECT_TRUE(on.penalty->isInContact());
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(on.penalty->getResistingForce()(i), 0.0);
    EndFace apart(0.2, 0.1, 1e-6, 0, true);
    apart.penalty->update();
    EXPECT_FALSE(apart.penalty->isInContact());
    const Matrix &K = apart.penalty->getTangentStiff();
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(apart.penalty->getResistingForce()(i), 0.0);
        for (int j = 0; j < 9; j++)
            EXPECT_EQ(K(i, j), 0.0);
    }
    const double slave[3] = {0.2, 0.1, 1e-6};
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(apart.penalty->getFace().projectedPoint[i], slave[i]);
    EndFace in(0.2, 0.1, 0.0, 1, true);
    EXPECT_FALSE(in.penalty->wasInContactAtCommit());
    in.set(3, 2, -1e-3);
    in.penalty->update();
    EXPECT_TRUE(in.penalty->isInContact());
    const Vector f = in.response(in.penalty, 1);
    EXPECT_NEAR(f(0), 0.0, 1e-12);
    EXPECT_NEAR(f(1), 0.0, 1e-12);
    EXPECT_NEAR(f(2), 10.0, 1e-12) << "penalty x 1e-3 along the outward normal, at once";
    in.penalty->commitState();
    EXPECT_TRUE(in.penalty->wasInContactAtCommit());
}

// Print ends after the last tag; the records begin with (tag, 12, radius, gapTol, forceTol, cFlag
// != 0) and (tag, radius, penalty, jNode, cFlag); the response words match whole.
TEST(BeamEndContactCases, PrintRecordAndWords) {
    EndFace e(0.2, 0.1, 0.0, 3);
    EndFace p(0.2, 0.1, 0.0, 3, true);
    RecordingStream p1, p2;
    e.contact->Print(p1, 1);
    p.penalty->Print(p2, 0);
    EXPECT_EQ(p1.text, "BeamEndContact3D, element id:  1\n   Connected external nodes:  2 3 4 ");
    EXPECT_EQ(p2.text, "BeamEndContact3Dp, element id:  1\n   Connected external nodes:  2 3 ");
    ByteChannel c1, c2;
    ASSERT_EQ(e.contact->sendSelf(1, c1), 0);
    ASSERT_EQ(p.penalty->sendSelf(1, c2), 0);
    double v[6], w[5];
    std::memcpy(v, c1.bytes.data(), sizeof v);
    std::memcpy(w, c2.bytes.data(), sizeof w);
    const double want[6] = {1.0, 12.0, 0.5, 1e-8, 1e-8, 1.0}, wantP[5] = {1.0, 0.5, 1.0e4, 1.0, 3.0};
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(v[k], want[k]) << "entry " << k;
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(w[k], wantP[k]) << "entry " << k;
    for (const char *word : {"force", "forces", "masterforce", "masterforces"}) {
        std::unique_ptr<Response> r(e.contact->setResponse(&word, 1, p1));
        std::unique_ptr<Response> rp(p.penalty->setResponse(&word, 1, p1));
        EXPECT_NE(r, nullptr) << word;
        EXPECT_NE(rp, nullptr) << word;
    }
    const char *bad = "Force";
    ErrorStreamCapture said;
    EXPECT_EQ(e.contact->setResponse(&bad, 1, p1), nullptr);
    EXPECT_EQ(p.penalty->setResponse(&bad, 1, p1), nullptr);
    Information info;
    EXPECT_EQ(e.contact->getResponse(3, info), -1);
    EXPECT_EQ(said.text(),
              "BeamEndContact3D::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): Force unknown request\n"
              "BeamEndContact3Dp::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): Force unknown request\n"
              "BeamEndContact3D::getResponse(int responseID = 3, Information &eleInfo);  unknown request\n");
}
