// The three constraint methods at their edges, each on a small model built into an analysis model
// by its handler and numbered: the Lagrange multipliers' tangents, residuals and tags, the penalty
// springs' tangents and tags, and the transformation's groups, transformed elements and reduced
// sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/LagrangeDOF_Group.h"
#include "analysis/LagrangeMP_FE.h"
#include "analysis/LagrangeSP_FE.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PenaltyMP_FE.h"
#include "analysis/PenaltySP_FE.h"
#include "analysis/PlainNumberer.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/TransformationDOF_Group.h"
#include "analysis/TransformationFE.h"
#include "analysis/integrator/LoadControl.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"

namespace {

int massRequests = 0;

// Joins nodes of the given DOF counts; its K (and M = K) is a fixed symmetric matrix.
class Link : public Element {
  public:
    Link(int tag, const std::vector<int> &nodeTags, int ndf)
        : Link(tag, nodeTags, std::vector<int>(nodeTags.size(), ndf)) {}
    Link(int tag, const std::vector<int> &nodeTags, const std::vector<int> &dofs)
        : Element(tag, 9005), tags(int(nodeTags.size())), ndf(std::accumulate(dofs.begin(), dofs.end(), 0)),
          K(ndf, ndf), P(ndf), nodes(nodeTags.size(), nullptr) {
        for (int a = 0; a < tags.Size(); a++) tags(a) = nodeTags[a];
        int n = K.noRows();
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) K(i, j) = i == j ? 10.0 + i : 1.0 / (1.0 + i + j);
    }
    void setDomain(Domain *d) override {
        DomainComponent::setDomain(d);
        for (int i = 0; d != nullptr && i < tags.Size(); i++) nodes[i] = d->getNode(tags(i));
    }
    int getNodeCount() const override { return tags.Size(); }
    const ID &getNodeTags() override { return tags; }
    Node **getNodes() override { return nodes.data(); }
    int getDofCount() override { return ndf; }
    int revertToLastCommit() override { return 0; }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    const Matrix &getMass() override {
        massRequests++;
        return K;
    }
    const Vector &getResistingForce() override { return P; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    const Matrix &stiffness() const { return K; }

  private:
    ID tags;
    int ndf;  // the element's DOF count
    Matrix K;
    Vector P;
    std::vector<Node *> nodes;
};

// A tie whose matrix is c(t) = 1 + time, counting the reads of its matrix.
class TimedTie : public MP_Constraint {
  public:
    TimedTie(int retained, int constrained, Domain &domain)
        : MP_Constraint(retained, constrained, one(), dofZero(), dofZero()), domain(domain), C(1, 1) {}
    bool isTimeDependent() const override { return timed; }
    const Matrix &getConstraint() override {
        reads++;
        C(0, 0) = 1.0 + domain.getCurrentTime();
        return C;
    }
    bool timed = true;
    int reads = 0;

