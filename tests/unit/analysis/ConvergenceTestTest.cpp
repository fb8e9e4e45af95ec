// Every convergence test stops where its definition says, on a sequence known in closed form:
// modified Newton on the plastic spring of AlgorithmTest (K0 = 150, P = 2, yield force 1) gives
//   R_k = (1/3)(2/3)^(k-1)  (unbalance after iteration k),
//   dU_1 = 2/150, dU_k = R_(k-1)/150 for k >= 2  (increment of iteration k).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestEnergyIncr.h"
#include "analysis/CTestFixedNumIter.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/CTestRelativeEnergyIncr.h"
#include "analysis/CTestRelativeNormDispIncr.h"
#include "analysis/CTestRelativeNormUnbalance.h"
#include "analysis/CTestRelativeTotalNormDispIncr.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/ModifiedNewton.h"
#include "analysis/NormDispAndUnbalance.h"
#include "analysis/NormDispOrUnbalance.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

using namespace analysistest;

namespace {
double R(int k) { return (1.0 / 3.0) * std::pow(2.0 / 3.0, k - 1); }
double dU(int k) { return k == 1 ? 2.0 / 150.0 : R(k - 1) / 150.0; }
double E(int k) { return 0.5 * dU(k) * R(k); }

// First k (1-based) at which the predicate holds.
int firstIteration(const std::function<bool(int)> &converged) {
    for (int k = 1; k < 1000; k++)
        if (converged(k))
            return k;
    return -1;
}

// Runs one modified-Newton step of the plastic spring under the test; returns analyze's code.
int runStep(ConvergenceTest *test, Model1D &m) {
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0, 1.0);
    m.spring(2, 1, 2, 50.0);
    m.load(2, 2.0);
    LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
    StaticAnalysis analysis(*m.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)), *new AnalysisModel(),
                            *new ModifiedNewton(), *soe, *new LoadControl(1.0, 1, 1.0, 1.0), test);
    int code = analysis.analyze(1);
    analysis.clearAll();
    return code;
}

struct Case {
    std::string name;
    std::function<ConvergenceTest *()> make;
    std::function<bool(int)> converged;
};
}  // namespace

TEST(ConvergenceTests, EachStopsWhereItsDefinitionSays) {
    double sumU = 0.0;
    std::vector<Case> cases = {
        {"NormUnbalance", [] { return new CTestNormUnbalance(1e-6, 100, 0, 2); }, [](int k) { return R(k) <= 1e-6; }},
        {"NormDispIncr", [] { return new CTestNormDispIncr(1e-7, 100, 0, 2); }, [](int k) { return dU(k) <= 1e-7; }},
        {"EnergyIncr", [] { return new CTestEnergyIncr(1e-12, 100, 0, 2); }, [](int k) { return E(k) <= 1e-12; }},
        {"RelativeNormUnbalance", [] { return new CTestRelativeNormUnbalance(1e-3, 100, 0, 2); },
         // R_0 = P = 2 (the unbalance at the start of the step)
         [](int k) { return R(k) / 2.0 <= 1e-3; }},
        {"RelativeNormDispIncr", [] { return new CTestRelativeNormDispIncr(1e-4, 100, 0, 2); },
         [](int k) { return dU(k) / dU(1) <= 1e-4; }},
        {"RelativeEnergyIncr", [] { return new CTestRelativeEnergyIncr(1e-6, 100, 0, 2); },
         [](int k) { return E(k) / E(1) <= 1e-6; }},
        {"RelativeTotalNormDispIncr", [] { return new CTestRelativeTotalNormDispIncr(1e-5, 100, 0, 2); },
         [&sumU](int k) {
             if (k == 1)
                 sumU = 0.0;
             sumU += dU(k);
             return dU(k) / sumU <= 1e-5;
         }},
        {"NormDispAndUnbalance", [] { return new NormDispAndUnbalance(1e-6, 1e-9, 100, 0, 2); },
         [](int k) { return dU(k) <= 1e-6 && R(k) <= 1e-9; }},
        {"NormDispOrUnbalance", [] { return new NormDispOrUnbalance(1e-6, 1e-9, 100, 0, 2); },
         [](int k) { return dU(k) <= 1e-6 || R(k) <= 1e-9; }},
        {"FixedNumIter", [] { return new CTestFixedNumIter(7, 0, 2); }, [](int k) { return k == 7; }},
    };
    for (Case &c : cases) {
        int expected = firstIteration(c.converged);
        ASSERT_GT(expected, 1) << c.name;
        Model1D m;
        // The analysis owns the test and deletes it in clearAll: read it before.
        ConvergenceTest *test = c.make();
        ConvergenceTest *probe = test;
        int iterations = -1;
        {
            m.node(1, 0.0);
            m.node(2, 1.0);
            m.fix(1);
            m.spring(1, 1, 2, 100.0, 1.0);
            m.spring(2, 1, 2, 50.0);
            m.load(2, 2.0);
            LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
            StaticAnalysis analysis(*m.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                    *new AnalysisModel(), *new ModifiedNewton(), *soe,
                                    *new LoadControl(1.0, 1, 1.0, 1.0), test);
            EXPECT_EQ(analysis.analyze(1), 0) << c.name;
            iterations = probe->getIterationCount();
            if (c.name == "NormUnbalance") {
                const Vector &norms = probe->getNormHistory();
                EXPECT_NEAR(norms(0), R(1), 1e-12);
                EXPECT_NEAR(norms(expected - 1), R(expected), 1e-12);
                EXPECT_EQ(norms(expected), 0.0);
            }
            analysis.clearAll();
        }
        EXPECT_EQ(iterations, expected) << c.name;
    }
}

// A test that reaches its maximum fails the step (-3), with print flag 5 it accepts it.
TEST(ConvergenceTests, MaximumFailsUnlessGoingOn) {
    for (int flag : {0, 5}) {
        Model1D m;
        ConvergenceTest *test = new CTestNormUnbalance(1e-8, 10, flag, 2);
        int code = runStep(test, m);
        if (flag == 0) {
            EXPECT_EQ(code, -3);
            EXPECT_EQ(m.u(2), 0.0);
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_GT(m.u(2), 0.019);
        }
    }
}

// Norm types: 0 the largest absolute entry, 1 the sum of absolute values, 2 the Euclidean norm.
TEST(ConvergenceTests, NormTypes) {
    Vector v(3);
    v(0) = 3.0;
    v(1) = -4.0;
    v(2) = 0.0;
    EXPECT_DOUBLE_EQ(convergenceNorm(v, 0), 4.0);
    EXPECT_DOUBLE_EQ(convergenceNorm(v, -1), 4.0);
    EXPECT_DOUBLE_EQ(convergenceNorm(v, 1), 7.0);
    EXPECT_DOUBLE_EQ(convergenceNorm(v, 2), 5.0);
    EXPECT_NEAR(convergenceNorm(v, 3), std::cbrt(27.0 + 64.0), 1e-12);
    v(2) = std::nan("");
    EXPECT_FALSE(convergenceNorm(v, 2) <= 1.0);  // a NaN never converges
}
