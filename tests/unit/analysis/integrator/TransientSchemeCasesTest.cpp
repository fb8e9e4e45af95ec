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
#include "analysis/integrator/AlphaOS.h"
#include "analysis/integrator/AlphaOSGeneralized.h"
#include "analysis/integrator/CentralDifference.h"
#include "analysis/integrator/CentralDifferenceAlternative.h"
#include "analysis/integrator/CentralDifferenceNoDamping.h"
#include "analysis/integrator/Collocation.h"
#include "analysis/integrator/GeneralizedAlpha.h"
#include "analysis/integrator/HHT.h"
#include "analysis/integrator/HHT1.h"
#include "analysis/integrator/HHTExplicit.h"
#include "analysis/integrator/HHTGeneralized.h"
#include "analysis/integrator/HHTGeneralizedExplicit.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/integrator/Newmark1.h"
#include "analysis/integrator/NewmarkExplicit.h"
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

// A linear spring that counts the domain updates it is given and commits the deformation of the
// last one (what a law with its state formed in update would commit).
class CountingSpring : public TestSpring {
  public:
    CountingSpring(int tag, int i, int j, double k) : TestSpring(tag, i, j, k) {}
    int update() override {
        updates++;
        atUpdate = trialDeformation();
        return 0;
    }
    int commitState() override {
        committed = atUpdate;
        return TestSpring::commitState();
    }
    int updates = 0;
    double atUpdate = 0.0, committed = 0.0;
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

// ---- the HHT family and collocation ------------------------------------------------------

// HHT(1): the intermediate point is the end of the step and commit adds no time; HHT(2) has
// beta 0 and refuses its step with both values.
TEST(HHTSteps, AlphaOneAndBetaZero) {
    auto *hht = new HHT(1.0);
    TransientRun r(hht);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(hht->newStep(0.1), 0);
    EXPECT_EQ(r.time(), 0.1);
    ASSERT_EQ(hht->update(r.of(0.0)), 0);
    ASSERT_EQ(hht->commit(), 0);
    EXPECT_EQ(r.time(), 0.1);
    EXPECT_EQ(recordOf(*hht, 3), std::vector<double>({1.0, 0.25, 0.5}));

    auto *two = new HHT(2.0);
    TransientRun r2(two);
    ASSERT_EQ(r2.init(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(two->newStep(0.1), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "HHT::newStep() - error in variable\ngamma = -0.5 beta = 0\n")) << err;
}

// Flag 2 leaves every element out; the groups keep their mass term c3 w m (w the inertia weight,
// m = 3 at the free node); the explicit schemes assemble mass and damping whatever the flag.
TEST(TransientTangents, SecantFlagKeepsOnlyTheNodalTermsExceptForTheExplicitSchemes) {
    const double dT = 0.1;
    HHTGeneralized hg(0.8);
    const double rho = 0.8, aI = (2.0 - rho) / (1.0 + rho), aF = 1.0 / (1.0 + rho);
    struct Case {
        const char *name;
        TransientIntegrator *integrator;
        double flag2A, flag0A;
    } cases[] = {
        {"HHTGeneralized", new HHTGeneralized(0.8), 3.0 * aI / (hg.getBeta() * dT * dT),
         100.0 * aF + 4.0 * aI / (hg.getBeta() * dT * dT)},
        {"GeneralizedAlpha", new GeneralizedAlpha(1.0, 1.0), 3.0 * 4.0 / (dT * dT), 100.0 + 4.0 * 4.0 / (dT * dT)},
        {"HHT", new HHT(0.9), 3.0 / (0.3025 * dT * dT), 90.0 + 4.0 / (0.3025 * dT * dT)},
        {"Collocation", new Collocation(1.2, 0.25, 0.5), 3.0 / (1.44 * 0.25 * dT * dT),
         100.0 + 4.0 / (1.44 * 0.25 * dT * dT)},
        {"AlphaOSGeneralized", new AlphaOSGeneralized(1.0, 1.0, 0.25, 0.5, false), 3.0 * 4.0 / (dT * dT),
         100.0 + 4.0 * 4.0 / (dT * dT)},
        // mass and damping only (no stiffness): 4 with c3 = 1 for every flag
        {"HHTGeneralizedExplicit", new HHTGeneralizedExplicit(1.0, 1.0, 0.0, 0.5, false), 4.0, 4.0},
        {"HHTExplicit", new HHTExplicit(0.9, false), 4.0, 4.0},
        {"NewmarkExplicit", new NewmarkExplicit(0.5, false), 4.0, 4.0},
    };
    for (const Case &c : cases) {
        TransientRun r(c.integrator);
        ASSERT_EQ(r.init(), 0) << c.name;
        ASSERT_EQ(c.integrator->newStep(dT), 0) << c.name;
        ASSERT_EQ(c.integrator->formTangent(2), 0) << c.name;
        EXPECT_NEAR(r.soe->a(0, 0), c.flag2A, 1e-9 * c.flag2A) << c.name << " flag 2";
        for (int flag : {0, 1}) {
            ASSERT_EQ(c.integrator->formTangent(flag), 0) << c.name;
            EXPECT_NEAR(r.soe->a(0, 0), c.flag0A, 1e-9 * c.flag0A) << c.name << " flag " << flag;
        }
    }
}

// Linked but before any domain change: update refuses with -2, revertToLastStep does nothing.
TEST(TransientSteps, UpdateBeforeTheDomainChange) {
    struct Case {
        const char *name;
        TransientIntegrator *integrator;
    } cases[] = {{"HHTGeneralized", new HHTGeneralized(0.8)},
                 {"GeneralizedAlpha", new GeneralizedAlpha(1.0, 1.0)},
                 {"HHT", new HHT(0.9)},
                 {"Collocation", new Collocation(1.2)}};
    for (const Case &c : cases) {
        TransientRun r(c.integrator);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.integrator->update(r.of(0.0)), -2) << c.name;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, std::string("WARNING ") + c.name + "::update() - domainChange() failed or not called\n"))
            << err;
        EXPECT_EQ(c.integrator->revertToLastStep(), 0) << c.name;
    }
}