  private:
    static Matrix one() {
        Matrix m(1, 1);
        m(0, 0) = 1.0;
        return m;
    }
    static ID dofZero() { return ID(1); }
    Domain &domain;
    Matrix C;
};

ID ids(std::initializer_list<int> v) {
    ID id(int(v.size()));
    int i = 0;
    for (int x : v) id(i++) = x;
    return id;
}

Matrix identity(int n) {
    Matrix I(n, n);
    for (int i = 0; i < n; i++) I(i, i) = 1.0;
    return I;
}

// A domain built by the test, and a handler that builds and numbers its analysis model.
struct Built {
    Domain domain;
    AnalysisModel model;
    std::unique_ptr<ConstraintHandler> handler;
    LoadControl integrator{1.0, 1, 1.0, 1.0};
    PlainNumberer numberer;
    explicit Built(ConstraintHandler *h) : handler(h) {}
    ~Built() {
        handler->clearAll();
        model.clearAll();
    }
    void nodes(int n, int ndf) {
        for (int i = 1; i <= n; i++) domain.addNode(new Node(i, ndf, double(i)));
    }
    int build(const ID *last = nullptr) {
        model.setLinks(domain, *handler);
        handler->setLinks(domain, model, integrator);
        int r = handler->handle(last);
        numberer.setLinks(model);
        numberer.numberDOF(-1);
        handler->doneNumberingDOF();
        return r;
    }
    template <class T>
    std::vector<T *> fes() {
        std::vector<T *> out;
        FE_EleIter &it = model.getFEs();
        for (FE_Element *f = it(); f != nullptr; f = it())
            if (auto *t = dynamic_cast<T *>(f)) out.push_back(t);
        return out;
    }
    std::vector<FE_Element *> allFEs() { return fes<FE_Element>(); }
    std::vector<DOF_Group *> groups() {
        std::vector<DOF_Group *> out;
        DOF_GrpIter &it = model.getDOFs();
        for (DOF_Group *g = it(); g != nullptr; g = it()) out.push_back(g);
        return out;
    }
    LoadPattern *pattern() {
        if (domain.getLoadPattern(1) == nullptr) {
            auto *p = new LoadPattern(1);
            p->setTimeSeries(new LinearSeries(0, 1.0));
            domain.addLoadPattern(p);
        }
        return domain.getLoadPattern(1);
    }
};

std::string captured(const std::function<void()> &f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// A fix on DOF 1 of a 3-DOF node: 3 + 1 equations; the multiplier element's tangent at (the DOF,
// the multiplier) is [[0, alpha], [alpha, 0]]. With alphaSP 10, a prescribed 0.02 and a trial 0.005
// the multiplier row of the residual is 10 (0.02 - 0.005) = 0.15 and the node row 0 (no force yet).
TEST(LagrangeEdges, SinglePointElement) {
    Built b(new LagrangeConstraintHandler(10.0, 1.0));
    b.nodes(1, 3);
    auto *sp = new SP_Constraint(1, 1, 0.02, true);
    ASSERT_TRUE(b.domain.addSP_Constraint(sp));
    ASSERT_EQ(b.build(), 0);
    EXPECT_EQ(b.model.getNumEqn(), 4);
    auto sps = b.fes<LagrangeSP_FE>();
    ASSERT_EQ(sps.size(), 1u);
    const Matrix &t = sps[0]->getTangent(nullptr);
    EXPECT_EQ(t(0, 0), 0.0);
    EXPECT_EQ(t(1, 1), 0.0);
    EXPECT_EQ(t(0, 1), 10.0);
    EXPECT_EQ(t(1, 0), 10.0);
    const ID &id = sps[0]->getID();
    EXPECT_EQ(id(0), b.domain.getNode(1)->getDofGroup()->getID()(1));
    EXPECT_EQ(id(1), 3);
    Vector u(3);
    u(1) = 0.005;
    b.domain.getNode(1)->setTrialDisp(u);
    const Vector &r = sps[0]->getResidual(nullptr);
    EXPECT_NEAR(r(1), 0.15, 1e-15);
    EXPECT_EQ(r(0), 0.0);
}

// A tie of two DOFs between 3-DOF nodes: a multiplier group of 2, an element of 6 DOFs whose
// tangent has -alpha at (4,0), (5,1), (0,4), (1,5) and alpha at (4,2), (5,3), (2,4), (3,5).
TEST(LagrangeEdges, TieElementAndItsTangent) {
    Built b(new LagrangeConstraintHandler(1.0, 3.0));
    b.nodes(2, 3);
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, identity(2), ids({0, 1}), ids({0, 1}))));
    ASSERT_EQ(b.build(), 0);
    auto mps = b.fes<LagrangeMP_FE>();
    ASSERT_EQ(mps.size(), 1u);
    const Matrix &t = mps[0]->getTangent(nullptr);
    ASSERT_EQ(t.noRows(), 6);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            double want = 0.0;
            if ((r == 4 && c == 0) || (r == 5 && c == 1) || (r == 0 && c == 4) || (r == 1 && c == 5)) want = -3.0;
            if ((r == 4 && c == 2) || (r == 5 && c == 3) || (r == 2 && c == 4) || (r == 3 && c == 5)) want = 3.0;
            EXPECT_EQ(t(r, c), want) << r << ", " << c;
        }
    int multiplierDOFs = 0;
    for (DOF_Group *g : b.groups())
        if (dynamic_cast<LagrangeDOF_Group *>(g) != nullptr) multiplierDOFs += g->getNumDOF();
    EXPECT_EQ(multiplierDOFs, 2);
}

