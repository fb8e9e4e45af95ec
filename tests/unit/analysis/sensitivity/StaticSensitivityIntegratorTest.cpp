// The static pseudo-load on a two-spring chain whose nodal load is the parameter: the unit load
// carries the factor the load was applied with, a parameter nothing depends on solves to zero,
// and the two classes differ only in accepting a gradient-number update.

#include <gtest/gtest.h>

#include <memory>

#include "../AnalysisFixture.h"
#include "analysis/AnalysisModel.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/sensitivity/NewStaticSensitivityIntegrator.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "analysis/sensitivity/StaticSensitivityIntegrator.h"
#include "domain/Parameter.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

using namespace analysistest;

namespace {

// fix 1, k12 = 100, k23 = 50, P3 = 1 under a linear pattern: du3/dP3 = lambda/k12 + lambda/k23
struct LoadedChain {
    Model1D m;
    std::unique_ptr<StaticAnalysis> analysis;
    AnalysisModel *model = new AnalysisModel();
    explicit LoadedChain(double dLambda) {
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.spring(2, 2, 3, 50.0);
        m.load(3, 1.0);
        analysis.reset(new StaticAnalysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *model, *new Linear(),
                                          *new BandGenLinSOE(*new BandGenLinLapackSolver()),
                                          *new LoadControl(dLambda, 1, dLambda, dLambda), nullptr));
    }
    ~LoadedChain() { analysis->clearAll(); }
};

}  // namespace

TEST(StaticSensitivityIntegrator, LoadParameterCarriesTheAppliedFactor) {
    for (bool newClass : {false, true}) {
        LoadedChain c(0.5);
        const char *loadWords[] = {"loadAtNode", "3", "1"};
        c.m.domain->addParameter(new Parameter(1, c.m.pattern, loadWords, 3));
        c.m.domain->addParameter(new Parameter(2, 0));  // nothing depends on it
        ASSERT_EQ(c.analysis->analyze(1), 0);
        std::unique_ptr<StaticSensitivityIntegrator> integrator(
            newClass ? new NewStaticSensitivityIntegrator(c.model, c.analysis->getLinearSOE())
                     : new StaticSensitivityIntegrator(c.model, c.analysis->getLinearSOE()));
        SensitivityAlgorithm algo(c.m.domain.get(), c.analysis->getAlgorithm(), integrator.get(), 1);
        ASSERT_EQ(algo.computeSensitivities(), 0);
        Node *n2 = c.m.domain->getNode(2), *n3 = c.m.domain->getNode(3);
        EXPECT_NEAR(n2->getDispSensitivity(1, 0), 0.5 / 100.0, 1e-15) << newClass;
        EXPECT_NEAR(n3->getDispSensitivity(1, 0), 0.5 / 100.0 + 0.5 / 50.0, 1e-15) << newClass;
        EXPECT_EQ(n3->getDispSensitivity(1, 1), 0.0) << newClass;
        // a second step, now differentiated by the analysis, doubles the factor and the derivative
        c.analysis->setSensitivityAlgorithm(&algo);
        ASSERT_EQ(c.analysis->analyze(1), 0);
        c.analysis->setSensitivityAlgorithm(nullptr);
        EXPECT_NEAR(n3->getDispSensitivity(1, 0), 1.0 / 100.0 + 1.0 / 50.0, 1e-15) << newClass;
    }
}

TEST(StaticSensitivityIntegrator, GradientNumberUpdateAndInertSchemeOperations) {
    StaticSensitivityIntegrator oldClass(nullptr, nullptr);
    NewStaticSensitivityIntegrator newClass(nullptr, nullptr);
    EXPECT_FALSE(oldClass.acceptsGradNumberUpdate());
    EXPECT_TRUE(newClass.acceptsGradNumberUpdate());
    EXPECT_EQ(oldClass.updateGradNumber(3), -1);
    EXPECT_EQ(oldClass.setUpParameterHistory(2), -1);
    EXPECT_EQ(newClass.updateGradNumber(3), 0);
    EXPECT_EQ(newClass.setUpParameterHistory(2), 0);
    EXPECT_TRUE(oldClass.isStaticScheme() && newClass.isStaticScheme());
    Vector dU(2);
    dU(0) = 1.0;
    EXPECT_EQ(newClass.newStep(), 0);
    EXPECT_EQ(newClass.update(dU), 0);
}

TEST(StaticSensitivityIntegratorBadInput, UnlinkedIntegratorRefusesToAssemble) {
    StaticSensitivityIntegrator unlinked(nullptr, nullptr);
    EXPECT_EQ(unlinked.formSensitivityRHS(0), -1);
    Vector x(2);
    EXPECT_EQ(unlinked.saveSensitivity(x, 0, 1), -1);
    EXPECT_EQ(unlinked.commitSensitivity(0, 1), -1);
}

namespace {
// The class under test with its gradient number in view.
struct PeekingIntegrator : StaticSensitivityIntegrator {
    using StaticSensitivityIntegrator::StaticSensitivityIntegrator;
    int grad() const { return gradNumber; }
};
}  // namespace

// The old class refuses a gradient-number update in three writes and keeps its number; either
// class as the integrator of an analysis moves nothing in the Domain.
TEST(StaticSensitivityIntegratorBadInput, RefusedUpdateAndInertAsTheAnalysisIntegrator) {
    LoadedChain c(0.5);
    ASSERT_EQ(c.analysis->analyze(1), 0);
    PeekingIntegrator peek(c.model, c.analysis->getLinearSOE());
    ASSERT_EQ(peek.formSensitivityRHS(2), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(peek.updateGradNumber(5), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Fatal NewmarkSensitivityIntegrator::updateGradNumberThis function should not be called from this "
              "object\nThis function should be called from NewNewmarkSensitivityIntegrator\n");
    EXPECT_EQ(peek.grad(), 2);

    for (bool newClass : {false, true}) {
        LoadedChain d(0.5);
        StaticIntegrator *inert = newClass ? static_cast<StaticIntegrator *>(new NewStaticSensitivityIntegrator(d.model, nullptr))
                                           : new StaticSensitivityIntegrator(d.model, nullptr);
        d.analysis->setIntegrator(*inert);
        d.analysis->analyze(1);
        for (int tag : {2, 3}) EXPECT_EQ(d.m.domain->getNode(tag)->getTrialDisp()(0), 0.0) << newClass << " " << tag;
        EXPECT_EQ(d.m.domain->getCurrentTime(), 0.0) << newClass;
    }
}
