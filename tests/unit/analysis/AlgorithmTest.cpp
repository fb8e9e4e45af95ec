// Every solution algorithm on an elastic-perfectly-plastic spring pushed past yield.
//   Spring a: k = 100, yield force 1.0 (yield at u = 0.01); spring b: k = 50, elastic; P = 2.0.
//   Equilibrium past yield: 1.0 + 50 u = 2  ->  u = 0.02.
//   Newton: K0 = 150 gives u1 = 2/150 = 0.013333 with R1 = 2 - 1 - 0.66667 = 1/3; then K = 50 gives
//   u2 = 0.02 exactly (2 iterations). Modified Newton keeps K0: R_k = (1/3)(2/3)^(k-1), so
//   |R| <= 1e-8 needs k = 44.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AcceleratedNewton.h"
#include "analysis/AnalysisModel.h"
#include "analysis/BFGS.h"
#include "analysis/BisectionLineSearch.h"
#include "analysis/Broyden.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/InitialInterpolatedLineSearch.h"
#include "analysis/KrylovAccelerator.h"
#include "analysis/KrylovNewton.h"
#include "analysis/Linear.h"
#include "analysis/ModifiedNewton.h"
#include "analysis/NewtonLineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PeriodicAccelerator.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/RaphsonAccelerator.h"
#include "analysis/RegulaFalsiLineSearch.h"
#include "analysis/SecantAccelerator2.h"
#include "analysis/SecantLineSearch.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

using namespace analysistest;

namespace {

struct PlasticSpring {
    Model1D m;
    StaticAnalysis *analysis = nullptr;
    ConvergenceTest *test = nullptr;

    PlasticSpring(EquiSolnAlgo *algo, int maxIter = 25, double tol = 1.0e-8) {
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0, 1.0);
        m.spring(2, 1, 2, 50.0);
        m.load(2, 2.0);
        test = new CTestNormUnbalance(tol, maxIter, 0, 2);
        LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
        analysis = new StaticAnalysis(*m.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                      *new AnalysisModel(), *algo, *soe, *new LoadControl(1.0, 1, 1.0, 1.0), test);
    }
    ~PlasticSpring() {
        analysis->clearAll();
        delete analysis;
    }
};

using AlgoMaker = std::function<EquiSolnAlgo *(ConvergenceTest &)>;

}  // namespace

TEST(SolutionAlgorithms, EveryAlgorithmReachesThePlasticEquilibrium) {
    CTestNormUnbalance proto(1.0e-8, 25, 0, 2);
    std::vector<std::pair<std::string, AlgoMaker>> algorithms = {
        {"Newton", [](ConvergenceTest &) { return new NewtonRaphson(); }},
        {"NewtonInitialThenCurrent", [](ConvergenceTest &) { return new NewtonRaphson(3); }},
        {"ModifiedNewton60", [](ConvergenceTest &) { return new ModifiedNewton(); }},
        {"LineSearchBisection",
         [](ConvergenceTest &t) { return new NewtonLineSearch(t, new BisectionLineSearch(0.8, 10, 0.1, 10.0, 1)); }},
        {"LineSearchSecant",
         [](ConvergenceTest &t) { return new NewtonLineSearch(t, new SecantLineSearch(0.8, 10, 0.1, 10.0, 1)); }},
        {"LineSearchRegulaFalsi",
         [](ConvergenceTest &t) { return new NewtonLineSearch(t, new RegulaFalsiLineSearch(0.8, 10, 0.1, 10.0, 1)); }},
        {"LineSearchInitialInterpolated",
         [](ConvergenceTest &t) {
             return new NewtonLineSearch(t, new InitialInterpolatedLineSearch(0.8, 10, 0.1, 10.0, 1));
         }},
        {"LineSearchTight",
         [](ConvergenceTest &t) { return new NewtonLineSearch(t, new RegulaFalsiLineSearch(0.01, 10, 0.1, 10.0, 1)); }},
        {"KrylovNewtonClass", [](ConvergenceTest &t) { return new KrylovNewton(t, 0, 3); }},
        {"BFGS", [](ConvergenceTest &t) { return new BFGS(t, 0, 10); }},
        {"Broyden", [](ConvergenceTest &t) { return new Broyden(t, 0, 10); }},
        {"KrylovAccelerated", [](ConvergenceTest &t) { return new AcceleratedNewton(t, new KrylovAccelerator(3, 0), 0); }},
        {"SecantAccelerated", [](ConvergenceTest &t) { return new AcceleratedNewton(t, new SecantAccelerator2(3, 0), 0); }},
        {"PeriodicAccelerated",
         [](ConvergenceTest &t) { return new AcceleratedNewton(t, new PeriodicAccelerator(3, 0), 0); }},
        {"RaphsonAccelerated", [](ConvergenceTest &t) { return new AcceleratedNewton(t, new RaphsonAccelerator(0), 0); }},
        {"MillerNewton", [](ConvergenceTest &t) { return new AcceleratedNewton(t, nullptr, 0); }},
    };
    for (auto &entry : algorithms) {
        PlasticSpring model(entry.second(proto), 60);
        EXPECT_EQ(model.analysis->analyze(1), 0) << entry.first;
        EXPECT_NEAR(model.m.u(2), 0.02, 1e-9) << entry.first;
    }
}

