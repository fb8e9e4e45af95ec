// The implicit and central-difference transient schemes driven one operation at a time: their
// refusals and messages, what their tangents hold for each flag and stage, the state a step
// leaves at the nodes and the time, and the records they exchange.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/integrator/CentralDifference.h"
#include "analysis/integrator/CentralDifferenceAlternative.h"
#include "analysis/integrator/CentralDifferenceNoDamping.h"
#include "analysis/integrator/HHT1.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/integrator/Newmark1.h"
#include "analysis/integrator/TRBDF2.h"
#include "analysis/integrator/WilsonTheta.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/StandardStream.h"
#include "domain/pattern/ConstantSeries.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"

using namespace analysistest;

namespace {

// A dense system that lets the test read the assembled A.
class ReadableSOE : public FullGenLinSOE {
  public:
    ReadableSOE() : FullGenLinSOE(*new FullGenLinLapackSolver()) {}
    double a(int i, int j) const { return A[j * size + i]; }
};

// Fixed node 1, node 2 of nodal mass 3 joined by a spring k 100 that carries a mass of 2 (1 at
// each end), unit load on a linear series; the integrator linked through a transient analysis
// with the linear algorithm and a dense system, initialised (domain changed, committed at 0).
struct TransientRun {
    Model1D m;
    TransientIntegrator *integrator;
    ReadableSOE *soe = new ReadableSOE();
    DirectIntegrationAnalysis *analysis = nullptr;

    explicit TransientRun(TransientIntegrator *theIntegrator, const std::function<void(Model1D &)> &build = {})
        : integrator(theIntegrator) {
        if (build) {
            build(m);
        } else {
            m.node(1, 0.0);
            m.node(2, 0.0, 3.0);
            m.fix(1);
            m.domain->addElement(new TestSpring(1, 1, 2, 100.0, 0.0, 2.0));
            m.load(2, 1.0);
        }
        analysis = new DirectIntegrationAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(),
                                                 *new AnalysisModel(), *new Linear(), *soe, *integrator,
                                                 new CTestNormDispIncr(1e-12, 10, 0, 2));
    }
    ~TransientRun() {
        analysis->clearAll();
        delete analysis;
    }
    int init() { return analysis->initialize(); }
    Vector of(double v, int size = 1) {
        Vector x(size);
        x(0) = v;
        return x;
    }
    double time() { return m.domain->getCurrentTime(); }
    double trialAccel(int node) { return m.domain->getNode(node)->getTrialAccel()(0); }
    double trialVel(int node) { return m.domain->getNode(node)->getTrialVel()(0); }
};

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

std::vector<double> recordOf(MovableObject &object, int n) {
    ByteChannel channel;
    EXPECT_EQ(object.sendSelf(0, channel), 0);
    std::vector<double> values(n);
    EXPECT_EQ(channel.bytes.size(), n * sizeof(double));
    memcpy(values.data(), channel.bytes.data(), std::min(channel.bytes.size(), n * sizeof(double)));
    return values;
}

ByteChannel channelWith(const std::vector<double> &values) {
    ByteChannel ch;
    Vector v(int(values.size()));
    for (size_t i = 0; i < values.size(); i++)
        v(int(i)) = values[i];
    ch.sendVector(0, 0, v);
    return ch;
}

}  // namespace

// ---- Newmark -----------------------------------------------------------------------------

TEST(NewmarkSteps, RefusedStepsAndSizes) {
    {
        Newmark unlinked(0.5, 0.25);
        testing::internal::CaptureStderr();
        EXPECT_EQ(unlinked.newStep(0.01), -3);
        EXPECT_TRUE(has(testing::internal::GetCapturedStderr(),
                        "Newmark::newStep() - domainChange() failed or hasn't been called\n"));
    }
    auto *newmark = new Newmark(0.5, 0.25);
    TransientRun r(newmark);
    ASSERT_EQ(r.init(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(newmark->newStep(0.0), -2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "Newmark::newStep() - error in variable\ndT = 0\n")) << err;
    ASSERT_EQ(newmark->newStep(0.01), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(newmark->update(Vector(0)), -3);
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "WARNING Newmark::update() - Vectors of incompatible size  expecting 1 obtained 0\n")) << err;
}

