// The strategy the UMFPACK solver takes from what the system holds: UMFPACK's defaults for a plain
// symmetric matrix, the unsymmetric strategy without row scaling for penalty springs or an
// unsymmetric matrix; UMFPACK's choice of ordering; refinement where it pays; assembly through
// kept positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>
#include <string>

#include <suitesparse/umfpack.h>

#include "../analysis/AnalysisFixture.h"
#include "../core/FloatingPointFlags.h"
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

// max |A x - b|, A x formed element by element
double residual(const AssembledProblem &p, const Vector &x)
{
    std::vector<double> r = p.rhs(-1.0);
    for (size_t e = 0; e < p.ids.size(); e++) {
        const ID &id = p.ids[e];
        for (int i = 0; i < id.Size(); i++)
            for (int j = 0; j < id.Size(); j++)
                if (id(i) >= 0 && id(j) >= 0)
                    r[id(i)] += p.mats[e](i, j) * x(id(j));
    }
    double worst = 0.0;
    for (double v : r)
        worst = std::max(worst, std::fabs(v));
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

// The system's storage, read as UMFPACK's compressed columns
struct OpenUmfpackSOE : UmfpackGenLinSOE {
    using UmfpackGenLinSOE::UmfpackGenLinSOE;
    // L + U entries of UMFPACK's analysis of the stored A^T with the given control
    double fillWith(const double *control)
    {
        double info[UMFPACK_INFO];
        void *symbolic = nullptr;
        EXPECT_EQ(umfpack_di_symbolic(size, size, rowStartA, colA, A, &symbolic, control, info), UMFPACK_OK);
        umfpack_di_free_symbolic(&symbolic);
        return info[UMFPACK_LNZ_ESTIMATE] + info[UMFPACK_UNZ_ESTIMATE];
    }
};

// UMFPACK chooses the ordering in one analysis, with the control the solver reports: METIS on a
// 3-D pattern of bricks large enough for AMD's factor to be dense, where it gives well under the
// fill of UMFPACK's AMD, AMD on the short chains. The 64-bit interface, which large models fall
// back to, gives the same analysis and the same solution to round-off.
TEST(UmfpackGenLinSolverTest, OrderingOfUmfpacksChoiceInOneAnalysis)
{
    struct Case {
        const char *name;
        AssembledProblem p;
        int ordering;
    };
    Case cases[] = {{"bricks", brickGrid(20, 20, 20), UMFPACK_ORDERING_METIS},
                    {"chain", makeProblem(40, true), UMFPACK_ORDERING_AMD},
                    {"unsymmetric chain", makeProblem(40, false), UMFPACK_ORDERING_AMD}};
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Graph> g = c.p.graph();
        UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
        OpenUmfpackSOE soe(*solver, 10, 0, 0);
        ASSERT_EQ(soe.setSize(*g), 0);
        assembleInto(soe, c.p);
        ASSERT_EQ(soe.solve(), 0);
        EXPECT_FALSE(solver->usesLongIndices());
        EXPECT_EQ(solver->getOrderingUsed(), c.ordering);
        double control[UMFPACK_CONTROL];
        std::copy(solver->getControl(), solver->getControl() + UMFPACK_CONTROL, control);
        EXPECT_EQ(control[UMFPACK_ORDERING], UMFPACK_ORDERING_CHOLMOD);
        double kept = soe.fillWith(control);
        EXPECT_EQ(kept, solver->getFactorEntriesEstimate());
        EXPECT_GT(solver->getFactorEntries(), 0.0);
        EXPECT_LE(solver->getFactorEntries(), kept);
        EXPECT_GT(solver->getPeakMemory(), 8.0 * solver->getFactorEntries());
        control[UMFPACK_ORDERING] = UMFPACK_ORDERING_AMD;
        if (c.ordering == UMFPACK_ORDERING_METIS)
            EXPECT_LT(kept, 0.8 * soe.fillWith(control));
        EXPECT_LT(residual(c.p, soe.getX()), 1e-12);

        Vector narrow = soe.getX();
        solver->alwaysUseLongIndices(true);
        ASSERT_EQ(soe.setSize(*g), 0);
        assembleInto(soe, c.p);
        ASSERT_EQ(soe.solve(), 0);
        EXPECT_TRUE(solver->usesLongIndices());
        EXPECT_EQ(solver->getFactorEntriesEstimate(), kept);
        double largest = narrow.pNorm(-1);
        for (int i = 0; i < c.p.n; i++)
            ASSERT_NEAR(soe.getX()(i), narrow(i), 1e-13 * largest) << i;
    }
}

