// The static schemes driven one operation at a time on models whose tangent is known: what the
// framework assembles for each tangent flag, the adaptive increments, the path-following choices
// of the load-factor change, the refusals and their messages, and the records they exchange.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/integrator/ArcLength.h"
#include "analysis/integrator/ArcLength1.h"
#include "analysis/integrator/DisplacementControl.h"
#include "analysis/integrator/HSConstraint.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/MinUnbalDispNorm.h"
#include "analysis/integrator/Newmark.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

using namespace analysistest;

namespace {

// A dense system that logs the size of every ID handed to addA (1: a node's group in the 1-D
// models, 2: a two-node spring) and lets the test read the assembled A.
class RecordingSOE : public FullGenLinSOE {
  public:
    RecordingSOE() : FullGenLinSOE(*new FullGenLinLapackSolver()) {}
    int addA(const Matrix &m, const ID &id, double fact) override {
        log.push_back(id.Size());
        return FullGenLinSOE::addA(m, id, fact);
    }
    double a(int i, int j) const { return A[j * size + i]; }
    std::vector<int> log;
};

// A linear two-node spring whose stiffness the test may change between operations.
class SettableSpring : public Element {
  public:
    SettableSpring(int tag, int nd1, int nd2, double k) : Element(tag, 9002), connected(2), k(k), K(2, 2), P(2) {
        connected(0) = nd1;
        connected(1) = nd2;
    }
    void setDomain(Domain *d) override {
        DomainComponent::setDomain(d);
        if (d != nullptr)
            for (int i = 0; i < 2; i++)
                nodes[i] = d->getNode(connected(i));
    }
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connected; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 2; }
    int commitState() override { return Element::commitState(); }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    const Matrix &getTangentStiff() override {
        K(0, 0) = K(1, 1) = k;
        K(0, 1) = K(1, 0) = -k;
        return K;
    }
    const Matrix &getInitialStiff() override { return getTangentStiff(); }
    const Vector &getResistingForce() override {
        double N = k * (nodes[1]->getTrialDisp()(0) - nodes[0]->getTrialDisp()(0));
        P(0) = -N;
        P(1) = N;
        return P;
    }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    double k;

  private:
    ID connected;
    Node *nodes[2] = {nullptr, nullptr};
    Matrix K;
    Vector P;
};

// A static analysis over a 1-D model built by the caller, with a plain handler and numberer,
// Newton and a profile system unless another system is given.
struct StaticRun {
    Model1D m;
    StaticIntegrator *integrator = nullptr;
    AnalysisModel *model = new AnalysisModel();
    LinearSOE *soe;
    StaticAnalysis *analysis = nullptr;

    StaticRun(StaticIntegrator *theIntegrator, const std::function<void(Model1D &)> &build,
              LinearSOE *system = nullptr)
        : StaticRun([=](Domain *) { return theIntegrator; }, build, system) {}
    // an integrator that needs the Domain (displacement control) is made once the model is built
    StaticRun(const std::function<StaticIntegrator *(Domain *)> &make, const std::function<void(Model1D &)> &build,
              LinearSOE *system = nullptr)
        : soe(system != nullptr ? system : new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver())) {
        build(m);
        integrator = make(m.domain.get());
        analysis = new StaticAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *model,
                                      *new NewtonRaphson(), *soe, *integrator,
                                      new CTestNormDispIncr(1e-12, 10, 0, 2));
    }
    ~StaticRun() {
        analysis->clearAll();
        delete analysis;
    }
    double lambda() { return m.domain->getCurrentTime(); }
    Vector zero() { return Vector(model->getNumEqn()); }
    Vector of(double v) {
        Vector x(model->getNumEqn());
        x(0) = v;
        return x;
    }
};

// fixed node 1, free node 2, spring k (elastic-perfectly-plastic when fy > 0), load P at node 2
std::function<void(Model1D &)> spring(double k, double P = 1.0, double fy = 0.0) {
    return [=](Model1D &m) {
        m.node(1, 0.0);
        m.node(2, 0.0);
        m.fix(1);
        m.spring(1, 1, 2, k, fy);
        if (P != 0.0)
            m.load(2, P);
    };
}

int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

}  // namespace

// ---- the framework ------------------------------------------------------------------------

