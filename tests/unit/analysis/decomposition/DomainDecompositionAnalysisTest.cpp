// Condensation of spring chains onto their external nodes: the condensed tangent and load
// against the closed forms, the recovery of the interior, the tangent bookkeeping, a received
// analysis against one built directly, and a subdomain as an element of an outer Newton analysis
// against the whole model.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../../channel/ByteChannel.h"
#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/decomposition/DomainDecompositionAnalysis.h"
#include "analysis/decomposition/Subdomain.h"
#include "analysis/integrator/LoadControl.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

using namespace analysistest;

namespace {

// A subdomain of a model with its analysis (Plain or Transformation handler, RCM numbering).
struct Part {
    std::unique_ptr<Subdomain> subdomain;
    std::unique_ptr<DomainDecompositionAnalysis> analysis;

    Part(Domain &domain, const ID &external, bool transformation = false) {
        subdomain.reset(new Subdomain(1, domain, external));
        ProfileSPDLinSubstrSolver *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
        ConstraintHandler *handler = transformation ? static_cast<ConstraintHandler *>(new TransformationConstraintHandler())
                                                    : new PlainHandler();
        analysis.reset(new DomainDecompositionAnalysis(*subdomain, *handler, *new DOF_Numberer(*new RCM(false)),
                                                       *new AnalysisModel(), *new DomainDecompAlgo(),
                                                       *new LoadControl(1.0, 1, 1.0, 1.0), *new ProfileSPDLinSOE(*solver),
                                                       *solver));
    }
    ~Part() {
        if (analysis)
            analysis->clearAll();
    }
};

ID ids(std::initializer_list<int> values) {
    ID id(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values)
        id(i++) = v;
    return id;
}

// 1 (fixed) -k1- 2 -k2- 3 -k3- 4 (external), P = 10 at node 2.
void chain(Model1D &m) {
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 2.0);
    m.node(4, 3.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.spring(2, 2, 3, 200.0);
    m.spring(3, 3, 4, 300.0);
    m.load(2, 10.0);
    m.domain->applyLoad(1.0);
}

}  // namespace

// Springs in series: K_c = 1 / (1/100 + 1/200 + 1/300) = 600/11. The load at node 2 reaches the
// external node as the reaction it would have there if held: P k_right / (k1 + k_right) with
// k_right = 120, i.e. 60/11. Moving node 4 to u4 gives the interior the linear solution with P.
TEST(DomainDecompositionAnalysis, ChainCondensesOntoItsExternalNodeAndRecoversTheInterior) {
    for (bool transformation : {false, true}) {
        Model1D m;
        chain(m);
        Part part(*m.domain, ids({4}), transformation);
        ASSERT_EQ(part.analysis->formTangent(), 0);
        ASSERT_EQ(part.analysis->formResidual(), 0);
        EXPECT_EQ(part.analysis->getExternalEqnCount(), 1);
        EXPECT_EQ(part.analysis->getInternalEqnCount(), 2);
        // the external equation is numbered last
        EXPECT_EQ(m.domain->getNode(4)->getDofGroup()->getID()(0), 2);
        EXPECT_NEAR(part.subdomain->getCondensedTangent()(0, 0), 600.0 / 11.0, 1e-12);
        EXPECT_NEAR(part.analysis->getResidual()(0), 60.0 / 11.0, 1e-12);
        EXPECT_NEAR(part.subdomain->getCondensedForce()(0), -60.0 / 11.0, 1e-12);

        double u4 = 0.2;
        ASSERT_EQ(part.subdomain->applyTargets(&u4, 1.0), 0);
        // 300 u2 - 200 u3 = 10, -200 u2 + 500 u3 = 300 u4
        double u2 = (500.0 * 10.0 + 200.0 * 300.0 * u4) / 110000.0;
        double u3 = (300.0 * 300.0 * u4 + 200.0 * 10.0) / 110000.0;
        EXPECT_NEAR(m.trial(2), u2, 1e-14);
        EXPECT_NEAR(m.trial(3), u3, 1e-14);
        EXPECT_EQ(m.trial(4), u4);
        // the force at the external node is the spring force k3 (u4 - u3), and its tangent stays
        EXPECT_NEAR(part.subdomain->getCondensedForce()(0), 300.0 * (u4 - u3), 1e-12);
        EXPECT_NEAR(part.subdomain->getCondensedTangent()(0, 0), 600.0 / 11.0, 1e-12);
    }
}

