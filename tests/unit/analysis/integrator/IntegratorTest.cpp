// Integrator mechanics that the scripts do not reach directly: the parameter derivations, the
// hybrid-simulation corrections applied by one update, the path-following schemes on a model
// whose tangent is known, and the framework's refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/Linear.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/ArcLength1.h"
#include "analysis/integrator/Collocation.h"
#include "analysis/integrator/DisplacementControl.h"
#include "analysis/integrator/GeneralizedAlpha.h"
#include "analysis/integrator/HHT.h"
#include "analysis/integrator/HHTGeneralized.h"
#include "analysis/integrator/HHTGeneralizedExplicit.h"
#include "analysis/integrator/HybridSimulationScheme.h"
#include "analysis/integrator/NewmarkHSFixedNumIter.h"
#include "analysis/integrator/NewmarkHSIncrLimit.h"
#include "analysis/integrator/NewmarkHSIncrReduct.h"
#include "analysis/integrator/TRBDF2.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

using namespace analysistest;

namespace {

// A test that reports a fixed iteration count, for driving one interpolated update by hand.
class FixedCount : public ConvergenceTest {
  public:
    FixedCount(int count, int max) : ConvergenceTest(9000), count(count), max(max) {}
    ConvergenceTest *getCopy(int) override { return nullptr; }
    int setEquiSolnAlgo(EquiSolnAlgo &) override { return 0; }
    int start() override { return 0; }
    int test() override { return count; }
    int getIterationCount() override { return count; }
    int getMaxIterations() override { return max; }
    double getIterationRatio() override { return double(count) / max; }
    const Vector &getNormHistory() override { return norms; }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    int count, max;
    Vector norms;
};

// A fixed node 1 and a free node 2 with a spring and a mass; the integrator is linked to a plain
// analysis model and a profile system, its domain changed, ready for newStep/update by hand.
struct Oscillator {
    Model1D m;
    AnalysisModel *model = nullptr;
    LinearSOE *soe = nullptr;
    DirectIntegrationAnalysis *analysis = nullptr;
    ConvergenceTest *test = nullptr;

    Oscillator(TransientIntegrator *integrator, ConvergenceTest *theTest) : test(theTest) {
        m.node(1, 0.0);
        m.node(2, 0.0, 1.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.load(2, 1.0);
        model = new AnalysisModel();
        soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
        analysis = new DirectIntegrationAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *model,
                                                 *new Linear(), *soe, *integrator, test);
        analysis->initialize();
    }
    ~Oscillator() {
        analysis->clearAll();
        delete analysis;
    }
};

}  // namespace