// A time-dependent tie is read again at every tangent request; a constant one only when made.
TEST(LagrangeEdges, TimeDependentTieReformsItsTangent) {
    for (bool timed : {true, false}) {
        Built b(new LagrangeConstraintHandler(1.0, 1.0));
        b.nodes(2, 1);
        auto *tie = new TimedTie(1, 2, b.domain);
        tie->timed = timed;
        ASSERT_TRUE(b.domain.addMP_Constraint(tie));
        ASSERT_EQ(b.build(), 0);
        auto mps = b.fes<LagrangeMP_FE>();
        ASSERT_EQ(mps.size(), 1u);
        int before = tie->reads;
        b.domain.setCurrentTime(2.0);
        const Matrix &t = mps[0]->getTangent(nullptr);
        mps[0]->getTangent(nullptr);
        EXPECT_EQ(tie->reads - before, timed ? 2 : 0) << timed;
        if (timed) EXPECT_EQ(t(2, 1), 3.0);  // alpha c(2) = 3 at (multiplier, retained)
    }
}

// Tags: 3 nodes, 2 elements, 2 SPs, 1 tie: groups 0-2 (nodes), 3-4 (SPs), 5 (tie); elements 0-1,
// 2-3 (SPs), 4 (tie).
TEST(LagrangeEdges, TagsOfGroupsAndElements) {
    Built b(new LagrangeConstraintHandler(1.0, 1.0));
    b.nodes(3, 1);
    b.domain.addElement(new Link(1, {1, 2}, 1));
    b.domain.addElement(new Link(2, {2, 3}, 1));
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 0, 0.0, true)));
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(3, 0, 0.0, true)));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(2, 3, identity(1), ids({0}), ids({0}))));
    ASSERT_EQ(b.build(), 0);
    std::vector<int> plain, sp, mp;
    for (DOF_Group *g : b.groups()) {
        auto *l = dynamic_cast<LagrangeDOF_Group *>(g);
        (l == nullptr ? plain : (l->getNumDOF() == 1 && g->getTag() < 5 ? sp : mp)).push_back(g->getTag());
    }
    EXPECT_EQ(plain, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sp, (std::vector<int>{3, 4}));
    EXPECT_EQ(mp, (std::vector<int>{5}));
    std::vector<int> feTags;
    for (FE_Element *f : b.allFEs()) feTags.push_back(f->getTag());
    EXPECT_EQ(feTags, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto *f : b.fes<LagrangeSP_FE>()) EXPECT_TRUE(f->getTag() == 2 || f->getTag() == 3);
    for (auto *f : b.fes<LagrangeMP_FE>()) EXPECT_EQ(f->getTag(), 4);
}

// A handler received from another takes its factors, and builds with them.
TEST(LagrangeEdges, ReceivedFactorsBuild) {
    LagrangeConstraintHandler sent(7.0, 9.0);
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(1, bytes), 0);
    auto *received = new LagrangeConstraintHandler(1.0, 1.0);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(received->recvSelf(1, bytes, broker), 0);
    Built b(received);
    b.nodes(2, 1);
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 0, 0.0, true)));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, identity(1), ids({0}), ids({0}))));
    ASSERT_EQ(b.build(), 0);
    EXPECT_EQ(b.fes<LagrangeSP_FE>()[0]->getTangent(nullptr)(0, 1), 7.0);
    EXPECT_EQ(b.fes<LagrangeMP_FE>()[0]->getTangent(nullptr)(2, 0), -9.0);
}