// A constrained pair inside the subdomain under the Transformation handler: u3 = u2, so the
// chain is k1 then k3 in series: K_c = 1 / (1/100 + 1/300) = 75.
// A spring whose tangent is not symmetric: K = k [[1, -a], [-1, a]] (a follower-like coupling).
class SkewSpring : public TestSpring {
  public:
    SkewSpring(int tag, int nd1, int nd2, double k, double a) : TestSpring(tag, nd1, nd2, k), k(k), a(a), K(2, 2) {}
    const Matrix &getTangentStiff() override {
        K(0, 0) = k;
        K(0, 1) = -a * k;
        K(1, 0) = -k;
        K(1, 1) = a * k;
        return K;
    }

  private:
    double k, a;
    Matrix K;
};

// Without interior equations nothing is condensed: the tangent handed out is the elements' own,
// lower triangle included, although the condensing profile store keeps the upper one only.
TEST(DomainDecompositionAnalysis, SubdomainWithoutInteriorHandsOutBothTriangles) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.domain->addElement(new SkewSpring(2, 2, 3, 300.0, 0.25));
    Part part(*m.domain, ids({2, 3}));
    ASSERT_EQ(part.analysis->formTangent(), 0);
    ASSERT_EQ(part.analysis->getInternalEqnCount(), 0);
    const Matrix &K = part.subdomain->getCondensedTangent();
    ASSERT_EQ(K.noRows(), 2);
    EXPECT_EQ(K(0, 0), 100.0 + 300.0);
    EXPECT_EQ(K(0, 1), -75.0);
    EXPECT_EQ(K(1, 0), -300.0);
    EXPECT_EQ(K(1, 1), 75.0);
}

// A spring that counts the calls an analysis makes on it, in order: 'u' update, 'k' tangent,
// 'r' resisting force, 'c' commit.
class CountingSpring : public TestSpring {
  public:
    CountingSpring(int tag, int nd1, int nd2, double k, std::string &log) : TestSpring(tag, nd1, nd2, k), log(log) {}
    int update() override {
        log += 'u';
        return 0;
    }
    const Matrix &getTangentStiff() override {
        log += 'k';
        return TestSpring::getTangentStiff();
    }
    const Vector &getResistingForce() override {
        log += 'r';
        return TestSpring::getResistingForce();
    }
    int commitState() override {
        log += 'c';
        return TestSpring::commitState();
    }

  private:
    std::string &log;
};

// Without interior equations the part asks its elements what an outer model asks them, when
// it asks: new targets update them once, and each request of the tangent or the residual forms
// it (an element may iterate in forming either from the state its last forming left, so missing,
// extra or reordered calls would change it).
TEST(DomainDecompositionAnalysis, SubdomainWithoutInteriorFormsWhatIsAskedWhenAsked) {
    std::string log;
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.fix(1);
    m.domain->addElement(new CountingSpring(1, 1, 2, 100.0, log));
    Part part(*m.domain, ids({2}));
    std::string message;
    ASSERT_TRUE(part.subdomain->mapExternalEquations(message));
    ASSERT_EQ(part.subdomain->formCondensedResidual(), 0);
    log.clear();
    double u = 0.25;
    ASSERT_EQ(part.subdomain->applyTargets(&u, 1.0), 0);
    EXPECT_EQ(log, "u");
    EXPECT_EQ(part.subdomain->getCondensedForce()(0), 25.0);
    EXPECT_EQ(part.subdomain->getCondensedForce()(0), 25.0);
    EXPECT_EQ(part.subdomain->getCondensedTangent()(0, 0), 100.0);
    EXPECT_EQ(part.subdomain->getCondensedTangent()(0, 0), 100.0);
    EXPECT_EQ(log, "urrkk");
    part.subdomain->commitState();
    EXPECT_EQ(part.subdomain->getCondensedTangent()(0, 0), 100.0);
    EXPECT_EQ(log, "urrkkck");
    // the same targets again: updated again, as an outer Newton step of no increment would
    ASSERT_EQ(part.subdomain->applyTargets(&u, 1.0), 0);
    EXPECT_EQ(part.subdomain->getCondensedForce()(0), 25.0);
    EXPECT_EQ(log, "urrkkckur");
}

