// Boundary cases of the plane transformations (linear, P-Delta, interaction-beam and corotational)
// and of the registry, each against the closed form of the small-displacement or corotational
// kinematics written beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

std::string printed(CrdTransf &t) {
    RecordingStream s;
    t.Print(s, 0);
    return s.text;
}

// Column j of the 3x6 basic-from-global matrix: the basic deformations of a unit end displacement.
Matrix basicMatrix(CrdTransf &t, Node &nI, Node &nJ) {
    Matrix T(3, 6);
    for (int j = 0; j < 6; j++) {
        Vector dI(3), dJ(3);
        (j < 3 ? dI : dJ)(j % 3) = 1.0;
        nI.setTrialDisp(dI);
        nJ.setTrialDisp(dJ);
        t.update();
        const Vector &ub = t.getBasicTrialDisp();
        for (int i = 0; i < 3; i++)
            T(i, j) = ub(i);
    }
    nI.setTrialDisp(Vector(3));
    nJ.setTrialDisp(Vector(3));
    return T;
}

// The doubles a transformation writes into its record, in order.
std::vector<double> recordOf(CrdTransf &t) {
    ByteChannel bytes;
    EXPECT_GE(t.sendSelf(0, bytes), 0);
    std::vector<double> d(bytes.bytes.size() / 8);
    std::memcpy(d.data(), bytes.bytes.data(), 8 * d.size());
    return d;
}

void commitDisp(Node &n, std::initializer_list<double> u) {
    n.setTrialDisp(vec(u));
    n.commitState();
}

}  // namespace

// --- registry and the base gradient defaults --------------------------------------------------------

TEST(TransformationRegistryCases, MissingTagNamedAndTheFirstOfTwoKept) {
    clearAllCrdTransf();
    LinearCrdTransf2d *first = new LinearCrdTransf2d(5, vec({0, 0}), vec({0, 0}));
    ASSERT_TRUE(addCrdTransf(*first));
    PDeltaCrdTransf2d second(5, vec({0, 0}), vec({0, 0}));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(addCrdTransf(second));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(getCrdTransf(5), first) << "the registry keeps the first object itself";
    testing::internal::CaptureStderr();
    EXPECT_EQ(getCrdTransf(7), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "CrdTransf *getCrdTransf(int tag) - none found with tag: 7\n");
    clearAllCrdTransf();
}

// A slot a class does not form writes the base message at every call and answers zeros, sized for
// the caller's layout.
TEST(TransformationRegistryCases, UnformedGradientSlotsSpeakAtEveryCall) {
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 4.0, 0.0);
    PDeltaCrdTransf2d p(1, vec({0, 0}), vec({0, 0}));
    ASSERT_EQ(p.initialize(&nI, &nJ), 0);
    CorotCrdTransf2d c(2, vec({0, 0}), vec({0, 0}));
    ASSERT_EQ(c.initialize(&nI, &nJ), 0);
    const std::string displ = "WARNING CrdTransf::getBasicDisplSensitivity() - this method  should not be called.\n";
    const std::string force =
        "ERROR CrdTransf::getGlobalResistingForceSensitivity() - has not been implemented yet for the chosen "
        "transformation.\n";
    const std::string shape =
        "ERROR CrdTransf::getBasicTrialDispShapeSensitivity() - has not been implemented yet for the chosen "
        "transformation.\n";
    struct Slot {
        const char *name;
        std::function<const Vector &()> call;
        std::string message;
        int size;
    } slots[] = {
        {"P-Delta getBasicDisplSensitivity", [&]() -> const Vector & { return p.getBasicDisplSensitivity(1, 1); }, displ, 3},
        {"P-Delta getBasicDisplGradient", [&]() -> const Vector & { return p.getBasicDisplGradient(1); }, displ, 3},
        {"P-Delta getGlobalResistingForceSensitivity",
         [&]() -> const Vector & { return p.getGlobalResistingForceSensitivity(vec({1, 2, 3}), Vector(3)); }, force, 6},
        {"P-Delta getGlobalResistingForceShapeGradient",
         [&]() -> const Vector & { return p.getGlobalResistingForceShapeGradient(vec({1, 2, 3}), Vector(3), 1); }, force,
         6},
        {"P-Delta getBasicTrialDispShapeSensitivity",
         [&]() -> const Vector & { return p.getBasicTrialDispShapeSensitivity(); }, shape, 3},
        {"corotational getBasicDisplSensitivity", [&]() -> const Vector & { return c.getBasicDisplSensitivity(1, 1); },
         displ, 3},
        {"corotational getGlobalResistingForceSensitivity",
         [&]() -> const Vector & { return c.getGlobalResistingForceSensitivity(vec({1, 2, 3}), Vector(3)); }, force, 6},
    };
    for (const Slot &s : slots) {
        for (int call = 0; call < 2; call++) {
            testing::internal::CaptureStderr();
            const Vector &r = s.call();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), s.message) << s.name << ", call " << call;
            ASSERT_EQ(r.Size(), s.size) << s.name;
            for (int i = 0; i < r.Size(); i++)
                EXPECT_EQ(r(i), 0.0) << s.name;
        }
    }
    EXPECT_FALSE(p.hasShapeSensitivity());
    EXPECT_EQ(p.getLengthGradient(), 0.0);
    EXPECT_EQ(p.getInverseLengthGradient(), 0.0);
}

