// The direct-differentiation loop on a two-spring chain, driven by a recording sensitivity
// integrator: order of the calls, 0-based gradient numbers, a fresh right-hand side per
// parameter, and the failures that must not touch the nodes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "analysis/sensitivity/SensitivityIntegrator.h"
#include "domain/Parameter.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/LinearSOE.h"

using namespace analysistest;

namespace {

// Puts a unit load at equation (gradNumber) and keeps every solution it is handed.
class RecordingIntegrator : public SensitivityIntegrator {
  public:
    explicit RecordingIntegrator(LinearSOE *soe) : theSOE(soe) {}
    int formSensitivityRHS(int g) override {
        calls.push_back('F');
        Vector one(1);
        one(0) = 1.0;
        ID eq(1);
        eq(0) = g;
        return theSOE->addB(one, eq, 1.0);
    }
    int formIndependentSensitivityRHS() override {
        calls.push_back('I');
        return 0;
    }
    int saveSensitivity(const Vector &x, int g, int n) override {
        calls.push_back('S');
        solutions[g] = x;
        counts.push_back(n);
        return 0;
    }
    int commitSensitivity(int, int) override {
        calls.push_back('C');
        return 0;
    }
    int updateGradNumber(int) override { return 0; }
    int setUpParameterHistory(int) override { return 0; }
    bool isStaticScheme() override { return true; }
    bool acceptsGradNumberUpdate() override { return false; }

    LinearSOE *theSOE;
    std::string calls;
    std::map<int, Vector> solutions;
    std::vector<int> counts;
};

// Records the activation codes a parameter sends it (0 = deactivated); it gives its derivative
// unless told otherwise.
class ActivationTarget : public MovableObject {
  public:
    explicit ActivationTarget(bool differentiable = true) : MovableObject(0), differentiable(differentiable) {}
    int activateParameter(int id) override {
        last = id;
        return 0;
    }
    bool givesSensitivity(int) override { return differentiable; }
    bool differentiable;
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    int last = -99;
};

// Load control that counts the tangents it forms.
class CountingLoadControl : public LoadControl {
  public:
    CountingLoadControl() : LoadControl(1.0, 1, 1.0, 1.0) {}
    int formTangent(int statusFlag) override {
        tangents++;
        return LoadControl::formTangent(statusFlag);
    }
    int tangents = 0;
};

// fix 1, k12 = 100, k23 = 50: K = [[150, -50], [-50, 50]], K^-1 = [[0.01, 0.01], [0.01, 0.03]]
struct Chain {
    Model1D m;
    std::unique_ptr<StaticAnalysis> analysis;
    CountingLoadControl *integrator = new CountingLoadControl();
    explicit Chain(double k12 = 100.0) {
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, k12);
        m.spring(2, 2, 3, 50.0);
        m.load(3, 1.0);
        analysis.reset(new StaticAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *new AnalysisModel(),
                                          *new Linear(), *new BandGenLinSOE(*new BandGenLinLapackSolver()),
                                          *integrator, nullptr));
    }
    ~Chain() { analysis->clearAll(); }
    LinearSOE *soe() { return analysis->getLinearSOE(); }
    Parameter *addParameter(int tag, ActivationTarget &target) {
        Parameter *p = new Parameter(tag, 0);
        p->addTarget(1, &target);
        m.domain->addParameter(p);
        return p;
    }
};

}  // namespace

TEST(SensitivityAlgorithm, EachParameterSolvesItsOwnPseudoLoad) {
    Chain c;
    ASSERT_EQ(c.analysis->analyze(1), 0);
    ASSERT_EQ(c.m.domain->getNode(2)->getDofGroup()->getID()(0), 0);
    ASSERT_EQ(c.m.domain->getNode(3)->getDofGroup()->getID()(0), 1);
    ActivationTarget t1, t2;
    c.addParameter(4, t1);
    c.addParameter(9, t2);
    RecordingIntegrator rec(c.soe());
    SensitivityAlgorithm algo(c.m.domain.get(), c.analysis->getAlgorithm(), &rec, 2);
    EXPECT_FALSE(algo.shouldComputeAtEachStep());
    ASSERT_EQ(algo.computeSensitivities(), 0);
    EXPECT_EQ(rec.calls, "IFSCFSC");
    // gradient numbers from 0; the second solution holds nothing of the first pseudo-load
    ASSERT_EQ(rec.solutions.size(), 2u);
    EXPECT_NEAR(rec.solutions[0](0), 0.01, 1e-14);
    EXPECT_NEAR(rec.solutions[0](1), 0.01, 1e-14);
    EXPECT_NEAR(rec.solutions[1](0), 0.01, 1e-14);
    EXPECT_NEAR(rec.solutions[1](1), 0.03, 1e-14);
    EXPECT_EQ(rec.counts, (std::vector<int>{2, 2}));
    EXPECT_EQ(t1.last, 0);
    EXPECT_EQ(t2.last, 0);
}