TEST(DomainDecompositionAnalysis, TransformationHandlerTakesInteriorConstraints) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 1.0);
    m.node(4, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.spring(3, 3, 4, 300.0);
    m.tie(2, 3);
    Part part(*m.domain, ids({4}), true);
    EXPECT_NEAR(part.subdomain->getCondensedTangent()(0, 0), 75.0, 1e-12);
    double u4 = 1.0;
    ASSERT_EQ(part.subdomain->applyTargets(&u4, 0.0), 0);
    EXPECT_NEAR(m.trial(2), 0.75, 1e-14);
    EXPECT_NEAR(m.trial(3), 0.75, 1e-14);
}

TEST(DomainDecompositionAnalysis, TangentIsFormedOnceForEachRequestAndOnceAfterAResidual) {
    Model1D m;
    chain(m);
    Part part(*m.domain, ids({4}));
    // two formTangent calls form and condense twice, both to the same Schur complement
    ASSERT_EQ(part.analysis->formTangent(), 0);
    ASSERT_EQ(part.analysis->formTangent(), 0);
    EXPECT_EQ(part.analysis->getTangentFormedCount(), 2);
    EXPECT_NEAR(part.analysis->getTangent()(0, 0), 600.0 / 11.0, 1e-12);

    // after a domain change, a residual forms the tangent on demand and the next formTangent
    // does not form it again
    m.spring(4, 1, 4, 0.0);
    ASSERT_EQ(part.analysis->formResidual(), 0);
    EXPECT_EQ(part.analysis->getTangentFormedCount(), -1);
    ASSERT_EQ(part.analysis->formTangent(), 0);
    EXPECT_EQ(part.analysis->getTangentFormedCount(), 0);
    EXPECT_NEAR(part.analysis->getTangent()(0, 0), 600.0 / 11.0, 1e-12);
    EXPECT_NEAR(part.analysis->getResidual()(0), 60.0 / 11.0, 1e-12);
}

// Targets equal to the trial displacements at the time of the last forming, with the interior
// in equilibrium, would move nothing: the part keeps its condensed forms. A load on the interior,
// a new time, a new target or a commit in between makes it move and form again.
TEST(DomainDecompositionAnalysis, TargetsThatMoveNothingKeepTheCondensedForms) {
    struct Case {
        const char *name;
        bool interiorLoad;
        double time, target;
        bool commit, formsAgain;
    };
    for (const Case &c : {Case{"at rest", false, 1.0, 0.0, false, false},
                          Case{"interior load", true, 1.0, 0.0, false, true},
                          Case{"new time", false, 2.0, 0.0, false, true},
                          Case{"new target", false, 1.0, 0.1, false, true},
                          Case{"after a commit", false, 1.0, 0.0, true, true}}) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 2.0);
        m.node(4, 3.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.spring(2, 2, 3, 200.0);
        m.spring(3, 3, 4, 300.0);
        if (c.interiorLoad)
            m.load(2, 10.0);
        m.domain->applyLoad(1.0);
        Part part(*m.domain, ids({4}));
        // as a server starts: numbered and condensed, then the residual at the present loads
        std::string message;
        ASSERT_TRUE(part.subdomain->mapExternalEquations(message)) << c.name;
        ASSERT_EQ(part.subdomain->formCondensedResidual(), 0) << c.name;
        ASSERT_EQ(part.analysis->getTangentFormedCount(), 1) << c.name;
        if (c.commit)
            part.subdomain->commitState();
        ASSERT_EQ(part.subdomain->applyTargets(&c.target, c.time), 0) << c.name;
        EXPECT_EQ(part.analysis->getTangentFormedCount(), c.formsAgain ? 2 : 1) << c.name;
        EXPECT_NEAR(part.subdomain->getCondensedTangent()(0, 0), 600.0 / 11.0, 1e-12) << c.name;
        // 300 u2 - 200 u3 = P, -200 u2 + 500 u3 = 300 u4
        double P = c.interiorLoad ? 10.0 : 0.0;
        EXPECT_NEAR(m.trial(2), (500.0 * P + 200.0 * 300.0 * c.target) / 110000.0, 1e-14) << c.name;
        EXPECT_EQ(m.trial(4), c.target) << c.name;
    }
}