// --- LinearCrdTransf2d --------------------------------------------------------------------------------

// Horizontal member (0,0)-(4,0): row 1 of T is (-s/L, c/L, 1 + a, s/L, -c/L, -b) = (0, 0.25, 1, 0, -0.25, 0);
// offsets (0, 0.5) at both ends put c oIy - s oIx = 0.5 and s oJx - c oJy = -0.5 in row 0.
TEST(LinearPlaneTransformationCases, MatrixRowsWithAndWithoutOffsets) {
    struct Case {
        const char *name;
        Vector oI, oJ;
        double row0[6], row1[6], row2[6];
    } cases[] = {
        {"no offsets", vec({0, 0}), vec({0, 0}), {-1, 0, 0, 1, 0, 0}, {0, 0.25, 1, 0, -0.25, 0}, {0, 0.25, 0, 0, -0.25, 1}},
        {"offsets (0, 0.5)", vec({0, 0.5}), vec({0, 0.5}), {-1, 0, 0.5, 1, 0, -0.5}, {0, 0.25, 1, 0, -0.25, 0},
         {0, 0.25, 0, 0, -0.25, 1}},
    };
    for (Case &k : cases) {
        Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 4.0, 0.0);
        LinearCrdTransf2d t(1, k.oI, k.oJ);
        ASSERT_EQ(t.initialize(&nI, &nJ), 0);
        EXPECT_DOUBLE_EQ(t.getUndeformedLength(), 4.0) << k.name;
        const Matrix T = basicMatrix(t, nI, nJ);
        for (int j = 0; j < 6; j++) {
            EXPECT_DOUBLE_EQ(T(0, j), k.row0[j]) << k.name << " row 0 col " << j;
            EXPECT_DOUBLE_EQ(T(1, j), k.row1[j]) << k.name << " row 1 col " << j;
            EXPECT_DOUBLE_EQ(T(2, j), k.row2[j]) << k.name << " row 2 col " << j;
        }
    }
}

