// FE elements and DOF groups share their work matrices per DOF count up to a limit and own them
// above it; the equation-number markers count as the handlers mean them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/Graph.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/TransformationDOF_Group.h"
#include "analysis/integrator/Newmark.h"
#include "domain/ElementIter.h"

using namespace analysistest;

namespace {
// n nodes of one DOF each; K = k I.
class Block : public Element {
  public:
    Block(int tag, const std::vector<int> &nodeTags, double k)
        : Element(tag, 9002), tags(static_cast<int>(nodeTags.size())), K(tags.Size(), tags.Size()),
          P(tags.Size()), nodes(nodeTags.size(), nullptr) {
        for (int i = 0; i < tags.Size(); i++) {
            tags(i) = nodeTags[i];
            K(i, i) = k;
        }
    }
    void setDomain(Domain *d) override {
        DomainComponent::setDomain(d);
        for (int i = 0; d != nullptr && i < tags.Size(); i++)
            nodes[i] = d->getNode(tags(i));
    }
    int getNodeCount() const override { return tags.Size(); }
    const ID &getNodeTags() override { return tags; }
    Node **getNodes() override { return nodes.data(); }
    int getDofCount() override { return tags.Size(); }
    int revertToLastCommit() override { return 0; }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    const Vector &getResistingForce() override { return P; }
    Vector &force() { return P; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    ID tags;
    Matrix K;
    Vector P;
    std::vector<Node *> nodes;
};
}  // namespace

TEST(WorkObjects, FEElementsShareTangentsUpTo64DOF) {
    Domain domain;
    for (int i = 1; i <= 70; i++)
        domain.addNode(new Node(i, 1, double(i)));
    std::vector<int> twelveA, twelveB, sixtyFour, sixtyFive;
    for (int i = 1; i <= 12; i++) {
        twelveA.push_back(i);
        twelveB.push_back(i + 12);
    }
    for (int i = 1; i <= 65; i++) {
        if (i <= 64)
            sixtyFour.push_back(i);
        sixtyFive.push_back(i);
    }
    Block a(1, twelveA, 1.0), b(2, twelveB, 2.0), c(3, sixtyFour, 1.0), d(4, sixtyFive, 1.0);
    for (Block *e : {&a, &b, &c, &d})
        e->setDomain(&domain);
    std::vector<std::unique_ptr<DOF_Group>> groups;
    for (int i = 1; i <= 70; i++) {
        groups.emplace_back(new DOF_Group(i - 1, domain.getNode(i)));
        domain.getNode(i)->setDofGroup(groups.back().get());
    }
    {
        FE_Element fa(0, &a), fb(1, &b), fc(2, &c), fd(3, &d), fd2(4, &d);
        EXPECT_EQ(&fa.getTangent(nullptr), &fb.getTangent(nullptr));
        EXPECT_EQ(fc.getTangent(nullptr).noRows(), 64);
        EXPECT_NE(&fd.getTangent(nullptr), &fd2.getTangent(nullptr));  // 65 DOF: each its own
        // addKToTang(0) asks nothing and changes nothing; a factor adds f K.
        fa.zeroTangent();
        fa.addKToTang(0.0);
        EXPECT_EQ(fa.getTangent(nullptr)(0, 0), 0.0);
        fb.zeroTangent();
        fb.addKToTang(3.0);
        EXPECT_EQ(fb.getTangent(nullptr)(5, 5), 6.0);
        // setID before the FE element belongs to a model fails.
        EXPECT_EQ(fa.setID(), -1);
    }
    // After all FE elements are gone, new ones start from fresh shared storage.
    FE_Element again(0, &a);
    again.zeroTangent();
    EXPECT_EQ(again.getTangent(nullptr).noRows(), 12);
    for (int i = 1; i <= 70; i++)
        domain.getNode(i)->setDofGroup(nullptr);
    groups.clear();
}

TEST(WorkObjects, DOFGroupMarkersAndSharing) {
    Domain domain;
    domain.addNode(new Node(1, 4, 0.0));
    domain.addNode(new Node(2, 4, 1.0));
    domain.addNode(new Node(3, 257, 2.0));
    domain.addNode(new Node(4, 257, 3.0));
    DOF_Group g1(0, domain.getNode(1)), g2(1, domain.getNode(2)), g3(2, domain.getNode(3)),
        g4(3, domain.getNode(4));
    EXPECT_EQ(g1.getNumFreeDOF(), 4);
    EXPECT_EQ(g1.getNumConstrainedDOF(), 4);  // every entry starts at -2
    g1.setID(0, -1);
    g1.setID(1, 4);
    g1.setID(2, -3);
    g1.setID(3, -4);
    EXPECT_EQ(g1.getNumFreeDOF(), 2);
    EXPECT_EQ(g1.getNumConstrainedDOF(), 3);
    g1.setID(4, 7);  // outside: a warning, nothing changes
    EXPECT_EQ(g1.getID().Size(), 4);
    EXPECT_EQ(&g1.getTangent(nullptr), &g2.getTangent(nullptr));
    EXPECT_NE(&g3.getTangent(nullptr), &g4.getTangent(nullptr));

    // Writing a solution back: a constrained DOF keeps its trial value, a numbered one takes x(eq).
    Vector x(8);
    x(4) = 0.25;
    g1.setNodeDisp(x);
    EXPECT_EQ(domain.getNode(1)->getTrialDisp()(0), 0.0);
    EXPECT_EQ(domain.getNode(1)->getTrialDisp()(1), 0.25);
    g1.setNodeIncrDisp(x);
    EXPECT_EQ(domain.getNode(1)->getTrialDisp()(1), 0.5);
    EXPECT_EQ(domain.getNode(1)->getTrialDisp()(0), 0.0);
}

// The DOF graph: one vertex per equation in use, edges between the numbered entries of each FE.
TEST(WorkObjects, AnalysisModelGraphs) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 2.0);
    m.spring(1, 1, 2, 1.0);
    m.spring(2, 2, 3, 1.0);
    AnalysisModel model;
    for (int i = 1; i <= 3; i++) {
        DOF_Group *g = new DOF_Group(i - 1, m.domain->getNode(i));
        m.domain->getNode(i)->setDofGroup(g);
        ASSERT_TRUE(model.addDOF_Group(g));
    }
    model.getDOF_GroupPtr(0)->setID(0, -1);
    model.getDOF_GroupPtr(1)->setID(0, 0);
    model.getDOF_GroupPtr(2)->setID(0, 1);
    ElementIter &eles = m.domain->getElements();
    Element *e;
    int tag = 0;
    while ((e = eles()) != nullptr)
        ASSERT_TRUE(model.addFE_Element(new FE_Element(tag++, e)));
    FE_Element *dup = new FE_Element(0, m.domain->getElement(1));
    EXPECT_FALSE(model.addFE_Element(dup));  // tag taken: refused, the stored one stays
    delete dup;
    FE_EleIter &fes = model.getFEs();
    FE_Element *fe;
    while ((fe = fes()) != nullptr)
        EXPECT_EQ(fe->setID(), 0);
    Graph &g = model.getDOFGraph();
    EXPECT_EQ(g.getNumVertex(), 2);
    EXPECT_EQ(g.getNumEdge(), 1);  // only (0, 1); the fixed DOF takes no part
    EXPECT_EQ(&model.getDOFGraph(), &g);
    model.clearAll();
    EXPECT_EQ(model.getNumDOF_Groups(), 0);
    EXPECT_EQ(model.getDOFGroupGraph(), nullptr);  // empty model: reported, not fatal
}

