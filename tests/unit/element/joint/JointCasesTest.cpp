// The joint constraints and joint elements case by case: a bar of zero length, the large-displacement
// forms, the record of a constraint without lists, and the stiffness of the panel and block springs
// alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Information.h"
#include "element/joint/BeamColumnJoint2d.h"
#include "element/joint/BeamColumnJoint3d.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/Joint3D.h"
#include "element/joint/MP_Joint2D.h"
#include "element/joint/MP_Joint3D.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// A channel that counts what it is given.
class CountingChannel : public ByteChannel {
  public:
    int vectors = 0, ids = 0, matrices = 0;
    int sendVector(int d, int c, const Vector &v, ChannelAddress *a = nullptr) override {
        vectors++;
        return ByteChannel::sendVector(d, c, v, a);
    }
    int sendID(int d, int c, const ID &v, ChannelAddress *a = nullptr) override {
        ids++;
        return ByteChannel::sendID(d, c, v, a);
    }
    int sendMatrix(int d, int c, const Matrix &m, ChannelAddress *a = nullptr) override {
        matrices++;
        return ByteChannel::sendMatrix(d, c, m, a);
    }
};
}  // namespace

// Coincident nodes: the zero-length message, and a matrix whose bar entries are 0 (u_c = u_r).
TEST(MP_Joint2DCases, ZeroLengthBarAndTheSmallDisplacementForm) {
    Domain domain;
    domain.addNode(new Node(1, 4, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 0.0));
    domain.addNode(new Node(3, 3, 1.0, 0.0));
    {
        ErrorStreamCapture capture;
        MP_Joint2D zero(&domain, 1, 2, 2, 0, 0);
        EXPECT_NE(capture.text().find("MP_Joint2D::MP_Joint2D - The constraint length is zero\n"), std::string::npos)
            << capture.text();
        const Matrix &C = zero.getConstraint();
        ASSERT_EQ(C.noRows(), 2);
        EXPECT_EQ(C(0, 2), 0.0);
        EXPECT_EQ(C(1, 2), 0.0);
        EXPECT_EQ(C(0, 0), 1.0);
        EXPECT_EQ(C(1, 1), 1.0);
    }
    // largeDisp 0: not time dependent, applyConstraint leaves C as it was after the node moved;
    // largeDisp 3: C follows the committed bar, getConstraint moves no node
    MP_Joint2D fixed(&domain, 1, 3, 2, 0, 0);
    MP_Joint2D follows(&domain, 1, 3, 2, 0, 3);
    EXPECT_FALSE(fixed.isTimeDependent());
    EXPECT_TRUE(follows.isTimeDependent());
    Node *c = domain.getNode(3);
    c->setTrialDisp(vec({-1.0, 1.0, 0.0}));  // node 3 at (0, 1)
    c->commitState();
    fixed.applyConstraint(0.0);
    follows.applyConstraint(0.0);
    EXPECT_EQ(fixed.getConstraint()(1, 2), 1.0) << "the bar along x still: u_cy = u_ry + theta";
    EXPECT_NEAR(follows.getConstraint()(0, 2), -1.0, 1e-14) << "the bar along y: u_cx = u_rx - theta";
    EXPECT_EQ(c->getTrialDisp()(0), -1.0);
    EXPECT_EQ(c->getTrialDisp()(1), 1.0) << "largeDisp 3 moves no node";
}

// A constraint that never got its lists (a main dof of 1) sends sizes 0 and nothing after them.
TEST(MP_Joint2DCases, BadInputRecordOfAConstraintWithoutLists) {
    Domain domain;
    domain.addNode(new Node(1, 4, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 1.0, 0.0));
    ErrorStreamCapture quiet;
    MP_Joint2D none(&domain, 1, 2, 1, 0, 0);
    ASSERT_FALSE(none.isValid());
    CountingChannel channel;
    EXPECT_EQ(none.sendSelf(0, channel), 0);
    EXPECT_EQ(channel.vectors, 1);
    EXPECT_EQ(channel.ids, 0);
    EXPECT_EQ(channel.matrices, 0);
    // the one vector: sizes 0 in entries 6 to 9
    ASSERT_EQ(channel.bytes.size(), 15u * 8u);
    double data[15];
    std::memcpy(data, channel.bytes.data(), sizeof data);
    for (int i = 6; i <= 9; i++)
        EXPECT_EQ(data[i], 0.0) << i;
}

