// Transient and eigen analyses of spring-mass models against closed forms.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/Newmark.h"
#include "system_of_eqn/ArpackSOE.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/FullGenEigenSOE.h"
#include "system_of_eqn/FullGenEigenSolver.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

using namespace analysistest;

namespace {
DirectIntegrationAnalysis *transient(Model1D &m, ConstraintHandler *handler, TransientIntegrator *integrator,
                                     bool variable = false) {
    LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
    ConvergenceTest *test = new CTestNormDispIncr(1.0e-12, 20, 0, 2);
    EquiSolnAlgo *algo = new NewtonRaphson();
    if (variable)
        return new VariableTimeStepDirectIntegrationAnalysis(*m.domain, *handler, *new DOF_Numberer(*new RCM(false)),
                                                             *new AnalysisModel(), *algo, *soe, *integrator, test);
    return new DirectIntegrationAnalysis(*m.domain, *handler, *new DOF_Numberer(*new RCM(false)),
                                         *new AnalysisModel(), *algo, *soe, *integrator, test);
}
}  // namespace

// Undamped SDOF (k = 50, m = 2, omega = 5) under a ramp load P = r t:
//   u(t) = (r / k) (t - sin(omega t) / omega).
// The average-acceleration Newmark error is O((omega dt)^2); with dt = 1e-3 it is below 1e-5.
TEST(TransientAnalysis, NewmarkFollowsTheRampResponse) {
    for (bool dispForm : {true, false}) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, 50.0);
        m.load(2, 10.0);
        DirectIntegrationAnalysis *analysis = transient(m, new PlainHandler(), new Newmark(0.5, 0.25, dispForm));
        ASSERT_EQ(analysis->analyze(1000, 0.001), 0);
        double t = 1.0, omega = 5.0;
        double exact = (10.0 / 50.0) * (t - std::sin(omega * t) / omega);
        EXPECT_NEAR(m.domain->getCurrentTime(), 1.0, 1e-9);
        EXPECT_NEAR(m.u(2), exact, 2e-5 * std::fabs(exact)) << (dispForm ? "displacement" : "acceleration");
        analysis->clearAll();
        delete analysis;
    }
}

// The same response through the transformation handler (the SP at node 1 goes through a
// transformation group and the spring through a transformation element) and with a penalty.
TEST(TransientAnalysis, HandlersAgreeInTime) {
    double plain = 0.0;
    for (const std::string handler : {"Plain", "Transformation", "Penalty"}) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, 50.0);
        m.load(2, 10.0);
        ConstraintHandler *h = handler == "Plain"            ? static_cast<ConstraintHandler *>(new PlainHandler())
                               : handler == "Transformation" ? static_cast<ConstraintHandler *>(new TransformationConstraintHandler())
                                                             : new PenaltyConstraintHandler(1.0e10, 1.0e10);
        DirectIntegrationAnalysis *analysis = transient(m, h, new Newmark(0.5, 0.25));
        ASSERT_EQ(analysis->analyze(200, 0.005), 0) << handler;
        if (handler == "Plain")
            plain = m.u(2);
        else
            EXPECT_NEAR(m.u(2), plain, 1e-7) << handler;
        analysis->clearAll();
        delete analysis;
    }
}

// A massive node tied to another (u3 = 0.5 u2) takes its velocity and acceleration from the
// transformation group at the predictor and at every correction: they stay half of the retained
// node's, exactly, and the response is the penalty handler's.
TEST(TransientAnalysis, TiedNodeFollowsItsRetainedNodeInTime) {
    double u2[2] = {0.0, 0.0};
    int run = 0;
    for (const std::string handler : {"Transformation", "Penalty"}) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0, 2.0);
        m.node(3, 1.0, 4.0);
        m.fix(1);
        m.spring(1, 1, 2, 50.0);
        m.tie(2, 3, 0.5);
        m.load(2, 10.0);
        ConstraintHandler *h = handler == "Transformation"
                                   ? static_cast<ConstraintHandler *>(new TransformationConstraintHandler())
                                   : new PenaltyConstraintHandler(1.0e12, 1.0e12);
        DirectIntegrationAnalysis *analysis = transient(m, h, new Newmark(0.5, 0.25));
        ASSERT_EQ(analysis->analyze(300, 0.005), 0) << handler;
        Node *retained = m.domain->getNode(2), *tied = m.domain->getNode(3);
        EXPECT_NE(retained->getTrialVel()(0), 0.0);
        if (handler == "Transformation") {
            EXPECT_EQ(tied->getTrialDisp()(0), 0.5 * retained->getTrialDisp()(0));
            EXPECT_EQ(tied->getTrialVel()(0), 0.5 * retained->getTrialVel()(0));
            EXPECT_EQ(tied->getTrialAccel()(0), 0.5 * retained->getTrialAccel()(0));
        }
        u2[run++] = m.u(2);
        analysis->clearAll();
        delete analysis;
    }
    EXPECT_NEAR(u2[0], u2[1], 1e-6 * std::fabs(u2[1]));
}