// The broker's penalty handler has both factors 1e12.
TEST(PenaltyEdges, BrokerDefaults) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<ConstraintHandler> h(broker.getNewConstraintHandler(3));
    auto *penalty = dynamic_cast<PenaltyConstraintHandler *>(h.get());
    ASSERT_NE(penalty, nullptr);
    EXPECT_EQ(penalty->getAlphaSP(), 1e12);
    EXPECT_EQ(penalty->getAlphaMP(), 1e12);
}

// A prescribed 0.01 on a DOF at rest, spPenalty 1e12: residual 1e10, tangent 1e12; a node with two
// constraints on two DOFs, one of them a pattern's, gets two springs; getTangForce ignores its
// factor; a constraint on DOF 6 of a 6-DOF node is refused by setID (-3, "unknown DOF").
TEST(PenaltyEdges, SinglePointSprings) {
    Built b(new PenaltyConstraintHandler(1e12, 1e12));
    b.nodes(1, 6);
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 2, 0.01, true)));
    b.pattern();
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 4, 0.0, false), 1));
    ASSERT_EQ(b.build(), 0);
    auto sps = b.fes<PenaltySP_FE>();
    ASSERT_EQ(sps.size(), 2u);
    PenaltySP_FE *imposed = sps[0];
    EXPECT_EQ(imposed->getTangent(nullptr)(0, 0), 1e12);
    EXPECT_NEAR(imposed->getResidual(nullptr)(0), 1e10, 1e-6);
    Vector values(6);
    values(imposed->getID()(0)) = 0.25;
    EXPECT_EQ(imposed->getTangForce(values, 7.0)(0), 1e12 * 0.25);
    EXPECT_EQ(imposed->getTangForce(values, 1.0)(0), 1e12 * 0.25);
    SP_Constraint outside(1, 6, 0.0, true);
    PenaltySP_FE bad(99, b.domain, outside, 1e12);
    int result = 0;
    std::string said = captured([&] { result = bad.setID(); });
    EXPECT_EQ(result, -3);
    EXPECT_NE(said.find("WARNING PenaltySP_FE::setID(void) - unknown DOF 6 at Node\n"), std::string::npos) << said;
}

// A tie u_c = c u_r of one DOF: mpPenalty [[1, -c], [-c, c^2]] over (constrained, retained); a tie of
// three DOFs (identity): mpPenalty on both diagonals and -mpPenalty at the couplings.
TEST(PenaltyEdges, TieSprings) {
    {
        Built b(new PenaltyConstraintHandler(1.0, 5.0));
        b.nodes(2, 1);
        Matrix C(1, 1);
        C(0, 0) = 3.0;
        ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, C, ids({0}), ids({0}))));
        ASSERT_EQ(b.build(), 0);
        const Matrix &t = b.fes<PenaltyMP_FE>()[0]->getTangent(nullptr);
        EXPECT_EQ(t(0, 0), 5.0);
        EXPECT_EQ(t(0, 1), -15.0);
        EXPECT_EQ(t(1, 0), -15.0);
        EXPECT_EQ(t(1, 1), 45.0);
    }
    Built b(new PenaltyConstraintHandler(1.0, 5.0));
    b.nodes(2, 3);
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, identity(3), ids({0, 1, 2}), ids({0, 1, 2}))));
    ASSERT_EQ(b.build(), 0);
    const Matrix &t = b.fes<PenaltyMP_FE>()[0]->getTangent(nullptr);
    ASSERT_EQ(t.noRows(), 6);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_EQ(t(r, c), r == c ? 5.0 : (r % 3 == c % 3 ? -5.0 : 0.0)) << r << c;
}