// The 3-D constraint of a block bar: with largeDisp 1, after a committed rigid rotation of the joint
// by 90 degrees about z the refreshed C is that of the rotated geometry and no node moves; with
// largeDisp 2 a node pushed away is pulled back to the initial length, its rotations unchanged.
TEST(MP_Joint3DCases, LargeDisplacementForms) {
    auto build = [](Domain &d, double q) {
        // retained (0,0,0), constrained at (-1,0,0), rotation node (0,0,1), displacement node (0,1,0),
        // all turned by q about z
        const double c = std::cos(q), s = std::sin(q);
        d.addNode(new Node(1, 9, 0.0, 0.0, 0.0));
        d.addNode(new Node(2, 6, -c, -s, 0.0));
        d.addNode(new Node(3, 6, 0.0, 0.0, 1.0));
        d.addNode(new Node(4, 6, -s, c, 0.0));
    };
    const double q = std::acos(0.0);
    Domain turned;
    build(turned, q);
    MP_Joint3D reference(&turned, 1, 2, 3, 8, 4, 7, 0);
    ASSERT_TRUE(reference.isValid());
    const Matrix expected(reference.getConstraint());

    Domain domain;
    build(domain, 0.0);
    MP_Joint3D follows(&domain, 1, 2, 3, 8, 4, 7, 1);
    ASSERT_TRUE(follows.isValid());
    EXPECT_TRUE(follows.isTimeDependent());
    // the rigid rotation about z: node 2 from (-1, 0, 0) to (0, -1, 0), node 4 from (0, 1, 0) to (-1, 0, 0)
    domain.getNode(2)->setTrialDisp(vec({1.0, -1.0, 0.0, 0.0, 0.0, q}));
    domain.getNode(4)->setTrialDisp(vec({-1.0, -1.0, 0.0, 0.0, 0.0, q}));
    Vector rot(9);
    rot(5) = q;
    domain.getNode(1)->setTrialDisp(rot);
    for (int n = 1; n <= 4; n++)
        domain.getNode(n)->commitState();
    follows.applyConstraint(0.0);
    const Matrix &C = follows.getConstraint();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 8; j++)
            EXPECT_NEAR(C(i, j), expected(i, j), 1e-12) << i << "," << j;
    EXPECT_EQ(domain.getNode(2)->getTrialDisp()(0), 1.0) << "largeDisp 1 moves no node";

    Domain other;
    build(other, 0.0);
    MP_Joint3D restore(&other, 1, 2, 3, 8, 4, 7, 2);
    ASSERT_TRUE(restore.isValid());
    other.getNode(2)->setTrialDisp(vec({-1.0, 0.0, 0.0, 0.1, 0.2, 0.3}));  // to (-2, 0, 0)
    restore.getConstraint();
    const Vector &u = other.getNode(2)->getTrialDisp();
    EXPECT_NEAR(u(0), 0.0, 1e-14) << "back at the length 1 along -x";
    EXPECT_NEAR(u(1), 0.0, 1e-14);
    EXPECT_EQ(u(3), 0.1);
    EXPECT_EQ(u(4), 0.2);
    EXPECT_EQ(u(5), 0.3);
}

