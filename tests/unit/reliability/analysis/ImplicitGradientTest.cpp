// The implicit (direct differentiation) gradient of a finite-element limit state against the
// closed form and against finite differences: a cantilever of length 10 (I = 1) with random E
// and tip load P, g = 0.2 - P L^3 / (3 E I); at the means dg/dE = delta/E, dg/dP = -delta/P.

#include <gtest/gtest.h>
#include <tcl.h>

#include <cmath>
#include <string>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

// Each test gets its own interpreter, and the model is built by script in the same way a user
// would build it.
class ImplicitGradientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        // The model and the reliability objects are wiped while the interpreter still exists;
        // catch lets the wipe go on if wipeReliability reports an error.
        run("catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
    }
    void run(const std::string &script) {
        // ASSERT needs a function returning void and leaves only run, so the caller continues
        // after a failed script.
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp);
    }
    // grad(g) over the parameters (E, P, capacity, response) at the means, with `gradient`.
    Vector gradientAtMeans(const char *gradient, const char *expression) {
        // One element is enough: a tip load bends the beam into a cubic, which the element's shape
        // functions represent exactly. The order of the parameter commands fixes the gradient
        // entries: 0 is E, 1 is P, 2 the capacity.
        run(R"(
            model basic -ndm 2 -ndf 3
            node 1 0 0; node 2 10 0
            fix 1 1 1 1
            geomTransf Linear 1
            section Elastic 1 29000 1.0 1.0
            element dispBeamColumn 1 1 2 5 1 1
            timeSeries Linear 1
            pattern Plain 1 1 { load 2 0 10 0 }
            system BandGeneral; numberer Plain; constraints Plain
            test NormDispIncr 1e-12 10; algorithm Newton
            integrator LoadControl 1.0
            analysis Static
            reliability
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeByCommand
            randomVariable 1 normal -mean 29000 -stdv 2900
            randomVariable 2 normal -mean 10 -stdv 2
            randomVariable 3 normal -mean 0.2 -stdv 0.02
            parameter 1 randomVariable 1 element 1 E
            parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
            parameter 3 randomVariable 3
            parameter 10 node 2 disp 2
        )");
        // The braces keep Tcl from substituting $par(10) while the command is being read.
        run(std::string("performanceFunction 1 {") + expression + "}");
        run(std::string("functionEvaluator Tcl -command {analyze 1}; gradientEvaluator ") + gradient);
        ReliabilityCommandSet *set = ReliabilityCommandSet::current();
        set->getReliabilityDomain()->setTagOfActiveLimitStateFunction(1);
        FunctionEvaluator &fe = *set->theGFunEvaluator;
        // Order matters: the variables go into the model, the analysis produces the displacement
        // behind par(10), and only then can the expression be evaluated.
        fe.setVariables();
        fe.runAnalysis();
        fe.setExpression(expression);
        double g = fe.evaluateExpression();
        EXPECT_FALSE(fe.failed());
        // The gradient is taken about the state just analysed, with g as its base value.
        EXPECT_EQ(set->theGradientEvaluator->computeGradient(g), 0);
        return set->theGradientEvaluator->getGradient();
    }
    Tcl_Interp *interp = nullptr;
};

// Tip deflection P L^3 / (3 E I) at the means, 10000 / 87000 = 0.114943.
const double delta = 10.0 * 1000.0 / (3.0 * 29000.0);

}  // namespace

TEST_F(ImplicitGradientTest, MatchesTheClosedFormAndFiniteDifferences) {
    Vector ddm = gradientAtMeans("Implicit", "0.2 - $par(10)");
    ASSERT_GE(ddm.Size(), 3);
    // Compared as ratios because the entries differ by more than three orders of magnitude, so one
    // absolute tolerance could not serve both.
    EXPECT_NEAR(ddm(0) / (delta / 29000.0), 1.0, 1e-7);  // 3.963535e-6
    EXPECT_NEAR(ddm(1) / (-delta / 10.0), 1.0, 1e-7);    // -0.01149425
    // The model is cleared so that the same script can define the same tags again; ddm was
    // returned by value and survives.
    run("wipeReliability; wipe");
    Vector fd = gradientAtMeans("FiniteDifference", "0.2 - $par(10)");
    // The looser tolerance leaves room for truncation: the deflection varies as 1/E, so a finite
    // step in E misses the slope by a share of about step / E.
    EXPECT_NEAR(fd(0) / ddm(0), 1.0, 6e-4);
    EXPECT_NEAR(fd(1) / ddm(1), 1.0, 6e-4);
}

// A random capacity read directly by the expression keeps its derivative 1.
TEST_F(ImplicitGradientTest, ExplicitTermOfARandomVariableInTheExpression) {
    Vector ddm = gradientAtMeans("Implicit", "$par(3) - $par(10)");
    ASSERT_GE(ddm.Size(), 3);
    EXPECT_NEAR(ddm(2), 1.0, 1e-9);
    // The explicit capacity term must leave the derivative through the model unchanged.
    EXPECT_NEAR(ddm(0) / (delta / 29000.0), 1.0, 1e-7);
    run("wipeReliability; wipe");
    Vector fd = gradientAtMeans("FiniteDifference", "$par(3) - $par(10)");
    EXPECT_NEAR(fd(2), 1.0, 1e-9);
    EXPECT_NEAR(fd(1) / ddm(1), 1.0, 6e-4);
}