// A second domain change of the same size reloads the committed response: a committed
// displacement of 0.5 set between is where the next step starts.
TEST(TransientSteps, SecondDomainChangeReloadsTheCommittedResponse) {
    auto *hg = new HHTGeneralized(0.8);
    TransientRun r(hg);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(r.analysis->analyze(1, 0.1), 0);
    Node *node = r.m.domain->getNode(2);
    node->setTrialDisp(0.5, 0);
    node->setTrialVel(Vector(1));
    node->setTrialAccel(Vector(1));
    node->commitState();
    ASSERT_EQ(hg->domainChanged(), 0);
    ASSERT_EQ(hg->newStep(0.1), 0);
    ASSERT_EQ(hg->update(r.of(0.0)), 0);
    EXPECT_EQ(r.m.trial(2), 0.5);
}

// All four factors zero (or none given): the domain's factors stay; one non-zero: they replace them.
TEST(TransientSteps, RayleighFactorsOnlyWhenOneIsNotZero) {
    struct Case {
        const char *name;
        TransientIntegrator *integrator;
        double betaK;
    } cases[] = {{"HHTGeneralized", new HHTGeneralized(0.8), 0.03},
                 {"HHTGeneralized zeros", new HHTGeneralized(0.8, 0.0, 0.0, 0.0, 0.0), 0.03},
                 {"HHTGeneralized given", new HHTGeneralized(0.8, 0.0, 0.01, 0.0, 0.0), 0.01},
                 {"Collocation", new Collocation(1.2), 0.03},
                 {"Collocation zeros", new Collocation(1.2, 0.0, 0.0, 0.0, 0.0), 0.03},
                 {"Collocation given", new Collocation(1.2, 0.0, 0.01, 0.0, 0.0), 0.01}};
    for (const Case &c : cases) {
        TransientRun r(c.integrator);
        r.m.domain->setRayleighDampingFactors(0.0, 0.03, 0.0, 0.0);
        ASSERT_EQ(r.init(), 0) << c.name;
        EXPECT_EQ(r.m.domain->getElement(1)->getBetaK(), c.betaK) << c.name;
    }
}