TEST(LinearPlaneTransformationCases, BadInputMessagesOfTheConstructorsAndInitialize) {
    struct Case {
        const char *name;
        std::function<CrdTransf *()> make;
        std::string said;
    } cases[] = {
        {"linear, 3 entries at I", [] { return new LinearCrdTransf2d(1, vec({1, 2, 3}), vec({0, 0})); },
         "LinearCrdTransf2d::LinearCrdTransf2d:  Invalid rigid joint offset vector for node I\nSize must be 2\n"},
        {"P-Delta, 3 entries at J", [] { return new PDeltaCrdTransf2d(1, vec({0, 0}), vec({1, 2, 3})); },
         "PDeltaCrdTransf2d::PDeltaCrdTransf2d:  Invalid rigid joint offset vector for node J\nSize must be 2\n"},
        {"interaction, 1 entry at I", [] { return new LinearCrdTransf2dInt(1, vec({1}), vec({0, 0})); },
         "LinearCrdTransf2dInt::LinearCrdTransf2dInt:  Invalid rigid joint offset vector for node I\nSize must be 2\n"},
        {"P-Delta, zero offsets", [] { return new PDeltaCrdTransf2d(1, vec({0, 0}), vec({0, 0})); }, ""},
    };
    for (Case &k : cases) {
        testing::internal::CaptureStderr();
        std::unique_ptr<CrdTransf> t(k.make());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.said) << k.name;
        // the refused offset is not kept: nothing but the tag and type is printed
        const std::string text = printed(*t);
        EXPECT_EQ(text.find("Offset"), std::string::npos) << k.name << ": " << text;
    }
    Node a(1, 3, 1.0, 1.0), b(2, 3, 1.0, 1.0);
    struct Init {
        const char *name;
        CrdTransf *t;
        std::string zeroLength;
    };
    LinearCrdTransf2d l(1, vec({0, 0}), vec({0, 0}));
    PDeltaCrdTransf2d p(1, vec({0, 0}), vec({0, 0}));
    LinearCrdTransf2dInt n(1, vec({0, 0}), vec({0, 0}));
    for (Init k : {Init{"LinearCrdTransf2d", &l, "\nLinearCrdTransf2d::computeElemtLengthAndOrien: 0 length\n"},
                   Init{"PDeltaCrdTransf2d", &p, "\nPDeltaCrdTransf2d::computeElemtLengthAndOrien: 0 length\n"},
                   Init{"LinearCrdTransf2dInt", &n, "\nLinearCrdTransf2dInt::computeElemtLengthAndOrien: 0 length\n"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(k.t->initialize(&a, &b), -2) << k.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.zeroLength);
    }
}

// Print writes the tag and type alone when there is no offset (no newline), a line per offset otherwise.
TEST(LinearPlaneTransformationCases, PrintedDescriptions) {
    LinearCrdTransf2d bare(4, vec({0, 0}), vec({0, 0}));
    EXPECT_EQ(printed(bare), "\nCrdTransf: 4 Type: LinearCrdTransf2d");
    PDeltaCrdTransf2d bareP(5, vec({0, 0}), vec({0, 0}));
    EXPECT_EQ(printed(bareP), "\nCrdTransf: 5 Type: PDeltaCrdTransf2d");
    LinearCrdTransf2dInt bareI(6, vec({0, 0}), vec({0, 0}));
    EXPECT_EQ(printed(bareI), "\nCrdTransf: 6 Type: LinearCrdTransf2dInt");
    PDeltaCrdTransf2d offsets(2, vec({0, 0.5}), vec({0, -0.5}));
    EXPECT_EQ(printed(offsets), "\nCrdTransf: 2 Type: PDeltaCrdTransf2d\tnodeI Offset: 0 0.5\n\tnodeJ Offset: 0 -0.5\n");
}