// Flag 0: k + c3 (element and nodal mass) = 100 + 4/dT^2 (2 + 3) at dT 0.1 (the end of the spring
// at the support has no equation: its mass of 1 is not assembled, so 1 + 3); flag 1 the same with
// the initial stiffness; flag 2: the element tangent is zero, the nodal one keeps its mass.
TEST(NewmarkSteps, TangentFlagTwoLeavesOnlyTheNodalTerms) {
    auto *newmark = new Newmark(0.5, 0.25);
    TransientRun r(newmark);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(newmark->newStep(0.1), 0);
    const double c3 = 400.0;
    struct Case {
        int flag;
        double A;
    } cases[] = {{0, 100.0 + c3 * 4.0}, {1, 100.0 + c3 * 4.0}, {2, c3 * 3.0}};
    for (const Case &c : cases) {
        ASSERT_EQ(newmark->formTangent(c.flag), 0);
        EXPECT_NEAR(r.soe->a(0, 0), c.A, 1e-9) << "flag " << c.flag;
    }
}

// The third value of the record is 1.0 for the displacement form; anything else (0.5 here) is the
// acceleration form, which the object writes back as 0.0.
TEST(NewmarkRecord, FormFromTheThirdValue) {
    FEM_ObjectBrokerAllClasses broker;
    for (double form : {1.0, 0.0, 0.5}) {
        ByteChannel ch = channelWith({0.6, 0.3, form});
        Newmark received;
        ASSERT_EQ(received.recvSelf(0, ch, broker), 0);
        EXPECT_EQ(recordOf(received, 3), std::vector<double>({0.6, 0.3, form == 1.0 ? 1.0 : 0.0})) << form;
    }
    ByteChannel empty;
    Newmark failed(0.9, 0.49);
    testing::internal::CaptureStderr();
    EXPECT_EQ(failed.recvSelf(0, empty, broker), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(recordOf(failed, 3), std::vector<double>({0.5, 0.25, 1.0}));
}

// ---- Newmark1 and HHT1 -------------------------------------------------------------------

// The predictor zeroes the acceleration; a correction dU makes it c3 dU = dU / (beta dT^2).
TEST(Newmark1Steps, ZeroAccelerationPredictorAndCorrectedAcceleration) {
    auto *newmark1 = new Newmark1(0.5, 0.25);
    TransientRun r(newmark1);
    ASSERT_EQ(r.init(), 0);
    for (int step = 0; step < 2; step++) {
        ASSERT_EQ(newmark1->newStep(0.1), 0);
        EXPECT_EQ(r.trialAccel(2), 0.0) << "step " << step;
        double before = r.m.trial(2);
        ASSERT_EQ(newmark1->update(r.of(0.002)), 0);
        EXPECT_NEAR(r.m.trial(2) - before, 0.002, 1e-17);
        EXPECT_NEAR(r.trialAccel(2), 0.002 / (0.25 * 0.01), 1e-12) << "step " << step;
        ASSERT_EQ(newmark1->commit(), 0);
    }
}

// Rayleigh factors reach the elements only when one of the integrator's is not zero.
TEST(Newmark1Steps, RayleighFactorsOnlyWhenGiven) {
    struct Case {
        Newmark1 *integrator;
        double betaK;
    } cases[] = {{new Newmark1(0.5, 0.25), 0.03},
                 {new Newmark1(0.5, 0.25, 0.0, 0.0, 0.0, 0.0), 0.03},
                 {new Newmark1(0.5, 0.25, 0.0, 0.01, 0.0, 0.0), 0.01}};
    for (const Case &c : cases) {
        TransientRun r(c.integrator);
        r.m.domain->setRayleighDampingFactors(0.0, 0.03, 0.0, 0.0);
        ASSERT_EQ(r.init(), 0);
        EXPECT_EQ(r.m.domain->getElement(1)->getBetaK(), c.betaK);
    }
}

TEST(Newmark1Record, FailedReceiveKeepsTheRayleighFactors) {
    FEM_ObjectBrokerAllClasses broker;
    Newmark1 received(0.9, 0.4, 0.1, 0.2, 0.3, 0.4);
    ByteChannel empty;
    testing::internal::CaptureStderr();
    EXPECT_EQ(received.recvSelf(0, empty, broker), -1);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "WARNING Newmark1::recvSelf() - could not receive data\n"));
    EXPECT_EQ(recordOf(received, 7), std::vector<double>({0.5, 0.25, 1.0, 0.1, 0.2, 0.3, 0.4}));
}

