// The nine hybrid-simulation schemes driven one operation at a time: the interpolated, limited and
// reduced corrections, their refusals and return codes, the tangents, the history a domain change
// loads, what commit hands the model, and the records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/integrator/CollocationHSFixedNumIter.h"
#include "analysis/integrator/CollocationHSIncrLimit.h"
#include "analysis/integrator/CollocationHSIncrReduct.h"
#include "analysis/integrator/HHTHSFixedNumIter.h"
#include "analysis/integrator/HHTHSIncrLimit.h"
#include "analysis/integrator/HHTHSIncrReduct.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/integrator/NewmarkHSFixedNumIter.h"
#include "analysis/integrator/NewmarkHSIncrLimit.h"
#include "analysis/integrator/NewmarkHSIncrReduct.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"

using namespace analysistest;

namespace {

// A test that reports the iteration count the test sets, of a fixed maximum.
class SetCount : public ConvergenceTest {
  public:
    // The base class gets a fixed class tag, 9001. The maximum is set once here, while the count
    // stays public, so a test can place itself at whichever iteration it wants without running a
    // solution loop.
    explicit SetCount(int max) : ConvergenceTest(9001), max(max) {}
    ConvergenceTest *getCopy(int) override { return nullptr; }
    int setEquiSolnAlgo(EquiSolnAlgo &) override { return 0; }
    int start() override { return 0; }
    // Returns the count itself rather than judging a norm, so the result says nothing about the
    // residual. With the default count of 1 it is positive from the start.
    int test() override { return count; }
    int getIterationCount() override { return count; }
    int getMaxIterations() override { return max; }
    double getIterationRatio() override { return double(count) / max; }
    const Vector &getNormHistory() override { return norms; }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    // Starts at 1, so steps taken through the analysis before a test sets it run as iteration 1 of
    // max. The fixed-iteration schemes read it as the numerator of their interpolation location,
    // so it must be set before update(), not after.
    int count = 1;

  private:
    int max;
    Vector norms;
};

// Makes the assembled matrix readable from a test, entry by entry.
class ReadableSOE : public FullGenLinSOE {
  public:
    ReadableSOE() : FullGenLinSOE(*new FullGenLinLapackSolver()) {}
    // The dense matrix is stored column by column, as LAPACK expects, so entry (i, j) sits at j *
    // size + i. Both indices count from 0 and must be below the number of equations, as nothing
    // checks them here.
    double a(int i, int j) const { return A[j * size + i]; }
};

// Fixed node 1; free nodes 2 (and 3 when two equations are asked) of nodal mass 3, each on a
// spring k 100 that carries a mass of 2; unit load at node 2; a transient analysis with the
// linear algorithm, a dense system and the given test.
struct HybridRun {
    Model1D m;
    TransientIntegrator *integrator;
    // Kept so that a test can change the iteration count between two updates of the same run.
    SetCount *test;
    ReadableSOE *soe = new ReadableSOE();
    DirectIntegrationAnalysis *analysis;