TEST(DomainDecompositionAnalysis, ResidualVectorIsReusedUntilTheExternalCountChanges) {
    Model1D m;
    chain(m);
    m.node(5, 4.0);
    m.spring(5, 4, 5, 50.0);
    Part part(*m.domain, ids({4, 5}));
    const Vector *first = &part.analysis->getResidual();
    EXPECT_EQ(first->Size(), 2);
    EXPECT_EQ(&part.analysis->getResidual(), first);
    // fixing node 5 leaves one external equation
    testing::internal::CaptureStderr();
    m.fix(5);
    const Vector &second = part.analysis->getResidual();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(part.analysis->getExternalEqnCount(), 1);
    EXPECT_EQ(second.Size(), 1);
}

TEST(DomainDecompositionAnalysis, ExternalNodesWithoutGroupsNumberNothingLast) {
    Model1D m;
    chain(m);
    Part part(*m.domain, ids({9}));
    EXPECT_EQ(part.analysis->domainChanged(), 0);
    EXPECT_EQ(part.analysis->getExternalEqnCount(), 0);
    EXPECT_EQ(part.analysis->getInternalEqnCount(), 3);
    std::string message;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(part.subdomain->mapExternalEquations(message));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "Subdomain - node 9 does not exist in the subdomain\n");
}

TEST(DomainDecompositionAnalysis, BadInputStubsAndMissingLinksAreRefused) {
    Model1D m;
    chain(m);
    Subdomain subdomain(1, *m.domain, ids({4}));
    DomainDecompositionAnalysis empty(subdomain);
    EXPECT_EQ(subdomain.getAnalysis(), &empty);
    DomainDecompAlgo algo;
    LoadControl integrator(1.0, 1, 1.0, 1.0);
    CTestNormDispIncr test(1e-8, 10, 0);
    struct Case {
        std::function<int()> call;
        const char *message;
    } cases[] = {
        {[&] { return algo.solveCurrentStep(); }, "DomainDecompAlgo::solveCurrentStep() no links have been set\n"},
        {[&] { return empty.solveInternal(); }, "DomainDecompAlgo::solveCurrentStep() no links have been set\n"},
        {[&] { return empty.setAlgorithm(algo); }, "DomainDecompositionAnalysis::setAlgorithm() - not implemented\n"},
        {[&] { return empty.setIntegrator(integrator); },
         "DomainDecompositionAnalysis::setIntegrator() - not implemented\n"},
        {[&] { return empty.setConvergenceTest(test); },
         "DomainDecompositionAnalysis::setConvergenceTest() - not implemented\n"},
        {[&] { return empty.eigenAnalysis(); }, "DomainDecompositionAnalysis::eigenAnalysis() - should not be called\n"},
        {[&] { return empty.formTangent(); },
         "DomainDecompositionAnalysis::domainChanged() - the analysis has no pieces yet\n"},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.call(), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
}

// The analysis is sent with its pieces and received through the broker on another copy of the
// model: both condense and recover alike.
TEST(DomainDecompositionAnalysis, ReceivedAnalysisActsAsOneBuiltDirectly) {
    Model1D m1, m2;
    chain(m1);
    chain(m2);
    Part direct(*m1.domain, ids({4}));
    ByteChannel channel;
    ASSERT_EQ(direct.analysis->sendSelf(0, channel), 0);

    FEM_ObjectBrokerAllClasses broker;
    Subdomain subdomain(1, *m2.domain, ids({4}));
    std::unique_ptr<DomainDecompositionAnalysis> received(broker.getNewDomainDecompAnalysis(1, subdomain));
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->recvSelf(0, channel, broker), 0);
    EXPECT_EQ(subdomain.getAnalysis(), received.get());

    EXPECT_EQ(subdomain.getCondensedTangent()(0, 0), direct.subdomain->getCondensedTangent()(0, 0));
    EXPECT_EQ(subdomain.getCondensedForce()(0), direct.subdomain->getCondensedForce()(0));
    double u4 = 0.3;
    ASSERT_EQ(subdomain.applyTargets(&u4, 1.0), 0);
    ASSERT_EQ(direct.subdomain->applyTargets(&u4, 1.0), 0);
    EXPECT_EQ(m2.trial(2), m1.trial(2));
    EXPECT_EQ(m2.trial(3), m1.trial(3));
    EXPECT_EQ(subdomain.getCondensedForce()(0), direct.subdomain->getCondensedForce()(0));
    received->clearAll();
}

