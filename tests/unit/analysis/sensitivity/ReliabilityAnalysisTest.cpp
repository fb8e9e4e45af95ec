// The reliability static and transient analyses: the sensitivity algorithm runs after every
// converged step and before the commit, a failed sensitivity computation reverts the step (-5),
// the transient one reports its progress every 100 steps and takes a new scheme without deleting
// the old one, and the two Newmark sensitivity schemes agree inside it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/Linear.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/sensitivity/NewNewmarkSensitivityIntegrator.h"
#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"
#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"
#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "analysis/sensitivity/StaticSensitivityIntegrator.h"
#include "domain/Parameter.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

using namespace analysistest;

namespace {

// The pieces of one analysis; the reliability analyses own none, so the test deletes them through
// clearAll when it is done (the scheme included).
struct Pieces {
    PlainHandler &handler = *new PlainHandler();
    PlainNumberer &numberer = *new PlainNumberer();
    AnalysisModel &model = *new AnalysisModel();
    BandGenLinSOE &soe = *new BandGenLinSOE(*new BandGenLinLapackSolver());
    CTestNormDispIncr *test = new CTestNormDispIncr(1e-12, 20, 0);
    NewtonRaphson &algorithm = *new NewtonRaphson();
};
template <class A> struct ClearAtEnd {
    A &analysis;
    ~ClearAtEnd() { analysis.clearAll(); }
};

// fixed node 1, spring k = 100 to node 2 (mass 1), load P = 1 at node 2 with a linear series;
// parameter 1 is the load, parameter 2 the mass of node 2
struct Oscillator {
    Model1D m;
    Oscillator() {
        m.node(1, 0.0);
        m.node(2, 1.0, 1.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.load(2, 1.0);
        const char *loadWords[] = {"loadAtNode", "2", "1"};
        m.domain->addParameter(new Parameter(1, m.pattern, loadWords, 3));
        const char *massWords[] = {"mass", "1"};
        m.domain->addParameter(new Parameter(2, m.domain->getNode(2), massWords, 2));
    }
    double dudP() { return m.domain->getNode(2)->getDispSensitivity(1, 0); }
};

}  // namespace

TEST(ReliabilityStaticAnalysis, SensitivitiesFollowEveryConvergedStep) {
    Oscillator o;
    Pieces p;
    ReliabilityStaticAnalysis analysis(*o.m.domain, p.handler, p.numberer, p.model, p.algorithm, p.soe,
                                       *new LoadControl(0.25, 1, 0.25, 0.25), p.test);
    ClearAtEnd<ReliabilityStaticAnalysis> clear{analysis};
    StaticSensitivityIntegrator sens(&p.model, &p.soe);
    SensitivityAlgorithm algo(o.m.domain.get(), &p.algorithm, &sens, 1);
    analysis.setSensitivityAlgorithm(&algo);
    EXPECT_EQ(analysis.analyze(0), 0);
    EXPECT_EQ(o.m.domain->getCurrentTime(), 0.0);
    // u = lambda P / k after each step; du/dP = lambda / k holds the pattern's factor of that step
    for (int step = 1; step <= 3; step++) {
        ASSERT_EQ(analysis.analyze(1), 0);
        EXPECT_NEAR(o.m.u(2), 0.25 * step / 100.0, 1e-14);
        EXPECT_NEAR(o.dudP(), 0.25 * step / 100.0, 1e-14);
    }
    // without the algorithm the steps go on and the stored sensitivities stay as they were
    analysis.setSensitivityAlgorithm(nullptr);
    ASSERT_EQ(analysis.analyze(1), 0);
    EXPECT_NEAR(o.m.u(2), 0.01, 1e-14);
    EXPECT_NEAR(o.dudP(), 0.0075, 1e-14);
}

TEST(ReliabilityStaticAnalysisBadInput, FailedSensitivityRevertsTheStep) {
    Oscillator o;
    Pieces p;
    ReliabilityStaticAnalysis analysis(*o.m.domain, p.handler, p.numberer, p.model, p.algorithm, p.soe,
                                       *new LoadControl(0.5, 1, 0.5, 0.5), p.test);
    ClearAtEnd<ReliabilityStaticAnalysis> clear{analysis};
    ASSERT_EQ(analysis.analyze(1), 0);
    // an algorithm without a sensitivity integrator cannot compute: the second step is taken back
    SensitivityAlgorithm broken(o.m.domain.get(), &p.algorithm, nullptr, 1);
    analysis.setSensitivityAlgorithm(&broken);
    testing::internal::CaptureStderr();
    EXPECT_EQ(analysis.analyze(3), -5);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("StaticAnalysis::analyze() - the SensitivityAlgorithm failed at iteration: 0"
                       " with domain at load factor 1"),
              std::string::npos)
        << err;
    EXPECT_NEAR(o.m.trial(2), 0.005, 1e-14);
    EXPECT_NEAR(o.m.domain->getCurrentTime(), 0.5, 1e-14);
    EXPECT_EQ(o.dudP(), 0.0);
}

TEST(ReliabilityDirectIntegrationAnalysis, ProgressLinesAndStepResult) {
    Oscillator o;
    Pieces p;
    ReliabilityDirectIntegrationAnalysis analysis(*o.m.domain, p.handler, p.numberer, p.model, p.algorithm, p.soe,
                                                  *new Newmark(0.5, 0.25, true), p.test);
    ClearAtEnd<ReliabilityDirectIntegrationAnalysis> clear{analysis};
    testing::internal::CaptureStderr();
    EXPECT_EQ(analysis.analyze(250, 0.001), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "step 0\nstep 100\nstep 200\n");
    EXPECT_NEAR(o.m.domain->getCurrentTime(), 0.25, 1e-12);
    testing::internal::CaptureStderr();
    const double u = o.m.u(2);
    EXPECT_EQ(analysis.analyze(0, 0.001), 0);
    EXPECT_NEAR(o.m.domain->getCurrentTime(), 0.25, 1e-12);  // no step taken
    EXPECT_EQ(o.m.u(2), u);
    EXPECT_EQ(analysis.getEachStepResult(), nullptr);
    EXPECT_EQ(analysis.getEachStepConvFlag(), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("theGFunEachStepEvaluator is NULL\nwhen calling getEachStepConvFlag()\n"), std::string::npos);
}