// The constraint springs' tags follow the elements': 10 elements, 3 SPs and 2 ties give the SP
// springs 10 to 12 and the tie springs 13 and 14.
TEST(PenaltyEdges, TagsAfterTheElements) {
    Built b(new PenaltyConstraintHandler(1.0, 1.0));
    b.nodes(11, 1);
    for (int e = 1; e <= 10; e++) b.domain.addElement(new Link(e, {e, e + 1}, 1));
    for (int n : {1, 5, 9}) ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(n, 0, 0.0, true)));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(2, 3, identity(1), ids({0}), ids({0}))));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(6, 7, identity(1), ids({0}), ids({0}))));
    ASSERT_EQ(b.build(), 0);
    std::vector<int> spTags, mpTags;
    for (auto *f : b.fes<PenaltySP_FE>()) spTags.push_back(f->getTag());
    for (auto *f : b.fes<PenaltyMP_FE>()) mpTags.push_back(f->getTag());
    EXPECT_EQ(spTags, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(mpTags, (std::vector<int>{13, 14}));
}

// Without constraints the transformation handler builds plain groups and elements, and applyLoad
// only answers 0; a node with three SPs gets a group without a tie whose three DOFs are -1 and
// counts its other DOFs only; an element with one constrained node of eight is transformed, one
// without any is not, and the FE tags count both kinds in element order.
TEST(TransformationEdges, WhatIsTransformed) {
    {
        Built b(new TransformationConstraintHandler());
        b.nodes(2, 2);
        b.domain.addElement(new Link(1, {1, 2}, 2));
        ASSERT_EQ(b.build(), 0);
        for (DOF_Group *g : b.groups()) EXPECT_EQ(dynamic_cast<TransformationDOF_Group *>(g), nullptr);
        for (FE_Element *f : b.allFEs()) EXPECT_EQ(dynamic_cast<TransformationFE *>(f), nullptr);
        EXPECT_EQ(b.handler->applyLoad(), 0);
    }
    Built b(new TransformationConstraintHandler());
    b.nodes(10, 5);
    for (int d : {0, 2, 4}) ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(4, d, 0.0, true)));
    b.domain.addElement(new Link(1, {5, 6, 7, 8, 9, 10, 1, 2}, 5));  // no constrained node
    b.domain.addElement(new Link(2, {1, 2, 3, 4, 5, 6, 7, 8}, 5));  // node 4 has the SPs
    b.domain.addElement(new Link(3, {9, 10}, 5));
    b.model.setLinks(b.domain, *b.handler);
    b.handler->setLinks(b.domain, b.model, b.integrator);
    ASSERT_EQ(b.handler->handle(nullptr), 0);
    EXPECT_EQ(b.model.getNumEqn(), 10 * 5 - 3);
    DOF_Group *g4 = b.domain.getNode(4)->getDofGroup();
    auto *t4 = dynamic_cast<TransformationDOF_Group *>(g4);
    ASSERT_NE(t4, nullptr);
    EXPECT_EQ(t4->getMP(), nullptr);
    const ID &id = g4->getID();
    EXPECT_EQ(id(0), -1);
    EXPECT_EQ(id(2), -1);
    EXPECT_EQ(id(4), -1);
    EXPECT_EQ(id(1), -2);
    std::vector<int> tags;
    std::vector<bool> transformed;
    for (FE_Element *f : b.allFEs()) {
        tags.push_back(f->getTag());
        transformed.push_back(dynamic_cast<TransformationFE *>(f) != nullptr);
    }
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(transformed, (std::vector<bool>{false, true, false}));
}

// A node to number last that is tied: its retained positions (not numbered yet, -1) are reported
// as boundary constraints, its own free positions become -3.
TEST(TransformationEdges, TiedNodeNumberedLast) {
    Built b(new TransformationConstraintHandler());
    b.nodes(2, 3);
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, identity(2), ids({0, 1}), ids({0, 1}))));
    b.model.setLinks(b.domain, *b.handler);
    b.handler->setLinks(b.domain, b.model, b.integrator);
    ID last = ids({2});
    int result = 0;
    std::string said = captured([&] { result = b.handler->handle(&last); });
    EXPECT_EQ(result, 1);
    int reports = 0;
    for (size_t at = said.find("boundary sp constraint in subdomain"); at != std::string::npos;
         at = said.find("boundary sp constraint in subdomain", at + 1))
        reports++;
    EXPECT_EQ(reports, 2) << said;
    const ID &id = b.domain.getNode(2)->getDofGroup()->getID();
    ASSERT_EQ(id.Size(), 3);  // own DOF 2, then the retained DOFs 0 and 1
    EXPECT_EQ(id(0), -3);
    EXPECT_EQ(id(1), -1);
    EXPECT_EQ(id(2), -1);
}

