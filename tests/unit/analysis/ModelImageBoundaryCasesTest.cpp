// The analysis-side image of a model at its edges: the DOF graph of groups and elements with
// constrained entries, the analysis model's pass-through to a Domain that fails or is missing,
// the FE element's shared work objects and its queries with factors of 0, and the DOF group's
// largest shared size.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/PenaltySP_FE.h"
#include "analysis/PlainHandler.h"

using namespace analysistest;

namespace {

int stiffnessRequests = 0;

// n nodes of one DOF each; K = k I, M = m I; counts its stiffness requests.
class Block : public Element {
  public:
    Block(int tag, const std::vector<int> &nodeTags, double k, double m = 0.0)
        : Element(tag, 9003), tags(static_cast<int>(nodeTags.size())), K(tags.Size(), tags.Size()),
          M(tags.Size(), tags.Size()), P(tags.Size()), nodes(nodeTags.size(), nullptr) {
        for (int i = 0; i < tags.Size(); i++) {
            tags(i) = nodeTags[i];
            K(i, i) = k;
            M(i, i) = m;
        }
    }
    void setDomain(Domain *d) override {
        DomainComponent::setDomain(d);
        for (int i = 0; d != nullptr && i < tags.Size(); i++) nodes[i] = d->getNode(tags(i));
    }
    int getNodeCount() const override { return tags.Size(); }
    const ID &getNodeTags() override { return tags; }
    Node **getNodes() override { return nodes.data(); }
    int getDofCount() override { return tags.Size(); }
    int revertToLastCommit() override { return 0; }
    const Matrix &getTangentStiff() override {
        stiffnessRequests++;
        return K;
    }
    const Matrix &getInitialStiff() override { return K; }
    const Matrix &getMass() override { return M; }
    const Vector &getResistingForce() override { return P; }
    Vector &force() { return P; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    ID tags;
    Matrix K, M;
    Vector P;
    std::vector<Node *> nodes;
};

// A Domain whose commit fails.
class FailingDomain : public Domain {
  public:
    int commit() override { return -1; }
};

// Nodes 1..n of one DOF with their DOF groups (tags 0..n-1) in an analysis model.
struct Image {
    Domain domain;
    AnalysisModel model;
    std::vector<std::unique_ptr<Block>> elements;
    explicit Image(int n) {
        for (int i = 1; i <= n; i++) domain.addNode(new Node(i, 1, double(i)));
        for (int i = 1; i <= n; i++) {
            DOF_Group *g = new DOF_Group(i - 1, domain.getNode(i));
            domain.getNode(i)->setDofGroup(g);
            model.addDOF_Group(g);
        }
    }
    ~Image() {
        model.clearAll();
        for (int i = 1; domain.getNode(i) != nullptr; i++) domain.getNode(i)->setDofGroup(nullptr);
    }
    void number(const std::vector<int> &equations) {
        for (size_t i = 0; i < equations.size(); i++) model.getDOF_GroupPtr(int(i))->setID(0, equations[i]);
    }
    FE_Element *fe(int tag, const std::vector<int> &nodeTags, double k = 1.0, double m = 0.0) {
        elements.emplace_back(new Block(100 + tag, nodeTags, k, m));
        elements.back()->setDomain(&domain);
        FE_Element *f = new FE_Element(tag, elements.back().get());
        EXPECT_TRUE(model.addFE_Element(f));
        return f;
    }
};

}  // namespace

// Groups with only negative entries give an empty DOF graph; an element's unnumbered positions
// take no part in its edges; the same pair offered by two elements is one edge.
TEST(DOFGraph, ConstrainedEntriesAndSharedPairs) {
    {
        Image image(3);
        image.number({-1, -1, -1});
        FE_Element *f = image.fe(0, {1, 2, 3});
        ASSERT_EQ(f->setID(), 0);
        EXPECT_EQ(image.model.getDOFGraph().getNumVertex(), 0);
        EXPECT_EQ(image.model.getDOFGraph().getNumEdge(), 0);
    }
    Image image(4);
    image.number({3, -1, 7, 5});
    for (FE_Element *f : {image.fe(0, {1, 2, 3}), image.fe(1, {1, 3}), image.fe(2, {2, 4})}) ASSERT_EQ(f->setID(), 0);
    Graph &g = image.model.getDOFGraph();
    EXPECT_EQ(g.getNumVertex(), 3);  // 3, 5 and 7
    EXPECT_EQ(g.getNumEdge(), 1);    // (3, 7) twice; element 2 has one numbered entry only
    const ID &adjacency = g.getVertexPtr(3)->getAdjacency();
    ASSERT_EQ(adjacency.Size(), 1);
    EXPECT_EQ(adjacency(0), 7);
    EXPECT_EQ(g.getVertexPtr(5)->getDegree(), 0);
    // asked again without clearing: the same graph, even after the numbers changed
    image.number({0, 1, 2, 3});
    EXPECT_EQ(&image.model.getDOFGraph(), &g);
    EXPECT_EQ(g.getNumVertex(), 3);
}

// commitDomain: -1 without a Domain, -2 when the Domain fails to commit, else 0.
TEST(AnalysisModelPassThrough, CommitResults) {
    PlainHandler handler;
    AnalysisModel unlinked;
    testing::internal::CaptureStderr();
    EXPECT_EQ(unlinked.commitDomain(), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("WARNING: AnalysisModel::commitDomain. No Domain linked.\n"), std::string::npos);
    FailingDomain failing;
    AnalysisModel onFailing;
    onFailing.setLinks(failing, handler);
    testing::internal::CaptureStderr();
    EXPECT_EQ(onFailing.commitDomain(), -2);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("WARNING: AnalysisModel::commitDomain - Domain::commit() failed\n"), std::string::npos);
    Domain fine;
    AnalysisModel onFine;
    onFine.setLinks(fine, handler);
    EXPECT_EQ(onFine.commitDomain(), 0);
}