// theta 1 with Newmark's average acceleration: the end of the step is the collocation point;
// commit keeps the acceleration, recomputes velocity and displacement to rounding, adds no time.
TEST(CollocationSteps, ThetaOneCommitsTheIteratedResponse) {
    EXPECT_EQ(Collocation(1.0).getBeta(), 0.24999999999681677);
    EXPECT_EQ(Collocation(1.5).getBeta(), 0.16151252492318235);
    EXPECT_EQ(Collocation(1.5).getGamma(), 0.5);
    auto *colloc = new Collocation(1.0, 0.25, 0.5);
    TransientRun r(colloc);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(colloc->newStep(0.1), 0);
    ASSERT_EQ(colloc->update(r.of(0.002)), 0);
    double u = r.m.trial(2), v = r.trialVel(2), a = r.trialAccel(2);
    ASSERT_EQ(colloc->commit(), 0);
    Node *node = r.m.domain->getNode(2);
    EXPECT_EQ(node->getAccel()(0), a);
    EXPECT_NEAR(node->getVel()(0), v, 1e-15);
    EXPECT_NEAR(node->getDisp()(0), u, 1e-17);
    EXPECT_EQ(r.time(), 0.1);
}

TEST(CollocationSteps, ThetaNotPositiveAndAnExtendedStep) {
    auto *zero = new Collocation(0.0, 0.25, 0.5);
    TransientRun r(zero);
    ASSERT_EQ(r.init(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(zero->newStep(0.01), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "Collocation::newStep() - error in variable\ntheta: 0 <= 0.0\n")) << err;

    auto *two = new Collocation(2.0, 0.25, 0.5);
    TransientRun r2(two);
    ASSERT_EQ(r2.init(), 0);
    ASSERT_EQ(two->newStep(0.01), 0);
    EXPECT_EQ(r2.time(), 0.02);
    // the load of the linear series is applied at the collocation time
    EXPECT_NEAR(r2.m.domain->getNode(2)->getunbalLoad()(0), 0.02, 1e-17);
    ASSERT_EQ(two->update(r2.of(0.0)), 0);
    ASSERT_EQ(two->commit(), 0);
    EXPECT_NEAR(r2.time(), 0.01, 1e-17);
}

// ---- the explicit and operator-splitting schemes -------------------------------------------

TEST(ExplicitSteps, OneUpdatePerStep) {
    struct Case {
        const char *name;
        TransientIntegrator *integrator;
    } cases[] = {{"HHTGeneralizedExplicit", new HHTGeneralizedExplicit(1.0, 1.0, 0.0, 0.5, false)},
                 {"HHTExplicit", new HHTExplicit(0.9, false)},
                 {"NewmarkExplicit", new NewmarkExplicit(0.5, false)},
                 {"AlphaOSGeneralized", new AlphaOSGeneralized(0.8, false)},
                 {"AlphaOS", new AlphaOS(0.9, false)}};
    for (const Case &c : cases) {
        TransientRun r(c.integrator);
        ASSERT_EQ(r.init(), 0) << c.name;
        for (int step = 0; step < 2; step++) {
            ASSERT_EQ(c.integrator->newStep(0.01), 0) << c.name;
            EXPECT_EQ(c.integrator->update(r.of(0.0)), 0) << c.name << " step " << step;
            testing::internal::CaptureStderr();
            EXPECT_EQ(c.integrator->update(r.of(0.0)), -1) << c.name;
            EXPECT_EQ(c.integrator->update(r.of(0.0)), -1) << c.name;
            std::string err = testing::internal::GetCapturedStderr();
            std::string message = std::string("WARNING ") + c.name + "::update() - called more than once - " + c.name +
                                  " integration scheme requires a LINEAR solution algorithm\n";
            EXPECT_TRUE(has(err, message)) << err;
            ASSERT_EQ(c.integrator->commit(), 0) << c.name;
        }
    }
}

// Parameters derived at construction (records: alphaI, alphaF, beta, gamma, ... for the
// generalized forms; alpha, gamma, ... for HHTExplicit; alpha, beta, gamma, ... for AlphaOS).
TEST(ExplicitSteps, DerivedParameters) {
    HHTGeneralizedExplicit half(0.5, 0.5, false), one(1.0, 0.5, false);
    std::vector<double> r = recordOf(half, 9);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(r[1], 0.5);
    EXPECT_NEAR(r[2], 0.96875 / 1.6875, 1e-16);
    EXPECT_EQ(r[3], 1.0);
    r = recordOf(one, 9);
    EXPECT_EQ(std::vector<double>(r.begin(), r.begin() + 4), std::vector<double>({0.5, 0.5, 0.0, 0.5}));
    HHTExplicit hx(0.7, false);
    EXPECT_EQ(recordOf(hx, 7)[1], 0.5);
    AlphaOS aos(1.0, false);
    r = recordOf(aos, 8);
    EXPECT_EQ(std::vector<double>(r.begin(), r.begin() + 3), std::vector<double>({1.0, 0.25, 0.5}));
    AlphaOSGeneralized aog(1.0, false);
    r = recordOf(aog, 9);
    EXPECT_EQ(std::vector<double>(r.begin(), r.begin() + 4), std::vector<double>({0.5, 0.5, 0.25, 0.5}));
}

// rhoB 1, alphaF 0.5: beta 0, so c1 = 0 and the update leaves the displacement at the prediction
// (0 from rest) while the velocity takes c2 a = gamma dT a.
TEST(ExplicitSteps, BetaZeroLeavesThePredictedDisplacement) {
    auto *hge = new HHTGeneralizedExplicit(1.0, 0.5, false);
    TransientRun r(hge);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(hge->newStep(0.1), 0);
    ASSERT_EQ(hge->update(r.of(5.0)), 0);
    EXPECT_EQ(r.m.trial(2), 0.0);
    EXPECT_NEAR(r.trialVel(2), 0.5 * 0.1 * 5.0, 1e-16);
    EXPECT_EQ(r.trialAccel(2), 5.0);
}

// alpha 1: evaluated at the end of the step, commit adds no time; NewmarkExplicit's gamma 0 is
// refused at its step; a failed receive leaves NewmarkExplicit's gamma at 0.5.
TEST(ExplicitSteps, EndOfStepEvaluationGammaZeroAndAFailedReceive) {
    for (TransientIntegrator *integrator : std::vector<TransientIntegrator *>{new HHTExplicit(1.0, false),
                                                                              new AlphaOS(1.0, false)}) {
        TransientRun r(integrator);
        ASSERT_EQ(r.init(), 0);
        ASSERT_EQ(integrator->newStep(0.1), 0);
        EXPECT_EQ(r.time(), 0.1);
        ASSERT_EQ(integrator->update(r.of(0.0)), 0);
        ASSERT_EQ(integrator->commit(), 0);
        EXPECT_EQ(r.time(), 0.1);
    }
    auto *zero = new NewmarkExplicit(0.0, false);
    TransientRun r(zero);
    ASSERT_EQ(r.init(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(zero->newStep(0.1), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "NewmarkExplicit::newStep() - error in variable\ngamma = 0\n")) << err;

    FEM_ObjectBrokerAllClasses broker;
    NewmarkExplicit received(0.7, true);
    ByteChannel empty;
    testing::internal::CaptureStderr();
    EXPECT_EQ(received.recvSelf(0, empty, broker), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(recordOf(received, 6)[0], 0.5);
}

// The elements are updated once per step (in newStep) without -updateDomain; with it the
// corrector updates them again.
TEST(ExplicitSteps, DomainUpdatesPerStep) {
    struct Case {
        const char *name;
        std::function<TransientIntegrator *(bool)> make;
    } cases[] = {{"HHTGeneralizedExplicit", [](bool on) { return new HHTGeneralizedExplicit(0.5, 0.5, on); }},
                 {"HHTExplicit", [](bool on) { return new HHTExplicit(0.9, on); }},
                 {"NewmarkExplicit", [](bool on) { return new NewmarkExplicit(0.5, on); }},
                 {"AlphaOSGeneralized", [](bool on) { return new AlphaOSGeneralized(0.8, on); }},
                 {"AlphaOS", [](bool on) { return new AlphaOS(0.9, on); }}};
    for (const Case &c : cases)
        for (bool on : {false, true}) {
            CountingSpring *spring = nullptr;
            auto build = [&](Model1D &m) {
                m.node(1, 0.0);
                m.node(2, 0.0, 3.0);
                m.fix(1);
                spring = new CountingSpring(1, 1, 2, 100.0);
                m.domain->addElement(spring);
                m.load(2, 1.0);
            };
            TransientIntegrator *integrator = c.make(on);
            TransientRun r(integrator, build);
            ASSERT_EQ(r.init(), 0) << c.name;
            int before = spring->updates;
            ASSERT_EQ(r.analysis->analyze(1, 0.01), 0) << c.name;
            EXPECT_EQ(spring->updates - before, on ? 2 : 1) << c.name << (on ? " -updateDomain" : "");
        }
}

// alpha-OS from u0 = 0.01 at rest: the previous prediction starts at the committed state, so the
// first step evaluates the elements at u0 itself (not at alphaF u0) with no stiffness correction,
// b = p(t + alphaF dT) - k u0 for every tangent flag, and the committed element state is that
// of newStep without -updateDomain. In the next step the correction (alphaF - 1) k (Ut - Upt),
// Upt the first step's prediction (u0), is added for flag 0 and left out for flag 2.
TEST(AlphaOSSteps, PredictionStartsAtTheCommittedStateAndTheStiffnessCorrection) {
    const double u0 = 0.01, dT = 0.1, aF = 1.0 / 1.8;
    CountingSpring *spring = nullptr;
    auto build = [&](Model1D &m) {
        m.node(1, 0.0);
        m.node(2, 0.0, 3.0);
        m.fix(1);
        spring = new CountingSpring(1, 1, 2, 100.0);
        m.domain->addElement(spring);
        m.load(2, 1.0);
    };
    auto *aos = new AlphaOSGeneralized(0.8, false);
    TransientRun r(aos, build);
    Node *node = r.m.domain->getNode(2);
    node->setTrialDisp(u0, 0);
    node->commitState();
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(aos->newStep(dT), 0);
    EXPECT_EQ(r.m.trial(2), u0);
    for (int flag : {0, 2}) {
        ASSERT_EQ(aos->formTangent(flag), 0);
        ASSERT_EQ(aos->formUnbalance(), 0);
        EXPECT_NEAR(r.soe->getB()(0), aF * dT - 100.0 * u0, 1e-15) << "flag " << flag;
    }
    ASSERT_EQ(aos->formTangent(0), 0);
    ASSERT_EQ(r.soe->solve(), 0);
    ASSERT_EQ(aos->update(r.soe->getX()), 0);
    ASSERT_EQ(aos->commit(), 0);
    EXPECT_EQ(spring->committed, u0) << "the state of newStep is committed";
    double u1 = r.m.u(2);
    ASSERT_NE(u1, u0);

    ASSERT_EQ(aos->newStep(dT), 0);
    double b[3];
    for (int flag : {0, 2}) {
        ASSERT_EQ(aos->formTangent(flag), 0);
        ASSERT_EQ(aos->formUnbalance(), 0);
        b[flag] = r.soe->getB()(0);
    }
    EXPECT_NEAR(b[0] - b[2], (aF - 1.0) * 100.0 * (u1 - u0), 1e-15);
}

// A failed step gives back the prediction of the last converged step: the repeated step is the
// step that was not taken.
TEST(AlphaOSSteps, RevertGivesBackThePreviousPrediction) {
    auto *aos = new AlphaOSGeneralized(0.8, false);
    TransientRun r(aos);
    ASSERT_EQ(r.init(), 0);
    ASSERT_EQ(r.analysis->analyze(1, 0.1), 0);
    auto attempt = [&] {
        EXPECT_EQ(aos->newStep(0.1), 0);
        EXPECT_EQ(aos->formTangent(0), 0);
        EXPECT_EQ(aos->formUnbalance(), 0);
        double b = r.soe->getB()(0);
        EXPECT_EQ(r.soe->solve(), 0);
        EXPECT_EQ(aos->update(r.soe->getX()), 0);
        return b;
    };
    double first = attempt();
    r.m.domain->revertToLastCommit();
    ASSERT_EQ(aos->revertToLastStep(), 0);
    EXPECT_EQ(attempt(), first);
}
