// Constraints the handlers must refuse or report, and the retry of a failed rebuild.

#include <gtest/gtest.h>

#include <string>

#include "AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/Linear.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/integrator/LoadControl.h"
#include "domain/MP_ConstraintIter.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

using namespace analysistest;

namespace {
StaticAnalysis *staticAnalysis(Model1D &m, ConstraintHandler *handler) {
    LinearSOE *soe = new BandGenLinSOE(*new BandGenLinLapackSolver());
    return new StaticAnalysis(*m.domain, *handler, *new DOF_Numberer(*new RCM(false)), *new AnalysisModel(),
                              *new NewtonRaphson(), *soe, *new LoadControl(1.0, 1, 1.0, 1.0),
                              new CTestNormUnbalance(1e-8, 10, 0, 2));
}
void finish(StaticAnalysis *a) {
    a->clearAll();
    delete a;
}

// Chain: 1 -k100- 2, node 3 tied to 2, node 4 tied to 3, 4 -k50- 5, load at 5.
void chainModel(Model1D &m) {
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 1.0);
    m.node(4, 1.0);
    m.node(5, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.spring(2, 4, 5, 50.0);
    m.tie(2, 3);
    m.tie(3, 4);
    m.load(5, 10.0);
}
}  // namespace

// The plain handler cannot follow a retained node that is itself constrained: the rebuild is
// refused (-1) and nothing is committed; once the chain is gone the next analyze rebuilds.
TEST(HandlerBadInput, PlainRefusesChainedConstraintsAndRetriesTheRebuild) {
    Model1D m;
    chainModel(m);
    StaticAnalysis *a = staticAnalysis(m, new PlainHandler());
    EXPECT_EQ(a->analyze(1), -1);
    EXPECT_EQ(m.domain->getCurrentTime(), 0.0);
    EXPECT_EQ(a->analyze(1), -1);  // still refused, not run on a half-built model
    // Replace the chain by two ties to node 2.
    m.domain->removeMP_Constraints(4);
    m.tie(2, 4);
    EXPECT_EQ(a->analyze(1), 0);
    EXPECT_NEAR(m.u(5), 0.1 + 0.2, 1e-12);
    finish(a);
}

// The transformation handler follows the chain: u4 = u3 = u2.
TEST(HandlerBadInput, TransformationFollowsChainedEqualDOF) {
    Model1D m;
    chainModel(m);
    StaticAnalysis *a = staticAnalysis(m, new TransformationConstraintHandler());
    ASSERT_EQ(a->analyze(1), 0);
    EXPECT_NEAR(m.u(2), 0.1, 1e-12);
    EXPECT_NEAR(m.u(3), 0.1, 1e-12);
    EXPECT_NEAR(m.u(4), 0.1, 1e-12);
    EXPECT_NEAR(m.u(5), 0.3, 1e-12);
    finish(a);
}

// Lagrange multipliers pair one to one with constrained DOFs: a 1 x 2 constraint matrix is refused.
TEST(HandlerBadInput, LagrangeRefusesANonSquareConstraint) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.spring(2, 1, 3, 100.0);
    Matrix C(1, 2);
    C(0, 0) = C(0, 1) = 0.5;
    ID cdofs(1), rdofs(2);
    cdofs(0) = 0;
    rdofs(0) = 0;
    rdofs(1) = 0;
    m.domain->addMP_Constraint(new MP_Constraint(2, 3, C, cdofs, rdofs));
    StaticAnalysis *a = staticAnalysis(m, new LagrangeConstraintHandler(1.0, 1.0));
    EXPECT_EQ(a->analyze(1), -1);
    finish(a);
}
