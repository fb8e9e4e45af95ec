// Static analysis of small spring models under every constraint handler, numberer, algorithm and
// convergence test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnalysisFixture.h"
#include "analysis/AMD.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/Linear.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

namespace {

DOF_Numberer *makeNumberer(const std::string &name) {
    if (name == "Plain")
        return new PlainNumberer();
    if (name == "RCM")
        return new DOF_Numberer(*new RCM(false));
    return new DOF_Numberer(*new AMD());
}

struct StaticRun {
    std::unique_ptr<StaticAnalysis> analysis;
    ~StaticRun() {
        if (analysis)
            analysis->clearAll();
    }
};

// Static analysis of the model with the given pieces; the analysis owns them.
void buildStatic(StaticRun &run, Model1D &m, ConstraintHandler *handler, DOF_Numberer *numberer, EquiSolnAlgo *algo,
                 ConvergenceTest *test, double dLambda = 1.0) {
    LinearSOE *soe = new BandGenLinSOE(*new BandGenLinLapackSolver());
    run.analysis.reset(new StaticAnalysis(*m.domain, *handler, *numberer, *new AnalysisModel(), *algo, *soe,
                                          *new LoadControl(dLambda, 1, dLambda, dLambda), test));
}

}  // namespace

// Two springs tied by an equalDOF: fix 1, k12 = 100, k34 = 50, u3 = u2, P4 = 10.
//   u2 = u3 = P / k12 = 0.1, u4 = u3 + P / k34 = 0.3.
TEST(StaticAnalysisPlain, TiedSpringsUnderLinearAlgorithm) {
    for (const char *numberer : {"Plain", "RCM", "AMD"}) {
        Model1D m;
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.node(3, 1.0);
        m.node(4, 2.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0);
        m.spring(2, 3, 4, 50.0);
        m.tie(2, 3);
        m.load(4, 10.0);
        StaticRun run;
        buildStatic(run, m, new PlainHandler(), makeNumberer(numberer), new Linear(), nullptr);
        ASSERT_EQ(run.analysis->analyze(1), 0) << numberer;
        EXPECT_NEAR(m.u(2), 0.1, 1e-12) << numberer;
        EXPECT_NEAR(m.u(3), 0.1, 1e-12) << numberer;
        EXPECT_NEAR(m.u(4), 0.3, 1e-12) << numberer;
        EXPECT_EQ(run.analysis->getAnalysisModel()->getNumEqn(), 2) << numberer;
    }
}