// Refinement only where the first solve's backward error shows that it pays: an SPD system
// solves to round-off without it; a penalty-tied chain keeps its member stiffness accurate.
TEST(UmfpackGenLinSolverTest, RefinementOnlyWhereItPays)
{
    AssembledProblem p = brickGrid(8, 8, 8);
    std::unique_ptr<Graph> g = p.graph();
    UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
    UmfpackGenLinSOE soe(*solver, 10, 0, 0);
    ASSERT_EQ(soe.setSize(*g), 0);
    assembleInto(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_FALSE(solver->refinesSolutions());
    EXPECT_LE(solver->getBackwardError(), 16.0 * DBL_EPSILON);
    EXPECT_LT(residual(p, soe.getX()), 1e-13);
    // the kept factors with another right-hand side
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++)
        soe.addB(p.loads[e], p.ids[e], 2.0);
    ASSERT_EQ(soe.solve(), 0);
    Vector half = soe.getX();
    half *= 0.5;
    EXPECT_LT(residual(p, half), 1e-13);

    // n springs k = 100 in series, each chain node tied by a penalty equalDOF to a free node: the
    // member stiffness lives only in the difference of penalty-sized terms; u_n = n / 100
    const int n = 400;
    Model1D m;
    for (int i = 0; i <= 2 * n; i++)
        m.node(i + 1, (double)i);
    m.fix(1);
    for (int i = 1; i <= n; i++)
        m.spring(i, i, i + 1, 100.0);
    for (int i = 1; i <= n; i++)
        m.tie(i + 1, i + n + 1);
    m.load(n + 1, 1.0);
    UmfpackGenLinSolver *penaltySolver = new UmfpackGenLinSolver();
    UmfpackGenLinSOE *penaltySOE = new UmfpackGenLinSOE(*penaltySolver, 10, 0, 0);
    StaticAnalysis analysis(*m.domain, *new PenaltyConstraintHandler(1.0e12, 1.0e12),
                            *new DOF_Numberer(*new RCM(false)), *new AnalysisModel(), *new Linear(), *penaltySOE,
                            *new LoadControl(1.0, 1, 1.0, 1.0), nullptr);
    ASSERT_EQ(analysis.analyze(1), 0);
    EXPECT_NEAR(m.u(n + 1), n / 100.0, 1e-10 * n / 100.0);
    EXPECT_NEAR(m.u(2 * n + 1), m.u(n + 1), 1e-10 * n / 100.0);
    EXPECT_LE(penaltySolver->getBackwardError(), 4.0 * DBL_EPSILON);
    EXPECT_FALSE(penaltySolver->refinesSolutions());
    analysis.clearAll();

    // A symmetric chain with small diagonals, which the symmetric strategy takes as pivots: the
    // first solve is off by several units of round-off, refinement brings it back, and the later
    // solves with the same factors refine as well.
    AssembledProblem weak;
    weak.n = 400;
    for (int i = 0; i + 1 < weak.n; i++) {
        Matrix k(2, 2);
        k(0, 0) = i == 0 ? 2.0e-3 : 0.0;
        k(1, 1) = 2.0e-3;
        k(0, 1) = k(1, 0) = 1.0 + 0.37 * ((i * 7) % 5);
        Vector f(2);
        f(0) = 1.0;
        f(1) = -0.5 * (i % 3);
        weak.ids.push_back(makeID({i, i + 1}));
        weak.mats.push_back(k);
        weak.loads.push_back(f);
    }
    std::unique_ptr<Graph> weakGraph = weak.graph();
    UmfpackGenLinSolver *weakSolver = new UmfpackGenLinSolver();
    UmfpackGenLinSOE weakSOE(*weakSolver, 10, 0, 0);
    ASSERT_EQ(weakSOE.setSize(*weakGraph), 0);
    assembleInto(weakSOE, weak);
    ASSERT_EQ(weakSOE.solve(), 0);
    EXPECT_TRUE(weakSolver->refinesSolutions());
    EXPECT_LE(weakSolver->getBackwardError(), 4.0 * DBL_EPSILON);
    ASSERT_EQ(weakSOE.solve(), 0);
    EXPECT_TRUE(weakSolver->refinesSolutions());
    EXPECT_LE(weakSolver->getBackwardError(), 4.0 * DBL_EPSILON);
}

