// The strategy the UMFPACK solver takes from what the system holds: UMFPACK's defaults for a plain
// symmetric matrix, the unsymmetric strategy without row scaling for penalty springs or an
// unsymmetric matrix.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <suitesparse/umfpack.h>

#include "../analysis/AnalysisFixture.h"
#include "SystemFixtures.h"
#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/Linear.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/TransformationConstraintHandler.h"
#include "../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "analysis/integrator/LoadControl.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

using namespace analysistest;

namespace {

void assembleInto(UmfpackGenLinSOE &soe, const AssembledProblem &p)
{
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        ASSERT_EQ(soe.addA(p.mats[e], p.ids[e], 1.0), 0);
        ASSERT_EQ(soe.addB(p.loads[e], p.ids[e], 1.0), 0);
    }
}

// A x = b, checked against the dense matrix of the problem
double residual(const AssembledProblem &p, const Vector &x)
{
    std::vector<double> A = p.dense(), b = p.rhs();
    double worst = 0.0;
    for (int i = 0; i < p.n; i++) {
        double r = -b[i];
        for (int j = 0; j < p.n; j++)
            r += A[(size_t)j * p.n + i] * x(j);
        worst = std::max(worst, std::fabs(r));
    }
    return worst;
}

}  // namespace

// Two springs tied by an equalDOF (fix 1, k12 = 100, k34 = 50, u3 = u2, P4 = 10: u4 = 0.3) under
// each handler: only the penalty springs take the unsymmetric strategy.
TEST(UmfpackGenLinSolverTest, StrategyFollowsTheConstraintHandler)
{
    struct Case {
        const char *name;
        bool unsymmetric;
        ConstraintHandler *(*make)();
    };
    const Case cases[] = {
        {"Plain", false, [] { return (ConstraintHandler *)new PlainHandler(); }},
        {"Transformation", false, [] { return (ConstraintHandler *)new TransformationConstraintHandler(); }},
        {"Lagrange", false, [] { return (ConstraintHandler *)new LagrangeConstraintHandler(1.0, 1.0); }},
        {"Penalty", true, [] { return (ConstraintHandler *)new PenaltyConstraintHandler(1.0e12, 1.0e12); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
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
        UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
        UmfpackGenLinSOE *soe = new UmfpackGenLinSOE(*solver, 10, 0, 0);
        StaticAnalysis analysis(*m.domain, *c.make(), *new DOF_Numberer(*new RCM(false)), *new AnalysisModel(),
                                *new Linear(), *soe, *new LoadControl(1.0, 1, 1.0, 1.0), nullptr);
        ASSERT_EQ(analysis.analyze(1), 0);
        EXPECT_NEAR(m.u(4), 0.3, 1e-9);
        EXPECT_EQ(soe->holdsPenaltyTerms(), c.unsymmetric);
        EXPECT_EQ(solver->usesUnsymmetricStrategy(), c.unsymmetric);
        if (c.unsymmetric)
            EXPECT_EQ(solver->getStrategyUsed(), UMFPACK_STRATEGY_UNSYMMETRIC);
        else if (std::string(c.name) != "Lagrange")  // zero diagonals: UMFPACK's own choice
            EXPECT_EQ(solver->getStrategyUsed(), UMFPACK_STRATEGY_SYMMETRIC);
        analysis.clearAll();
    }
}

// Without a model the values decide. Rounding-level asymmetry (as T^T k T leaves) keeps the
// defaults; an unsymmetric matrix takes the other strategy, and the next factorisation of symmetric
// values goes back to the defaults with a new analysis.
TEST(UmfpackGenLinSolverTest, StrategyFollowsTheSymmetryOfTheValues)
{
    AssembledProblem sym = makeProblem(12, true);
    AssembledProblem nearly = sym;
    nearly.mats[0](0, 1) *= 1.0 + 4.0e-16;
    AssembledProblem unsym = makeProblem(12, false);
    // same pattern for all three: the unsymmetric problem's Lagrange element couples 0 and n - 1,
    // which the long-range element of every problem already does
    std::unique_ptr<Graph> g = unsym.graph();
    UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
    UmfpackGenLinSOE soe(*solver, 10, 0, 0);
    ASSERT_EQ(soe.setSize(*g), 0);
    EXPECT_FALSE(soe.holdsPenaltyTerms());

    struct Step {
        const char *name;
        const AssembledProblem *p;
        bool unsymmetric;
    };
    const Step steps[] = {{"symmetric", &sym, false},
                          {"symmetric to rounding", &nearly, false},
                          {"unsymmetric", &unsym, true},
                          {"symmetric again", &sym, false}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        assembleInto(soe, *s.p);
        EXPECT_EQ(soe.isSymmetric(), !s.unsymmetric);
        ASSERT_EQ(soe.solve(), 0);
        EXPECT_EQ(solver->usesUnsymmetricStrategy(), s.unsymmetric);
        EXPECT_EQ(solver->getStrategyUsed(),
                  s.unsymmetric ? UMFPACK_STRATEGY_UNSYMMETRIC : UMFPACK_STRATEGY_SYMMETRIC);
        EXPECT_LT(residual(*s.p, soe.getX()), 1e-12);
    }
}

// The system's record is its solver's: nothing of the matrix travels, and a received system
// solves with the solver it received, linked to it.
TEST(UmfpackGenLinSolverTest, SystemTravelsAsItsSolverAndSolvesAfterwards)
{
    UmfpackGenLinSOE sent(*new UmfpackGenLinSolver(), 10, 0, 0);
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(0, bytes), 0);
    EXPECT_TRUE(bytes.bytes.empty());

    UmfpackGenLinSOE received(*new UmfpackGenLinSolver(), 10, 0, 0);
    LinearSOESolver *before = received.getSolver();
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(received.recvSelf(0, bytes, broker), 0);
    EXPECT_NE(received.getSolver(), before);

    AssembledProblem p = makeProblem(12, false);
    std::unique_ptr<Graph> g = p.graph();
    ASSERT_EQ(received.setSize(*g), 0);
    assembleInto(received, p);
    ASSERT_EQ(received.solve(), 0);
    EXPECT_LT(residual(p, received.getX()), 1e-9);
}