    // Each spring runs from the fixed node 1 to its own free node, so with two equations the two
    // are not coupled through the springs. The vector entries passed to update() follow node
    // order: entry 0 moves node 2, entry 1 node 3. A run built with the defaults has one equation
    // and at most two iterations, which puts iteration 1 at x = 1/2.
    HybridRun(TransientIntegrator *theIntegrator, int equations = 1, int maxIterations = 2)
        : integrator(theIntegrator), test(new SetCount(maxIterations)) {
        m.node(1, 0.0);
        m.fix(1);
        for (int n = 2; n < 2 + equations; n++) {
            m.node(n, 0.0, 3.0);
            m.domain->addElement(new TestSpring(n - 1, 1, n, 100.0, 0.0, 2.0));
        }
        m.load(2, 1.0);
        analysis = new DirectIntegrationAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(),
                                                 *new AnalysisModel(), *new Linear(), *soe, *integrator, test);
    }
    // clearAll() has to come first, while the analysis still exists, because it releases the parts
    // the analysis was assembled from, among them the integrator, the system and the test. Each
    // run therefore needs a heap-allocated integrator of its own, and that pointer must not be
    // used once the run has gone out of scope.
    ~HybridRun() {
        analysis->clearAll();
        delete analysis;
    }
    // The analysis' initial commit of a fixed-iteration scheme solves with the coefficients of no
    // step yet (a zero matrix) and says so; that is not what these tests look at.
    int init() {
        // GoogleTest allows one stderr capture at a time, so init() must be called before a test
        // opens its own. The captured text is dropped, but the result is still returned, and a
        // failed initialization stays visible to the caller.
        testing::internal::CaptureStderr();
        int result = analysis->initialize();
        testing::internal::GetCapturedStderr();
        return result;
    }
    Vector vec(std::initializer_list<double> values) {
        Vector v(int(values.size()));
        int i = 0;
        for (double x : values)
            v(i++) = x;
        return v;
    }
    double vel(int node) { return m.domain->getNode(node)->getTrialVel()(0); }
    double acc(int node) { return m.domain->getNode(node)->getTrialAccel()(0); }
};

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

// Serializes the object and returns the n doubles it wrote, which lets a test see parameters that
// have no getter. The checks are EXPECT rather than ASSERT because an ASSERT returns without a
// value and so does not compile in a function that returns one.
std::vector<double> recordOf(MovableObject &object, int n) {
    ByteChannel channel;
    EXPECT_EQ(object.sendSelf(0, channel), 0);
    EXPECT_EQ(channel.bytes.size(), n * sizeof(double));
    std::vector<double> values(n);
    // The smaller of the two sizes is copied, so a record of the wrong length fails the check
    // above without reading or writing past either buffer. Entries that were not sent stay 0.
    memcpy(values.data(), channel.bytes.data(), std::min(channel.bytes.size(), n * sizeof(double)));
    return values;
}

// Lets the object receive from a channel that holds nothing, then sends it to find out what it
// holds afterwards. The expected text starts at the double colon, so the same helper serves every
// class that words its message this way.
std::vector<double> afterFailedReceive(MovableObject &object, int n) {
    FEM_ObjectBrokerAllClasses broker;
    ByteChannel empty;
    testing::internal::CaptureStderr();
    EXPECT_EQ(object.recvSelf(0, empty, broker), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "::recvSelf() - could not receive data\n")) << err;
    return recordOf(object, n);
}

}  // namespace

// ---- fixed number of iterations ---------------------------------------------------------

// From a flat history: at iteration k of n = 3, polyOrder 1 moves x = k/n of the way; at the last
// iteration every order applies the increment whole.
TEST(HybridFixedNumIter, InterpolationLocationFollowsTheIterationCount) {
    // Each k gets a fresh integrator and run, because an earlier update would leave the
    // displacement already moved. With an increment of 0.3 the trial displacement must be 0.1, 0.2
    // and 0.3 for k = 1, 2 and 3.
    for (int k = 1; k <= 3; k++) {
        auto *integrator = new NewmarkHSFixedNumIter(0.5, 0.25, 1);
        HybridRun r(integrator, 1, 3);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.01), 0);
        r.test->count = k;
        ASSERT_EQ(integrator->update(r.vec({0.3})), 0);
        EXPECT_NEAR(r.m.trial(2), 0.3 * k / 3.0, 1e-16) << "iteration " << k;
    }
    for (int order = 1; order <= 3; order++) {
        auto *integrator = new NewmarkHSFixedNumIter(0.5, 0.25, order);
        HybridRun r(integrator, 1, 3);
        ASSERT_EQ(r.init(), 0);
        // Two solved steps under load give the earlier displacements different values. At x = 1
        // the weights of the past points vanish, so the history must not show in the last update
        // whichever order is used.
        ASSERT_EQ(r.analysis->analyze(2, 0.01), 0);  // a history that is not flat
        ASSERT_EQ(integrator->newStep(0.01), 0);
        for (int k = 1; k <= 3; k++) {
            r.test->count = k;
            // Read again before every update, since the updates at k = 1 and 2 have already moved
            // the node. The last difference is then the effect of the third update alone.
            double before = r.m.trial(2);
            ASSERT_EQ(integrator->update(r.vec({0.3})), 0);
            if (k == 3)
                EXPECT_NEAR(r.m.trial(2) - before, 0.3, 1e-15) << "polyOrder " << order;
        }
    }
}