// Without a coordinate parameter the shape slots answer zeros and 0.0, and say nothing.
TEST(LinearPlaneTransformationCases, ShapeSlotsWithoutACoordinateParameterAreSilentZeros) {
    Node nI(1, 3, 0.5, 0.2), nJ(2, 3, 3.0, 4.1);
    LinearCrdTransf2d t(1, vec({0.1, 0}), vec({0, 0}));
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    nJ.setTrialDisp(vec({0.01, 0.02, 0.03}));
    testing::internal::CaptureStderr();
    const Vector dpg = t.getGlobalResistingForceSensitivity(vec({5, 2, -3}), Vector(3));
    const Vector dpgp0 = t.getGlobalResistingForceShapeGradient(vec({5, 2, -3}), vec({1, 1, 1}), 1);
    const Vector dub = t.getBasicTrialDispShapeSensitivity();
    const double dL = t.getLengthGradient(), dk = t.getInverseLengthGradient();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(t.hasShapeSensitivity());
    ASSERT_EQ(dpg.Size(), 6);
    ASSERT_EQ(dpgp0.Size(), 6);
    ASSERT_EQ(dub.Size(), 3);
    EXPECT_EQ(dpg.Norm() + dpgp0.Norm() + dub.Norm(), 0.0);
    EXPECT_EQ(dL, 0.0);
    EXPECT_EQ(dk, 0.0);
}

// A received linear or P-Delta transformation keeps the start displacements of its record and does not
// read the nodes' displacements again at initialize: a sender that started from rest, received beside
// nodes that have moved since, measures that move as deformation.
TEST(LinearPlaneTransformationCases, AReceivedTransformationReadsNoStartDisplacements) {
    FEM_ObjectBrokerAllClasses broker;
    for (int pDelta = 0; pDelta < 2; pDelta++) {
        Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 4.0, 0.0);
        std::unique_ptr<CrdTransf> sent(pDelta ? static_cast<CrdTransf *>(new PDeltaCrdTransf2d(1, vec({0, 0}), vec({0, 0})))
                                               : new LinearCrdTransf2d(1, vec({0, 0}), vec({0, 0})));
        ASSERT_EQ(sent->initialize(&nI, &nJ), 0);
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(0, bytes), 0);
        std::unique_ptr<CrdTransf> got(broker.getCrdTransf(pDelta ? 2 : 1));
        ASSERT_GE(got->recvSelf(0, bytes, broker), 0);
        commitDisp(nJ, {0, 0.4, 0});
        ASSERT_EQ(got->initialize(&nI, &nJ), 0);
        got->update();
        EXPECT_DOUBLE_EQ(got->getUndeformedLength(), 4.0);
        const Vector &ub = got->getBasicTrialDisp();
        EXPECT_DOUBLE_EQ(ub(1), -0.1) << (pDelta ? "P-Delta" : "linear") << ": chord rotation 0.4 / 4";
        EXPECT_DOUBLE_EQ(ub(2), -0.1);
        // a transformation made afresh takes the same state as its start instead
        std::unique_ptr<CrdTransf> fresh(sent->getCopy2d());
        LinearCrdTransf2d afresh(1, vec({0, 0}), vec({0, 0}));
        ASSERT_EQ(afresh.initialize(&nI, &nJ), 0);
        EXPECT_DOUBLE_EQ(afresh.getBasicTrialDisp().Norm(), 0.0);
    }
}

// --- PDeltaCrdTransf2d ------------------------------------------------------------------------------