TEST(SensitivityAlgorithm, NoParametersSolvesNothing) {
    Chain c;
    ASSERT_EQ(c.analysis->analyze(1), 0);
    RecordingIntegrator rec(c.soe());
    SensitivityAlgorithm algo(c.m.domain.get(), c.analysis->getAlgorithm(), &rec, 1);
    EXPECT_TRUE(algo.shouldComputeAtEachStep());
    EXPECT_EQ(algo.computeSensitivities(), 0);
    EXPECT_EQ(rec.calls, "I");
}

TEST(SensitivityAlgorithmBadInput, MissingPiecesAndFailedSolve) {
    Chain c;
    ASSERT_EQ(c.analysis->analyze(1), 0);
    ActivationTarget t;
    c.addParameter(1, t);
    RecordingIntegrator rec(c.soe());
    // no algorithm, and an algorithm never linked to a system: the integrator is not asked
    SensitivityAlgorithm noAlgo(c.m.domain.get(), nullptr, &rec, 1);
    EXPECT_EQ(noAlgo.computeSensitivities(), -1);
    Linear unlinked;
    SensitivityAlgorithm noSOE(c.m.domain.get(), &unlinked, &rec, 1);
    EXPECT_EQ(noSOE.computeSensitivities(), -1);
    EXPECT_EQ(rec.calls, "");
    // no sensitivity integrator
    SensitivityAlgorithm noIntegrator(c.m.domain.get(), c.analysis->getAlgorithm(), nullptr, 1);
    EXPECT_EQ(noIntegrator.computeSensitivities(), -1);
    EXPECT_EQ(c.m.domain->getNode(2)->getDispSensitivity(1, 0), 0.0);

    // a singular tangent: the solve fails, the call reports it and the parameter is inactive
    Chain loose(0.0);
    ActivationTarget t2;
    loose.addParameter(1, t2);
    loose.analysis->analyze(1);
    RecordingIntegrator rec2(loose.soe());
    SensitivityAlgorithm singular(loose.m.domain.get(), loose.analysis->getAlgorithm(), &rec2, 1);
    EXPECT_EQ(singular.computeSensitivities(), -1);
    EXPECT_EQ(rec2.calls, "IF");
    EXPECT_EQ(t2.last, 0);
}

// A parameter whose target gives no derivative stops the computation before anything is solved or
// stored, with no parameter left active; once the parameter is gone the computation runs.
TEST(SensitivityAlgorithmBadInput, UndifferentiableTargetIsRefused) {
    Chain c;
    ASSERT_EQ(c.analysis->analyze(1), 0);
    ActivationTarget good, silent(false);
    c.addParameter(1, good);
    c.addParameter(2, silent);
    RecordingIntegrator rec(c.soe());
    SensitivityAlgorithm algo(c.m.domain.get(), c.analysis->getAlgorithm(), &rec, 2);
    std::string message;
    EXPECT_FALSE(SensitivityAlgorithm::allDifferentiable(*c.m.domain, message));
    EXPECT_EQ(message.rfind("parameter 2 cannot be differentiated: ", 0), 0u) << message;
    EXPECT_EQ(algo.computeSensitivities(), -1);
    EXPECT_EQ(rec.calls, "");
    EXPECT_EQ(good.last, -99);
    EXPECT_EQ(c.m.domain->getNode(2)->getDispSensitivity(1, 0), 0.0);
    delete c.m.domain->removeParameter(2);
    EXPECT_TRUE(SensitivityAlgorithm::allDifferentiable(*c.m.domain, message));
    EXPECT_EQ(algo.computeSensitivities(), 0);
    EXPECT_EQ(rec.calls, "IFSC");
}

// Without a sensitivity integrator the tangent is formed again and the right-hand side zeroed
// before the failure is reported; with one, every parameter ends inactive, one that was active
// before the call included.
TEST(SensitivityAlgorithmBadInput, TangentAndZeroLoadBeforeTheMissingIntegrator) {
    Chain c;
    ASSERT_EQ(c.analysis->analyze(1), 0);
    ActivationTarget t;
    Parameter *p = c.addParameter(1, t);
    Vector load(2);
    load(0) = 3.0, load(1) = -4.0;
    c.soe()->setB(load);
    const int before = c.integrator->tangents;
    SensitivityAlgorithm noIntegrator(c.m.domain.get(), c.analysis->getAlgorithm(), nullptr, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(noIntegrator.computeSensitivities(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR SensitivityAlgorithm::computeSensitivities() -the SensitivityIntegrator is NULL\n");
    EXPECT_EQ(c.integrator->tangents, before + 1);
    EXPECT_EQ(c.soe()->getB()(0), 0.0);
    EXPECT_EQ(c.soe()->getB()(1), 0.0);

    p->activate(true);
    ASSERT_EQ(t.last, 1);
    RecordingIntegrator rec(c.soe());
    SensitivityAlgorithm algo(c.m.domain.get(), c.analysis->getAlgorithm(), &rec, 2);
    ASSERT_EQ(algo.computeSensitivities(), 0);
    EXPECT_EQ(t.last, 0);
    EXPECT_EQ(rec.calls, "IFSC");
}