TEST(SolutionAlgorithms, NewtonNeedsTwoIterations) {
    PlasticSpring model(new NewtonRaphson());
    ASSERT_EQ(model.analysis->analyze(1), 0);
    EXPECT_EQ(model.test->getIterationCount(), 2);
    EXPECT_NEAR(model.test->getNormHistory()(0), 1.0 / 3.0, 1e-12);
}

TEST(SolutionAlgorithms, RaphsonAcceleratorFormsTheTangentEveryIteration) {
    CTestNormUnbalance proto(1.0e-8, 25, 0, 2);
    AcceleratedNewton *algo = new AcceleratedNewton(proto, new RaphsonAccelerator(0), 0);
    PlasticSpring model(algo);
    ASSERT_EQ(model.analysis->analyze(1), 0);
    EXPECT_EQ(model.test->getIterationCount(), 2);
    EXPECT_EQ(algo->getNumFactorizations(), 2);  // the start of the step and after iteration 1
}

// Modified Newton needs 44 iterations: with 25 allowed the step fails, nothing is committed and the
// trial state goes back to the last commit.
TEST(SolutionAlgorithms, ModifiedNewtonFailureRevertsTheStep) {
    {
        PlasticSpring model(new ModifiedNewton(), 25);
        EXPECT_EQ(model.analysis->analyze(1), -3);
        EXPECT_EQ(model.m.u(2), 0.0);
        EXPECT_EQ(model.m.trial(2), 0.0);
        EXPECT_EQ(model.m.domain->getCurrentTime(), 0.0);
    }
    {
        PlasticSpring model(new ModifiedNewton(), 60);
        ASSERT_EQ(model.analysis->analyze(1), 0);
        EXPECT_EQ(model.test->getIterationCount(), 44);
        EXPECT_NEAR(model.m.u(2), 0.02, 1e-9);
    }
}

TEST(SolutionAlgorithms, LinearTakesOneElasticStep) {
    PlasticSpring model(new Linear());
    ASSERT_EQ(model.analysis->analyze(1), 0);
    EXPECT_NEAR(model.m.u(2), 2.0 / 150.0, 1e-12);
}

// Linear -factorOnce keeps its first matrix, but forms it again when the model is rebuilt.
TEST(SolutionAlgorithms, FactorOnceRefactorsAfterARebuild) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.load(2, 1.0);
    LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
    StaticAnalysis analysis(*m.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)), *new AnalysisModel(),
                            *new Linear(0, 1), *soe, *new LoadControl(1.0, 1, 1.0, 1.0), nullptr);
    ASSERT_EQ(analysis.analyze(1), 0);
    EXPECT_NEAR(m.u(2), 0.01, 1e-12);
    // A second spring (k = 300) in the second step: P = 2, K = 400 -> u = 0.005. The linear step
    // from u1 = 0.01 gives that only with the new matrix (the old one, K = 100, would give -0.01).
    m.spring(2, 1, 2, 300.0);
    ASSERT_EQ(analysis.analyze(1), 0);
    EXPECT_NEAR(m.u(2), 0.005, 1e-12);
    analysis.clearAll();
}

// Without links (or without a test for the iterative ones) every algorithm fails with -5 at once.
TEST(SolutionAlgorithmsBadInput, MissingLinks) {
    CTestNormUnbalance proto(1.0e-8, 25, 0, 2);
    std::vector<std::pair<std::string, EquiSolnAlgo *>> algorithms = {
        {"Linear", new Linear()},
        {"Newton", new NewtonRaphson()},
        {"ModifiedNewton", new ModifiedNewton()},
        {"NewtonLineSearch", new NewtonLineSearch()},
        {"KrylovNewton", new KrylovNewton()},
        {"BFGS", new BFGS()},
        {"Broyden", new Broyden()},
        {"AcceleratedNewton", new AcceleratedNewton(0)},
    };
    for (auto &entry : algorithms) {
        EXPECT_EQ(entry.second->solveCurrentStep(), -5) << entry.first;
        delete entry.second;
    }
}

// A test used before start, or without a system, fails instead of reading nothing.
TEST(SolutionAlgorithmsBadInput, TestWithoutStartOrSystem) {
    CTestNormUnbalance test(1.0e-8, 25, 0, 2);
    EXPECT_EQ(test.start(), -1);  // no system linked
    EXPECT_EQ(test.test(), -2);
    NewtonRaphson algo;
    EXPECT_EQ(test.setEquiSolnAlgo(algo), -1);  // the algorithm has no system either
}