// A right-hand side of zeros (a step with no unbalance) on new factors: x = 0 with a backward
// error of 0, measured without the 0/0 of rows whose |A| |x| + |b| is 0.
TEST(UmfpackGenLinSolverTest, ZeroRightHandSideHasNoBackwardError)
{
    AssembledProblem p = brickGrid(3, 3, 3);
    std::unique_ptr<Graph> g = p.graph();
    UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
    UmfpackGenLinSOE soe(*solver, 10, 0, 0);
    ASSERT_EQ(soe.setSize(*g), 0);
    assembleInto(soe, p);
    soe.zeroB();
    FloatingPointFlags flags;
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_EQ(flags.raised(FE_INVALID), "");
    EXPECT_EQ(solver->getBackwardError(), 0.0);
    for (int i = 0; i < p.n; i++)
        ASSERT_EQ(soe.getX()(i), 0.0) << i;
}

// Assembly through the kept positions: a second pass gives the same matrix to the bit; a pass whose
// calls bring other IDs (elements in another order, an ID reversed) finds their places anew.
TEST(UmfpackGenLinSolverTest, KeptAssemblyPositionsFollowTheCalls)
{
    AssembledProblem p = brickGrid(6, 5, 4);
    std::unique_ptr<Graph> g = p.graph();
    UmfpackGenLinSOE soe(*new UmfpackGenLinSolver(), 10, 0, 0);
    ASSERT_EQ(soe.setSize(*g), 0);
    assembleInto(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    Vector first = soe.getX();
    assembleInto(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < p.n; i++)
        ASSERT_EQ(soe.getX()(i), first(i));

    AssembledProblem shuffled = p;
    std::reverse(shuffled.ids.begin(), shuffled.ids.end());
    std::reverse(shuffled.mats.begin(), shuffled.mats.end());
    std::reverse(shuffled.loads.begin(), shuffled.loads.end());
    // the first element with its local positions reversed (and its matrix and load with them)
    ID &id = shuffled.ids[0];
    Matrix &k = shuffled.mats[0];
    Vector &f = shuffled.loads[0];
    ID idR(8);
    Matrix kR(8, 8);
    Vector fR(8);
    for (int a = 0; a < 8; a++) {
        idR(a) = id(7 - a);
        fR(a) = f(7 - a);
        for (int b = 0; b < 8; b++)
            kR(a, b) = k(7 - a, 7 - b);
    }
    id = idR;
    k = kR;
    f = fR;
    // and a constrained DOF in the last one
    shuffled.ids.back()(3) = -1;
    assembleInto(soe, shuffled);
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_LT(residual(shuffled, soe.getX()), 1e-12);
}

// The error bound costs about five solves, so it is formed at the first solve of an analysed
// structure only: new values in the same structure (the next tangent of a nonlinear analysis)
// are factored and solved without it, and a new structure forms it again.
TEST(UmfpackGenLinSolverTest, ErrorBoundOncePerStructure)
{
    AssembledProblem p = brickGrid(3, 3, 3);
    std::unique_ptr<Graph> g = p.graph();
    UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
    UmfpackGenLinSOE soe(*solver, 10, 0, 0);
    ASSERT_EQ(soe.setSize(*g), 0);
    assembleInto(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    const double first = solver->getErrorBound();
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, 1e-10);  // a well-conditioned brick grid: round-off times a modest condition
    // the same structure with its stiffness doubled: factored again, the bound is not formed
    for (int pass = 0; pass < 3; pass++) {
        soe.zeroA();
        for (size_t e = 0; e < p.ids.size(); e++)
            ASSERT_EQ(soe.addA(p.mats[e], p.ids[e], 2.0 + pass), 0);
        ASSERT_EQ(soe.solve(), 0);
        EXPECT_EQ(solver->getErrorBound(), first) << "pass " << pass;
    }
    // a new structure, another grid: its own bound
    AssembledProblem q = brickGrid(3, 3, 5);
    std::unique_ptr<Graph> h = q.graph();
    ASSERT_EQ(soe.setSize(*h), 0);
    assembleInto(soe, q);
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_GT(solver->getErrorBound(), 0.0);
    EXPECT_NE(solver->getErrorBound(), first);
}