// An order the interpolation has no rule for: every update says so and applies no correction.
TEST(HybridFixedNumIter, UnsupportedOrderAppliesNothing) {
    // The orders lie below and above the supported range of 1 to 3, and the same message is
    // expected for each. The return code stays 0, so the message and the unmoved displacement are
    // the only signs of the refusal.
    for (int order : {0, 4, -1}) {
        auto *integrator = new NewmarkHSFixedNumIter(0.5, 0.25, order);
        HybridRun r(integrator);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.01), 0);
        for (int k = 1; k <= 2; k++) {
            r.test->count = k;
            testing::internal::CaptureStderr();
            EXPECT_EQ(integrator->update(r.vec({0.3})), 0);
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(has(err, "WARNING NewmarkHSFixedNumIter::update() - polyOrder > 3 not supported\n")) << err;
            EXPECT_EQ(r.m.trial(2), 0.0) << "order " << order;
        }
    }
}

// The parameters are accepted by the constructor and by initialization; the refusal comes when a
// step is opened. Each integrator in the table is handed to one run, which then disposes of it.
TEST(HybridFixedNumIter, RefusedSteps) {
    struct Case {
        TransientIntegrator *integrator;
        double dT;
        const char *message;
    } cases[] = {
        {new NewmarkHSFixedNumIter(0.5, 0.25, 1), 0.0, "NewmarkHSFixedNumIter::newStep() - error in variable\ndT = 0\n"},
        {new NewmarkHSFixedNumIter(0.5, 0.0, 1), 0.01,
         "NewmarkHSFixedNumIter::newStep() - error in variable\ngamma = 0.5 beta = 0\n"},
        {new CollocationHSFixedNumIter(0.0, 0.25, 0.5, 1), 0.01,
         "CollocationHSFixedNumIter::newStep() - error in variable\ntheta: 0 <= 0.0\n"},
    };
    for (const Case &c : cases) {
        HybridRun r(c.integrator);
        ASSERT_EQ(r.init(), 0);
        testing::internal::CaptureStderr();
        int result = c.integrator->newStep(c.dT);
        std::string err = testing::internal::GetCapturedStderr();
        // A zero time step gives -2, whereas a bad parameter (beta = 0 or theta = 0) gives -1. The
        // table holds one row of the first kind and two of the second, so the code can be picked
        // from dT alone.
        EXPECT_EQ(result, c.dT == 0.0 ? -2 : -1) << c.message;
        EXPECT_TRUE(has(err, c.message)) << err;
        // The refusal has to come before the step advances the domain time; otherwise a caller
        // that gives up here would be left with a clock that had moved.
        EXPECT_EQ(r.m.domain->getCurrentTime(), 0.0) << "nothing moved: " << c.message;
    }
}

TEST(HybridFixedNumIter, ParametersFromRhoInfAndTheta) {
    // The expected values agree with alphaI = (2 - rho) / (1 + rho), alphaF = 1 / (1 + rho), beta
    // = alphaF squared and gamma = alphaI - alphaF + 1/2. For rho = 0 that gives 2, 1, 1 and 2 - 1
    // + 0.5 = 1.5. The values are exact in binary, so plain equality is used.
    HHTHSFixedNumIter one(1.0, 2), zero(0.0, 2);
    EXPECT_EQ(one.getAlphaI(), 0.5);
    EXPECT_EQ(one.getAlphaF(), 0.5);
    EXPECT_EQ(one.getBeta(), 0.25);
    EXPECT_EQ(one.getGamma(), 0.5);
    EXPECT_EQ(zero.getAlphaI(), 2.0);
    EXPECT_EQ(zero.getAlphaF(), 1.0);
    EXPECT_EQ(zero.getBeta(), 1.0);
    EXPECT_EQ(zero.getGamma(), 1.5);
    CollocationHSFixedNumIter colloc(1.0, 2);
    EXPECT_EQ(colloc.getGamma(), 0.5);
    // For theta = 1 beta comes out just below 1/4, not at it. The exact comparison pins the
    // computed digits, so even a rearrangement of the formula that changes the rounding would show
    // here.
    EXPECT_EQ(colloc.getBeta(), 0.24999999999681677);
}