TEST(IntegratorFramework, UnlinkedTangentKeepsTheFlag) {
    LoadControl lc(0.1, 1, 0.1, 0.1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lc.formTangent(2), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lc.getTangentFlag(), 2);
    EXPECT_TRUE(has(err, "WARNING IncrementalIntegrator::formTangent() - no AnalysisModel or LinearSOE have been set"))
        << err;
}

// Flag 0 assembles the current tangent, 1 the initial one, any other flag the element tangents
// as the previous assembly left them: an elastic-perfectly-plastic spring (k 100, fy 1) pushed
// past yield has a current tangent of 0. Only the element is assembled (one ID of two entries).
TEST(IntegratorFramework, StaticTangentFlagTwoKeepsThePreviousElementTangents) {
    auto *soe = new RecordingSOE();
    StaticRun r(new LoadControl(0.1, 1, 0.1, 0.1), spring(100.0, 1.0, 1.0), soe);
    ASSERT_EQ(r.analysis->initialize(), 0);
    struct Step {
        double u;
        int flag;
        double A;
    } steps[] = {{0.0, 0, 100.0}, {0.05, 2, 100.0}, {0.05, 0, 0.0}, {0.05, 2, 0.0}, {0.05, 1, 100.0}};
    for (const Step &s : steps) {
        r.m.domain->getNode(2)->setTrialDisp(s.u, 0);
        soe->log.clear();
        ASSERT_EQ(r.integrator->formTangent(s.flag), 0);
        EXPECT_EQ(soe->a(0, 0), s.A) << "flag " << s.flag << " at u " << s.u;
        EXPECT_EQ(soe->log, std::vector<int>({2})) << "a static tangent holds element contributions only";
    }
}

// Newmark's tangent: first every node's group (mass and damping), then every element.
TEST(IntegratorFramework, TransientTangentAssemblesTheGroupsBeforeTheElements) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 0.0, 2.0);
    m.node(3, 0.0, 1.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.spring(2, 2, 3, 50.0);
    auto *soe = new RecordingSOE();
    auto *newmark = new Newmark(0.5, 0.25);
    DirectIntegrationAnalysis analysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *new AnalysisModel(),
                                       *new NewtonRaphson(), *soe, *newmark, new CTestNormDispIncr(1e-12, 10, 0, 2));
    ASSERT_EQ(analysis.initialize(), 0);
    ASSERT_EQ(newmark->newStep(0.1), 0);
    soe->log.clear();
    ASSERT_EQ(newmark->formTangent(0), 0);
    EXPECT_EQ(soe->log, std::vector<int>({1, 1, 1, 2, 2}));
    // 4 / dT^2 = 400 times the mass plus the springs
    EXPECT_NEAR(soe->a(0, 0), 150.0 + 800.0, 1e-9);
    EXPECT_NEAR(soe->a(1, 1), 50.0 + 400.0, 1e-9);
    EXPECT_NEAR(soe->a(0, 1), -50.0, 1e-12);
    analysis.clearAll();
}

TEST(IntegratorFramework, LastResponseOutsideTheSystemAndConstrainedEntries) {
    StaticRun r(new LoadControl(0.1, 1, 0.1, 0.1), spring(100.0));
    ASSERT_EQ(r.analysis->initialize(), 0);
    r.soe->setX(0, 7.5);
    ID id(3);
    id(0) = 0;
    id(1) = -1;
    id(2) = 1;  // the number of equations
    Vector result(3);
    result(2) = 42.0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.integrator->getLastResponse(result, id), -2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result(0), 7.5);
    EXPECT_EQ(result(1), 0.0);
    EXPECT_EQ(result(2), 42.0) << "an entry outside the system leaves its result";
    EXPECT_TRUE(has(err, "location 1in ID ouside bounds 0")) << err;
}

TEST(IntegratorFramework, DefaultRevertToStartReportsAndSucceeds) {
    LoadControl lc(0.1, 1, 0.1, 0.1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lc.revertToStart(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "ERROR: revertToStart() method not yet implemented \n for the chosen type of integrator. \n"))
        << err;
}

// ---- load control ---------------------------------------------------------------------------

