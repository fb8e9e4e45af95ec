// Static analysis of small spring models under every constraint handler, numberer, algorithm and
// convergence test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnalysisFixture.h"
#include "analysis/AMD.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/Linear.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PlainHandler.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

using namespace analysistest;

namespace {

ConstraintHandler *makeHandler(const std::string &name) {
    if (name == "Plain")
        return new PlainHandler();
    if (name == "Penalty")
        return new PenaltyConstraintHandler(1.0e12, 1.0e12);
    if (name == "Lagrange")
        return new LagrangeConstraintHandler(1.0, 1.0);
    return new TransformationConstraintHandler();
}

const char *const allHandlers[] = {"Plain", "Penalty", "Lagrange", "Transformation"};
const char *const allNumberers[] = {"Plain", "RCM", "AMD"};

DOF_Numberer *makeNumberer(const std::string &name) {
    if (name == "Plain")
        return new PlainNumberer();
    if (name == "RCM")
        return new DOF_Numberer(*new RCM(false));
    return new DOF_Numberer(*new AMD());
}

struct StaticRun {
    std::unique_ptr<StaticAnalysis> analysis;
    ~StaticRun() {
        if (analysis)
            analysis->clearAll();
    }
};

// Static analysis of the model with the given pieces; the analysis owns them.
void buildStatic(StaticRun &run, Model1D &m, ConstraintHandler *handler, DOF_Numberer *numberer, EquiSolnAlgo *algo,
                 ConvergenceTest *test, double dLambda = 1.0) {
    LinearSOE *soe = new BandGenLinSOE(*new BandGenLinLapackSolver());
    run.analysis.reset(new StaticAnalysis(*m.domain, *handler, *numberer, *new AnalysisModel(), *algo, *soe,
                                          *new LoadControl(dLambda, 1, dLambda, dLambda), test));
}

}  // namespace

// Two springs tied by an equalDOF: fix 1, k12 = 100, k34 = 50, u3 = u2, P4 = 10.
//   u2 = u3 = P / k12 = 0.1, u4 = u3 + P / k34 = 0.3.
TEST(StaticAnalysisPlain, TiedSpringsUnderLinearAlgorithm) {
    for (const char *numberer : {"Plain", "RCM", "AMD"}) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 1.0);
        m.node(4, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.spring(2, 3, 4, 50.0);
        m.tie(2, 3);
        m.load(4, 10.0);
        StaticRun run;
        buildStatic(run, m, new PlainHandler(), makeNumberer(numberer), new Linear(), nullptr);
        ASSERT_EQ(run.analysis->analyze(1), 0) << numberer;
        EXPECT_NEAR(m.u(2), 0.1, 1e-12) << numberer;
        EXPECT_NEAR(m.u(3), 0.1, 1e-12) << numberer;
        EXPECT_NEAR(m.u(4), 0.3, 1e-12) << numberer;
        EXPECT_EQ(run.analysis->getAnalysisModel()->getNumEqn(), 2) << numberer;
    }
}

// The tied springs of the previous test under every handler and numberer, solved with Newton and
// the default unbalance test: constraint forces must be part of the residual for Penalty and
// Lagrange to converge.
// Tolerances: the other handlers give systems of condition below 10, which the first Newton solve
// meets to a few ulps. Penalty leaves the tie stretched by F / alpha = 1e-11, and its system
// (condition 2 alpha / lambdaMin = 8e10) is only solved well enough after Newton has brought the
// unbalance below the test's 1e-6: a displacement error of at most 1e-6 / lambdaMin, lambdaMin = 25
// being the softest stiffness of the tied springs (u2 = u3 against u4: K q = mu M q with
// K = [[150, -50], [-50, 50]], M = diag(2, 1)).
TEST(StaticAnalysisHandlers, TiedSpringsEveryHandlerAndNumberer) {
    for (const char *handler : allHandlers)
        for (const char *numberer : allNumberers) {
            Model1D m;
            m.node(1, 0.0);
            m.node(2, 1.0);
            m.node(3, 1.0);
            m.node(4, 2.0);
            m.fix(1);
            m.spring(1, 1, 2, 100.0);
            m.spring(2, 3, 4, 50.0);
            m.tie(2, 3);
            m.load(4, 10.0);
            StaticRun run;
            buildStatic(run, m, makeHandler(handler), makeNumberer(numberer), new NewtonRaphson(),
                        new CTestNormUnbalance(1.0e-6, 25, 0, 2));
            std::string what = std::string(handler) + "/" + numberer;
            ASSERT_EQ(run.analysis->analyze(1), 0) << what;
            const double lambdaMin = 25.0;
            double tol = std::string(handler) == "Penalty" ? 1.0e-6 / lambdaMin + 10.0 / 1.0e12 : 1e-12;
            EXPECT_NEAR(m.u(2), 0.1, tol) << what;
            EXPECT_NEAR(m.u(3), 0.1, tol) << what;
            EXPECT_NEAR(m.u(4), 0.3, tol) << what;
        }
}