// The history-carrying scheme gathers the pseudo-load from the stored parameter histories, the
// other reads the nodes' committed sensitivities: both integrate the same differentiated recurrence.
TEST(ReliabilityDirectIntegrationAnalysis, NewNewmarkMatchesNewmarkSensitivities) {
    double result[2][2][3];  // scheme, parameter, (u, v, a) derivatives
    for (int scheme = 0; scheme < 2; scheme++) {
        Oscillator o;
        Pieces p;
        NewmarkSensitivityIntegrator *integrator = scheme == 0 ? new NewmarkSensitivityIntegrator(0, 0.5, 0.25)
                                                               : new NewNewmarkSensitivityIntegrator(0, 0.5, 0.25);
        ReliabilityDirectIntegrationAnalysis analysis(*o.m.domain, p.handler, p.numberer, p.model, p.algorithm,
                                                      p.soe, *integrator, p.test);
        ClearAtEnd<ReliabilityDirectIntegrationAnalysis> clear{analysis};
        SensitivityAlgorithm algo(o.m.domain.get(), &p.algorithm, integrator, 1);
        analysis.setSensitivityAlgorithm(&algo);
        testing::internal::CaptureStderr();
        ASSERT_EQ(analysis.analyze(60, 0.01), 0);
        testing::internal::GetCapturedStderr();
        Node *n = o.m.domain->getNode(2);
        for (int g = 0; g < 2; g++) {
            result[scheme][g][0] = n->getDispSensitivity(1, g);
            result[scheme][g][1] = n->getVelSensitivity(1, g);
            result[scheme][g][2] = n->getAccelSensitivity(1, g);
        }
    }
    for (int g = 0; g < 2; g++)
        for (int k = 0; k < 3; k++) {
            EXPECT_NE(result[0][g][k], 0.0) << "parameter " << g << " quantity " << k;
            EXPECT_NEAR(result[1][g][k], result[0][g][k], 1e-12 * std::max(1.0, std::fabs(result[0][g][k])))
                << "parameter " << g << " quantity " << k;
        }
}

TEST(ReliabilityDirectIntegrationAnalysis, NewSchemeTakesOverWithoutDeletingTheOld) {
    Oscillator o;
    Pieces p;
    std::unique_ptr<Newmark> first(new Newmark(0.5, 0.25, true));
    ReliabilityDirectIntegrationAnalysis analysis(*o.m.domain, p.handler, p.numberer, p.model, p.algorithm, p.soe,
                                                  *first, p.test);
    ClearAtEnd<ReliabilityDirectIntegrationAnalysis> clear{analysis};
    testing::internal::CaptureStderr();
    ASSERT_EQ(analysis.analyze(5, 0.01), 0);
    Newmark *second = new Newmark(0.5, 0.25, true);
    EXPECT_EQ(analysis.setIntegrator(*second), 0);
    EXPECT_EQ(analysis.getIntegrator(), second);
    ASSERT_EQ(analysis.analyze(5, 0.01), 0);
    testing::internal::GetCapturedStderr();
    // the run went on from t = 0.05 with the new scheme; the old one is the test's to delete
    EXPECT_NEAR(o.m.domain->getCurrentTime(), 0.1, 1e-12);
    // the ramp response u = (t - sin(w t)/w)/k, w = 10, to the accuracy of the time step
    EXPECT_NEAR(o.m.u(2), (0.1 - std::sin(1.0) / 10.0) / 100.0, 1e-6);
}

namespace {
// A banded system that cannot be sized.
class UnsizableSOE : public BandGenLinSOE {
  public:
    UnsizableSOE() : BandGenLinSOE(*new BandGenLinLapackSolver()) {}
    int setSize(Graph &) override { return -1; }
};
}  // namespace

// A system that refuses its size fails the transient analysis's rebuild with the system's code
// (-3) and its message, and the step that needs the rebuild fails (-1) with nothing moved.
TEST(ReliabilityDirectIntegrationAnalysisBadInput, RebuildReportsAFailedSizing) {
    Oscillator o;
    PlainHandler &handler = *new PlainHandler();
    PlainNumberer &numberer = *new PlainNumberer();
    AnalysisModel &model = *new AnalysisModel();
    UnsizableSOE &soe = *new UnsizableSOE();
    NewtonRaphson &algorithm = *new NewtonRaphson();
    ReliabilityDirectIntegrationAnalysis analysis(*o.m.domain, handler, numberer, model, algorithm, soe,
                                                  *new Newmark(0.5, 0.25, true), new CTestNormDispIncr(1e-12, 20, 0));
    ClearAtEnd<ReliabilityDirectIntegrationAnalysis> clear{analysis};
    testing::internal::CaptureStderr();
    EXPECT_EQ(analysis.analyze(1, 0.01), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("LinearSOE::setSize() failed"), std::string::npos) << err;
    EXPECT_NE(err.find("domainChanged() failed"), std::string::npos) << err;
    EXPECT_EQ(o.m.domain->getCurrentTime(), 0.0);
    EXPECT_EQ(o.m.u(2), 0.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(analysis.domainChanged(), -3);
    testing::internal::GetCapturedStderr();
}