// A second domain change of the same size reloads the displacement history: from a committed
// 0.5 set between, a flat history again, so polyOrder 3 at x = 1/2 moves 0.3125 of the increment.
TEST(HybridFixedNumIter, SecondDomainChangeReloadsTheHistory) {
    // Order 3 is used because its interpolation reaches back to Ut-2, so a stale value at either
    // earlier point would change the result.
    auto *integrator = new NewmarkHSFixedNumIter(0.5, 0.25, 3);
    HybridRun r(integrator);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(r.analysis->analyze(3, 0.01), 0);
    Node *node = r.m.domain->getNode(2);
    // The displacement is committed behind the integrator's back, so its stored history no longer
    // matches the node until domainChanged() reads the committed value again.
    node->setTrialDisp(0.5, 0);
    node->commitState();
    testing::internal::CaptureStderr();
    ASSERT_EQ(integrator->domainChanged(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "\nWARNING: NewmarkHSFixedNumIter::domainChanged() - assuming Ut-2 = Ut-1 = Ut\n")) << err;
    ASSERT_EQ(integrator->newStep(0.01), 0);
    r.test->count = 1;
    ASSERT_EQ(integrator->update(r.vec({0.2})), 0);
    // On a cubic through the points -2, -1, 0 and 1, the weight of the newest point at x = 1/2 is
    // 0.5 * 1.5 * 2.5 / 6 = 0.3125. The weights add up to 1, so a flat history contributes just
    // 0.5, and the result is 0.5 + 0.0625 = 0.5625.
    EXPECT_NEAR(r.m.trial(2), 0.5 + 0.3125 * 0.2, 1e-15);
}

// HHT: every update hands the model the alpha-weighted response (alphaF U from a start at rest),
// commit the end-of-step response (U, with nothing left to solve).
TEST(HybridFixedNumIter, HHTCommitHandsTheUnweightedResponse) {
    // One iteration of at most one puts x at 1, so the whole 0.2 is applied and the alpha
    // weighting is the only scaling left. With rho = 0.8, alphaF is 1 / 1.8, and the model sees
    // about 0.111 before the commit.
    auto *integrator = new HHTHSFixedNumIter(0.8, 1);
    HybridRun r(integrator, 1, 1);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(integrator->newStep(0.01), 0);
    r.test->count = 1;
    ASSERT_EQ(integrator->update(r.vec({0.2})), 0);
    EXPECT_NEAR(r.m.trial(2), integrator->getAlphaF() * 0.2, 1e-16);
    // The commit solves the system once more and adds the result to the response. A zero
    // right-hand side makes that last correction zero, so the committed displacement can be
    // compared with U itself.
    r.soe->zeroB();
    ASSERT_EQ(integrator->commit(), 0);
    EXPECT_NEAR(r.m.u(2), 0.2, 1e-16);
    EXPECT_NEAR(r.m.domain->getCurrentTime(), 0.01, 1e-17);
}