// Jd / (updates of the last step) scales the next increment, then the bounds apply.
TEST(LoadControlIncrement, ScaledByTheIterationsOfTheLastStepWithinItsBounds) {
    struct Case {
        double dlam, min, max;
        int Jd;
        std::vector<int> updates;     // updates made in each step before the next
        std::vector<double> lambdas;  // load factor after each newStep
    } cases[] = {
        // 8 of 4 halves, 2 of 4 doubles, 1 of 4 would give 0.4: the upper bound
        {0.1, 0.01, 0.15, 4, {8, 2, 1, 0}, {0.1, 0.15, 0.25, 0.4}},
        // bounds at the first increment: it never changes
        {0.1, 0.1, 0.1, 4, {8, 1, 3, 0}, {0.1, 0.2, 0.3, 0.4}},
        // a negative increment with positive bounds is raised to the lower bound at once
        {-0.1, 0.01, 0.2, 1, {1, 0}, {0.01, 0.02}},
        // Jd 0 is taken as 1: one update keeps the increment, two halve it
        {0.1, 0.01, 0.2, 0, {1, 2, 0}, {0.1, 0.2, 0.25}},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        auto *lc = new LoadControl(c.dlam, c.Jd, c.min, c.max);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(count(err, "WARNING LoadControl::LoadControl() - numIncr set to 0, 1 assumed\n"), c.Jd == 0 ? 1 : 0);
        StaticRun r(lc, spring(100.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        for (size_t i = 0; i < c.lambdas.size(); i++) {
            ASSERT_EQ(lc->newStep(), 0);
            EXPECT_NEAR(r.lambda(), c.lambdas[i], 1e-14) << "dlam " << c.dlam << " step " << i;
            for (int k = 0; k < c.updates[i]; k++)
                ASSERT_EQ(lc->update(r.zero()), 0);
            EXPECT_NEAR(r.lambda(), c.lambdas[i], 1e-14) << "an update keeps the load factor";
        }
    }
}

TEST(LoadControlRecord, FailedReceiveLeavesNoIncrementAndUnlinkedPrint) {
    LoadControl lc(0.1, 2, 0.05, 0.2);
    ByteChannel empty;
    FEM_ObjectBrokerAllClasses broker;
    testing::internal::CaptureStderr();
    EXPECT_EQ(lc.recvSelf(0, empty, broker), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lc.getDeltaLambda(), 0.0);

    ByteChannel full;
    LoadControl sent(0.25, 3, 0.125, 0.5);
    ASSERT_EQ(sent.sendSelf(0, full), 0);
    ASSERT_EQ(lc.recvSelf(0, full, broker), 0);
    EXPECT_EQ(lc.getDeltaLambda(), 0.25);

    testing::internal::CaptureStderr();
    lc.Print(errorStream, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\t LoadControl - no associated AnalysisModel\n");
}

// ---- displacement control --------------------------------------------------------------------

TEST(DisplacementControlSteps, RefusalsAtTheDomainChange) {
    struct Case {
        int node;
        double P;
        const char *message;
    } cases[] = {
        {2, 0.0, "WARNING DisplacementControl::domainChanged() - zero reference load"},
        {99, 1.0, "DisplacementControl::domainChanged - no node\n"},
    };
    for (const Case &c : cases) {
        int node = c.node;
        StaticRun r([=](Domain *d) { return new DisplacementControl(node, 0, 0.01, d, 1, 0.01, 0.01); },
                    spring(100.0, c.P));
        testing::internal::CaptureStderr();
        int result = r.analysis->initialize();  // sizes the system, then the integrator's domainChanged
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_LT(result, 0) << c.message;
        ASSERT_EQ(r.integrator->domainChanged(), -1) << c.message;
        EXPECT_TRUE(has(err, c.message)) << err;
    }
}

// A constrained controlled DOF has no equation: the domain change leaves no control equation
// and every step is refused.
TEST(DisplacementControlSteps, ConstrainedDofRefusesEveryStep) {
    StaticRun r([](Domain *d) { return new DisplacementControl(1, 0, 0.01, d, 1, 0.01, 0.01); }, spring(100.0));
    ASSERT_EQ(r.analysis->initialize(), 0);
    for (int i = 0; i < 2; i++) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.integrator->newStep(), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, "DisplacementControl::newStep() - domainChanged has not been called\n")) << err;
    }
}