// HHT1 of alpha 1: gamma = 1.5 - alpha = 0.5, beta = (2 - alpha)^2 / 4 = 0.25 (record: alpha, beta,
// gamma, 1.0, the four factors).
TEST(HHT1Record, AlphaOneIsAverageAcceleration) {
    HHT1 hht(1.0);
    std::vector<double> r = recordOf(hht, 8);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(r[1], 0.25);
    EXPECT_EQ(r[2], 0.5);
}

// ---- Wilson theta --------------------------------------------------------------------------

TEST(WilsonThetaSteps, ThetaNotPositiveRefusesEveryStep) {
    for (double theta : {0.0, -0.5}) {
        auto *wilson = new WilsonTheta(theta);
        TransientRun r(wilson);
        ASSERT_EQ(r.init(), 0);
        for (int i = 0; i < 2; i++) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(wilson->newStep(0.01), -1);
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(has(err, "WilsonTheta::newStep() - error in variable\ntheta: ")) << err;
            EXPECT_TRUE(has(err, " <= 0.0\n")) << err;
        }
    }
}

// The Domain sits at t + theta dT during the iterations and at t + dT after the commit.
TEST(WilsonThetaSteps, ExtendedTimeDuringTheStep) {
    auto *wilson = new WilsonTheta(1.4);
    TransientRun r(wilson);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(wilson->newStep(0.01), 0);
    EXPECT_NEAR(r.time(), 0.014, 1e-17);
    ASSERT_EQ(wilson->update(r.of(0.0)), 0);
    EXPECT_NEAR(r.time(), 0.014, 1e-17);
    ASSERT_EQ(wilson->commit(), 0);
    EXPECT_NEAR(r.time(), 0.01, 1e-17);
}

// ---- TRBDF2 -------------------------------------------------------------------------------

// The stage of each step read from its tangent's mass factor: 4/dT^2 trapezoidal, 2.25/dT^2
// backward difference (A = 100 + c3 (1 + 3)).
TEST(TRBDF2Steps, StagesFromTheStepSizesAndAfterARevert) {
    auto *trbdf2 = new TRBDF2();
    TransientRun r(trbdf2);
    ASSERT_EQ(r.init(), 0);
    auto stageOf = [&](double dT) {
        EXPECT_EQ(trbdf2->newStep(dT), 0);
        EXPECT_EQ(trbdf2->formTangent(0), 0);
        double c3 = (r.soe->a(0, 0) - 100.0) / 4.0;
        if (std::fabs(c3 - 4.0 / (dT * dT)) < 1e-9 * c3)
            return 'T';
        if (std::fabs(c3 - 2.25 / (dT * dT)) < 1e-9 * c3)
            return 'B';
        return '?';
    };
    std::string stages;
    // a fresh object, then a constant step, then a change of step after a trapezoidal one
    for (double dT : {0.1, 0.1, 0.1, 0.1, 0.1, 0.05, 0.05}) {
        stages += stageOf(dT);
        ASSERT_EQ(trbdf2->update(r.of(0.0)), 0);
        ASSERT_EQ(trbdf2->commit(), 0);
    }
    EXPECT_EQ(stages, "TBTBTTB");
    // a failed backward-difference step, reverted, is taken again as a trapezoidal one
    EXPECT_EQ(stageOf(0.05), 'T');
    ASSERT_EQ(trbdf2->commit(), 0);
    EXPECT_EQ(stageOf(0.05), 'B');
    r.m.domain->revertToLastCommit();
    ASSERT_EQ(trbdf2->revertToLastStep(), 0);
    EXPECT_EQ(stageOf(0.05), 'T');
}