TEST(IntegratorParameters, DerivedFromTheSpectralRadiusAndTheta) {
    HHTGeneralized one(1.0), zero(0.0), half(0.5);
    EXPECT_DOUBLE_EQ(one.getAlphaI(), 0.5);
    EXPECT_DOUBLE_EQ(one.getAlphaF(), 0.5);
    EXPECT_DOUBLE_EQ(one.getBeta(), 0.25);
    EXPECT_DOUBLE_EQ(one.getGamma(), 0.5);
    EXPECT_DOUBLE_EQ(zero.getAlphaI(), 2.0);
    EXPECT_DOUBLE_EQ(zero.getBeta(), 1.0);
    EXPECT_DOUBLE_EQ(zero.getGamma(), 1.5);
    EXPECT_DOUBLE_EQ(half.getAlphaF(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(half.getBeta(), 4.0 / 9.0);
    EXPECT_DOUBLE_EQ(half.getGamma(), 5.0 / 6.0);

    HHT hht(1.0), hht2(2.0);
    EXPECT_DOUBLE_EQ(hht.getBeta(), 0.25);
    EXPECT_DOUBLE_EQ(hht.getGamma(), 0.5);
    EXPECT_DOUBLE_EQ(hht2.getBeta(), 0.0);
    GeneralizedAlpha ga(1.0, 1.0);
    EXPECT_DOUBLE_EQ(ga.getBeta(), 0.25);
    EXPECT_DOUBLE_EQ(ga.getGamma(), 0.5);

    // The collocation fit, bit for bit in its evaluation order.
    EXPECT_EQ(TransientSupport::collocationBeta(1.0), 0.24999999999681677);
    EXPECT_EQ(TransientSupport::collocationBeta(1.5), 0.16151252492318235);
    EXPECT_EQ(TransientSupport::collocationBeta(1.6), 0.11835743317396918);
    EXPECT_LT(TransientSupport::collocationBeta(1.7), 0.0);
    EXPECT_TRUE(TransientSupport::collocationThetaValid(1.649));
    EXPECT_FALSE(TransientSupport::collocationThetaValid(1.65));
    EXPECT_FALSE(TransientSupport::collocationThetaValid(0.5));
    EXPECT_EQ(Collocation(1.0).getGamma(), 0.5);

    EXPECT_NEAR(HHTGeneralizedExplicit::betaFromRhoB(0.5, 0.5), 0.96875 / 1.6875, 1e-15);
    EXPECT_NEAR(HHTGeneralizedExplicit::betaFromRhoB(1.0, 0.5), 0.0, 1e-15);
    EXPECT_FALSE(std::isfinite(HHTGeneralizedExplicit::betaFromRhoB(2.0, 0.5)));
    EXPECT_FALSE(std::isfinite(HHTGeneralizedExplicit::betaFromRhoB(0.5, 1.0)));
}

// One update from a flat history (all committed displacements zero) moves U by L(x) deltaU:
// L = x, x(x+1)/2, x(x+1)(x+2)/6 at x = 1/2 for polynomial orders 1, 2, 3.
TEST(HybridSimulationCorrection, FixedNumIterInterpolatesByTheIterationCount) {
    const double expected[3] = {0.5, 0.375, 0.3125};
    for (int order = 1; order <= 3; order++) {
        auto *integrator = new NewmarkHSFixedNumIter(0.5, 0.25, order);
        Oscillator o(integrator, new FixedCount(1, 2));
        ASSERT_EQ(integrator->newStep(0.01), 0);
        Vector dU(1);
        dU(0) = 2.0;
        ASSERT_EQ(integrator->update(dU), 0);
        EXPECT_NEAR(o.m.trial(2), expected[order - 1] * 2.0, 1e-14) << "polyOrder " << order;
    }
}

// normType 2, limit 0.1: a correction of norm 0.5 is scaled to 0.1; a small one passes whole, a
// zero one gives zero (no 0/0); reduct 0.5 halves every correction.
TEST(HybridSimulationCorrection, IncrementLimitAndReduction) {
    struct Case {
        HybridSimulationScheme *integrator;
        double dU, expected;
    } cases[] = {
        {new NewmarkHSIncrLimit(0.5, 0.25, 0.1, 2), 0.5, 0.1},
        {new NewmarkHSIncrLimit(0.5, 0.25, 0.1, 2), -0.05, -0.05},
        {new NewmarkHSIncrLimit(0.5, 0.25, 0.1, 0), 0.0, 0.0},
        {new NewmarkHSIncrReduct(0.5, 0.25, 0.5), 0.3, 0.15},
    };
    for (const Case &c : cases) {
        Oscillator o(c.integrator, new CTestNormDispIncr(1e-12, 10, 0, 2));
        ASSERT_EQ(c.integrator->newStep(0.01), 0);
        Vector dU(1);
        dU(0) = c.dU;
        ASSERT_EQ(c.integrator->update(dU), 0);
        EXPECT_NEAR(o.m.trial(2), c.expected, 1e-15) << "dU " << c.dU;
        EXPECT_FALSE(std::isnan(o.m.trial(2)));
    }
}

TEST(TransientIntegratorBadInput, StepAndSizeRefusals) {
    auto *trbdf2 = new TRBDF2();
    Oscillator o(trbdf2, new CTestNormDispIncr(1e-12, 10, 0, 2));
    EXPECT_EQ(trbdf2->newStep(0.0), -2);
    EXPECT_EQ(trbdf2->newStep(-0.1), -2);
    ASSERT_EQ(trbdf2->newStep(0.01), 0);
    Vector wrong(3);
    EXPECT_EQ(trbdf2->update(wrong), -3);
    // getLastResponse refuses a result shorter than the ID instead of writing past it.
    ID id(2);
    id(0) = 0;
    id(1) = -1;
    Vector shortResult(1), result(2);
    EXPECT_EQ(trbdf2->getLastResponse(shortResult, id), -3);
    EXPECT_EQ(trbdf2->getLastResponse(result, id), 0);
    EXPECT_EQ(result(1), 0.0);
}

// Displacement control on a linear spring: one step brings the controlled displacement exactly
// to the increment with lambda = k dU; a model without load is refused at the domain change.
TEST(StaticPathFollowing, DisplacementControlOnALinearSpring) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 0.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.load(2, 1.0);
    auto *integrator = new DisplacementControl(2, 0, 0.01, m.domain.get(), 1, 0.01, 0.01);
    StaticAnalysis analysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *new AnalysisModel(),
                            *new NewtonRaphson(), *new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver()),
                            *integrator, new CTestNormDispIncr(1e-12, 10, 0, 2));
    ASSERT_EQ(analysis.analyze(3), 0);
    EXPECT_NEAR(m.u(2), 0.03, 1e-15);
    EXPECT_NEAR(m.domain->getCurrentTime(), 3.0, 1e-12);
    analysis.clearAll();
}

TEST(StaticPathFollowingBadInput, ZeroReferenceLoadAndZeroDenominator) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 0.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    auto *integrator = new ArcLength1(0.1, 0.0);
    StaticAnalysis analysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *new AnalysisModel(),
                            *new NewtonRaphson(), *new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver()),
                            *integrator, new CTestNormDispIncr(1e-12, 10, 0, 2));
    // No load and alpha 0: the step has no length to share out; it fails instead of making the
    // load factor NaN.
    EXPECT_LT(analysis.analyze(1), 0);
    EXPECT_FALSE(std::isnan(m.u(2)));
    EXPECT_FALSE(std::isnan(m.domain->getCurrentTime()));
    analysis.clearAll();
}
