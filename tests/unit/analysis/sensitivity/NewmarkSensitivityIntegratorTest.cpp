// The two Newmark sensitivity schemes on an oscillator (fixed node 1, spring k = 100 to node 2 of
// mass 1): the coefficients of the differentiated recurrence read off what each stores, the damping
// factors they take as parameters, the history read again from the nodes, a pseudo-load added to
// the right-hand side, and the analysis's own steps bit for bit those of plain Newmark.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/sensitivity/NewNewmarkSensitivityIntegrator.h"
#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

using namespace analysistest;

namespace {

// The oscillator under a load P = 1 of a linear series, analysed by the scheme given (no
// sensitivity algorithm: the tests drive the scheme's sensitivity operations themselves).
struct OscillatorRun {
    Model1D m;
    std::unique_ptr<DirectIntegrationAnalysis> analysis;
    BandGenLinSOE *soe = new BandGenLinSOE(*new BandGenLinLapackSolver());
    explicit OscillatorRun(TransientIntegrator *scheme) {
        m.node(1, 0.0);
        m.node(2, 1.0, 1.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.load(2, 1.0);
        // one parameter, the mass of node 2, so that the schemes keep one history (inactive here)
        const char *massWords[] = {"mass", "1"};
        m.domain->addParameter(new Parameter(1, m.domain->getNode(2), massWords, 2));
        analysis.reset(new DirectIntegrationAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(),
                                                     *new AnalysisModel(), *new NewtonRaphson(), *soe, *scheme,
                                                     new CTestNormDispIncr(1e-12, 20, 0)));
    }
    ~OscillatorRun() { analysis->clearAll(); }
    Node *node() { return m.domain->getNode(2); }
    // the committed sensitivities of gradient 0 at node 2
    void setCommitted(double U, double V, double A) {
        Vector one(1);
        one(0) = U;
        node()->saveDispSensitivity(one, 0, 1);
        one(0) = V;
        node()->saveVelSensitivity(one, 0, 1);
        one(0) = A;
        node()->saveAccelSensitivity(one, 0, 1);
    }
};

NewmarkSensitivityIntegrator *scheme(bool withHistory) {
    return withHistory ? new NewNewmarkSensitivityIntegrator(0, 0.5, 0.25) : new NewmarkSensitivityIntegrator(0, 0.5, 0.25);
}

}  // namespace

// gamma 1/2, beta 1/4, dt 0.1 (c2 = 20, c3 = 400): one unit at a time in u, U, V, A gives
//   a' = f1 u + f2 U + f3 V + f4 A:  400, -400, -40, -1
//   v' = f5 u + f6 U + f7 V + f8 A:  20, -20, -1, 0
TEST(NewmarkSensitivityCases, StoredSensitivitiesFollowTheCoefficientTable) {
    struct Case {
        double u, U, V, A, a, v;
    } cases[] = {{1, 0, 0, 0, 400, 20}, {0, 1, 0, 0, -400, -20}, {0, 0, 1, 0, -40, -1}, {0, 0, 0, 1, -1, 0}};
    for (bool withHistory : {false, true}) {
        NewmarkSensitivityIntegrator *integrator = scheme(withHistory);
        OscillatorRun r(integrator);
        ASSERT_EQ(r.analysis->analyze(1, 0.1), 0);
        for (const Case &c : cases) {
            r.setCommitted(c.U, c.V, c.A);
            if (withHistory) {
                ASSERT_EQ(integrator->setUpParameterHistory(1), 0);
                integrator->formIndependentSensitivityRHS();
            }
            Vector u(1);
            u(0) = c.u;
            ASSERT_EQ(integrator->saveSensitivity(u, 0, 1), 0);
            EXPECT_EQ(r.node()->getDispSensitivity(1, 0), c.u) << withHistory;
            EXPECT_NEAR(r.node()->getAccelSensitivity(1, 0), c.a, 1e-12) << withHistory << " " << c.a;
            EXPECT_NEAR(r.node()->getVelSensitivity(1, 0), c.v, 1e-13) << withHistory << " " << c.v;
        }
    }
}