// An element on nodes without ties is presented in full: its reduced tangent is its tangent and
// its reduced ID the nodes' IDs with -1 at the fixed DOF.
TEST(TransformationEdges, UntiedElementIsPresentedInFull) {
    Built b(new TransformationConstraintHandler());
    b.nodes(2, 3);
    auto *link = new Link(1, {1, 2}, 3);
    b.domain.addElement(link);
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 1, 0.0, true)));
    ASSERT_EQ(b.build(), 0);
    auto fes = b.fes<TransformationFE>();
    ASSERT_EQ(fes.size(), 1u);
    fes[0]->zeroTangent();
    fes[0]->addKToTang(1.0);
    const Matrix &t = fes[0]->getTangent(nullptr);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_EQ(t(r, c), link->stiffness()(r, c));
    const ID &id = fes[0]->getID();
    std::vector<int> got;
    for (int i = 0; i < id.Size(); i++) got.push_back(id(i));
    EXPECT_EQ(got, (std::vector<int>{0, -1, 1, 2, 3, 4}));
}

// A two-node element whose second node is tied on DOFs 0 and 1 to DOFs 0, 1, 2 of node 3:
// 3 + (1 + 3) = 7 reduced DOFs, and the coupling blocks are K12 T2 and T2^T K21. The forces of the
// element's matrices do not take the factor; a mass force of factor 0 adds nothing and asks the
// element nothing; the last response before any integrator is a zero vector, with its warning.
TEST(TransformationEdges, TiedElementBlocksAndForces) {
    Built b(new TransformationConstraintHandler());
    b.nodes(3, 3);
    auto *link = new Link(1, {1, 2}, 3);
    b.domain.addElement(link);
    Matrix C(2, 3);
    C(0, 0) = 1.0;
    C(0, 2) = 0.5;
    C(1, 1) = 2.0;
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(3, 2, C, ids({0, 1}), ids({0, 1, 2}))));
    ASSERT_EQ(b.build(), 0);
    auto fes = b.fes<TransformationFE>();
    ASSERT_EQ(fes.size(), 1u);
    TransformationFE *fe = fes[0];
    ASSERT_EQ(fe->getID().Size(), 7);
    Matrix *T2 = b.domain.getNode(2)->getDofGroup()->getTransformation();
    ASSERT_NE(T2, nullptr);
    fe->zeroTangent();
    fe->addKToTang(1.0);
    const Matrix &R = fe->getTangent(nullptr);
    const Matrix &K = link->stiffness();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 4; j++) {
            double k12t = 0.0, tk21 = 0.0;
            for (int k = 0; k < 3; k++) {
                k12t += K(i, 3 + k) * (*T2)(k, j);
                tk21 += (*T2)(k, j) * K(3 + k, i);
            }
            EXPECT_NEAR(R(i, 3 + j), k12t, 1e-13) << i << j;
            EXPECT_NEAR(R(3 + j, i), tk21, 1e-13) << i << j;
        }
    Vector u(b.model.getNumEqn());
    for (int i = 0; i < u.Size(); i++) u(i) = 0.1 * (i + 1);
    Vector once = fe->getKForce(u, 1.0);
    const Vector &five = fe->getKForce(u, 5.0);
    for (int i = 0; i < 7; i++) EXPECT_EQ(five(i), once(i)) << i;
    fe->zeroResidual();
    massRequests = 0;
    fe->addM_Force(u, 0.0);
    EXPECT_EQ(massRequests, 0);
    const Vector &r = fe->getResidual(nullptr);
    for (int i = 0; i < 7; i++) EXPECT_EQ(r(i), 0.0);
    std::string said = captured([&] {
        const Vector &last = fe->getLastResponse();
        for (int i = 0; i < 7; i++) EXPECT_EQ(last(i), 0.0);
    });
    EXPECT_NE(said.find("WARNING  TransformationFE::getLastResponse() No Integrator yet passed\n"), std::string::npos)
        << said;
}