// A plane joint of the 10-word form (the panel spring alone, every member end fixed): the tangent
// holds k at (14,14) and (15,15), -k at (14,15) and (15,14), and nothing else. A space joint's block
// springs of tangents 1, 2, 3 are at (42,42), (43,43), (44,44), in tangent and initial stiffness alike.
TEST(JointCases, SpringEntriesAlone) {
    {
        Domain domain;
        domain.addNode(new Node(1, 3, 0.0, -1.0));
        domain.addNode(new Node(2, 3, 1.0, 0.0));
        domain.addNode(new Node(3, 3, 0.0, 1.0));
        domain.addNode(new Node(4, 3, -1.0, 0.0));
        ElasticMaterial panel(1, 7.0);
        UniaxialMaterial *springs[5] = {nullptr, nullptr, nullptr, nullptr, &panel};
        auto *joint = new Joint2D(1, 1, 2, 3, 4, 100, springs, &domain, 0);
        ASSERT_TRUE(joint->isValid());
        ASSERT_TRUE(domain.addElement(joint));
        const Matrix &K = joint->getTangentStiff();
        ASSERT_EQ(K.noRows(), 16);
        for (int i = 0; i < 16; i++)
            for (int j = 0; j < 16; j++) {
                double want = 0.0;
                if (i >= 14 && j >= 14)
                    want = i == j ? 7.0 : -7.0;
                EXPECT_EQ(K(i, j), want) << i << "," << j;
            }
    }
    Domain domain;
    const double xyz[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (int i = 0; i < 6; i++)
        domain.addNode(new Node(i + 1, 6, xyz[i][0], xyz[i][1], xyz[i][2]));
    ElasticMaterial x(1, 1.0), y(2, 2.0), z(3, 3.0);
    auto *joint = new Joint3D(1, 1, 2, 3, 4, 5, 6, 200, x, y, z, &domain, 0);
    ASSERT_TRUE(joint->isValid());
    ASSERT_TRUE(domain.addElement(joint));
    EXPECT_EQ(domain.getNode(200)->getDofCount(), 9);
    const Matrix K(joint->getTangentStiff());
    const Matrix &K0 = joint->getInitialStiff();
    for (int i = 0; i < 45; i++)
        for (int j = 0; j < 45; j++) {
            const double want = i == j && i >= 42 ? double(i - 41) : 0.0;
            EXPECT_EQ(K(i, j), want) << i << "," << j;
            EXPECT_EQ(K0(i, j), want) << i << "," << j;
        }
}

namespace {
// The plane joint I (0,-0.3), J (0.25,0), K (0,0.3), L (-0.25,0), in the x-y plane of a space model
// when `space`, and 13 elastic components of distinct stiffness.
struct BeamJointNodes {
    Domain domain;
    ElasticMaterial *materials[13];
    UniaxialMaterial *pointers[13];
    // `scale` multiplies the stiffness of the bar slips at nodes 2 and 4 (components 4, 5, 10, 11)
    explicit BeamJointNodes(bool space, double turn = 0.0, double scale = 1.0) {
        const double xy[4][2] = {{0.0, -0.3}, {0.25, 0.0}, {0.0, 0.3}, {-0.25, 0.0}};
        for (int i = 0; i < 4; i++) {
            if (space) {
                // turned about x by `turn`: the joint lies in the plane of x and (0, cos, sin)
                domain.addNode(new Node(i + 1, 6, xy[i][0], xy[i][1] * std::cos(turn), xy[i][1] * std::sin(turn)));
            } else {
                domain.addNode(new Node(i + 1, 3, xy[i][0], xy[i][1]));
            }
        }
        for (int i = 0; i < 13; i++) {
            const bool slipAt2or4 = i == 3 || i == 4 || i == 9 || i == 10;
            materials[i] = new ElasticMaterial(i + 1, 1e4 * (1.0 + 0.1 * i) * (slipAt2or4 ? scale : 1.0));
            pointers[i] = materials[i];
        }
    }
    ~BeamJointNodes() {
        for (ElasticMaterial *m : materials)
            delete m;
    }
};
}  // namespace

// Before any update the plane joint's tangent and force are zero; after one its mass stays zero (not
// the tangent, README beam-column-joint-mass); an unknown response id answers -1. In space, with the
// width along x and the height along y, the condensed stiffness in (ux, uy, rz) of each node is the
// plane joint's; a second joint turned out of that plane keeps its own axes; drawSelf answers -1.
TEST(BeamColumnJointCases, PlaneAndSpaceForms) {
    BeamJointNodes plane(false);
    BeamColumnJoint2d joint(1, 1, 2, 3, 4, plane.pointers);
    EXPECT_EQ(joint.getTangentStiff().noRows(), 12);
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(joint.getResistingForce()(i), 0.0) << "before an update: force " << i;
        for (int j = 0; j < 12; j++)
            EXPECT_EQ(joint.getTangentStiff()(i, j), 0.0) << "before an update: " << i << "," << j;
    }
    auto *joined = new BeamColumnJoint2d(2, 1, 2, 3, 4, plane.pointers);
    ASSERT_TRUE(plane.domain.addElement(joined));
    const Matrix K2(joined->getTangentStiff());
    EXPECT_GT(K2(0, 0), 0.0);
    const Matrix &M = joined->getMass();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_EQ(M(i, j), 0.0) << "mass " << i << "," << j;
    Information info(0.0);
    EXPECT_EQ(joined->getResponse(4, info), -1);

    BeamJointNodes space(true);
    auto *spatial = new BeamColumnJoint3d(1, 1, 2, 3, 4, space.pointers);
    ASSERT_TRUE(space.domain.addElement(spatial));
    const Matrix &K3 = spatial->getTangentStiff();
    ASSERT_EQ(K3.noRows(), 24);
    const int map[3] = {0, 1, 5};  // ux, uy, rz of each 6-dof node
    for (int a = 0; a < 4; a++)
        for (int i = 0; i < 3; i++)
            for (int b = 0; b < 4; b++)
                for (int j = 0; j < 3; j++)
                    EXPECT_NEAR(K3(6 * a + map[i], 6 * b + map[j]), K2(3 * a + i, 3 * b + j),
                                1e-9 * (1.0 + std::fabs(K2(3 * a + i, 3 * b + j))))
                        << a << i << "," << b << j;
    const Matrix kept(K3);
    BeamJointNodes turned(true, 0.5);
    auto *other = new BeamColumnJoint3d(2, 1, 2, 3, 4, turned.pointers);
    ASSERT_TRUE(turned.domain.addElement(other));
    const Matrix K3b(other->getTangentStiff());
    EXPECT_GT(std::fabs(K3b(2, 2)), 1.0) << "the turned joint works out of the x-y plane";
    const Matrix &again = spatial->getTangentStiff();
    for (int i = 0; i < 24; i++)
        for (int j = 0; j < 24; j++)
            EXPECT_NEAR(again(i, j), kept(i, j), 1e-9 * (1.0 + std::fabs(kept(i, j)))) << "own axes " << i << "," << j;
    EXPECT_EQ(spatial->getMass()(0, 0), 0.0);
    // a height factor of 2 in space scales the bar slips at nodes 2 and 4 (components 4, 5, 10, 11):
    // twice the deformation, twice the force, four times the tangent, the joint of factor 1 whose
    // four components are four times as stiff
    BeamJointNodes factor(true), stiffer(true, 0.0, 4.0);
    auto *s2 = new BeamColumnJoint3d(3, 1, 2, 3, 4, factor.pointers, 2.0, 1.0);
    auto *s4 = new BeamColumnJoint3d(3, 1, 2, 3, 4, stiffer.pointers, 1.0, 1.0);
    ASSERT_TRUE(factor.domain.addElement(s2));
    ASSERT_TRUE(stiffer.domain.addElement(s4));
    const Matrix Kf(s2->getTangentStiff());
    const Matrix &Kk = s4->getTangentStiff();
    EXPECT_GT(std::fabs(Kf(6, 6) - kept(6, 6)), 1.0) << "the factor changes the joint";
    for (int a = 0; a < 24; a++)
        for (int b = 0; b < 24; b++)
            EXPECT_NEAR(Kf(a, b), Kk(a, b), 1e-9 * (1.0 + std::fabs(Kk(a, b)))) << "height factor 2: " << a << "," << b;
}