// updateParameter 1 sets alphaM alone, 2 betaK, another id nothing; both answer 0.
TEST(NewmarkSensitivityCases, DampingFactorsAsParameters) {
    NewmarkSensitivityIntegrator integrator(0, 0.5, 0.25, 0.1, 0.02, 0.0, 0.0);
    Information info;
    info.theDouble = 0.7;
    EXPECT_EQ(integrator.updateParameter(1, info), 0);
    EXPECT_EQ(integrator.getAlphaM(), 0.7);
    EXPECT_EQ(integrator.getBetaK(), 0.02);
    info.theDouble = 0.3;
    EXPECT_EQ(integrator.updateParameter(3, info), 0);
    EXPECT_EQ(integrator.getAlphaM(), 0.7);
    EXPECT_EQ(integrator.getBetaK(), 0.02);
    EXPECT_EQ(integrator.updateParameter(2, info), 0);
    EXPECT_EQ(integrator.getBetaK(), 0.3);
}

// A second setUpParameterHistory of the same count keeps its size and reads the nodes again: the
// stored acceleration follows the committed value the nodes hold now (f2 U = -400 U).
TEST(NewmarkSensitivityCases, HistoryOfTheSameCountIsReadAgain) {
    auto *integrator = new NewNewmarkSensitivityIntegrator(0, 0.5, 0.25);
    OscillatorRun r(integrator);
    ASSERT_EQ(r.analysis->analyze(1, 0.1), 0);
    r.setCommitted(1.0, 0.0, 0.0);
    ASSERT_EQ(integrator->setUpParameterHistory(1), 0);
    r.setCommitted(2.0, 0.0, 0.0);
    ASSERT_EQ(integrator->setUpParameterHistory(1), 0);
    EXPECT_EQ(integrator->getParameterCount(), 1);
    Vector u(1);
    ASSERT_EQ(integrator->saveSensitivity(u, 0, 1), 0);
    EXPECT_NEAR(r.node()->getAccelSensitivity(1, 0), -800.0, 1e-12);
}

// The pseudo-load is added to what the right-hand side holds: with U = 1 (and nothing active),
// -M (f2 U) = 400, on top of a 3 put there first.
TEST(NewmarkSensitivityCases, PseudoLoadIsAddedToTheRightHandSide) {
    for (bool withHistory : {false, true}) {
        NewmarkSensitivityIntegrator *integrator = scheme(withHistory);
        OscillatorRun r(integrator);
        ASSERT_EQ(r.analysis->analyze(1, 0.1), 0);
        r.setCommitted(1.0, 0.0, 0.0);
        if (withHistory) {
            ASSERT_EQ(integrator->setUpParameterHistory(1), 0);
            integrator->formIndependentSensitivityRHS();
        }
        r.soe->zeroB();
        ASSERT_EQ(integrator->formSensitivityRHS(0), 0);
        const double alone = r.soe->getB()(0);
        EXPECT_NEAR(alone, 400.0, 1e-10) << withHistory;
        Vector three(1);
        three(0) = 3.0;
        r.soe->setB(three);
        ASSERT_EQ(integrator->formSensitivityRHS(0), 0);
        EXPECT_EQ(r.soe->getB()(0), 3.0 + alone) << withHistory;
    }
}

// Outside the pseudo-load the schemes are Newmark: 30 steps of 0.01 under the ramp load give the
// plain scheme's displacements, velocities and accelerations to the bit.
TEST(NewmarkSensitivityCases, AnalysisStepsAreThoseOfPlainNewmark) {
    std::vector<double> plain;
    {
        OscillatorRun r(new Newmark(0.5, 0.25, true));
        for (int i = 0; i < 30; i++) {
            ASSERT_EQ(r.analysis->analyze(1, 0.01), 0);
            plain.push_back(r.node()->getDisp()(0));
            plain.push_back(r.node()->getVel()(0));
            plain.push_back(r.node()->getAccel()(0));
        }
    }
    for (bool withHistory : {false, true}) {
        OscillatorRun r(scheme(withHistory));
        std::vector<double> other;
        for (int i = 0; i < 30; i++) {
            ASSERT_EQ(r.analysis->analyze(1, 0.01), 0);
            other.push_back(r.node()->getDisp()(0));
            other.push_back(r.node()->getVel()(0));
            other.push_back(r.node()->getAccel()(0));
        }
        EXPECT_EQ(other, plain) << withHistory;
        EXPECT_NE(plain.back(), 0.0);
    }
}