// Nodes displaced before the first initialize: the chord runs between the displaced positions and the
// basic deformations stay zero until the nodes move further; a drift then adds +-N D / L.
TEST(PDeltaPlaneTransformationCases, StartDisplacementsDriftAndCopies) {
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 0.0, 3.0);
    commitDisp(nI, {0.0, 0.0, 0.0});
    commitDisp(nJ, {0.0, 1.0, 0.0});  // the column is 4 long once it joins
    PDeltaCrdTransf2d proto(1, vec({0, 0}), vec({0, 0}));
    std::unique_ptr<CrdTransf> t(proto.getCopy2d());
    ASSERT_EQ(t->initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t->getUndeformedLength(), 4.0);
    Vector pb = vec({-20, 0, 0}), p0(3);
    // before any update the drift is 0: the linear forces
    const Vector &f0 = t->getGlobalResistingForce(pb, p0);
    EXPECT_DOUBLE_EQ(f0(0), 0.0);
    EXPECT_DOUBLE_EQ(f0(1), 20.0);
    EXPECT_DOUBLE_EQ(f0(4), -20.0);
    t->update();
    EXPECT_EQ(t->getBasicTrialDisp().Norm(), 0.0) << "the start state is undeformed";
    // end J moves 0.2 along +X: local y of the vertical column is -X, so D = vI - vJ = 0.2
    nJ.setTrialDisp(vec({0.2, 1.0, 0.0}));
    t->update();
    const Vector f = t->getGlobalResistingForce(pb, p0);
    // end I: local shear + N D / L = -1, which is +1 along X; end J: -1 along X
    EXPECT_NEAR(f(0), 1.0, 1e-14);
    EXPECT_NEAR(f(3), -1.0, 1e-14);
    // a copy carries the drift: its forces before its own update are those of the original
    std::unique_ptr<CrdTransf> copy(t->getCopy2d());
    const Vector g = copy->getGlobalResistingForce(pb, p0);
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(g(i), f(i)) << i;
}

// --- LinearCrdTransf2dInt -----------------------------------------------------------------------------

TEST(InteractionTransformationCases, EarlierDisplacementsCountAndCoordinateSlots) {
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 4.0, 0.0);
    commitDisp(nJ, {0.1, 0, 0});
    LinearCrdTransf2dInt proto(1, vec({0, 0}), vec({0, 0}));
    std::unique_ptr<CrdTransf> t(proto.getCopy2d());
    ASSERT_EQ(t->initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t->getUndeformedLength(), 4.0);
    const Vector &ub = t->getBasicTrialDisp();
    EXPECT_DOUBLE_EQ(ub(0), 0.1);
    EXPECT_DOUBLE_EQ(ub(1), 0.0);
    EXPECT_DOUBLE_EQ(ub(2), 0.0);
    // node J's X coordinate active: the length slots stay at their base answers, the force and basic
    // shape slots give the derivatives: d/dxJ of (-N, V, MI, N, -V, MJ) with V = (MI + MJ)/L is
    // (0, -(MI + MJ)/L^2, 0, 0, (MI + MJ)/L^2, 0); of ub0 = uJx - uIx at fixed displacements, 0.
    nJ.activateParameter(4);
    EXPECT_FALSE(t->hasShapeSensitivity());
    EXPECT_EQ(t->getLengthGradient(), 0.0);
    EXPECT_EQ(t->getInverseLengthGradient(), 0.0);
    const Vector pb = vec({5, 2, 6});
    const Vector &dpg = t->getGlobalResistingForceSensitivity(pb, Vector(3));
    EXPECT_NEAR(dpg(1), -8.0 / 16.0, 1e-15);
    EXPECT_NEAR(dpg(4), 8.0 / 16.0, 1e-15);
    EXPECT_NEAR(dpg(0), 0.0, 1e-15);
    // node J's Y coordinate active: the chord turns by dY / L, so at fixed displacements ub1 = ub2
    // change by d(s/L) uJx = (1/L^2) 0.1 (and ub0 by ds uJy = 0)
    nJ.activateParameter(5);
    const Vector &dub = t->getBasicTrialDispShapeSensitivity();
    EXPECT_NEAR(dub(0), 0.0, 1e-15);
    EXPECT_NEAR(dub(1), 0.1 / 16.0, 1e-15);
    EXPECT_NEAR(dub(2), 0.1 / 16.0, 1e-15);
}