// Two FE elements of 64 DOF share the last shared size; a stiffness factor of 0 asks the element
// nothing; a mass force of factor 0 is a zeroed residual; a negative equation number gathers 0.0;
// without an integrator the residual is returned as it stands.
TEST(FEElementEdges, SharedSizesZeroFactorsAndGathering) {
    Image image(64);
    std::vector<int> all, eqs;
    for (int i = 1; i <= 64; i++) {
        all.push_back(i);
        eqs.push_back(i == 2 ? -1 : i - 1);
    }
    image.number(eqs);
    FE_Element *a = image.fe(0, all, 2.0, 3.0);
    FE_Element *b = image.fe(1, all, 2.0, 3.0);
    EXPECT_EQ(&a->getTangent(nullptr), &b->getTangent(nullptr));
    EXPECT_EQ(a->getTangent(nullptr).noRows(), 64);
    ASSERT_EQ(a->setID(), 0);
    stiffnessRequests = 0;
    a->zeroTangent();
    a->addKToTang(0.0);
    EXPECT_EQ(stiffnessRequests, 0);
    const Matrix &t = a->getTangent(nullptr);
    for (int i = 0; i < 64; i++) EXPECT_EQ(t(i, i), 0.0);
    Vector x(64);
    for (int i = 0; i < 64; i++) x(i) = 1.0 + i;
    const Vector &none = a->getMForce(x, 0.0);
    EXPECT_EQ(none.Norm(), 0.0);
    // K x_e with x_e(1) = 0.0 at the constrained position: 2 (1 + i) elsewhere
    const Vector &f = a->getKForce(x, 1.0);
    EXPECT_EQ(f(0), 2.0);
    EXPECT_EQ(f(1), 0.0);
    EXPECT_EQ(f(2), 2.0 * 3.0);
    a->zeroResidual();
    a->addRtoResidual(1.0);
    Vector &residual = const_cast<Vector &>(a->getResidual(nullptr));
    residual(5) = 42.0;
    EXPECT_EQ(a->getResidual(nullptr)(5), 42.0);
}

// A constraint-only FE element made before any element image sets up the shared work objects:
// the element images made after it find them.
TEST(FEElementEdges, ConstraintElementFirst) {
    Domain domain;
    domain.addNode(new Node(1, 1, 0.0));
    domain.addNode(new Node(2, 1, 1.0));
    DOF_Group g1(0, domain.getNode(1)), g2(1, domain.getNode(2));
    domain.getNode(1)->setDofGroup(&g1);
    domain.getNode(2)->setDofGroup(&g2);
    SP_Constraint sp(1, 0, 0.0, true);
    {
        PenaltySP_FE penalty(0, domain, sp, 1e3);
        Block spring(7, {1, 2}, 5.0);
        spring.setDomain(&domain);
        FE_Element image(1, &spring);
        image.zeroTangent();
        image.addKToTang(1.0);
        EXPECT_EQ(image.getTangent(nullptr)(1, 1), 5.0);
    }
    domain.getNode(1)->setDofGroup(nullptr);
    domain.getNode(2)->setDofGroup(nullptr);
}

// A node of 256 DOF is the largest that shares its group's work objects; after the last group is
// gone the next group sets them up again.
TEST(DOFGroupEdges, LargestSharedSizeAndAFreshStart) {
    Domain domain;
    domain.addNode(new Node(1, 256, 0.0));
    domain.addNode(new Node(2, 256, 1.0));
    domain.addNode(new Node(3, 257, 2.0));
    {
        DOF_Group a(0, domain.getNode(1)), b(1, domain.getNode(2)), c(2, domain.getNode(3));
        EXPECT_EQ(&a.getTangent(nullptr), &b.getTangent(nullptr));
        EXPECT_EQ(a.getTangent(nullptr).noRows(), 256);
        EXPECT_EQ(c.getTangent(nullptr).noRows(), 257);
    }
    DOF_Group again(0, domain.getNode(1));
    again.zeroTangent();
    again.addMtoTang(1.0);
    EXPECT_EQ(again.getTangent(nullptr).noRows(), 256);
    EXPECT_EQ(again.getTangent(nullptr)(255, 255), 0.0);
}