// The three families react differently to a failed receive. Newmark falls back to 0.5, 0.25 and
// order 2 but keeps its last four arguments; HHT resets both alphas and the order but keeps beta
// 0.3 and gamma 0.6; collocation keeps everything. Arguments that could be reset are chosen unlike
// the fallback values, so kept and reset can be told apart.
TEST(HybridFixedNumIter, FailedReceives) {
    NewmarkHSFixedNumIter newmark(0.6, 0.3, 3, 0.1, 0.2, 0.3, 0.4);
    EXPECT_EQ(afterFailedReceive(newmark, 7), std::vector<double>({0.5, 0.25, 2.0, 0.1, 0.2, 0.3, 0.4}));
    HHTHSFixedNumIter hht(0.9, 0.8, 0.3, 0.6, 3);
    std::vector<double> r = afterFailedReceive(hht, 9);
    EXPECT_EQ(r[0], 0.5);
    EXPECT_EQ(r[1], 0.5);
    EXPECT_EQ(r[2], 0.3);
    EXPECT_EQ(r[3], 0.6);
    EXPECT_EQ(r[4], 2.0);
    CollocationHSFixedNumIter colloc(1.2, 0.2, 0.6, 3);
    EXPECT_EQ(afterFailedReceive(colloc, 8), std::vector<double>({1.2, 0.2, 0.6, 3.0, 0.0, 0.0, 0.0, 0.0}));
}

// ---- all nine: the tangent of a flag other than 0 and 1 -------------------------------------

// Flag 2: no element term at all; the node keeps wM c3 m = wM 3 / (beta h^2) (HHT wM = alphaI,
// collocation h = theta dT).
TEST(HybridTangents, OtherFlagsKeepOnlyTheNodalTerms) {
    const double dT = 0.1;
    struct Case {
        const char *name;
        TransientIntegrator *integrator;
        // h is the step length that enters the mass coefficient; for the collocation rows it is
        // 1.2 * 0.1 = 0.12.
        double wM, beta, h;
    } cases[] = {
        {"NewmarkHSFixedNumIter", new NewmarkHSFixedNumIter(0.5, 0.25, 1), 1.0, 0.25, dT},
        {"NewmarkHSIncrLimit", new NewmarkHSIncrLimit(0.5, 0.25, 0.1, 2), 1.0, 0.25, dT},
        {"NewmarkHSIncrReduct", new NewmarkHSIncrReduct(0.5, 0.25, 0.5), 1.0, 0.25, dT},
        {"HHTHSFixedNumIter", new HHTHSFixedNumIter(0.9, 0.8, 0.3, 0.6, 1), 0.9, 0.3, dT},
        {"HHTHSIncrLimit", new HHTHSIncrLimit(0.9, 0.8, 0.3, 0.6, 0.1, 2), 0.9, 0.3, dT},
        {"HHTHSIncrReduct", new HHTHSIncrReduct(0.9, 0.8, 0.3, 0.6, 0.5), 0.9, 0.3, dT},
        {"CollocationHSFixedNumIter", new CollocationHSFixedNumIter(1.2, 0.2, 0.5, 1), 1.0, 0.2, 1.2 * dT},
        {"CollocationHSIncrLimit", new CollocationHSIncrLimit(1.2, 0.2, 0.5, 0.1, 2), 1.0, 0.2, 1.2 * dT},
        {"CollocationHSIncrReduct", new CollocationHSIncrReduct(1.2, 0.2, 0.5, 0.5), 1.0, 0.2, 1.2 * dT},
    };
    for (const Case &c : cases) {
        HybridRun r(c.integrator);
        ASSERT_EQ(r.init(), 0) << c.name;
        // The step must be opened before the tangent is formed, because the coefficients depend on
        // the time step.
        ASSERT_EQ(c.integrator->newStep(dT), 0) << c.name;
        ASSERT_EQ(c.integrator->formTangent(2), 0) << c.name;
        // Newmark gives 3 / (0.25 * 0.01) = 1200, HHT 0.9 * 3 / (0.3 * 0.01) = 900, and
        // collocation 3 / (0.2 * 0.0144), about 1041.7. Had the spring's own mass of 2 been
        // included, the 3 would be a 5 and Newmark would give 2000.
        double expected = c.wM * 3.0 / (c.beta * c.h * c.h);
        EXPECT_NEAR(r.soe->a(0, 0), expected, 1e-9 * expected) << c.name;
    }
}

// ---- increment limit ------------------------------------------------------------------------