// ---- the central differences ---------------------------------------------------------------

TEST(CentralDifferenceSteps, SecondUpdateOfAStepIsRefused) {
    struct Case {
        TransientIntegrator *integrator;
        const char *message;
    } cases[] = {
        {new CentralDifference(),
         "WARNING CentralDifference::update() - called more than once - CentralDifference integration scheme "
         "requires a LINEAR solution algorithm\n"},
        {new CentralDifferenceNoDamping(),
         "ERROR CentralDifferenceNoDamping::update() - called more than once - Central Difference integraion "
         "schemes require a LINEAR solution algorithm\n"},
        {new CentralDifferenceAlternative(),
         "ERROR CentralDifferenceAlternative::update() - called more than once - Central Difference integraion "
         "schemes require a LINEAR solution algorithm\n"},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        TransientRun r(c.integrator);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(c.integrator->newStep(0.01), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.integrator->update(r.of(0.0)), 0) << c.message;
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.integrator->update(r.of(0.0)), -1) << c.message;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, c.message)) << err;
    }
}

// Every domain change warns; the first step after it takes u(t - dT) = u(t): from a committed
// u0 = 0.01 at rest, undamped, u(t + dT) = u0 + dT^2 (p(t) - k u0) / m with m = 1 + 3, p(0) = 0.
TEST(CentralDifferenceSteps, DomainChangeAssumesThePreviousDisplacementIsTheCurrentOne) {
    auto *cd = new CentralDifference();
    TransientRun r(cd);
    Node *node = r.m.domain->getNode(2);
    node->setTrialDisp(0.01, 0);
    node->commitState();
    const char *warning = "WARNING: CentralDifference::domainChanged() - assuming Ut-1 = Ut\n";
    testing::internal::CaptureStderr();
    ASSERT_EQ(r.init(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, warning)) << err;
    testing::internal::CaptureStderr();
    ASSERT_EQ(cd->domainChanged(), 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, warning)) << err;
    ASSERT_EQ(r.analysis->analyze(1, 0.01), 0);
    EXPECT_NEAR(r.m.u(2), 0.01 + 1.0e-4 * (0.0 - 100.0 * 0.01) / 4.0, 1e-15);
}

TEST(CentralDifferenceSteps, NoDampingRefusals) {
    CentralDifferenceNoDamping unlinked;
    testing::internal::CaptureStderr();
    EXPECT_EQ(unlinked.update(Vector(1)), -2) << "no model: -2, not -1";
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(),
                    "ERROR CentralDifferenceNoDamping::update() - no AnalysisModel set\n"));
    auto *cd = new CentralDifferenceNoDamping();
    TransientRun r(cd);
    ASSERT_EQ(r.init(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(cd->newStep(0.0), -2);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "dT = 0\n"));
}

// A unit lumped mass, no stiffness, a constant unit load: after one step a = 1, v = dT, u = dT^2.
TEST(CentralDifferenceSteps, NoDampingFreeMassUnderAConstantLoad) {
    auto build = [](Model1D &m) {
        m.node(1, 0.0, 1.0);
        auto *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new ConstantSeries(0, 1.0));
        m.domain->addLoadPattern(pattern);
        Vector P(1);
        P(0) = 1.0;
        m.domain->addNodalLoad(new NodalLoad(1, 1, P), 1);
    };
    auto *cd = new CentralDifferenceNoDamping();
    TransientRun r(cd, build);
    ASSERT_EQ(r.analysis->analyze(1, 0.1), 0);
    EXPECT_NEAR(r.m.domain->getNode(1)->getAccel()(0), 1.0, 1e-15);
    EXPECT_NEAR(r.m.domain->getNode(1)->getVel()(0), 0.1, 1e-16);
    EXPECT_NEAR(r.m.u(1), 0.01, 1e-17);
    EXPECT_NEAR(r.time(), 0.1, 1e-17);
}
