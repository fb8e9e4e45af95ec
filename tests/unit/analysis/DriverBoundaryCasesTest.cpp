// The analysis drivers at their edges, with pieces that count what the drivers ask of them: steps
// of nothing, a failure part way through a run (what stays committed, what is reverted, what is
// reported), which piece replaced makes the next step rebuild, the eigen problem with and without
// mass, a driver cleared twice, and the step sizes of the adaptive transient driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/Newmark.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/FullGenEigenSOE.h"
#include "system_of_eqn/FullGenEigenSolver.h"
#include "system_of_eqn/SymBandEigenSOE.h"
#include "system_of_eqn/SymBandEigenSolver.h"

using namespace analysistest;

namespace {

// What the drivers asked of the pieces below.
struct Calls {
    int stampQueries = 0, domainReverts = 0;
    int handles = 0;
    int newSteps = 0, commits = 0, integratorReverts = 0, integratorChanges = 0, integratorsDeleted = 0;
    int solves = 0, algorithmChanges = 0, algorithmsDeleted = 0;
    int stiffnessAdds = 0, massAdds = 0;
};
Calls calls;

class CountingDomain : public Domain {
  public:
    int updateChangeStamp() override {
        calls.stampQueries++;
        return Domain::updateChangeStamp();
    }
    int revertToLastCommit() override {
        calls.domainReverts++;
        return Domain::revertToLastCommit();
    }
};

class CountingHandler : public PlainHandler {
  public:
    explicit CountingHandler(bool fails = false) : fails(fails) {}
    int handle(const ID *nodesLast = nullptr) override {
        calls.handles++;
        return fails ? -1 : PlainHandler::handle(nodesLast);
    }

  private:
    bool fails;
};

class CountingLoadControl : public LoadControl {
  public:
    CountingLoadControl() : LoadControl(0.1, 1, 0.1, 0.1) {}
    ~CountingLoadControl() override { calls.integratorsDeleted++; }
    int newStep() override {
        calls.newSteps++;
        return LoadControl::newStep();
    }
    int commit() override {
        calls.commits++;
        return LoadControl::commit();
    }
    int revertToLastStep() override {
        calls.integratorReverts++;
        return LoadControl::revertToLastStep();
    }
    int domainChanged() override {
        calls.integratorChanges++;
        return LoadControl::domainChanged();
    }
};

class CountingNewmark : public Newmark {
  public:
    CountingNewmark() : Newmark(0.5, 0.25) {}
    ~CountingNewmark() override { calls.integratorsDeleted++; }
    int newStep(double dT) override {
        calls.newSteps++;
        return Newmark::newStep(dT);
    }
    int commit() override {
        calls.commits++;
        return Newmark::commit();
    }
    int revertToLastStep() override {
        calls.integratorReverts++;
        return Newmark::revertToLastStep();
    }
    int domainChanged() override {
        calls.integratorChanges++;
        return Newmark::domainChanged();
    }
};

// A linear solve per step that fails at the solve numbered failAt (from 1).
class CountingLinear : public Linear {
  public:
    explicit CountingLinear(int failAt = 0) : failAt(failAt) {}
    ~CountingLinear() override { calls.algorithmsDeleted++; }
    int solveCurrentStep() override {
        if (++calls.solves == failAt) return -3;
        return Linear::solveCurrentStep();
    }
    int domainChanged() override {
        calls.algorithmChanges++;
        return Linear::domainChanged();
    }