// Transformation of a 3-DOF node whose DOFs 0 and 1 follow DOFs 0, 1, 2 of a retained node:
// one own DOF (2) and three retained ones, T(2, 0) = 1 and rows 0, 1 hold the constraint rows.
TEST(WorkObjects, TransformationMatrixLayout) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 1.0, 0.0));
    Matrix C(2, 3);
    C(0, 0) = 1.0;
    C(0, 2) = -0.5;
    C(1, 1) = 1.0;
    C(1, 2) = 2.0;
    ID cdofs(2), rdofs(3);
    cdofs(0) = 0;
    cdofs(1) = 1;
    rdofs(0) = 0;
    rdofs(1) = 1;
    rdofs(2) = 2;
    MP_Constraint *mp = new MP_Constraint(1, 2, C, cdofs, rdofs);
    ASSERT_TRUE(domain.addMP_Constraint(mp));
    DOF_Group retained(0, domain.getNode(1));
    domain.getNode(1)->setDofGroup(&retained);
    for (int i = 0; i < 3; i++)
        retained.setID(i, 10 + i);
    TransformationDOF_Group group(1, domain.getNode(2), mp);
    domain.getNode(2)->setDofGroup(&group);
    EXPECT_EQ(group.getNumDOF(), 4);
    group.setID(0, 7);
    ASSERT_EQ(group.doneID(), 0);
    const ID &id = group.getID();
    EXPECT_EQ(id(0), 7);
    EXPECT_EQ(id(1), 10);
    EXPECT_EQ(id(3), 12);
    Matrix *T = group.getTransformation();
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->noRows(), 3);
    EXPECT_EQ(T->noCols(), 4);
    EXPECT_EQ((*T)(2, 0), 1.0);
    EXPECT_EQ((*T)(0, 1), 1.0);
    EXPECT_EQ((*T)(0, 3), -0.5);
    EXPECT_EQ((*T)(1, 2), 1.0);
    EXPECT_EQ((*T)(1, 3), 2.0);
    EXPECT_EQ((*T)(2, 1), 0.0);
    // u(node) = T u(reduced): retained (1, 2, 4) and own 3 give (1 - 2, 2 + 8, 3).
    Vector x(13);
    x(7) = 3.0;
    x(10) = 1.0;
    x(11) = 2.0;
    x(12) = 4.0;
    group.setNodeDisp(x);
    const Vector &u = domain.getNode(2)->getTrialDisp();
    EXPECT_DOUBLE_EQ(u(0), -1.0);
    EXPECT_DOUBLE_EQ(u(1), 10.0);
    EXPECT_DOUBLE_EQ(u(2), 3.0);
    domain.getNode(1)->setDofGroup(nullptr);
    domain.getNode(2)->setDofGroup(nullptr);
}