TEST(HybridIncrLimit, ScaleFromTheNorm) {
    struct Case {
        double limit;
        int normType;
        double du0, du1, applied0, applied1;
    } cases[] = {
        {0.1, 2, 0.3, 0.4, 0.06, 0.08},     // norm 0.5, scale 0.2
        {0.1, 0, 0.3, -0.4, 0.075, -0.1},   // the largest entry 0.4, scale 0.25
        {0.1, -1, 0.3, -0.4, 0.075, -0.1},  // any normType <= 0 is the largest entry
        {0.1, 2, 0.06, 0.08, 0.06, 0.08},   // norm = limit: whole
        {0.1, 2, 0.0, 0.0, 0.0, 0.0},       // zero: whole, no 0/0
    };
    // Two equations are needed to tell the norms apart and to show that one common factor scales
    // both entries, keeping the direction and signs of the increment. The nodes start at zero, so
    // the trial displacements are the applied increments.
    for (const Case &c : cases) {
        auto *integrator = new NewmarkHSIncrLimit(0.5, 0.25, c.limit, c.normType);
        HybridRun r(integrator, 2);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.01), 0);
        ASSERT_EQ(integrator->update(r.vec({c.du0, c.du1})), 0);
        EXPECT_NEAR(r.m.trial(2), c.applied0, 1e-16) << c.normType << " " << c.du0;
        EXPECT_NEAR(r.m.trial(3), c.applied1, 1e-16) << c.normType << " " << c.du1;
        // In the zero row, limit / norm would be infinite, and multiplying that by a zero entry
        // gives NaN, which must not reach the domain.
        EXPECT_FALSE(std::isnan(r.m.trial(2)));
    }
}

// A limit of 0: refused by the Newmark form at its step; the HHT and collocation forms take it
// and every increment is scaled to nothing.
TEST(HybridIncrLimit, LimitZero) {
    auto *newmark = new NewmarkHSIncrLimit(0.5, 0.25, 0.0, 2);
    {
        HybridRun r(newmark);
        ASSERT_EQ(r.init(), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(newmark->newStep(0.01), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, "NewmarkHSIncrLimit::newStep() - error in variable\ngamma = 0.5 beta = 0.25 limit = 0\n"))
            << err;
    }
    // With both alphas, or theta, equal to 1 the model receives the end-of-step response
    // unweighted, so an unchanged state can be compared exactly.
    for (TransientIntegrator *integrator : std::vector<TransientIntegrator *>{
             new HHTHSIncrLimit(1.0, 1.0, 0.25, 0.5, 0.0, 2), new CollocationHSIncrLimit(1.0, 0.25, 0.5, 0.0, 2)}) {
        HybridRun r(integrator);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.01), 0);
        // Taken after newStep(), because opening the step may already have changed velocity and
        // acceleration; what is tested is that update() adds nothing to them.
        double u = r.m.trial(2), v = r.vel(2), a = r.acc(2);
        ASSERT_EQ(integrator->update(r.vec({0.3})), 0);
        EXPECT_EQ(r.m.trial(2), u);
        EXPECT_EQ(r.vel(2), v);
        EXPECT_EQ(r.acc(2), a);
    }
}

// The Newmark forms of the limit and the reduction commit the domain as the last update left it.
TEST(HybridIncrLimit, NewmarkFormsCommitAsUpdated) {
    // The increment 0.002 is below the limit of 1, so the first form applies it whole, while the
    // second applies 0.001. Neither commit may add a further correction, unlike the
    // fixed-iteration commit, so committed and trial values must match exactly.
    for (TransientIntegrator *integrator : std::vector<TransientIntegrator *>{
             new NewmarkHSIncrLimit(0.5, 0.25, 1.0, 2), new NewmarkHSIncrReduct(0.5, 0.25, 0.5)}) {
        HybridRun r(integrator);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.01), 0);
        ASSERT_EQ(integrator->update(r.vec({0.002})), 0);
        double u = r.m.trial(2), v = r.vel(2), a = r.acc(2);
        ASSERT_EQ(integrator->commit(), 0);
        Node *node = r.m.domain->getNode(2);
        EXPECT_EQ(node->getDisp()(0), u);
        EXPECT_EQ(node->getVel()(0), v);
        EXPECT_EQ(node->getAccel()(0), a);
        EXPECT_EQ(r.m.domain->getCurrentTime(), 0.01);
    }
}