// The reduced work objects of a transformed element are shared up to 64 reduced DOFs: two
// elements of 64 share, two of 65 each have their own. A tied group's are shared up to 16
// reduced DOFs: two groups of 16 share, two of 17 each have their own.
TEST(TransformationEdges, SharedReducedSizes) {
    Built b(new TransformationConstraintHandler());
    for (int i = 1; i <= 4; i++) b.domain.addNode(new Node(i, 32, double(i)));
    b.domain.addNode(new Node(5, 33, 5.0));
    for (int i = 6; i <= 7; i++) b.domain.addNode(new Node(i, 16, double(i)));
    for (int i = 8; i <= 9; i++) b.domain.addNode(new Node(i, 17, double(i)));
    b.domain.addNode(new Node(10, 16, 10.0));
    for (int n : {1, 3, 5}) ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(n, 0, 0.0, true)));
    b.domain.addElement(new Link(1, {1, 2}, 32));
    b.domain.addElement(new Link(2, {3, 4}, 32));
    b.domain.addElement(new Link(3, {5, 2}, std::vector<int>{33, 32}));
    b.domain.addElement(new Link(4, {5, 4}, std::vector<int>{33, 32}));
    for (int n : {6, 7, 8, 9})
        ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(10, n, identity(1), ids({0}), ids({0}))));
    ASSERT_EQ(b.build(), 0);
    auto fes = b.fes<TransformationFE>();
    ASSERT_EQ(fes.size(), 4u);
    EXPECT_EQ(fes[0]->getID().Size(), 64);
    EXPECT_EQ(fes[2]->getID().Size(), 65);
    EXPECT_EQ(&fes[0]->getTangent(nullptr), &fes[1]->getTangent(nullptr));
    EXPECT_NE(&fes[2]->getTangent(nullptr), &fes[3]->getTangent(nullptr));
    DOF_Group *g[4];
    for (int i = 0; i < 4; i++) g[i] = b.domain.getNode(6 + i)->getDofGroup();
    EXPECT_EQ(g[0]->getNumDOF(), 16);
    EXPECT_EQ(g[2]->getNumDOF(), 17);
    EXPECT_EQ(&g[0]->getTangent(nullptr), &g[1]->getTangent(nullptr));
    EXPECT_NE(&g[2]->getTangent(nullptr), &g[3]->getTangent(nullptr));
}

// A group for single-point constraints only has no transformation, answers the node's committed
// vectors and the node's DOF count; a tied group's mass force does not take its factor.
TEST(TransformationEdges, GroupsWithAndWithoutTies) {
    Built b(new TransformationConstraintHandler());
    b.nodes(3, 3);
    Vector v(3);
    v(0) = 0.5;
    v(1) = -1.0;
    b.domain.getNode(1)->setTrialVel(v);
    b.domain.getNode(1)->commitState();
    Matrix m(3, 3);
    for (int i = 0; i < 3; i++) m(i, i) = 2.0;
    b.domain.getNode(2)->setMass(m);
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 2, 0.0, true)));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(3, 2, identity(2), ids({0, 1}), ids({0, 1}))));
    ASSERT_EQ(b.build(), 0);
    DOF_Group *spOnly = b.domain.getNode(1)->getDofGroup();
    EXPECT_EQ(spOnly->getTransformation(), nullptr);
    EXPECT_EQ(spOnly->getNumDOF(), 3);
    EXPECT_EQ(spOnly->getCommittedVel()(0), 0.5);
    EXPECT_EQ(spOnly->getCommittedVel()(1), -1.0);
    DOF_Group *tied = b.domain.getNode(2)->getDofGroup();
    Vector a(b.model.getNumEqn());
    for (int i = 0; i < a.Size(); i++) a(i) = 1.0 + i;
    Vector once = tied->getM_Force(a, 1.0);
    const Vector &twice = tied->getM_Force(a, 2.0);
    ASSERT_EQ(once.Size(), twice.Size());
    for (int i = 0; i < once.Size(); i++) EXPECT_EQ(twice(i), once(i));
}