// k 100, unit load: one step of 0.01 is lambda 1 at once; an update with no unbalance keeps it.
// Jd 0 is taken as 1 (with one warning): one update per step keeps the increment.
TEST(DisplacementControlSteps, LinearModelReachesTheIncrementInOneStep) {
    testing::internal::CaptureStderr();
    StaticRun r([](Domain *d) { return new DisplacementControl(2, 0, 0.01, d, 0, 0.001, 0.1); }, spring(100.0));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "WARNING DisplacementControl::DisplacementControl() - numIncr set to 0, 1 assumed\n"), 1)
        << err;
    ASSERT_EQ(r.analysis->initialize(), 0);
    for (int step = 1; step <= 2; step++) {
        ASSERT_EQ(r.integrator->newStep(), 0);
        EXPECT_NEAR(r.m.trial(2), 0.01 * step, 1e-16);
        EXPECT_NEAR(r.lambda(), 1.0 * step, 1e-13);
        ASSERT_EQ(r.integrator->update(r.zero()), 0);
        EXPECT_NEAR(r.lambda(), 1.0 * step, 1e-13) << "dLambda 0";
        EXPECT_NEAR(r.m.trial(2), 0.01 * step, 1e-16);
        EXPECT_EQ(static_cast<DisplacementControl *>(r.integrator)->getIncrement(), 0.01);
    }
}

// ---- the path-following schemes -------------------------------------------------------------

// k 100, unit load, reference displacement 0.01: the first step of a fresh object is positive,
// of the size its constraint gives, and an update without unbalance changes nothing.
TEST(PathFollowingSteps, FirstStepPositiveAndNoCorrectionOnALinearModel) {
    const double s = 0.01;
    struct Case {
        const char *name;
        std::function<StaticIntegrator *()> make;
        double firstLambda;
    } cases[] = {
        {"ArcLength", [=] { return new ArcLength(s, 1.0); }, s / std::sqrt(1.0e-4 + 1.0)},
        {"ArcLength alpha 0", [=] { return new ArcLength(s, 0.0); }, 1.0},
        {"ArcLength1", [=] { return new ArcLength1(s, 1.0); }, s / std::sqrt(1.0e-4 + 1.0)},
        {"MinUnbalDispNorm", [] { return new MinUnbalDispNorm(0.1, 1, 0.01, 1.0, 1); }, 0.1},
        // k = (psi_u / u_ref)^2 = 4, f = 1, psi_f^2 = 0.25
        {"HSConstraint", [=] { return new HSConstraint(s, 1.0, 0.5, 0.5); }, s / std::sqrt(0.25 + 4.0e-4)},
    };
    for (const Case &c : cases) {
        StaticRun r(c.make(), spring(100.0));
        ASSERT_EQ(r.analysis->initialize(), 0) << c.name;
        ASSERT_EQ(r.integrator->newStep(), 0) << c.name;
        EXPECT_NEAR(r.lambda(), c.firstLambda, 1e-15) << c.name;
        EXPECT_NEAR(r.m.trial(2), c.firstLambda / 100.0, 1e-17) << c.name;
        ASSERT_EQ(r.integrator->update(r.zero()), 0) << c.name;
        EXPECT_NEAR(r.lambda(), c.firstLambda, 1e-15) << c.name << ": dLambda 0";
        EXPECT_NEAR(r.m.trial(2), c.firstLambda / 100.0, 1e-17) << c.name;
    }
}