// The local-axes operations of the interaction beam ignore the offsets; the virtual slots include them.
TEST(InteractionTransformationCases, LocalOperationsAndTheRecordOfOneOffset) {
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 0.0, 4.0);  // vertical: c = 0, s = 1
    LinearCrdTransf2dInt t(3, vec({0, 0.5}), vec({0, 0}));
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t.getUndeformedLength(), 3.5);
    Matrix kl(6, 6);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            kl(i, j) = 1.0 + i + 7 * j;
    const Matrix &a = t.getGlobalTangentFromLocal(kl);
    const Matrix &b = t.getGlobalInitialTangentFromLocal(kl);
    EXPECT_NE(&a, &b);
    // R = ((0, 1, 0), (-1, 0, 0), (0, 0, 1)) per end: kg = R^T kl R
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            EXPECT_EQ(a(i, j), b(i, j)) << i << "," << j;
        }
    EXPECT_DOUBLE_EQ(a(0, 0), kl(1, 1));
    EXPECT_DOUBLE_EQ(a(0, 1), -kl(1, 0));
    EXPECT_DOUBLE_EQ(a(2, 5), kl(2, 5));
    // a local force (fx, fy) = (1, 0) at I is (0, 1) in global axes, no offset moment
    Vector pl(6);
    pl(0) = 1.0;
    const Vector &pg = t.getGlobalForceFromLocal(pl);
    EXPECT_DOUBLE_EQ(pg(0), 0.0);
    EXPECT_DOUBLE_EQ(pg(1), 1.0);
    EXPECT_DOUBLE_EQ(pg(2), 0.0);
    // a rotation of node I: the local displacements do not move end I through the offset, ub does
    nI.setTrialDisp(vec({0, 0, 1.0}));
    const Vector &ul = t.getLocalTrialDisplacements();
    EXPECT_DOUBLE_EQ(ul(0), 0.0);
    EXPECT_DOUBLE_EQ(ul(1), 0.0);
    EXPECT_DOUBLE_EQ(ul(2), 1.0);
    // the offset (0, 0.5) along the member: a turn of node I moves the end across it by -0.5 along X,
    // which is +0.5 along local y; ub1 = rI + (vI - vJ)/L
    EXPECT_NEAR(t.getBasicTrialDisp()(1), 1.0 + 0.5 / 3.5, 1e-15);
    // N along the chord through an offset along the chord makes no moment; a shear does
    const Vector &pgo = t.getGlobalResistingForce(vec({0, 7, 0}), Vector(3));
    EXPECT_NEAR(pgo(2), 7.0 + 0.0 * 0.5 - 0.5 * (-2.0), 1e-12);  // MI + oIx FIY - oIy FIX, FIX = -V = -2
    nI.setTrialDisp(Vector(3));
    // a coordinate parameter beside an offset: the offset message, and the derivative goes on without it
    nJ.activateParameter(4);
    testing::internal::CaptureStderr();
    t.getGlobalResistingForceSensitivity(vec({0, 7, 0}), Vector(3));
    t.getBasicTrialDispShapeSensitivity();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("ERROR: Currently a node offset cannot be used in \n conjunction with random nodal coordinates.\n") +
                  "ERROR: Currently a node offset cannot be used in \n conjunction with random nodal coordinates.\n");
    nJ.activateParameter(0);
    // record: tag, L, flag 1 and the offset at I, flag 0 at J
    const std::vector<double> r = recordOf(t);
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0], 3.0);
    EXPECT_EQ(r[1], 3.5);
    EXPECT_EQ(r[2], 1.0);
    EXPECT_EQ(r[3], 0.0);
    EXPECT_EQ(r[4], 0.5);
    EXPECT_EQ(r[6], 0.0);
    FEM_ObjectBrokerAllClasses broker;
    ByteChannel bytes;
    ASSERT_GE(t.sendSelf(0, bytes), 0);
    LinearCrdTransf2dInt got;
    ASSERT_GE(got.recvSelf(0, bytes, broker), 0);
    EXPECT_EQ(printed(got), "\nCrdTransf: 3 Type: LinearCrdTransf2dInt\tnodeI Offset: 0 0.5\n");
}

// --- CorotCrdTransf2d ---------------------------------------------------------------------------------

