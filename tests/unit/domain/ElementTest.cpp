/*
 * Checks element behaviour on a spring between two nodes: its mass and damping matrices, its
 * resisting force with and without inertia, the part that reaches the nodal reactions, and the
 * responses it offers. The force tests put trial values on node 2, then read the spring or the
 * nodes back. Element vectors run node by node, so with three dofs a node entry 0 belongs to node
 * 1 and entry 3 is the first dof of node 2. OutlineStream logs the calls made while a response is
 * set up, and MassSpring supplies a nonzero mass for the inertia terms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "TestSpring.h"
#include "core/DummyStream.h"
#include "domain/Information.h"
#include "recorder/Response.h"

using domaintest::TestSpring;

namespace {
// Remembers the structure calls of a response description.
class OutlineStream : public DummyStream {
  public:
    int tag(const char *name) override {
        calls.push_back(std::string("<") + name);
        return 0;
    }
    int tag(const char *name, const char *value) override {
        calls.push_back(std::string(name) + "=" + value);
        return 0;
    }
    int attr(const char *name, int value) override {
        calls.push_back(std::string(name) + ":" + std::to_string(value));
        return 0;
    }
    // The value is dropped and the name logged alone, which is why the expected outline holds a
    // bare eleType.
    int attr(const char *name, const char *) override {
        calls.push_back(name);
        return 0;
    }
    int endTag() override {
        calls.push_back(">");
        return 0;
    }
    std::vector<std::string> calls;
};

// A spring with a lumped mass m at each of its dofs.
class MassSpring : public TestSpring {
  public:
    MassSpring(int tag, int ndf, double k, double m) : TestSpring(tag, {1, 2}, ndf, k), M(2 * ndf, 2 * ndf) {
        for (int i = 0; i < 2 * ndf; i++)
            M(i, i) = m;
    }
    const Matrix &getMass() override { return M; }
    Matrix M;
};

// Nodes 1 and 2 one unit apart, joined by spring 7 with k = 10. All three are handed to the
// domain; the struct deletes nothing itself.
struct TwoNodeModel {
    Domain d;
    TestSpring *spring;
    explicit TwoNodeModel(int ndf) {
        d.addNode(new Node(1, ndf, 0.0, 0.0));
        d.addNode(new Node(2, ndf, 1.0, 0.0));
        spring = new TestSpring(7, {1, 2}, ndf, 10.0);
        d.addElement(spring);
    }
};
}  // namespace

TEST(Element, PoolsOnePerDofCount) {
    TwoNodeModel a(3), b(3), c(6);
    // Two elements with 2 * 3 = 6 dofs return the same matrix object, so a result has to be read
    // before another element of that size refills it. The one with 12 dofs has a different matrix.
    EXPECT_EQ(&a.spring->getMass(), &b.spring->getMass());
    EXPECT_NE(&a.spring->getMass(), &c.spring->getMass());
    EXPECT_EQ(c.spring->getMass().noRows(), 12);
    EXPECT_EQ(a.spring->getDampMatrix()(0, 0), 0.0);  // no factors: zero damping
}

TEST(Element, CommittedStiffnessCopyFollowsBetaKc) {
    TwoNodeModel m(1);
    m.spring->setRayleighDampingFactors(0.0, 0.0, 0.0, 0.01);
    // betaKc times the committed stiffness: 0.01 * 10 = 0.1.
    EXPECT_DOUBLE_EQ(m.spring->getDampMatrix()(0, 0), 0.1);
    m.spring->k = 20.0;  // a new tangent is only seen after a commit
    m.spring->K(0, 0) = 20.0;
    EXPECT_DOUBLE_EQ(m.spring->getDampMatrix()(0, 0), 0.1);
    // The commit refreshes the stiffness copy, so the damping becomes 0.01 * 20 = 0.2.
    m.spring->commitState();
    EXPECT_DOUBLE_EQ(m.spring->getDampMatrix()(0, 0), 0.2);
    m.spring->setRayleighDampingFactors(0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(m.spring->getDampMatrix()(0, 0), 0.0);
}

// Resisting force with inertia: P + M a + C v, here with M = 0, C = betaK K.
TEST(Element, ForceResponsesAndReactionSplitOverNodes) {
    TwoNodeModel m(3);
    Vector u(3);
    u(0) = 0.5;
    m.d.getNode(2)->setTrialDisp(u);
    Vector v(3);
    v(0) = 2.0;
    m.d.getNode(2)->setTrialVel(v);
    m.spring->setRayleighDampingFactors(0.1, 0.01, 0.0, 0.0);
    // k u = 10 * 0.5 = 5 and betaK k v = 0.01 * 10 * 2 = 0.2. Node 1 takes the same sum with the
    // opposite sign, and alphaM adds nothing because the mass is zero.
    const Vector &f = m.spring->getResistingForceIncInertia();
    EXPECT_DOUBLE_EQ(f(0), -5.0 - 0.2);
    EXPECT_DOUBLE_EQ(f(3), 5.0 + 0.2);

    // Flag 0 leaves damping out, so the reactions are 5 and not 5.2.
    m.d.computeNodalReactions(0);
    EXPECT_DOUBLE_EQ(m.d.getNode(1)->getReaction()(0), -5.0);
    EXPECT_DOUBLE_EQ(m.d.getNode(2)->getReaction()(0), 5.0);
    m.spring->addForceToNodalReactions(3);  // unknown flag: nothing added
    EXPECT_DOUBLE_EQ(m.d.getNode(2)->getReaction()(0), 5.0);

    OutlineStream out;
    const char *forces[] = {"globalForces"};
    Response *r = m.spring->setResponse(forces, 1, out);
    ASSERT_NE(r, nullptr);
    std::vector<std::string> expected = {"<ElementOutput",  "eleType",         "eleTag:7",
                                         "node1:1",         "node2:2",         "ResponseType=P1",
                                         "ResponseType=P2", "ResponseType=P3", "ResponseType=P4",
                                         "ResponseType=P5", "ResponseType=P6", ">"};
    EXPECT_EQ(out.calls, expected);
    // getResponse puts the current force into the Information, so it runs before the data is read.
    EXPECT_EQ(r->getResponse(), 0);
    EXPECT_DOUBLE_EQ(r->getInformation().getData()(3), 5.0);
    delete r;

    const char *damping[] = {"dampingForce"};
    r = m.spring->setResponse(damping, 1, out);
    ASSERT_NE(r, nullptr);
    r->getResponse();
    EXPECT_DOUBLE_EQ(r->getInformation().getData()(3), 0.2);
    delete r;

    OutlineStream none;
    const char *stress[] = {"stress"};
    // An unknown name gives no response, yet the tag opened for it is still closed, which keeps
    // the output balanced.
    EXPECT_EQ(m.spring->setResponse(stress, 1, none), nullptr);
    EXPECT_EQ(none.calls.back(), ">");
    Information info;
    EXPECT_EQ(m.spring->getResponse(3, info), -1);
}

// alphaM 0.1 alone: P + M a + 0.1 M v. One dof a node, k = 10, m = 2, u2 = 0.5, a2 = 3, v2 = 4:
// entry 1 is k u2 + m a2 + 0.1 m v2 = 5 + 6 + 0.8.
TEST(Element, ResistingForceWithInertiaAddsMassAndMassDamping) {
    Domain d;
    d.addNode(new Node(1, 1, 0.0));
    d.addNode(new Node(2, 1, 1.0));
    MassSpring *e = new MassSpring(1, 1, 10.0, 2.0);
    d.addElement(e);
    Vector one(1);
    one(0) = 0.5;
    d.getNode(2)->setTrialDisp(one);
    // The same vector is refilled for acceleration and velocity; the expected sum holds only
    // because the node keeps its own copy of the values.
    one(0) = 3.0;
    d.getNode(2)->setTrialAccel(one);
    one(0) = 4.0;
    d.getNode(2)->setTrialVel(one);
    e->setRayleighDampingFactors(0.1, 0.0, 0.0, 0.0);
    const Vector &f = e->getResistingForceIncInertia();
    EXPECT_DOUBLE_EQ(f(1), 5.0 + 6.0 + 0.8);
    // Node 1 is at rest and M is diagonal, so only the spring force is left here.
    EXPECT_DOUBLE_EQ(f(0), -5.0);
    EXPECT_EQ(e->addForceToNodalReactions(3), 0);
}
