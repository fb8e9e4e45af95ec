// Boundary cases of the space transformations (linear, P-Delta and corotational), each against the
// closed form of the small-displacement kinematics or a rigid motion written beside it.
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
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"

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

void commitDisp(Node &n, const Vector &u) {
    n.setTrialDisp(u);
    n.commitState();
}

// rotation matrix of the rotation vector w (Rodrigues)
void rotation(const double w[3], double R[3][3]) {
    const double t = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    const double k[3] = {w[0] / t, w[1] / t, w[2] / t};
    const double c = std::cos(t), s = std::sin(t);
    const double K[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double KK = 0.0;
            for (int m = 0; m < 3; m++)
                KK += K[i][m] * K[m][j];
            R[i][j] = (i == j ? 1.0 : 0.0) + s * K[i][j] + (1.0 - c) * KK;
        }
}

Matrix someBasicStiffness() {
    Matrix kb(6, 6);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            kb(i, j) = (i == j ? 40.0 : 0.0) + 1.0 / (1 + i + j);
    return kb;
}

}  // namespace

// --- LinearCrdTransf3d ------------------------------------------------------------------------------

// Local z is the part of v across the member, normalised, and y = z x x completes the triad.
TEST(LinearSpaceTransformationCases, AxesFromTheXZVector) {
    struct Case {
        const char *name;
        double xJ[3];
        Vector v;
        double y[3], z[3];
    } cases[] = {
        {"along X, v (0, 0, 5)", {3, 0, 0}, vec({0, 0, 5}), {0, 1, 0}, {0, 0, 1}},
        {"along X, v (0, 0, 1)", {3, 0, 0}, vec({0, 0, 1}), {0, 1, 0}, {0, 0, 1}},
        {"along Z, v (1, 0, 0)", {0, 0, 3}, vec({1, 0, 0}), {0, -1, 0}, {1, 0, 0}},
        {"along X, v (0, 1, 1)", {3, 0, 0}, vec({0, 1, 1}), {0, std::sqrt(0.5), -std::sqrt(0.5)},
         {0, std::sqrt(0.5), std::sqrt(0.5)}},
    };
    for (Case &k : cases) {
        Node nI(1, 6, 0.0, 0.0, 0.0), nJ(2, 6, k.xJ[0], k.xJ[1], k.xJ[2]);
        LinearCrdTransf3d t(1, k.v, vec({0, 0, 0}), vec({0, 0, 0}));
        ASSERT_EQ(t.initialize(&nI, &nJ), 0) << k.name;
        Vector x(3), y(3), z(3);
        ASSERT_EQ(t.getLocalAxes(x, y, z), 0);
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(y(i), k.y[i], 1e-15) << k.name << " y" << i;
            EXPECT_NEAR(z(i), k.z[i], 1e-15) << k.name << " z" << i;
        }
    }
}