// A constraint that is not the identity, u3 = 2 u2 (a lever): fix 1, k12 = 100, k34 = 50, P4 = 10.
// Virtual work: the spring 3-4 carries P, so spring 1-2 carries 2P: u2 = 2P/k12 = 0.2,
// u3 = 0.4, u4 = u3 + P/k34 = 0.6. Plain ignores the constraint (with a warning): node 3 is then
// free and the stiffness singular, so only the other three handlers are compared.
// Tolerance of Penalty: Newton stops at an unbalance of 1e-6; the softest stiffness of the
// lever, the least eigenvalue of K q = mu T^T T q with q = (u2, u4), u = T q, K = [[300, -100],
// [-100, 50]] and T^T T = diag(5, 1), is mu = 10, so u is within 1e-6 / 10 of the penalised
// answer, which leaves the lever out by F / alpha (1e-11).
TEST(StaticAnalysisHandlers, LeverConstraintAgreesWithClosedForm) {
    for (const char *handler : {"Penalty", "Lagrange", "Transformation"})
        for (const char *numberer : allNumberers) {
            Model1D m;
            m.node(1, 0.0);
            m.node(2, 1.0);
            m.node(3, 1.0);
            m.node(4, 2.0);
            m.fix(1);
            m.spring(1, 1, 2, 100.0);
            m.spring(2, 3, 4, 50.0);
            m.tie(2, 3, 2.0);
            m.load(4, 10.0);
            StaticRun run;
            buildStatic(run, m, makeHandler(handler), makeNumberer(numberer), new NewtonRaphson(),
                        new CTestNormUnbalance(1.0e-6, 25, 0, 2));
            std::string what = std::string(handler) + "/" + numberer;
            ASSERT_EQ(run.analysis->analyze(1), 0) << what;
            double tol = std::string(handler) == "Penalty" ? 1.0e-6 / 10.0 + 10.0 / 1.0e12 : 1e-12;
            EXPECT_NEAR(m.u(2), 0.2, tol) << what;
            EXPECT_NEAR(m.u(3), 0.4, tol) << what;
            EXPECT_NEAR(m.u(4), 0.6, tol) << what;
        }
}

// Imposed displacement: fix 1, two springs of 100, node 3 held at 0.05 (factor 2 of a linear
// series, load control 0.5, three steps): u3 = 2 * 1.5 * 0.05 = 0.15, u2 = 0.075. Plain, which can
// only fix a DOF at zero, refuses the analysis, and nothing moves.
TEST(StaticAnalysisHandlers, ImposedDisplacement) {
    for (const char *handler : allHandlers) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.spring(2, 2, 3, 100.0);
        LoadPattern *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new LinearSeries(0, 2.0));
        m.domain->addLoadPattern(pattern);
        m.domain->addSP_Constraint(new SP_Constraint(3, 0, 0.05, false), 1);
        StaticRun run;
        // A penalty of 1e12 leaves an unbalance of about 1e12 * eps: test the increments. The
        // penalty holds node 3 short of the imposed value by F / alpha = 7.5e-12 (F = 100 * 0.075),
        // and the last increment is below 1e-12: 1e-10 holds on any processor.
        buildStatic(run, m, makeHandler(handler), makeNumberer("RCM"), new NewtonRaphson(),
                    new CTestNormDispIncr(1.0e-12, 25, 0, 2), 0.5);
        bool plain = std::string(handler) == "Plain";
        if (plain)
            ASSERT_LT(run.analysis->analyze(3), 0) << handler;
        else
            ASSERT_EQ(run.analysis->analyze(3), 0) << handler;
        double expect3 = plain ? 0.0 : 0.15;
        EXPECT_NEAR(m.u(3), expect3, 1e-10) << handler;
        EXPECT_NEAR(m.u(2), expect3 / 2, 1e-10) << handler;
    }
}