  private:
    int failAt;
};

// An eigen system of the given storage (the banded one solves K x = lambda x, the full one the
// generalized problem) that counts what is assembled into it.
template <class SOE, class Solver>
class CountingEigenSOE : public SOE {
  public:
    explicit CountingEigenSOE(AnalysisModel &model) : SOE(*new Solver(), model) {}
    int addA(const Matrix &m, const ID &id, double fact) override {
        calls.stiffnessAdds++;
        return SOE::addA(m, id, fact);
    }
    int addM(const Matrix &m, const ID &id, double fact) override {
        calls.massAdds++;
        return SOE::addM(m, id, fact);
    }
};
using CountingFullEigen = CountingEigenSOE<FullGenEigenSOE, FullGenEigenSolver>;
using CountingBandEigen = CountingEigenSOE<SymBandEigenSOE, SymBandEigenSolver>;

LinearSOE *bandSystem() { return new BandGenLinSOE(*new BandGenLinLapackSolver()); }

// Spring 1-2 (k 50), node 1 fixed, node 2 of mass 2 under a load of 10 (linear series).
void springModel(Model1D &m) {
    m.domain.reset(new CountingDomain());
    m.node(1, 0.0);
    m.node(2, 1.0, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 50.0);
    m.load(2, 10.0);
}

struct Static {
    Model1D m;
    AnalysisModel *model = new AnalysisModel();
    StaticAnalysis *analysis;
    explicit Static(ConstraintHandler *handler = new CountingHandler(), int failAt = 0) {
        springModel(m);
        analysis = new StaticAnalysis(*m.domain, *handler, *new DOF_Numberer(*new RCM(false)), *model,
                                      *new CountingLinear(failAt), *bandSystem(), *new CountingLoadControl());
        calls = Calls();
    }
    ~Static() {
        if (analysis != nullptr) analysis->clearAll();
        delete analysis;
    }
};

std::string captured(const std::function<void()> &f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// No steps: 0, and no piece is asked anything, not the change stamp either.
TEST(StaticDriverSteps, ZeroStepsAskNothing) {
    Static s;
    EXPECT_EQ(s.analysis->analyze(0), 0);
    EXPECT_EQ(s.analysis->analyze(-3), 0);
    EXPECT_EQ(calls.stampQueries, 0);
    EXPECT_EQ(calls.handles + calls.newSteps + calls.solves + calls.commits, 0);
}

// The algorithm fails in the third of ten steps: two steps stay committed (lambda 0.2, u = 2/50 =
// 0.04), the Domain and then the integrator are reverted, the step index 2 is reported, -3.
TEST(StaticDriverSteps, FailureInTheThirdStepKeepsTwo) {
    Static s(new CountingHandler(), 3);
    int result = 0;
    std::string said = captured([&] { result = s.analysis->analyze(10); });
    EXPECT_EQ(result, -3);
    EXPECT_NE(said.find("StaticAnalysis::analyze() - the Algorithm failed at iteration: 2 with domain at load factor 0.3"),
              std::string::npos)
        << said;
    EXPECT_EQ(calls.commits, 2);
    EXPECT_EQ(calls.domainReverts, 1);
    EXPECT_EQ(calls.integratorReverts, 1);
    EXPECT_NEAR(s.m.domain->getCurrentTime(), 0.2, 1e-15);
    EXPECT_NEAR(s.m.u(2), 0.04, 1e-15);
}

// A handler that fails in the first of ten steps: -1, "at step 0 of 10", nothing reverted.
TEST(StaticDriverSteps, FailingHandlerRevertsNothing) {
    Static s(new CountingHandler(true));
    int result = 0;
    std::string said = captured([&] { result = s.analysis->analyze(10); });
    EXPECT_EQ(result, -1);
    EXPECT_NE(said.find("StaticAnalysis::analyze() - domainChanged failed at step 0 of 10"), std::string::npos) << said;
    EXPECT_EQ(calls.domainReverts, 0);
    EXPECT_EQ(calls.integratorReverts, 0);
    EXPECT_EQ(calls.newSteps, 0);
}

// Replacing the integrator, the linear system or the eigen system makes the next step rebuild;
// replacing the algorithm or the test does not. The algorithm replaced before any step is not told
// of a change; after a step it is.
TEST(StaticDriverPieces, WhichReplacementsRebuild) {
    Static s;
    s.analysis->setAlgorithm(*new CountingLinear());
    EXPECT_EQ(calls.algorithmChanges, 0);
    ASSERT_EQ(s.analysis->analyze(1), 0);
    EXPECT_EQ(calls.handles, 1);
    s.analysis->setAlgorithm(*new CountingLinear());
    EXPECT_EQ(calls.algorithmChanges, 2);  // the rebuild's, then the replacement's
    s.analysis->setConvergenceTest(*new CTestNormDispIncr(1e-12, 10, 0));
    ASSERT_EQ(s.analysis->analyze(1), 0);
    EXPECT_EQ(calls.handles, 1);
    struct Replace {
        const char *what;
        std::function<void()> act;
    } replacements[] = {
        {"integrator", [&] { s.analysis->setIntegrator(*new CountingLoadControl()); }},
        {"linear system", [&] { s.analysis->setLinearSOE(*bandSystem()); }},
        {"eigen system", [&] { s.analysis->setEigenSOE(*new CountingFullEigen(*s.model)); }},
    };
    for (auto &r : replacements) {
        int before = calls.handles;
        r.act();
        ASSERT_EQ(s.analysis->analyze(1), 0) << r.what;
        EXPECT_EQ(calls.handles, before + 1) << r.what;
        ASSERT_EQ(s.analysis->analyze(1), 0) << r.what;
        EXPECT_EQ(calls.handles, before + 1) << r.what;
    }
}

// eigen without an eigen system: -1 and nothing built; with one, the stiffness only when not
// generalized (k = 50: lambda = 50), element and nodal masses with it (lambda = k / m = 25).
TEST(StaticDriverPieces, EigenWithAndWithoutMass) {
    Static s;
    int result = 0;
    std::string said = captured([&] { result = s.analysis->eigen(1, true); });
    EXPECT_EQ(result, -1);
    EXPECT_NE(said.find("WARNING StaticAnalysis::eigen() - no EigenSOE has been set\n"), std::string::npos);
    EXPECT_EQ(calls.handles, 0);
    EXPECT_EQ(calls.stampQueries, 0);
    auto *band = new CountingBandEigen(*s.model);
    s.analysis->setEigenSOE(*band);
    ASSERT_EQ(s.analysis->eigen(1, false), 0);
    EXPECT_EQ(calls.massAdds, 0);
    EXPECT_EQ(calls.stiffnessAdds, 1);
    EXPECT_NEAR(band->getEigenvalue(1), 50.0, 1e-12);
    auto *eigen = new CountingFullEigen(*s.model);
    s.analysis->setEigenSOE(*eigen);
    ASSERT_EQ(s.analysis->eigen(1, true), 0);
    EXPECT_EQ(calls.massAdds, 1 + 2);  // the spring, then the two nodes
    EXPECT_NEAR(eigen->getEigenvalue(1), 25.0, 1e-12);
}

// A second clearAll deletes nothing more.
TEST(StaticDriverPieces, ClearAllTwiceDeletesOnce) {
    Static s;
    ASSERT_EQ(s.analysis->analyze(1), 0);
    s.analysis->clearAll();
    EXPECT_EQ(calls.integratorsDeleted, 1);
    EXPECT_EQ(calls.algorithmsDeleted, 1);
    s.analysis->clearAll();
    EXPECT_EQ(calls.integratorsDeleted, 1);
    EXPECT_EQ(calls.algorithmsDeleted, 1);
    EXPECT_EQ(s.analysis->getIntegrator(), nullptr);
}

namespace {
// The adaptive driver with its step rule in reach.
class OpenVariable : public VariableTimeStepDirectIntegrationAnalysis {
  public:
    using VariableTimeStepDirectIntegrationAnalysis::VariableTimeStepDirectIntegrationAnalysis;
    using VariableTimeStepDirectIntegrationAnalysis::getNewDeltaT;
};

struct Transient {
    Model1D m;
    DirectIntegrationAnalysis *analysis;
    explicit Transient(int failAt = 0, bool variable = false) {
        springModel(m);
        auto *numberer = new DOF_Numberer(*new RCM(false));
        if (variable)
            analysis = new OpenVariable(*m.domain, *new CountingHandler(), *numberer, *new AnalysisModel(),
                                        *new CountingLinear(failAt), *bandSystem(), *new CountingNewmark());
        else
            analysis = new DirectIntegrationAnalysis(*m.domain, *new CountingHandler(), *numberer, *new AnalysisModel(),
                                                     *new CountingLinear(failAt), *bandSystem(), *new CountingNewmark());
        calls = Calls();
    }
    ~Transient() {
        analysis->clearAll();
        delete analysis;
    }
};

// A test that answers a given iteration count.
class CountAnswer : public CTestNormDispIncr {
  public:
    explicit CountAnswer(int n) : CTestNormDispIncr(1e-12, 10, 0), n(n) {}
    int getIterationCount() override { return n; }

  private:
    int n;
};
}  // namespace

TEST(TransientDriverSteps, ZeroStepsAskNothing) {
    Transient t;
    EXPECT_EQ(t.analysis->analyze(0, 0.01), 0);
    EXPECT_EQ(calls.stampQueries + calls.handles + calls.newSteps + calls.solves + calls.commits, 0);
}

// Ten steps of 0.01 advance the Domain's time ten times; the algorithm failing in the fourth step
// reports the trial time 0.04 (before the revert), keeps three steps and returns -3.
TEST(TransientDriverSteps, TenStepsAndAFailureInTheFourth) {
    {
        Transient t;
        ASSERT_EQ(t.analysis->analyze(10, 0.01), 0);
        EXPECT_EQ(calls.newSteps, 10);
        EXPECT_NEAR(t.m.domain->getCurrentTime(), 0.1, 1e-15);
    }
    Transient t(4);
    int result = 0;
    std::string said = captured([&] { result = t.analysis->analyze(10, 0.01); });
    EXPECT_EQ(result, -3);
    EXPECT_NE(said.find("DirectIntegrationAnalysis::analyze() - the Algorithm failed at time 0.04\n"), std::string::npos)
        << said;
    EXPECT_EQ(calls.commits, 3);
    EXPECT_EQ(calls.domainReverts, 1);
    EXPECT_EQ(calls.integratorReverts, 1);
    EXPECT_NEAR(t.m.domain->getCurrentTime(), 0.03, 1e-15);
}

// A new integrator after the first step is told of the model at once; the old one is deleted.
TEST(TransientDriverPieces, NewIntegratorIsToldAtOnce) {
    Transient t;
    ASSERT_EQ(t.analysis->analyze(1, 0.01), 0);
    int changes = calls.integratorChanges;
    t.analysis->setIntegrator(*new CountingNewmark());
    EXPECT_EQ(calls.integratorChanges, changes + 1);
    EXPECT_EQ(calls.integratorsDeleted, 1);
    int handles = calls.handles;
    ASSERT_EQ(t.analysis->analyze(1, 0.01), 0);
    EXPECT_EQ(calls.handles, handles);  // no rebuild
}

// The step after a step of 5, 20 and 1000 iterations (dT 0.1, dtMin 0.01, dtMax 0.2, Jd 10):
// 0.2 (Jd / 5 dT, held at dtMax), 0.05, and just below dtMin. The inherited analyze of two
// arguments runs fixed steps.
TEST(TransientDriverSteps, AdaptiveStepSizes) {
    Transient t(0, true);
    auto *variable = static_cast<OpenVariable *>(t.analysis);
    CountAnswer five(5), twenty(20), thousand(1000);
    EXPECT_EQ(variable->getNewDeltaT(0.1, 0.01, 0.2, 10, &five), 0.2);
    EXPECT_DOUBLE_EQ(variable->getNewDeltaT(0.1, 0.01, 0.2, 10, &twenty), 0.05);
    const double minimum = variable->getNewDeltaT(0.1, 0.01, 0.2, 10, &thousand);
    EXPECT_LT(minimum, 0.01);
    EXPECT_GT(minimum, 0.01 - 1e-15);
    // below dtMin a step stays positive whatever dtMin
    EXPECT_GT(variable->getNewDeltaT(1e-300, 1e-300, 0.2, 1, &thousand), 0.0);
    ASSERT_EQ(variable->analyze(3, 0.01), 0);
    EXPECT_EQ(calls.newSteps, 3);
    EXPECT_NEAR(t.m.domain->getCurrentTime(), 0.03, 1e-15);
}