// The chord turned about node I past the reversed direction: the chord rotation atan2 stays in
// (-pi, pi], so the end deformations ul2 - beta jump by 2 pi where beta passes pi.
TEST(CorotationalPlaneCases, ChordRotationThroughTheReversedDirection) {
    const double pi = std::acos(-1.0);
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 2.0, 0.0);
    CorotCrdTransf2d t(1, vec({0, 0}), vec({0, 0}));
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    double before = 0.0;
    for (double angle : {0.99 * pi, 1.01 * pi}) {
        // end J carried on the circle, no nodal rotation
        nJ.setTrialDisp(vec({2.0 * std::cos(angle) - 2.0, 2.0 * std::sin(angle), 0.0}));
        ASSERT_EQ(t.update(), 0);
        const Vector &ub = t.getBasicTrialDisp();
        EXPECT_NEAR(ub(0), 0.0, 1e-14);
        const double beta = angle <= pi ? angle : angle - 2 * pi;
        EXPECT_NEAR(ub(1), -beta, 1e-12) << angle;
        EXPECT_NEAR(ub(2), -beta, 1e-12) << angle;
        if (angle > pi)
            EXPECT_NEAR(ub(1) - before, 2 * pi - 0.02 * pi, 1e-12) << "the jump of 2 pi";
        before = ub(1);
    }
}

// Zero offsets give no offsets: the same numbers as none, bit for bit, and Print writes both zero lines.
TEST(CorotationalPlaneCases, ZeroOffsetsAreNoOffsetsAndArePrinted) {
    Node nI(1, 3, 1.0, 2.0), nJ(2, 3, 5.0, 5.0);
    CorotCrdTransf2d zero(1, vec({0, 0}), vec({0, 0}));
    CorotCrdTransf2d none;
    ASSERT_EQ(zero.initialize(&nI, &nJ), 0);
    ASSERT_EQ(none.initialize(&nI, &nJ), 0);
    nJ.setTrialDisp(vec({0.3, -0.2, 0.4}));
    nI.setTrialDisp(vec({0.0, 0.1, -0.1}));
    Matrix kb(3, 3);
    kb(0, 0) = 100.0, kb(1, 1) = kb(2, 2) = 4.0, kb(1, 2) = kb(2, 1) = 2.0;
    const Vector pb = vec({3, -2, 5});
    ASSERT_EQ(zero.update(), 0);
    const Vector ubZ(zero.getBasicTrialDisp()), pZ(zero.getGlobalResistingForce(pb, Vector(3)));
    const Matrix kZ(zero.getGlobalStiffMatrix(kb, pb));
    ASSERT_EQ(none.update(), 0);
    const Vector ubN(none.getBasicTrialDisp()), pN(none.getGlobalResistingForce(pb, Vector(3)));
    const Matrix kN(none.getGlobalStiffMatrix(kb, pb));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(ubZ(i), ubN(i));
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(pZ(i), pN(i));
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(kZ(i, j), kN(i, j));
    }
    EXPECT_TRUE(zero.differentiatesNodeCoordinates()) << "no offsets held";
    RecordingStream s;
    zero.Print(s, 3);
    EXPECT_EQ(s.text.rfind("\nCrdTransf: 1 Type: CorotCrdTransf2d\tnodeI Offset: ", 0), 0u) << s.text;
    EXPECT_NE(s.text.find("\tnodeJ Offset: "), std::string::npos) << s.text;
}