// A tubular joint with a chord angle of 0 and a brace of 90 degrees: phi = (90 - 0) pi / 180, so the
// spring along x (the chord) is practically rigid, k11 = 1 / f_t, and across it k22 = 1 / f_ax (f_ax
// of tubular_joint.tcl). After setDomain its record holds the angles as given, in degrees (README
// tubular-joint-record-degrees), so that the receiving joint's setDomain converts them once.
TEST(ElasticTubularJointCases, AnglesAndSpringsThroughTheRecord) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 1.0));
    auto *joint = new ElasticTubularJoint(7, 1, 2, 0.5, 90.0, 2.0e8, 1.0, 0.025, 0.0);
    ASSERT_TRUE(domain.addElement(joint));
    ByteChannel channel;
    ASSERT_GE(joint->sendSelf(0, channel), 0);
    ASSERT_EQ(channel.bytes.size(), 9u * 8u);
    double data[9];
    std::memcpy(data, channel.bytes.data(), sizeof data);
    EXPECT_EQ(data[4], 90.0) << "brace angle in degrees";
    EXPECT_EQ(data[8], 0.0) << "chord angle in degrees";
    const Matrix &K = joint->getTangentStiff();
    const double fax = 2.48245e-6;
    EXPECT_NEAR(K(4, 4), 1.0 / fax, 1e-5 / fax) << "k22 = 1 / f_ax";
    EXPECT_GT(K(3, 3), 1e15) << "k11 = 1 / f_t, rigid along the chord";
    // a joint made from the record and set up in the same model has the same stiffness
    ElasticTubularJoint copy;
    channel.readPosition = 0;
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(copy.recvSelf(0, channel, broker), 0);
    copy.setDomain(&domain);
    const Matrix &Kc = copy.getTangentStiff();
    EXPECT_NEAR(Kc(4, 4), 1.0 / fax, 1e-5 / fax) << "the received joint: k22 = 1 / f_ax again";
}