// Spring 8, load 3 (reference displacement h = 0.375), alpha 0.5, s 0.625: the first step is
// lambda 1 (h^2 + alpha^2 = 0.625^2). With the unbalance correction x the discriminant is
// 4 (lambda^2 A^2 - alpha^2 x^2), A = h^2 + alpha^2: exactly 0 at x = lambda A / alpha = 0.78125
// (all these numbers are exact in binary), where the double root -b / 2a = -1.75 is taken, and
// negative beyond it.
TEST(PathFollowingSteps, ArcLengthDiscriminantOfZeroIsTakenAndANegativeOneRefused) {
    {
        StaticRun r(new ArcLength(0.625, 0.5), spring(8.0, 3.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        ASSERT_EQ(r.integrator->newStep(), 0);
        EXPECT_EQ(r.lambda(), 1.0);
        EXPECT_EQ(r.integrator->update(r.of(0.78125)), 0);
        EXPECT_EQ(r.lambda(), 1.0 - 1.75);
    }
    {
        StaticRun r(new ArcLength(0.625, 0.5), spring(8.0, 3.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        ASSERT_EQ(r.integrator->newStep(), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.integrator->update(r.of(0.8)), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, "ArcLength::update() - imaginary roots due to multiple instability directions - "
                             "initial load increment was too large\na: "))
            << err;
    }
}

// Two unit springs from a fixed node to nodes 2 and 3, unit loads on both: the first step is
// along (1, 1). Turning the second spring to -1 before the correction makes the new reference
// displacement (1, -1), orthogonal to the step: with alpha 0 the linearised constraint has no
// denominator.
TEST(PathFollowingSteps, ArcLength1ZeroDenominator) {
    SettableSpring *second = nullptr;
    auto build = [&](Model1D &m) {
        m.node(1, 0.0);
        m.node(2, 0.0);
        m.node(3, 0.0);
        m.fix(1);
        m.domain->addElement(new SettableSpring(1, 1, 2, 1.0));
        second = new SettableSpring(2, 1, 3, 1.0);
        m.domain->addElement(second);
        m.load(2, 1.0);
        m.load(3, 1.0);
    };
    StaticRun r(new ArcLength1(0.5, 0.0), build, new FullGenLinSOE(*new FullGenLinLapackSolver()));
    ASSERT_EQ(r.analysis->initialize(), 0);
    ASSERT_EQ(r.integrator->newStep(), 0);
    second->k = -1.0;
    ASSERT_EQ(r.integrator->formTangent(0), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.integrator->update(r.zero()), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "ArcLength1::update() - zero denominator, alpha was set to 0.0 and zero reference load\n"))
        << err;
}

// A tangent of negative determinant: spring 100 from the support to node 2, spring -10 from
// node 2 to the loaded node 3 (pivots 90 and -10 - 100/90). The first step goes against the
// load (the stored sign starts at +1); the next one, with the determinant still negative, keeps
// that direction: the determinant did not change sign.
TEST(PathFollowingSteps, MinUnbalDispNormDeterminantRule) {
    auto build = [](Model1D &m) {
        m.node(1, 0.0);
        m.node(2, 0.0);
        m.node(3, 0.0);
        m.fix(1);
        m.domain->addElement(new SettableSpring(1, 1, 2, 100.0));
        m.domain->addElement(new SettableSpring(2, 2, 3, -10.0));
        m.load(3, 1.0);
    };
    StaticRun r(new MinUnbalDispNorm(0.1, 1, 0.1, 0.1, 2), build);
    ASSERT_EQ(r.analysis->analyze(1), 0);
    EXPECT_NEAR(r.lambda(), -0.1, 1e-14);
    ASSERT_EQ(r.analysis->analyze(1), 0);
    EXPECT_NEAR(r.lambda(), -0.2, 1e-14);
}

// Jd 0 is taken as 1, with one warning: one update per step keeps the first increment, two
// halve it.
TEST(PathFollowingSteps, MinUnbalDispNormJdZeroIsOne) {
    testing::internal::CaptureStderr();
    auto *integrator = new MinUnbalDispNorm(0.1, 0, 0.01, 1.0, 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "WARNING MinUnbalDispNorm::MinUnbalDispNorm() - numIncr set to 0, 1 assumed\n"), 1) << err;
    StaticRun r(integrator, spring(100.0));
    ASSERT_EQ(r.analysis->initialize(), 0);
    const double lambdas[3] = {0.1, 0.2, 0.25};
    const int updates[3] = {1, 2, 0};
    for (int i = 0; i < 3; i++) {
        ASSERT_EQ(integrator->newStep(), 0);
        EXPECT_NEAR(r.lambda(), lambdas[i], 1e-15) << "step " << i;
        for (int k = 0; k < updates[i]; k++)
            ASSERT_EQ(integrator->update(r.zero()), 0);
    }
}

// A correction that turns the step's total load change negative (an unbalance of 10 on the
// linear spring), then the analysis' revert of the failed step: the next step takes the direction
// of the last converged one (positive), not the failed attempt's.
TEST(PathFollowingSteps, FailedStepLeavesTheDirectionOfTheLastConvergedStep) {
    struct Case {
        const char *name;
        StaticIntegrator *integrator;
    } cases[] = {{"ArcLength1", new ArcLength1(0.01, 1.0)}, {"MinUnbalDispNorm", new MinUnbalDispNorm(0.1, 1, 0.1, 0.1, 1)}};
    for (const Case &c : cases) {
        StaticRun r(c.integrator, spring(100.0));
        ASSERT_EQ(r.analysis->initialize(), 0) << c.name;
        ASSERT_EQ(c.integrator->newStep(), 0) << c.name;
        double first = r.lambda();
        ASSERT_GT(first, 0.0) << c.name;
        ASSERT_EQ(c.integrator->update(r.of(10.0)), 0) << c.name;
        ASSERT_LT(r.lambda(), 0.0) << c.name << ": the attempt's total is negative";
        r.m.domain->revertToLastCommit();
        ASSERT_EQ(c.integrator->revertToLastStep(), 0) << c.name;
        ASSERT_EQ(c.integrator->newStep(), 0) << c.name;
        EXPECT_NEAR(r.lambda(), first, 1e-15) << c.name << ": the retry is the first step again";
    }
}

// The record's sixth value is the direction: 1.0 is +1, anything else -1 (sent back as 0.0).
TEST(PathFollowingRecords, MinUnbalDispNormDirectionFromTheSixthValue) {
    FEM_ObjectBrokerAllClasses broker;
    for (double sixth : {1.0, 0.0, 0.5}) {
        ByteChannel in;
        Vector data(8);
        double values[8] = {0.2, 3.0, 2.0, -0.1, 1.5, sixth, 0.05, 0.5};
        for (int i = 0; i < 8; i++)
            data(i) = values[i];
        in.sendVector(0, 0, data);
        MinUnbalDispNorm received(1.0, 1, 1.0, 1.0);
        ASSERT_EQ(received.recvSelf(0, in, broker), 0);
        ByteChannel out;
        ASSERT_EQ(received.sendSelf(0, out), 0);
        Vector back(8);
        ASSERT_EQ(out.recvVector(0, 0, back), 0);
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(back(i), i == 5 ? (sixth == 1.0 ? 1.0 : 0.0) : values[i]) << "value " << i << " sixth " << sixth;
    }
}

// psi_f 0 with psi_u = u_ref is the arc length with alpha 0; psi_u 0 gives a load step of
// s / (|phat| psi_f) whatever the stiffness; a correction past the constraint's reach is refused
// with the four numbers.
TEST(PathFollowingSteps, HSConstraintWeights) {
    double arcLambda, arcU;
    {
        StaticRun r(new ArcLength(0.01, 0.0), spring(100.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        ASSERT_EQ(r.integrator->newStep(), 0);
        arcLambda = r.lambda();
        arcU = r.m.trial(2);
    }
    {
        StaticRun r(new HSConstraint(0.01, 2.0, 0.0, 2.0), spring(100.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        ASSERT_EQ(r.integrator->newStep(), 0);
        EXPECT_EQ(r.lambda(), arcLambda);
        EXPECT_EQ(r.m.trial(2), arcU);
    }
    for (double k : {100.0, 1.0e6}) {
        StaticRun r(new HSConstraint(0.01, 0.0, 2.0, 1.0), spring(k, 4.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        ASSERT_EQ(r.integrator->newStep(), 0);
        EXPECT_NEAR(r.lambda(), 0.01 / (4.0 * 2.0), 1e-17) << "k " << k;
    }
    {
        StaticRun r(new HSConstraint(0.01, 1.0, 1.0, 1.0), spring(100.0));
        ASSERT_EQ(r.analysis->initialize(), 0);
        ASSERT_EQ(r.integrator->newStep(), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.integrator->update(r.of(1.0)), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, "HSConstraint::update() - imaginary roots due to multiple instability directions - "
                             "initial load increment was too large\na1: "))
            << err;
        EXPECT_TRUE(has(err, " a2: ") && has(err, " a3: ") && has(err, " b24ac: ")) << err;
    }
}

// The record holds the arc length, the step's state and the weights after them, so that a
// received object takes the steps of the one sent.
TEST(PathFollowingRecords, HSConstraintRecordCarriesTheWeights) {
    FEM_ObjectBrokerAllClasses broker;
    ByteChannel ch;
    HSConstraint sent(0.01, 2.0, 3.0, 4.0);
    ASSERT_EQ(sent.sendSelf(0, ch), 0);
    EXPECT_EQ(ch.bytes.size(), 7 * sizeof(double));
    auto *received = new HSConstraint(1.0);
    ASSERT_EQ(received->recvSelf(0, ch, broker), 0);
    auto firstLambda = [](StaticIntegrator *integrator) {
        StaticRun r(integrator, spring(100.0));
        EXPECT_EQ(r.analysis->initialize(), 0);
        EXPECT_EQ(r.integrator->newStep(), 0);
        return r.lambda();
    };
    double lambdaReceived = firstLambda(received);
    EXPECT_EQ(lambdaReceived, firstLambda(new HSConstraint(0.01, 2.0, 3.0, 4.0)));
    EXPECT_NE(lambdaReceived, firstLambda(new HSConstraint(0.01)));
}