// The transient integrators form residuals and unbalances in one pass; the result must be that of
// zeroing and then subtracting (adding) the force, bit for bit, a force of -0.0 giving +0.0.
TEST(WorkObjects, OnePassResidualAndUnbalanceMatchTheTwoSteps) {
    Domain domain;
    for (int i = 1; i <= 4; i++)
        domain.addNode(new Node(i, 1, double(i)));
    Block block(1, {1, 2, 3, 4}, 1.0);
    block.setDomain(&domain);
    const double force[4] = {-0.0, 0.0, 1.5e-300, -2.25};
    for (int i = 0; i < 4; i++)
        block.force()(i) = force[i];
    FE_Element fe(0, &block);
    fe.formResidualIncInertia();
    const Vector onePass = fe.getResidual(nullptr);
    fe.zeroResidual();
    fe.addRIncInertiaToResidual(1.0);
    const Vector &twoSteps = fe.getResidual(nullptr);
    ASSERT_EQ(onePass.Size(), 4);
    EXPECT_EQ(std::memcmp(&onePass(0), &twoSteps(0), 4 * sizeof(double)), 0);
    EXPECT_FALSE(std::signbit(onePass(0)));  // -(-0.0) onto zero: +0.0
    EXPECT_FALSE(std::signbit(onePass(1)));  // -(+0.0) onto zero: +0.0, not -0.0
    EXPECT_EQ(onePass(3), 2.25);

    Node *node = new Node(9, 3, 0.0);
    domain.addNode(node);
    Vector load(3);
    load(0) = -0.0;
    load(1) = 4.0;
    load(2) = -1e-310;
    node->addunbalLoad(load, 1.0);
    DOF_Group group(0, node);
    group.formUnbalanceIncInertia();
    const Vector unbalOnePass = group.getUnbalance(nullptr);
    group.zeroUnbalance();
    group.addPIncInertiaToUnbalance(1.0);
    const Vector &unbalTwoSteps = group.getUnbalance(nullptr);
    ASSERT_EQ(unbalOnePass.Size(), 3);
    EXPECT_EQ(std::memcmp(&unbalOnePass(0), &unbalTwoSteps(0), 3 * sizeof(double)), 0);
    EXPECT_EQ(unbalOnePass(1), 4.0);
    EXPECT_EQ(unbalOnePass(2), -1e-310);
}

// The transient unbalance passes reach the FE elements and DOF groups of the base classes directly
// (element images, node groups); every subclass (constraint elements, transformed elements and
// groups, multiplier groups) must keep its own operations. Chain 1 - 2 - 3, node 1 fixed, node 3
// tied to node 2.
TEST(WorkObjects, OnlyBaseClassImagesTakeTheDirectPasses) {
    struct Case {
        const char *handler;
        int groups, nodeGroups, fes, images;
    };
    const Case cases[] = {
        {"Penalty", 3, 3, 4, 2},         // the two constraints as penalty elements
        {"Lagrange", 5, 3, 4, 2},        // and as multiplier groups with their elements
        {"Transformation", 3, 1, 2, 0},  // nodes 1 and 3 transformed, so both springs
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handler);
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 2.0);
        m.spring(1, 1, 2, 1.0);
        m.spring(2, 2, 3, 1.0);
        m.fix(1);
        m.tie(2, 3);
        std::unique_ptr<ConstraintHandler> handler;
        if (std::strcmp(c.handler, "Penalty") == 0)
            handler.reset(new PenaltyConstraintHandler(1e8, 1e8));
        else if (std::strcmp(c.handler, "Lagrange") == 0)
            handler.reset(new LagrangeConstraintHandler());
        else
            handler.reset(new TransformationConstraintHandler());
        AnalysisModel model;
        Newmark newmark(0.5, 0.25);
        model.setLinks(*m.domain, *handler);
        handler->setLinks(*m.domain, model, newmark);
        ASSERT_GE(handler->handle(), 0);
        int groups = 0, nodeGroups = 0, fes = 0, images = 0;
        DOF_GrpIter &dofs = model.getDOFs();
        DOF_Group *g;
        while ((g = dofs()) != nullptr) {
            groups++;
            nodeGroups += g->isNodeGroup() ? 1 : 0;
        }
        FE_EleIter &elements = model.getFEs();
        FE_Element *fe;
        while ((fe = elements()) != nullptr) {
            fes++;
            images += fe->isElementImage() ? 1 : 0;
        }
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(nodeGroups, c.nodeGroups);
        EXPECT_EQ(fes, c.fes);
        EXPECT_EQ(images, c.images);
        handler->clearAll();
        model.clearAll();
    }
    // A group that has lost its node is no node group; one never added to a model is none either.
    Domain domain;
    domain.addNode(new Node(1, 1, 0.0));
    DOF_Group loose(0, domain.getNode(1));
    EXPECT_FALSE(loose.isNodeGroup());
    loose.classify();
    EXPECT_TRUE(loose.isNodeGroup());
    loose.resetNodePtr();
    EXPECT_FALSE(loose.isNodeGroup());
}