// A time step of zero is refused by Newmark at the step start: -2, the Domain reverted.
TEST(TransientAnalysisBadInput, ZeroTimeStepFailsTheStepStart) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 50.0);
    DirectIntegrationAnalysis *analysis = transient(m, new PlainHandler(), new Newmark(0.5, 0.25));
    EXPECT_EQ(analysis->analyze(1, 0.0), -2);
    EXPECT_EQ(m.domain->getCurrentTime(), 0.0);
    analysis->clearAll();
    delete analysis;
}

// The variable-step driver on a model that converges at the first test: the step doubles
// (Jd = 2, one iteration) up to dtMax, and the last step is not cut.
TEST(TransientAnalysis, VariableStepGrowsToTheMaximum) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0, 2.0);
    m.fix(1);
    m.fix(2);
    m.spring(1, 1, 2, 50.0);
    auto *analysis = static_cast<VariableTimeStepDirectIntegrationAnalysis *>(
        transient(m, new PlainHandler(), new Newmark(0.5, 0.25), true));
    ASSERT_EQ(analysis->analyze(10, 0.01, 0.001, 0.02, 2), 0);
    EXPECT_NEAR(m.domain->getCurrentTime(), 0.11, 1e-12);
    analysis->clearAll();
    delete analysis;
}

// A step that cannot converge is retried with smaller steps down to dtMin and then fails: the
// analysis ends (it never loops on a size that does not shrink) and leaves the committed state.
TEST(TransientAnalysisBadInput, VariableStepGivesUpAtTheMinimum) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 50.0);
    m.load(2, 10.0);
    LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
    // A tolerance no step can meet: every attempt fails after one iteration.
    ConvergenceTest *test = new CTestNormDispIncr(1.0e-300, 1, 0, 2);
    VariableTimeStepDirectIntegrationAnalysis analysis(*m.domain, *new PlainHandler(),
                                                       *new DOF_Numberer(*new RCM(false)), *new AnalysisModel(),
                                                       *new NewtonRaphson(), *soe, *new Newmark(0.5, 0.25), test);
    EXPECT_EQ(analysis.analyze(10, 0.01, 0.001, 0.02, 1), -3);
    EXPECT_EQ(m.domain->getCurrentTime(), 0.0);
    analysis.clearAll();
}

// Two springs of k = 1 in a chain with unit masses: K = [[2, -1], [-1, 1]], M = I,
// lambda = (3 -+ sqrt 5) / 2; the first mode has u3 / u2 = (1 + sqrt 5) / 2.
TEST(EigenAnalysis, ChainEigenvaluesThroughBothSolvers) {
    for (bool arpack : {false, true})
        for (const std::string handler : {"Plain", "Transformation", "Penalty"}) {
            Model1D m;
            m.node(1, 0.0);
            m.node(2, 1.0, 1.0);
            m.node(3, 2.0, 1.0);
            m.fix(1);
            m.spring(1, 1, 2, 1.0);
            m.spring(2, 2, 3, 1.0);
            ConstraintHandler *h = handler == "Plain" ? static_cast<ConstraintHandler *>(new PlainHandler())
                                   : handler == "Transformation" ? static_cast<ConstraintHandler *>(new TransformationConstraintHandler())
                                                                 : new PenaltyConstraintHandler(1.0e8, 1.0e8);
            AnalysisModel *model = new AnalysisModel();
            LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
            StaticAnalysis analysis(*m.domain, *h, *new DOF_Numberer(*new RCM(false)), *model, *new NewtonRaphson(),
                                    *soe, *new LoadControl(1.0, 1, 1.0, 1.0), new CTestNormUnbalance(1e-6, 10, 0, 2));
            EigenSOE *eigen;
            if (arpack) {
                ArpackSOE *a = new ArpackSOE(*new BandGenLinSOE(*new BandGenLinLapackSolver()), 0.0);
                a->setLinks(*model);
                eigen = a;
            } else {
                eigen = new FullGenEigenSOE(*new FullGenEigenSolver(), *model);
            }
            analysis.setEigenSOE(*eigen);
            // The penalty adds a third equation (the fixed node): its mode is the stiff spring.
            int modes = arpack ? 1 : 2;
            std::string what = handler + (arpack ? "/arpack" : "/lapack");
            ASSERT_EQ(analysis.eigen(modes, true), 0) << what;
            const Vector &values = m.domain->getEigenvalues();
            EXPECT_NEAR(values(0), (3.0 - std::sqrt(5.0)) / 2.0, 1e-6) << what;
            if (!arpack)
                EXPECT_NEAR(values(1), (3.0 + std::sqrt(5.0)) / 2.0, 1e-6) << what;
            const Matrix &v2 = m.domain->getNode(2)->getEigenvectors();
            const Matrix &v3 = m.domain->getNode(3)->getEigenvectors();
            EXPECT_NEAR(v3(0, 0) / v2(0, 0), (1.0 + std::sqrt(5.0)) / 2.0, 1e-6) << what;
            analysis.clearAll();
        }
}