// After the failure Newmark holds 0.5, 0.25, limit 0.1 and norm type 2. HHT resets its alphas to 1
// and the limit and norm type likewise, but keeps beta and gamma, and collocation keeps what it
// was built with.
TEST(HybridIncrLimit, FailedReceives) {
    NewmarkHSIncrLimit newmark(0.6, 0.3, 0.5, 1);
    EXPECT_EQ(afterFailedReceive(newmark, 8), std::vector<double>({0.5, 0.25, 0.1, 2.0, 0.0, 0.0, 0.0, 0.0}));
    HHTHSIncrLimit hht(0.9, 0.8, 0.3, 0.6, 0.5, 1);
    EXPECT_EQ(afterFailedReceive(hht, 10), std::vector<double>({1.0, 1.0, 0.3, 0.6, 0.1, 2.0, 0.0, 0.0, 0.0, 0.0}));
    CollocationHSIncrLimit colloc(1.2, 0.2, 0.6, 0.5, 1);
    EXPECT_EQ(afterFailedReceive(colloc, 9), std::vector<double>({1.2, 0.2, 0.6, 0.5, 1.0, 0.0, 0.0, 0.0, 0.0}));
}

// ---- both: size mismatch codes ---------------------------------------------------------------

TEST(HybridIncrLimit, SizeMismatchCodes) {
    // The shorter constructors are used for HHT and collocation here, since the parameters do not
    // matter for the size check. Collocation answers -4 where the other two families answer -3.
    struct Case {
        const char *name;
        TransientIntegrator *integrator;
        int code;
    } cases[] = {
        {"NewmarkHSIncrLimit", new NewmarkHSIncrLimit(0.5, 0.25, 0.1, 2), -3},
        {"HHTHSIncrLimit", new HHTHSIncrLimit(0.9, 0.1, 2), -3},
        {"CollocationHSIncrLimit", new CollocationHSIncrLimit(1.2, 0.1, 2), -4},
        {"NewmarkHSIncrReduct", new NewmarkHSIncrReduct(0.5, 0.25, 0.5), -3},
        {"HHTHSIncrReduct", new HHTHSIncrReduct(0.9, 0.5), -3},
        {"CollocationHSIncrReduct", new CollocationHSIncrReduct(1.2, 0.5), -4},
    };
    for (const Case &c : cases) {
        HybridRun r(c.integrator);
        ASSERT_EQ(r.init(), 0) << c.name;
        // The step is opened correctly first, so the length of the vector, two entries for one
        // equation, is the only thing wrong with the update.
        ASSERT_EQ(c.integrator->newStep(0.01), 0) << c.name;
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.integrator->update(r.vec({0.1, 0.2})), c.code) << c.name;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, std::string("WARNING ") + c.name +
                                 "::update() - Vectors of incompatible size  expecting 1 obtained 2\n"))
            << err;
    }
}

// ---- increment reduction ----------------------------------------------------------------------