TEST(DomainDecompositionAnalysis, BadInputReceivedClassTagsThatTheBrokerDoesNotKnow) {
    struct Case {
        int entry, value;
        const char *message;
    } cases[] = {
        {0, 99, " - failed to get the ConstraintHandler\n"},
        {3, 7, " - failed to get the Domain Decomp Algo\n"},
        {6, 6, " - failed to get the LinearSOE and the DomainSolver \n"},
    };
    for (const Case &c : cases) {
        Model1D m;
        chain(m);
        ByteChannel channel;
        {
            Part sent(*m.domain, ids({4}));
            ASSERT_EQ(sent.analysis->sendSelf(0, channel), 0);
        }
        // the class tags lead the record
        std::memcpy(&channel.bytes[4 * static_cast<size_t>(c.entry)], &c.value, 4);
        Subdomain subdomain(1, *m.domain, ids({4}));
        DomainDecompositionAnalysis analysis(subdomain);
        FEM_ObjectBrokerAllClasses broker;
        testing::internal::CaptureStderr();
        EXPECT_EQ(analysis.recvSelf(0, channel, broker), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("DomainDecompositionAnalysis::recvSelf") + c.message), std::string::npos) << err;
    }
}

// Outer Newton on a subdomain element and a yielding spring outside against the whole model:
//   1 (fixed) -[100, fy 5]- 2 -[200]- 3 -[300]- 4 -[50]- 5,  1 -[80]- 3,  P5 = 12 t, P2 = 2 t,
// with nodes 1-4 in the subdomain (external node 4); the first spring yields on the way.
TEST(DomainDecompositionAnalysis, SubdomainElementUnderOuterNewtonMatchesTheWholeModel) {
    auto interior = [](Model1D &m) {
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 2.0);
        m.node(4, 3.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0, 5.0);
        m.spring(2, 2, 3, 200.0);
        m.spring(3, 3, 4, 300.0);
        m.spring(6, 1, 3, 80.0);
        m.load(2, 2.0);
    };
    auto outside = [](Model1D &m) {
        m.node(5, 4.0);
        m.spring(4, 4, 5, 50.0);
        m.load(5, 12.0);
    };
    auto analysisOf = [](Model1D &m) {
        ConvergenceTest *test = new CTestNormDispIncr(1e-13, 30, 0);
        return new StaticAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *new AnalysisModel(),
                                  *new NewtonRaphson(*test, 0), *new BandGenLinSOE(*new BandGenLinLapackSolver()),
                                  *new LoadControl(0.1, 1, 0.1, 0.1), test);
    };
    Model1D whole;
    interior(whole);
    outside(whole);
    std::unique_ptr<StaticAnalysis> wholeAnalysis(analysisOf(whole));

    Model1D inner;
    interior(inner);
    Part part(*inner.domain, ids({4}));
    Model1D outer;
    outer.node(4, 3.0);
    outside(outer);
    Subdomain *element = part.subdomain.release();
    outer.domain->addElement(element);
    std::unique_ptr<StaticAnalysis> outerAnalysis(analysisOf(outer));

    for (int step = 0; step < 10; step++) {
        ASSERT_EQ(wholeAnalysis->analyze(1), 0);
        ASSERT_EQ(outerAnalysis->analyze(1), 0) << "step " << step;
        EXPECT_NEAR(outer.u(5), whole.u(5), 1e-10) << "step " << step;
        EXPECT_NEAR(outer.u(4), whole.u(4), 1e-10) << "step " << step;
        EXPECT_NEAR(inner.u(2), whole.u(2), 1e-10) << "step " << step;
    }
    // the first spring yielded: its elastic force would pass 5
    EXPECT_GT(whole.u(2), 5.0 / 100.0 + 1e-3);
    wholeAnalysis->clearAll();
    outerAnalysis->clearAll();
    part.analysis->clearAll();
    part.analysis.reset();
}