TEST(LinearSpaceTransformationCases, BadInputAxesAndLengthWithTheirMessages) {
    const std::string parallel = "\nLinearCrdTransf3d::getLocalAxes\nvector v that defines plane xz is parallel to x axis\n";
    Node a(1, 6, 0.0, 0.0, 0.0), b(2, 6, 3.0, 0.0, 0.0), c(3, 6, 0.0, 0.0, 0.0);
    for (const Vector &v : {vec({1, 0, 0}), vec({-2, 0, 0}), vec({0, 0, 0})}) {
        LinearCrdTransf3d t(1, v, vec({0, 0, 0}), vec({0, 0, 0}));
        testing::internal::CaptureStderr();
        EXPECT_EQ(t.initialize(&a, &b), -3);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), parallel);
    }
    // never initialized: row 0 of the axes is still zero
    LinearCrdTransf3d fresh(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    Vector x(3), y(3), z(3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(fresh.getLocalAxes(x, y, z), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), parallel);
    // coincident nodes: -2 and a length of 0
    LinearCrdTransf3d t(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(t.initialize(&a, &c), -2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nLinearCrdTransf3d::computeElemtLengthAndOrien: 0 length\n");
    EXPECT_EQ(t.getUndeformedLength(), 0.0);
}

// Nodes with committed displacements: the reference is the displaced geometry, ub is zero there,
// and a second initialize (after the nodes moved again) keeps the first start displacements.
TEST(LinearSpaceTransformationCases, StartDisplacementsAreReadOnce) {
    Node nI(1, 6, 0.0, 0.0, 0.0), nJ(2, 6, 3.0, 0.0, 0.0);
    commitDisp(nJ, vec({1.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    LinearCrdTransf3d proto(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    std::unique_ptr<CrdTransf> t(proto.getCopy3d());
    ASSERT_EQ(t->initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t->getUndeformedLength(), 4.0);
    EXPECT_EQ(t->getBasicTrialDisp().Norm(), 0.0);
    // a copy of the initialized object has its length before its own initialize
    std::unique_ptr<CrdTransf> copy(t->getCopy3d());
    EXPECT_DOUBLE_EQ(copy->getUndeformedLength(), 4.0);
    commitDisp(nJ, vec({1.5, 0.0, 0.0, 0.0, 0.0, 0.0}));
    ASSERT_EQ(t->initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t->getUndeformedLength(), 4.0) << "the first start displacement stands";
    EXPECT_DOUBLE_EQ(t->getBasicTrialDisp()(0), 0.5);
}

// Six zeros after -jntOffset are no offsets: nothing to print after the type, and no newline.
TEST(LinearSpaceTransformationCases, ZeroOffsetsPrintNothing) {
    LinearCrdTransf3d t(7, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    EXPECT_EQ(printed(t), "\nCrdTransf: 7 Type: LinearCrdTransf3d");
    LinearCrdTransf3d o(8, vec({0, 0, 1}), vec({0, 0.5, 0}), vec({0, 0, 0}));
    EXPECT_EQ(printed(o), "\nCrdTransf: 8 Type: LinearCrdTransf3d\tNode I offset: 0 0.5 0\n");
    PDeltaCrdTransf3d p(9, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    EXPECT_EQ(printed(p), "\nCrdTransf: 9 Type: PDeltaCrdTransf3d\n");
}

// A record's stored tag that is not a whole number is a damaged record: the receive fails and the
// object keeps what it had.
TEST(LinearSpaceTransformationCases, BadInputRecordWithAFractionalTag) {
    LinearCrdTransf3d sent(7, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    Node nI(1, 6, 0.0, 0.0, 0.0), nJ(2, 6, 3.0, 0.0, 0.0);
    ASSERT_EQ(sent.initialize(&nI, &nJ), 0);
    FEM_ObjectBrokerAllClasses broker;
    for (double tag : {7.0, 7.9}) {
        ByteChannel bytes;
        ASSERT_GE(sent.sendSelf(0, bytes), 0);
        std::memcpy(&bytes.bytes[0], &tag, sizeof tag);
        LinearCrdTransf3d got;
        testing::internal::CaptureStderr();
        const int res = got.recvSelf(0, bytes, broker);
        const std::string said = testing::internal::GetCapturedStderr();
        if (tag == 7.0) {
            EXPECT_GE(res, 0);
            EXPECT_EQ(got.getTag(), 7);
        } else {
            EXPECT_LT(res, 0);
            EXPECT_EQ(said, "LinearCrdTransf3d::recvSelf - failed to receive Vector\n");
            EXPECT_EQ(got.getTag(), 0);
        }
    }
}

// --- PDeltaCrdTransf3d ------------------------------------------------------------------------------

// Member (0,0,0)-(2,0,0), v = (0, 0, 1): before any update, and with N = 0 whatever the drift, the
// forces and the tangent are the linear ones; with N = 100 and end J moved 0.1 along Y the end
// shears are N D / L = 5 and the tangent gains N/L = 50 on the transverse translations.
TEST(PDeltaSpaceTransformationCases, EndShearsGeometricStiffnessAndTheirAbsence) {
    Node nI(1, 6, 0.0, 0.0, 0.0), nJ(2, 6, 2.0, 0.0, 0.0);
    PDeltaCrdTransf3d pd(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    LinearCrdTransf3d ln(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    ASSERT_EQ(pd.initialize(&nI, &nJ), 0);
    ASSERT_EQ(ln.initialize(&nI, &nJ), 0);
    const Matrix kb = someBasicStiffness();
    const Vector p0 = vec({1, 2, 3, 4, 5});
    const Vector pbN = vec({100, 1, 2, 3, 4, 5}), pb0 = vec({0, 1, 2, 3, 4, 5});
    nJ.setTrialDisp(vec({0, 0.1, 0, 0, 0, 0}));
    const Vector before(pd.getGlobalResistingForce(pbN, p0));
    const Vector linear(ln.getGlobalResistingForce(pbN, p0));
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(before(i), linear(i)) << "no update yet, entry " << i;
    ASSERT_EQ(pd.update(), 0);
    const Vector zeroN(pd.getGlobalResistingForce(pb0, p0));
    const Vector zeroNLinear(ln.getGlobalResistingForce(pb0, p0));
    const Matrix kZero(pd.getGlobalStiffMatrix(kb, pb0));
    const Matrix kLinear(ln.getGlobalStiffMatrix(kb, pb0));
    for (int i = 0; i < 12; i++) {
        EXPECT_DOUBLE_EQ(zeroN(i), zeroNLinear(i)) << "N = 0, entry " << i;
        for (int j = 0; j < 12; j++)
            EXPECT_DOUBLE_EQ(kZero(i, j), kLinear(i, j)) << "N = 0, " << i << "," << j;
    }
    const Vector axial = vec({100, 0, 0, 0, 0, 0});
    const Vector &f = pd.getGlobalResistingForce(axial, Vector(5));
    const double expected[12] = {-100, -5, 0, 0, 0, 0, 100, 5, 0, 0, 0, 0};
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(f(i), expected[i], 1e-12) << "entry " << i;
    const Matrix k(pd.getGlobalStiffMatrix(kb, axial));
    const Matrix kl(ln.getGlobalStiffMatrix(kb, axial));
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++) {
            double d = 0.0;
            if ((i == j) && (i == 1 || i == 2 || i == 7 || i == 8))
                d = 50.0;
            if ((i == 1 && j == 7) || (i == 7 && j == 1) || (i == 2 && j == 8) || (i == 8 && j == 2))
                d = -50.0;
            EXPECT_NEAR(k(i, j) - kl(i, j), d, 1e-12) << i << "," << j;
        }
    const Matrix k0(pd.getInitialGlobalStiffMatrix(kb));
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_DOUBLE_EQ(k0(i, j), kl(i, j)) << "initial stiffness, " << i << "," << j;
    // a revert does not touch the drift: the force after it, without an update, keeps the shears
    nJ.setTrialDisp(Vector(6));
    ASSERT_EQ(pd.revertToLastCommit(), 0);
    EXPECT_NEAR(pd.getGlobalResistingForce(axial, Vector(5))(1), -5.0, 1e-12);
    ASSERT_EQ(pd.update(), 0);
    EXPECT_NEAR(pd.getGlobalResistingForce(axial, Vector(5))(1), 0.0, 1e-15);
}

// Nodes with committed displacements: the point coordinates ignore them, the basic deformations and
// the drift are measured from them.
TEST(PDeltaSpaceTransformationCases, StartDisplacementsInTheDriftNotInThePoints) {
    Node nI(1, 6, 0.0, 0.0, 0.0), nJ(2, 6, 2.0, 0.0, 0.0);
    commitDisp(nJ, vec({0, 0.3, 0, 0, 0, 0}));
    PDeltaCrdTransf3d t(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    ASSERT_EQ(t.update(), 0);
    EXPECT_NEAR(t.getBasicTrialDisp().Norm(), 0.0, 1e-15);
    LinearCrdTransf3d l(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    ASSERT_EQ(l.initialize(&nI, &nJ), 0);
    const Vector pb = vec({100, 0, 0, 0, 0, 0});
    const Vector fl(l.getGlobalResistingForce(pb, Vector(5)));
    const Vector &fp = t.getGlobalResistingForce(pb, Vector(5));
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(fp(i), fl(i), 1e-12) << "no drift at the start, entry " << i;
    const Vector &x = t.getPointGlobalCoordFromLocal(vec({0, 0, 0}));
    EXPECT_EQ(x(0), 0.0);
    EXPECT_EQ(x(1), 0.0);
    EXPECT_EQ(x(2), 0.0);
}

// --- CorotCrdTransf3d --------------------------------------------------------------------------------

TEST(CorotationalSpaceCases, BadInputVectorsAndAVerticalMember) {
    // a missing x-z vector: (0, 0, 1) with the two-piece message
    testing::internal::CaptureStderr();
    CorotCrdTransf3d t(1, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CorotCrdTransf3d::CorotCrdTransf3d:  Vector that defines local xz plane is invalid\n"
              "Size must be 3\n. Using (0,0,1)");
    Node a(1, 6, 0.0, 0.0, 0.0), b(2, 6, 3.0, 0.0, 0.0), up(3, 6, 0.0, 0.0, 3.0);
    ASSERT_EQ(t.initialize(&a, &b), 0);
    Vector x(3), y(3), z(3);
    ASSERT_EQ(t.getLocalAxes(x, y, z), 0);
    EXPECT_DOUBLE_EQ(z(2), 1.0) << "the stand-in vector (0, 0, 1)";
    // a vertical member with v = (0, 0, 1): -3 and the two messages
    const Vector vz = vec({0, 0, 1});
    CorotCrdTransf3d v(2, &vz);
    testing::internal::CaptureStderr();
    EXPECT_EQ(v.initialize(&a, &up), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\nCorotCrdTransf3d::getElementLengthAndOrientation\nvector v that defines plane xz is parallel to x axis\n");
}

// Committed displacements at initialization are the start: nothing is deformed at the first update,
// the length is that of the displaced ends, and a record carries the start values.
TEST(CorotationalSpaceCases, StartDisplacementsAndTheRecord) {
    Node nI(1, 6, 0.0, 0.0, 0.0), nJ(2, 6, 3.0, 0.0, 0.0);
    commitDisp(nJ, vec({1.0, 0.0, 0.0, 0.1, 0.2, 0.3}));
    const Vector vz = vec({0, 0, 1});
    CorotCrdTransf3d proto(1, &vz);
    std::unique_ptr<CrdTransf> t(proto.getCopy3d());
    ASSERT_EQ(t->initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t->getUndeformedLength(), 4.0);
    ASSERT_EQ(t->update(), 0);
    const Vector &ub = t->getBasicTrialDisp();
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(ub(i), 0.0, 1e-15) << i;
    EXPECT_NEAR(t->getCurrentLength(), 4.0, 1e-15);
    // deform, commit, send: the received object has the committed state as trial and committed
    nJ.setTrialDisp(vec({1.2, 0.1, 0.0, 0.1, 0.2, 0.4}));
    ASSERT_EQ(t->update(), 0);
    ASSERT_EQ(t->commitState(), 0);
    const Vector committed(t->getBasicTrialDisp());
    ByteChannel bytes;
    ASSERT_GE(t->sendSelf(0, bytes), 0);
    std::vector<double> r(bytes.bytes.size() / 8);
    std::memcpy(r.data(), bytes.bytes.data(), bytes.bytes.size());
    ASSERT_EQ(r.size(), 46u);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(r[34 + i], 0.0) << "node I has no start displacement";
        EXPECT_EQ(r[40 + i], (std::vector<double>{1.0, 0.0, 0.0, 0.1, 0.2, 0.3})[i]) << "start of node J " << i;
    }
    FEM_ObjectBrokerAllClasses broker;
    CorotCrdTransf3d got;
    ASSERT_EQ(got.recvSelf(0, bytes, broker), 0);
    ASSERT_EQ(got.initialize(&nI, &nJ), 0);
    ASSERT_EQ(got.update(), 0);
    const Vector &gub = got.getBasicTrialDisp();
    const Vector &incr = got.getBasicIncrDisp();
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(gub(i), committed(i), 1e-14) << "trial from the committed record " << i;
        EXPECT_NEAR(incr(i), 0.0, 1e-14) << "committed from the record " << i;
    }
}

// A rigid rotation of the whole member about a fixed axis, in one step or in several (node I fixed,
// node J carried by the rotation, both nodes' rotation entries the rotation vector), deforms nothing.
TEST(CorotationalSpaceCases, RigidRotationInSeveralStepsDeformsNothing) {
    const Vector vz = vec({0, 0, 1});
    for (int steps : {1, 3, 7}) {
        Node nI(1, 6, 1.0, 2.0, 3.0), nJ(2, 6, 4.0, 6.0, 3.0);
        CorotCrdTransf3d t(1, &vz);
        ASSERT_EQ(t.initialize(&nI, &nJ), 0);
        const double w[3] = {0.9, -1.2, 1.6};  // 2.2 rad
        const double d[3] = {3.0, 4.0, 0.0};
        for (int s = 1; s <= steps; s++) {
            const double ws[3] = {w[0] * s / steps, w[1] * s / steps, w[2] * s / steps};
            double R[3][3];
            rotation(ws, R);
            Vector uJ(6), uI(6);
            for (int i = 0; i < 3; i++) {
                uI(3 + i) = uJ(3 + i) = ws[i];
                uJ(i) = R[i][0] * d[0] + R[i][1] * d[1] + R[i][2] * d[2] - d[i];
            }
            nI.setTrialDisp(uI);
            nJ.setTrialDisp(uJ);
            ASSERT_EQ(t.update(), 0);
            ASSERT_EQ(t.commitState(), 0);
        }
        const Vector &ub = t.getBasicTrialDisp();
        for (int k = 0; k < 6; k++)
            EXPECT_NEAR(ub(k), 0.0, 1e-12) << steps << " steps, entry " << k;
        EXPECT_NEAR(t.getCurrentLength(), 5.0, 1e-12);
    }
    // a member along -X has the undeformed frame of a half turn about Z: the quaternion of its axes
    // takes the branch of the largest diagonal entry, and a rigid motion of it deforms nothing
    Node a(1, 6, 4.0, 0.0, 0.0), b(2, 6, 0.0, 0.0, 0.0);
    CorotCrdTransf3d back(2, &vz);
    ASSERT_EQ(back.initialize(&a, &b), 0);
    Vector x(3), y(3), z(3);
    ASSERT_EQ(back.getLocalAxes(x, y, z), 0);
    EXPECT_DOUBLE_EQ(y(1), -1.0);
    EXPECT_DOUBLE_EQ(z(2), 1.0);
    a.setTrialDisp(vec({0.5, 0.2, -0.1, 0, 0, 0}));
    b.setTrialDisp(vec({0.5, 0.2, -0.1, 0, 0, 0}));
    ASSERT_EQ(back.update(), 0);
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(back.getBasicTrialDisp()(k), 0.0) << k;
}

// update twice without a change of the nodes: the last iteration's increment is zero, the trial
// deformations unchanged; a revert (nodes first) after trial updates returns to the committed state.
TEST(CorotationalSpaceCases, RepeatedUpdatesAndRevertAfterACommit) {
    const Vector vz = vec({0, 0, 1});
    Node nI(1, 6, 1.0, 2.0, 3.0), nJ(2, 6, 4.0, 6.0, 3.0);
    CorotCrdTransf3d t(1, &vz);
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    nJ.setTrialDisp(vec({0.1, -0.2, 0.3, 0.2, -0.1, 0.3}));
    ASSERT_EQ(t.update(), 0);
    const Vector first(t.getBasicTrialDisp());
    ASSERT_EQ(t.update(), 0);
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(t.getBasicTrialDisp()(k), first(k));
        EXPECT_EQ(t.getBasicIncrDeltaDisp()(k), 0.0);
    }
    nJ.commitState();
    nI.commitState();
    ASSERT_EQ(t.commitState(), 0);
    nJ.setTrialDisp(vec({0.3, -0.1, 0.2, 0.5, 0.1, 0.2}));
    ASSERT_EQ(t.update(), 0);
    nJ.setTrialDisp(vec({0.4, -0.3, 0.1, 0.6, -0.2, 0.1}));
    ASSERT_EQ(t.update(), 0);
    nJ.revertToLastCommit();
    nI.revertToLastCommit();
    ASSERT_EQ(t.revertToLastCommit(), 0);
    for (int k = 0; k < 6; k++) {
        EXPECT_NEAR(t.getBasicTrialDisp()(k), first(k), 1e-15) << k;
        EXPECT_NEAR(t.getBasicIncrDisp()(k), 0.0, 1e-15) << k;
    }
    // the triads are the committed ones: a new update at the committed nodes changes nothing
    ASSERT_EQ(t.update(), 0);
    for (int k = 0; k < 6; k++)
        EXPECT_NEAR(t.getBasicTrialDisp()(k), first(k), 1e-15) << k;
}

// Undeformed, the corotational forces and material stiffness are those of the linear transformation
// of the same member; with zero basic forces the tangent is the initial stiffness; an axial force
// alone adds N (I - x x^T) / L to the translation blocks.
TEST(CorotationalSpaceCases, UndeformedMemberIsTheLinearOne) {
    const Vector vz = vec({0.2, -0.1, 1.0});
    Node nI(1, 6, 1.0, 2.0, 3.0), nJ(2, 6, 4.0, 6.0, 3.0);
    CorotCrdTransf3d c(1, &vz);
    LinearCrdTransf3d l(1, vz, vec({0, 0, 0}), vec({0, 0, 0}));
    ASSERT_EQ(c.initialize(&nI, &nJ), 0);
    ASSERT_EQ(l.initialize(&nI, &nJ), 0);
    ASSERT_EQ(c.update(), 0);
    const Matrix kb = someBasicStiffness();
    const Vector pb = vec({3, -2, 1.5, 0.7, -1.1, 0.4});
    const Vector fc(c.getGlobalResistingForce(pb, Vector(5)));
    const Vector fl(l.getGlobalResistingForce(pb, Vector(5)));
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(fc(i), fl(i), 1e-12) << "force " << i;
    const Matrix kc(c.getGlobalStiffMatrix(kb, Vector(6)));
    const Matrix kl(l.getGlobalStiffMatrix(kb, Vector(6)));
    const Matrix k0(c.getInitialGlobalStiffMatrix(kb));
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++) {
            EXPECT_NEAR(kc(i, j), kl(i, j), 1e-11) << "material part " << i << "," << j;
            EXPECT_NEAR(kc(i, j), k0(i, j), 1e-11) << "tangent without forces " << i << "," << j;
        }
    const double N = 7.0, L = 5.0, xv[3] = {0.6, 0.8, 0.0};
    const Matrix kn(c.getGlobalStiffMatrix(kb, vec({N, 0, 0, 0, 0, 0})));
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++) {
            double g = 0.0;
            const int bi = i / 3, bj = j / 3;
            if ((bi == 0 || bi == 2) && (bj == 0 || bj == 2)) {
                const double a = ((i % 3) == (j % 3) ? 1.0 : 0.0) - xv[i % 3] * xv[j % 3];
                g = (bi == bj ? 1.0 : -1.0) * N * a / L;
            }
            EXPECT_NEAR(kn(i, j) - kc(i, j), g, 1e-12) << "axial geometric part " << i << "," << j;
        }
}

// The tangent is the derivative of the resisting force at fixed basic forces only while the two nodal
// triads agree: with a relative rotation r between them (here about global Z at node J) it differs,
// by an amount that grows in proportion to r.
TEST(CorotationalSpaceCases, TangentLeavesTheForceDerivativeWithARelativeRotation) {
    const Vector vz = vec({0.0, 0.0, 1.0});
    double gap[3];
    int n = 0;
    for (double rel : {0.0, 0.1, 0.3}) {
        Node nI(1, 6, 1.0, 2.0, 3.0), nJ(2, 6, 4.0, 6.0, 3.0);
        CorotCrdTransf3d t(1, &vz);
        ASSERT_EQ(t.initialize(&nI, &nJ), 0);
        const double base[12] = {0.1, -0.2, 0.15, 0.3, -0.2, 0.25, 0.4, 0.1, -0.3, 0.3, -0.2, 0.25 + rel};
        auto apply = [&](const double *u) {
            Vector a(6), b(6);
            for (int i = 0; i < 6; i++) {
                a(i) = u[i];
                b(i) = u[6 + i];
            }
            nI.setTrialDisp(a);
            nJ.setTrialDisp(b);
        };
        apply(base);
        ASSERT_EQ(t.update(), 0);
        const Vector pb = vec({3.0, -2.0, 1.5, 0.7, -1.1, 0.4});
        const Matrix K(t.getGlobalStiffMatrix(Matrix(6, 6), pb));
        const double h = 1e-6;
        double most = 0.0;
        for (int c = 0; c < 12; c++) {
            double u[12];
            std::copy(base, base + 12, u);
            u[c] = base[c] + h;
            apply(u);
            const Vector fp(t.getGlobalResistingForce(pb, Vector(5)));
            u[c] = base[c] - h;
            apply(u);
            const Vector fm(t.getGlobalResistingForce(pb, Vector(5)));
            for (int r = 0; r < 12; r++)
                most = std::max(most, std::fabs(K(r, c) - (fp(r) - fm(r)) / (2 * h)));
        }
        gap[n++] = most;
    }
    // central differences of step 1e-6 on forces of order 1: errors of order 1e-9
    EXPECT_LT(gap[0], 1e-8) << "equal triads";
    EXPECT_GT(gap[1], 1e-3) << "a relative rotation of 0.1";
    EXPECT_NEAR(gap[2] / gap[1], 3.0, 0.5) << "in proportion to the relative rotation";
}