// A node tied by two constraints (u2x = u1x, u2y = u3y) cannot take its reduced unknowns from one:
// the handler refuses the model, naming the node and both retained nodes, and builds nothing.
TEST(TransformationEdgesBadInput, SecondTieOnANodeIsRefused) {
    Built b(new TransformationConstraintHandler());
    b.nodes(3, 2);
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, identity(1), ids({0}), ids({0}))));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(3, 2, identity(1), ids({1}), ids({1}))));
    b.model.setLinks(b.domain, *b.handler);
    b.handler->setLinks(b.domain, b.model, b.integrator);
    int result = 0;
    std::string said = captured([&] { result = b.handler->handle(nullptr); });
    EXPECT_LT(result, 0);
    EXPECT_NE(said.find("node 2 is the constrained node of 2 multi-point constraints (retained nodes 1 3)"),
              std::string::npos)
        << said;
    EXPECT_EQ(b.model.getNumDOF_Groups(), 0);
}

// A retained DOF fixed at a prescribed 0.01 has no equation: the tied node takes it from the
// retained node's trial displacement. The prescribed value stays in the node through later
// solutions written back, and an increment leaves it.
TEST(TransformationEdges, RetainedDOFFixedAtAValue) {
    Built b(new TransformationConstraintHandler());
    b.nodes(3, 1);
    b.domain.addElement(new Link(1, {2, 3}, 1));
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(1, 0, 0.01, true)));
    ASSERT_TRUE(b.domain.addSP_Constraint(new SP_Constraint(3, 0, 0.0, true)));
    ASSERT_TRUE(b.domain.addMP_Constraint(new MP_Constraint(1, 2, identity(1), ids({0}), ids({0}))));
    ASSERT_EQ(b.build(), 0);
    DOF_Group *g1 = b.domain.getNode(1)->getDofGroup(), *g2 = b.domain.getNode(2)->getDofGroup();
    EXPECT_EQ(g1->getID()(0), -1);
    EXPECT_EQ(g2->getID()(0), -1);  // the retained position of the tie
    EXPECT_EQ(b.model.getNumEqn(), 0);
    b.domain.applyLoad(1.0);
    ASSERT_EQ(b.handler->applyLoad(), 0);
    EXPECT_EQ(b.domain.getNode(1)->getTrialDisp()(0), 0.01);
    EXPECT_EQ(b.domain.getNode(2)->getTrialDisp()(0), 0.01);
    Vector x(1);
    x(0) = 5.0;
    g1->setNodeDisp(x);
    g1->setNodeIncrDisp(x);
    g2->setNodeDisp(x);
    EXPECT_EQ(b.domain.getNode(1)->getTrialDisp()(0), 0.01);
    EXPECT_EQ(b.domain.getNode(2)->getTrialDisp()(0), 0.01);
}

// A time-dependent tie gives the transformation of its matrix at each request; a constant one
// keeps the transformation formed when the numbering was done.
TEST(TransformationEdges, TimeDependentTieTransformation) {
    for (bool timed : {true, false}) {
        Built b(new TransformationConstraintHandler());
        b.nodes(2, 1);
        auto *tie = new TimedTie(1, 2, b.domain);
        tie->timed = timed;
        ASSERT_TRUE(b.domain.addMP_Constraint(tie));
        ASSERT_EQ(b.build(), 0);  // at time 0: c = 1
        DOF_Group *g2 = b.domain.getNode(2)->getDofGroup();
        b.domain.setCurrentTime(2.0);
        Matrix *T = g2->getTransformation();
        ASSERT_NE(T, nullptr);
        EXPECT_EQ((*T)(0, 0), timed ? 3.0 : 1.0) << timed;
    }
}