// reduct 0.5: k updates of the same increment move the displacement by k 0.5 dU and velocity and
// acceleration by c2 and c3 times that; reduct 1 is Newmark's own corrector.
TEST(HybridIncrReduct, FractionOfEveryIncrement) {
    auto *reduced = new NewmarkHSIncrReduct(0.5, 0.25, 0.5);
    HybridRun r(reduced);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(reduced->newStep(0.01), 0);
    // These come to c2 = 200 and c3 = 40000. Each update therefore adds 0.001 to the displacement,
    // 0.2 to the velocity and 40 to the acceleration, measured from the state newStep() left.
    const double c2 = 0.5 / (0.01 * 0.25), c3 = 1.0 / (0.01 * 0.25 * 0.01);
    double u = r.m.trial(2), v = r.vel(2), a = r.acc(2);
    for (int k = 1; k <= 3; k++) {
        ASSERT_EQ(reduced->update(r.vec({0.002})), 0);
        EXPECT_NEAR(r.m.trial(2) - u, k * 0.001, 1e-17);
        EXPECT_NEAR(r.vel(2) - v, k * 0.001 * c2, 1e-13);
        EXPECT_NEAR(r.acc(2) - a, k * 0.001 * c3, 1e-10);
    }

    // Multiplying by 1.0 changes no bits, so the two schemes must agree exactly, not just within a
    // tolerance. Each has its own domain, and the increments are imposed rather than solved for.
    auto *whole = new NewmarkHSIncrReduct(0.5, 0.25, 1.0);
    auto *newmark = new Newmark(0.5, 0.25);
    HybridRun r1(whole), r2(newmark);
    ASSERT_EQ(r1.init(), 0);
    ASSERT_EQ(r2.init(), 0);
    for (int step = 0; step < 3; step++) {
        ASSERT_EQ(whole->newStep(0.01), 0);
        ASSERT_EQ(newmark->newStep(0.01), 0);
        for (int k = 0; k < 2; k++) {
            ASSERT_EQ(whole->update(r1.vec({0.001})), 0);
            ASSERT_EQ(newmark->update(r2.vec({0.001})), 0);
            EXPECT_EQ(r1.m.trial(2), r2.m.trial(2));
            EXPECT_EQ(r1.vel(2), r2.vel(2));
            EXPECT_EQ(r1.acc(2), r2.acc(2));
        }
        // Both commit before the next step, so the later steps start from a moving state and the
        // comparison covers newStep() as well as update().
        ASSERT_EQ(whole->commit(), 0);
        ASSERT_EQ(newmark->commit(), 0);
    }
}

// A reduction of 0 is treated like a limit of 0: the Newmark form refuses the step with -1, while
// the other two accept it and multiply each increment by zero, leaving the state as newStep() set
// it.
TEST(HybridIncrReduct, ReductZero) {
    auto *newmark = new NewmarkHSIncrReduct(0.5, 0.25, 0.0);
    {
        HybridRun r(newmark);
        ASSERT_EQ(r.init(), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(newmark->newStep(0.01), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, "NewmarkHSIncrReduct::newStep() - error in variable\ngamma = 0.5 beta = 0.25 reduct = 0\n"))
            << err;
    }
    for (TransientIntegrator *integrator : std::vector<TransientIntegrator *>{
             new HHTHSIncrReduct(1.0, 1.0, 0.25, 0.5, 0.0), new CollocationHSIncrReduct(1.0, 0.25, 0.5, 0.0)}) {
        HybridRun r(integrator);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.01), 0);
        double u = r.m.trial(2), v = r.vel(2), a = r.acc(2);
        ASSERT_EQ(integrator->update(r.vec({0.3})), 0);
        EXPECT_EQ(r.m.trial(2), u);
        EXPECT_EQ(r.vel(2), v);
        EXPECT_EQ(r.acc(2), a);
    }
}

// The fallback for the reduction factor is 1, the whole increment, in the Newmark and HHT forms.
// HHT again keeps beta and gamma, and collocation keeps its 0.4.
TEST(HybridIncrReduct, FailedReceives) {
    NewmarkHSIncrReduct newmark(0.6, 0.3, 0.4);
    EXPECT_EQ(afterFailedReceive(newmark, 7), std::vector<double>({0.5, 0.25, 1.0, 0.0, 0.0, 0.0, 0.0}));
    HHTHSIncrReduct hht(0.9, 0.8, 0.3, 0.6, 0.4);
    EXPECT_EQ(afterFailedReceive(hht, 9), std::vector<double>({1.0, 1.0, 0.3, 0.6, 1.0, 0.0, 0.0, 0.0, 0.0}));
    CollocationHSIncrReduct colloc(1.2, 0.2, 0.6, 0.4);
    EXPECT_EQ(afterFailedReceive(colloc, 8), std::vector<double>({1.2, 0.2, 0.6, 0.4, 0.0, 0.0, 0.0, 0.0}));
}
