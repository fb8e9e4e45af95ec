// How the plain handler marks the DOFs of a model and how the numberers turn the marks into
// equations: constraints given twice, ties of identity and other matrices, DOFs to number last,
// the order of the warnings, multi-DOF chains under RCM, and the graph numberers on graphs of
// their edge (tags not from 0, no vertices).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AMD.h"
#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/Graph.h"
#include "analysis/MyRCM.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/SimpleNumberer.h"
#include "analysis/Vertex.h"
#include "analysis/integrator/LoadControl.h"

using namespace analysistest;

namespace {

// Joins nodes of ndf DOFs each: DOF i of every node couples with DOF i of the others.
class Link : public Element {
  public:
    Link(int tag, const std::vector<int> &nodeTags, int ndf)
        : Element(tag, 9004), tags(static_cast<int>(nodeTags.size())), ndf(ndf),
          K(tags.Size() * ndf, tags.Size() * ndf), P(tags.Size() * ndf), nodes(nodeTags.size(), nullptr) {
        for (int a = 0; a < tags.Size(); a++) tags(a) = nodeTags[a];
        for (int a = 0; a < tags.Size(); a++)
            for (int b = 0; b < tags.Size(); b++)
                for (int i = 0; i < ndf; i++) K(a * ndf + i, b * ndf + i) = a == b ? 2.0 : -1.0;
    }
    void setDomain(Domain *d) override {
        DomainComponent::setDomain(d);
        for (int i = 0; d != nullptr && i < tags.Size(); i++) nodes[i] = d->getNode(tags(i));
    }
    int getNodeCount() const override { return tags.Size(); }
    const ID &getNodeTags() override { return tags; }
    Node **getNodes() override { return nodes.data(); }
    int getDofCount() override { return tags.Size() * ndf; }
    int revertToLastCommit() override { return 0; }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    const Vector &getResistingForce() override { return P; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    ID tags;
    int ndf;
    Matrix K;
    Vector P;
    std::vector<Node *> nodes;
};

// A model of nodes with ndf DOFs, the plain handler and an analysis model linked to it.
struct Plain {
    Domain domain;
    AnalysisModel model;
    PlainHandler handler;
    LoadControl integrator{1.0, 1, 1.0, 1.0};
    Plain() {
        model.setLinks(domain, handler);
        handler.setLinks(domain, model, integrator);
    }
    ~Plain() {
        handler.clearAll();
        model.clearAll();
    }
    void nodes(int n, int ndf) {
        for (int i = 1; i <= n; i++) domain.addNode(new Node(i, ndf, double(i)));
    }
    void tie(int retained, int constrained, const Matrix &C, std::vector<int> cDofs, std::vector<int> rDofs) {
        ID c(int(cDofs.size())), r(int(rDofs.size()));
        for (size_t i = 0; i < cDofs.size(); i++) c(int(i)) = cDofs[i];
        for (size_t i = 0; i < rDofs.size(); i++) r(int(i)) = rDofs[i];
        ASSERT_TRUE(domain.addMP_Constraint(new MP_Constraint(retained, constrained, C, c, r)));
    }
    std::vector<int> ids(int node) {
        const ID &id = domain.getNode(node)->getDofGroup()->getID();
        std::vector<int> v;
        for (int i = 0; i < id.Size(); i++) v.push_back(id(i));
        return v;
    }
};

Matrix identity(int n) {
    Matrix I(n, n);
    for (int i = 0; i < n; i++) I(i, i) = 1.0;
    return I;
}

std::string captured(const std::function<void()> &f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

std::vector<int> asVector(const ID &id) {
    std::vector<int> v;
    for (int i = 0; i < id.Size(); i++) v.push_back(id(i));
    return v;
}

}  // namespace

// Nothing to handle: no groups, no equations, 0.
TEST(PlainHandling, EmptyDomain) {
    Plain p;
    EXPECT_EQ(p.handler.handle(nullptr), 0);
    EXPECT_EQ(p.model.getNumDOF_Groups(), 0);
    EXPECT_EQ(p.model.getNumEqn(), 0);
}

// A DOF fixed twice (the model's and a pattern's constraint): one warning, -1, one equation less.
TEST(PlainHandling, ConstraintGivenTwice) {
    Plain p;
    p.nodes(1, 2);
    ASSERT_TRUE(p.domain.addSP_Constraint(new SP_Constraint(1, 0, 0.0, true)));
    auto *pattern = new LoadPattern(1);
    pattern->setTimeSeries(new LinearSeries(0, 1.0));
    ASSERT_TRUE(p.domain.addLoadPattern(pattern));
    ASSERT_TRUE(p.domain.addSP_Constraint(new SP_Constraint(1, 0, 0.0, false), 1));
    std::string said = captured([&] { EXPECT_EQ(p.handler.handle(nullptr), 0); });
    EXPECT_EQ(count(said, "multiple single pointconstraints at DOF 0 for node 1"), 1) << said;
    EXPECT_EQ(p.ids(1), (std::vector<int>{-1, -2}));
    EXPECT_EQ(p.model.getNumEqn(), 1);
}

// An identity tie on DOFs 0 and 1 of two 3-DOF nodes: -4, -4, -2 and two equations less; a tie
// whose square matrix is not the identity is ignored with its warning, and one whose matrix is not
// square is ignored as not diagonal.
TEST(PlainHandling, TiesOfIdentityAndOtherMatrices) {
    {
        Plain p;
        p.nodes(2, 3);
        p.tie(1, 2, identity(2), {0, 1}, {0, 1});
        ASSERT_EQ(p.handler.handle(nullptr), 0);
        EXPECT_EQ(p.ids(2), (std::vector<int>{-4, -4, -2}));
        EXPECT_EQ(p.model.getNumEqn(), 6 - 2);
    }
    {
        Plain p;
        p.nodes(2, 3);
        Matrix C = identity(2);
        C(0, 1) = 0.5;
        p.tie(1, 2, C, {0, 1}, {0, 1});
        std::string said = captured([&] { ASSERT_EQ(p.handler.handle(nullptr), 0); });
        EXPECT_NE(said.find(" constraint matrix not identity, ignoring constraint for node 2\n non-varyng assumed\n"),
                  std::string::npos)
            << said;
        EXPECT_EQ(p.ids(2), (std::vector<int>{-2, -2, -2}));
    }
    {
        Plain p;
        p.nodes(2, 3);
        Matrix C(1, 2);
        C(0, 0) = 1.0;
        p.tie(1, 2, C, {0}, {0, 1});
        std::string said = captured([&] { ASSERT_EQ(p.handler.handle(nullptr), 0); });
        EXPECT_NE(said.find(" constraint matrix not diagonal, ignoring constraint for node 2\n non-varyng assumed\n"),
                  std::string::npos)
            << said;
        EXPECT_EQ(p.ids(2), (std::vector<int>{-2, -2, -2}));
    }
}

// A node to number last whose DOF 0 is fixed: one boundary warning for it; the other DOFs become
// -3 and are counted.
TEST(PlainHandling, NodesLastWithAFixedDOF) {
    Plain p;
    p.nodes(2, 3);
    ASSERT_TRUE(p.domain.addSP_Constraint(new SP_Constraint(2, 0, 0.0, true)));
    ID last(2);
    last(0) = 2;
    last(1) = 9;  // no such node: passed over
    int result = 0;
    std::string said = captured([&] { result = p.handler.handle(&last); });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(count(said, "boundary sp constraint in subdomain"), 1) << said;
    EXPECT_EQ(p.ids(2), (std::vector<int>{-1, -3, -3}));
    EXPECT_EQ(p.model.getNumEqn(), 5);
}

// Warnings come in node order, and for each node its single-point warnings before its tie
// warnings.
TEST(PlainHandling, WarningsInNodeOrderSPFirst) {
    Plain p;
    p.nodes(3, 2);
    Matrix C = identity(1);
    C(0, 0) = 2.0;  // not the identity: ignored with a warning
    p.tie(1, 3, C, {1}, {1});
    p.tie(1, 2, C, {0}, {0});
    for (int node : {3, 2})
        for (int k = 0; k < 2; k++) ASSERT_TRUE(p.domain.addSP_Constraint(new SP_Constraint(node, 0, 0.0, true)));
    std::string said = captured([&] { ASSERT_EQ(p.handler.handle(nullptr), 0); });
    size_t sp2 = said.find("DOF 0 for node 2"), mp2 = said.find("not identity, ignoring constraint for node 2");
    size_t sp3 = said.find("DOF 0 for node 3"), mp3 = said.find("not identity, ignoring constraint for node 3");
    ASSERT_NE(sp2, std::string::npos);
    ASSERT_NE(mp2, std::string::npos);
    ASSERT_NE(sp3, std::string::npos);
    ASSERT_NE(mp3, std::string::npos);
    EXPECT_LT(sp2, mp2);
    EXPECT_LT(mp2, sp3);
    EXPECT_LT(sp3, mp3);
}

// A chain of three 2-DOF nodes under RCM: the groups in the order (2, 1, 0) take equations
// (0, 1), (2, 3), (4, 5).
TEST(DOFNumbering, TwoDOFChainUnderRCM) {
    Plain p;
    p.nodes(3, 2);
    p.domain.addElement(new Link(1, {1, 2}, 2));
    p.domain.addElement(new Link(2, {2, 3}, 2));
    ASSERT_EQ(p.handler.handle(nullptr), 0);
    DOF_Numberer numberer(*new RCM(false));
    numberer.setLinks(p.model);
    EXPECT_EQ(numberer.numberDOF(-1), 6);
    EXPECT_EQ(p.ids(3), (std::vector<int>{0, 1}));
    EXPECT_EQ(p.ids(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(p.ids(1), (std::vector<int>{4, 5}));
}

// DOFs to number last take the highest numbers, after every other free DOF, group by group in
// the same order; a tie on DOFs 0 and 1 copies the retained numbers, and only those count.
TEST(DOFNumbering, NumberedLastAndTied) {
    {
        Plain p;
        p.nodes(3, 2);
        p.domain.addElement(new Link(1, {1, 2}, 2));
        p.domain.addElement(new Link(2, {2, 3}, 2));
        // the first group in the model's order is the one held back: its numbers come after
        // those of the groups behind it
        ID last(1);
        last(0) = 1;
        ASSERT_EQ(p.handler.handle(&last), 2);
        PlainNumberer numberer;
        numberer.setLinks(p.model);
        EXPECT_EQ(numberer.numberDOF(-1), 6);
        EXPECT_EQ(p.ids(1), (std::vector<int>{4, 5}));
        EXPECT_EQ(p.ids(2), (std::vector<int>{0, 1}));
        EXPECT_EQ(p.ids(3), (std::vector<int>{2, 3}));
    }
    Plain p;
    p.nodes(2, 3);
    p.domain.addElement(new Link(1, {1, 2}, 3));
    p.tie(1, 2, identity(2), {0, 1}, {0, 1});
    ASSERT_EQ(p.handler.handle(nullptr), 0);
    PlainNumberer numberer;
    numberer.setLinks(p.model);
    EXPECT_EQ(numberer.numberDOF(-1), 4);
    std::vector<int> retained = p.ids(1), constrained = p.ids(2);
    EXPECT_EQ(constrained[0], retained[0]);
    EXPECT_EQ(constrained[1], retained[1]);
    EXPECT_EQ(constrained[2], 3);
}

// Without groups the graph-ordered numberer answers 0 and leaves the equation count as it was;
// the plain numberer sets it to 0.
TEST(DOFNumbering, NoGroups) {
    Plain p;
    ASSERT_EQ(p.handler.handle(nullptr), 0);
    p.model.setNumEqn(7);
    DOF_Numberer numberer(*new RCM(false));
    numberer.setLinks(p.model);
    EXPECT_EQ(numberer.numberDOF(-1), 0);
    EXPECT_EQ(p.model.getNumEqn(), 7);
    PlainNumberer plain;
    plain.setLinks(p.model);
    EXPECT_EQ(plain.numberDOF(-1), 0);
    EXPECT_EQ(p.model.getNumEqn(), 0);
}

// SimpleNumberer keeps the order of the tags, whatever they are, and gives tmp 1, 2, 3; on a
// graph without vertices RCM, MyRCM and SimpleNumberer answer an empty order and AMD its last one
// (empty before its first use).
TEST(GraphNumberingEdges, TagsNotFromZeroAndNoVertices) {
    Graph g;
    for (int tag : {9, 4, 7}) g.addVertex(new Vertex(tag, tag, 0.0, 0), false);
    g.addEdge(4, 7);
    SimpleNumberer simple;
    EXPECT_EQ(asVector(simple.number(g, -1)), (std::vector<int>{4, 7, 9}));
    EXPECT_EQ(g.getVertexPtr(4)->getTmp(), 1);
    EXPECT_EQ(g.getVertexPtr(7)->getTmp(), 2);
    EXPECT_EQ(g.getVertexPtr(9)->getTmp(), 3);
    Graph empty;
    RCM rcm(false);
    MyRCM myRcm(-1);
    EXPECT_EQ(rcm.number(empty, -1).Size(), 0);
    EXPECT_EQ(myRcm.number(empty, -1).Size(), 0);
    EXPECT_EQ(simple.number(empty, -1).Size(), 0);
    AMD amd;
    EXPECT_EQ(amd.number(empty, -1).Size(), 0);
    Graph pair;
    pair.addVertex(new Vertex(0, 0, 0.0, 0), false);
    pair.addVertex(new Vertex(1, 1, 0.0, 0), false);
    pair.addEdge(0, 1);
    EXPECT_EQ(amd.number(pair, -1).Size(), 2);
    EXPECT_EQ(amd.number(empty, -1).Size(), 2);
}