// Shape derivatives of a horizontal member (c = 1, s = 0, L = 4): node J's X active gives dL = 1,
// d(1/L) = -1/16 and no turn of the chord; node J's Y gives dL = 0 and ds = 1/L, a chord turn of
// 1/L that, at fixed displacements of J (0.1 along X), turns the chord by 0.1/16 in the basic
// deformations. Undeformed and unloaded the basic shape derivative is zero, and the force derivative
// of an end moment pair M is the chord part (0, -M dL/L^2, 0, 0, M dL/L^2, 0).
TEST(CorotationalPlaneCases, ShapeDerivativesOfAHorizontalMember) {
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 4.0, 0.0);
    CorotCrdTransf2d t(1, vec({0, 0}), vec({0, 0}));
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    ASSERT_EQ(t.update(), 0);
    // no coordinate parameter: zeros, 0.0; the displacement gradient is the rotated node gradient
    EXPECT_FALSE(t.hasShapeSensitivity());
    EXPECT_EQ(t.getLengthGradient(), 0.0);
    EXPECT_EQ(t.getInverseLengthGradient(), 0.0);
    EXPECT_EQ(t.getBasicTrialDispShapeSensitivity().Norm(), 0.0);
    EXPECT_EQ(t.getGlobalResistingForceShapeGradient(vec({1, 2, 3}), Vector(3), 1).Norm(), 0.0);
    // dvJ/dh = 0.2 for gradient 0: the chord turns by 0.2 / L
    nJ.saveDispSensitivity(vec({0.0, 0.2, 0.0}), 0, 1);
    nI.saveDispSensitivity(vec({0.0, 0.0, 0.0}), 0, 1);
    const Vector &dv = t.getBasicDisplGradient(0);
    EXPECT_NEAR(dv(0), 0.0, 1e-15);
    EXPECT_NEAR(dv(1), -0.05, 1e-15);
    EXPECT_NEAR(dv(2), -0.05, 1e-15);

    nJ.activateParameter(4);
    EXPECT_TRUE(t.hasShapeSensitivity());
    EXPECT_DOUBLE_EQ(t.getLengthGradient(), 1.0);
    EXPECT_DOUBLE_EQ(t.getInverseLengthGradient(), -1.0 / 16.0);
    EXPECT_EQ(t.getBasicTrialDispShapeSensitivity().Norm(), 0.0) << "undeformed, at rest";
    const Vector &dP = t.getGlobalResistingForceShapeGradient(vec({0, 2, 6}), Vector(3), 1);
    const double M = 8.0;
    const double chordPart[6] = {0, -M / 16.0, 0, 0, M / 16.0, 0};
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(dP(i), chordPart[i], 1e-15) << i;

    // with J displaced 0.1 across the member, dc = ds = 0 leave only the longer chord: Ln = sqrt(L^2 +
    // 0.01), d(Ln - L)/dL = L/Ln - 1 and the chord rotation atan2(0.1, L) changes by -0.1/Ln^2
    nJ.setTrialDisp(vec({0.0, 0.1, 0.0}));
    ASSERT_EQ(t.update(), 0);
    const double Ln = std::sqrt(16.01);
    const Vector &dubX = t.getBasicTrialDispShapeSensitivity();
    EXPECT_NEAR(dubX(0), 4.0 / Ln - 1.0, 1e-14);
    EXPECT_NEAR(dubX(1), 0.1 / (Ln * Ln), 1e-14);
    EXPECT_NEAR(dubX(2), 0.1 / (Ln * Ln), 1e-14);

    // node J's Y active: dL = 0, the undeformed chord turns by ds = 1/L; with J displaced 0.1 along the
    // member the local transverse displacement of J changes by -ds 0.1, so the chord rotation relative
    // to the undeformed axes by -0.025/4.1 and ub1 = rI - beta by +0.025/4.1
    nJ.activateParameter(5);
    EXPECT_DOUBLE_EQ(t.getLengthGradient(), 0.0);
    nJ.setTrialDisp(vec({0.1, 0.0, 0.0}));
    ASSERT_EQ(t.update(), 0);
    const Vector &dub = t.getBasicTrialDispShapeSensitivity();
    EXPECT_NEAR(dub(0), 0.0, 1e-15);
    EXPECT_NEAR(dub(1), 0.025 / 4.1, 1e-14);
    EXPECT_NEAR(dub(2), 0.025 / 4.1, 1e-14);
    nJ.activateParameter(0);
}
