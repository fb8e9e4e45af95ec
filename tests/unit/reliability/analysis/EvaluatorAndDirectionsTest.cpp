// The limit-state evaluator against a scripted host (arrays, failures, counts), the SQP and
// Polak-He directions and the Armijo step sequence on hand-checked cases.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "reliability/ScriptHost.h"
#include "reliability/analysis/ArmijoStepSizeRule.h"
#include "reliability/analysis/HLRFSearchDirection.h"
#include "reliability/analysis/PolakHeSearchDirectionAndMeritFunction.h"
#include "reliability/analysis/SQPsearchDirectionMeritFunctionAndHessian.h"
#include "reliability/analysis/TclEvaluator.h"

namespace {

// A host whose variables are a map and whose only expression is "x + 1" on par(1).
class MapHost : public ScriptHost {
  public:
    // Keyed by the full element name as a script would write it, such as "par(1)" or
    // "alphaFORM(2,5)".
    std::map<std::string, double> values;
    int scripts = 0;
    bool failScript = false;

    int evaluateScript(const std::string &) override {
        // Counted before the outcome is decided, so a failing script counts as well.
        scripts++;
        return failScript ? -1 : 0;
    }
    int evaluateFile(const std::string &) override { return -1; }
    int evaluateExpression(const std::string &expression, double &value) override {
        // The text is compared literally, not parsed; any other expression is a failure, which
        // lets a test provoke one with arbitrary text.
        if (expression != "par(1) + 1")
            return -1;
        auto it = values.find("par(1)");
        // An unset variable is an error, as in an interpreter, and value is left untouched.
        if (it == values.end())
            return -1;
        value = it->second + 1.0;
        return 0;
    }
    int setArrayElement(const char *array, const char *element, double value) override {
        values[std::string(array) + "(" + element + ")"] = value;
        return 0;
    }
    int getArrayElement(const char *array, const char *element, double &value) override {
        // find is used rather than operator[], which would insert a zero and make a missing
        // element look like a valid one.
        auto it = values.find(std::string(array) + "(" + element + ")");
        if (it == values.end())
            return -1;
        value = it->second;
        return 0;
    }
    int unsetArrayElement(const char *array, const char *element) override {
        // Erasing a missing key does nothing, so unsetting twice also returns 0.
        values.erase(std::string(array) + "(" + element + ")");
        return 0;
    }
    int setScalar(const char *, int) override { return 0; }
    int setScalar(const char *, const std::string &) override { return 0; }
    bool exists(const char *) override { return false; }
    std::string lastResult() override { return "scripted failure"; }
};

// Lets the cases below write vectors inline, with entries in list order.
Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

}  // namespace

TEST(TclEvaluator, ResponseArraysAndTheFailureStatus) {
    MapHost host;
    Domain domain;
    TclEvaluator fe(host, nullptr, &domain);
    // No expression yet: -1 with the failure flag, and no evaluation counted.
    EXPECT_EQ(fe.evaluateExpression(), -1.0);
    EXPECT_TRUE(fe.failed());
    EXPECT_EQ(fe.getNumEvaluations(), 0);

    // The value reaches the host as par(1), so the expression gives 2.5 + 1 = 3.5.
    fe.setParameterVariable(1, 2.5);
    fe.setExpression("par(1) + 1");
    EXPECT_EQ(fe.evaluateExpression(), 3.5);
    EXPECT_FALSE(fe.failed());
    EXPECT_EQ(fe.getNumEvaluations(), 1);
    fe.setExpression("syntax error(");
    // -1 could also be a true value of an expression, so failed() is what tells the two apart. The
    // count stays at 1 because only successful evaluations are counted.
    EXPECT_EQ(fe.evaluateExpression(), -1.0);
    EXPECT_TRUE(fe.failed());
    EXPECT_EQ(fe.getNumEvaluations(), 1);

    // Two indices are joined with a comma and no space; the key read from the host below depends
    // on that exact form.
    fe.setResponseVariable("alphaFORM", 2, 5, 0.25);
    fe.setResponseVariable("betaFORM", 2, 3.0);
    EXPECT_EQ(host.values["alphaFORM(2,5)"], 0.25);
    EXPECT_EQ(fe.getResponseVariable("alphaFORM", 2, 5), 0.25);
    EXPECT_EQ(fe.getResponseVariable("betaFORM", 2), 3.0);
    // The failure of the bad expression has been cleared by now, so the flag reflects later calls.
    EXPECT_FALSE(fe.failed());
    // Element 7 was never set, so the host reports an error and the evaluator turns it into -1 and
    // the flag.
    EXPECT_EQ(fe.getResponseVariable("betaFORM", 7), -1.0);
    EXPECT_TRUE(fe.failed());
}

TEST(TclEvaluator, AnalysisScriptRunsOnlyWhenGiven) {
    MapHost host;
    Domain domain;
    TclEvaluator none(host, nullptr, &domain);
    // Without a script the analysis succeeds without calling the host.
    EXPECT_EQ(none.runAnalysis(), 0);
    EXPECT_EQ(host.scripts, 0);
    TclEvaluator scripted(host, nullptr, &domain, "analyze 1");
    EXPECT_EQ(scripted.runAnalysis(), 0);
    EXPECT_EQ(host.scripts, 1);
    // The host's failure must come back as the status of the same evaluator that succeeded just
    // before.
    host.failScript = true;
    EXPECT_EQ(scripted.runAnalysis(), -1);
}

// SQP step 1 with B = I solves d + lambda G = -u, G.d = -g: the HLRF step.
TEST(SearchDirections, FirstSQPStepIsTheHLRFStep) {
    struct Case {
        Vector u, G;
        double g;
    } cases[] = {{vec({0.0, 0.0}), vec({0.0, -2.0}), 3.0},
                 {vec({1.0, -0.5}), vec({0.3, -1.2}), 2.0},
                 {vec({-2.0, 1.0, 0.5}), vec({1.0, 0.5, -0.25}), -0.7}};
    for (const Case &c : cases) {
        // Built anew for each case, so no Hessian update from an earlier case can disturb the
        // first step.
        SQPsearchDirectionMeritFunctionAndHessian sqp(200.0, 0.5);
        // One object plays both parts, direction and Hessian approximation, so it is handed a
        // pointer to itself before the first direction is asked for.
        sqp.setHessianApproximation(&sqp);
        HLRFSearchDirection hlrf;
        ASSERT_EQ(sqp.computeSearchDirection(1, c.u, c.g, c.G), 0);
        ASSERT_EQ(hlrf.computeSearchDirection(1, c.u, c.g, c.G), 0);
        for (int i = 0; i < c.u.Size(); i++)
            EXPECT_NEAR(sqp.getSearchDirection()(i), hlrf.getSearchDirection()(i), 1e-12);
        // Putting d = -u - lambda G into G.d = -g gives this. In the first case lambda = 3 / 4 =
        // 0.75 and d = -0.75 (0, -2) = (0, 1.5).
        double lambda = (c.g - c.G.dot(c.u)) / c.G.dot(c.G);
        EXPECT_NEAR(sqp.getLambda(), lambda, 1e-12);
    }
    // HLRF at u = 0, g = 3, grad (0, -2): alpha = (0, 1), the direction (0, 1.5).
    HLRFSearchDirection hlrf;
    hlrf.computeSearchDirection(1, vec({0.0, 0.0}), 3.0, vec({0.0, -2.0}));
    EXPECT_NEAR(hlrf.getSearchDirection()(1), 1.5, 1e-15);
}

// With u equal to the gradient and g = 0 the quadratic term vanishes: an end point is taken.
TEST(SearchDirections, PolakHeDegenerateQuadraticTakesAnEndPoint) {
    PolakHeSearchDirectionAndMeritFunction ph(1.0, 1.0);
    Vector u = vec({1.0, 2.0});
    // The gradient argument is u itself, so every weighting of the two vectors gives the direction
    // -u; the point is that a weight is found without dividing by the vanishing coefficient.
    ASSERT_EQ(ph.computeSearchDirection(2, u, 0.0, u), 0);
    for (int i = 0; i < 2; i++)
        EXPECT_DOUBLE_EQ(ph.getSearchDirection()(i), -u(i));
}

// Defaults: steps 1 and 2 of length 1; step 3 reduces by 0.5 while the counter is at most 10,
// then stops at 0.5^11; step 4 takes 0.5^12 at once.
TEST(ArmijoStepSizeRule, DefaultSequence) {
    // The five collaborators are null, so this step sequence must run without evaluating a limit
    // state or a merit function.
    ArmijoStepSizeRule rule(nullptr, nullptr, nullptr, nullptr, nullptr, 0.5, 10, 1.0, 2, 50.0, 0.1, 0.5, 0);
    Vector u = vec({1.0, 1.0}), d = vec({0.1, 0.0});
    rule.initialize();
    for (int step = 1; step <= 2; step++) {
        EXPECT_EQ(rule.computeStepSize(u, u, 1.0, d, step, 0), 0);
        EXPECT_EQ(rule.getStepSize(), 1.0);
    }
    for (int k = 1; k <= 10; k++) {
        // Repeated calls with the same step number halve the step further: 0.5, 0.25 and so on.
        // Status 1 marks each of these ten reductions; the eleventh returns 0.
        EXPECT_EQ(rule.computeStepSize(u, u, 1.0, d, 3, 0), 1);
        EXPECT_DOUBLE_EQ(rule.getStepSize(), std::pow(0.5, k));
    }
    EXPECT_EQ(rule.computeStepSize(u, u, 1.0, d, 3, 0), 0);
    EXPECT_DOUBLE_EQ(rule.getStepSize(), std::pow(0.5, 11));
    // A new step number does not bring the length back to 1; it goes on from the last exponent
    // with a single reduction.
    EXPECT_EQ(rule.computeStepSize(u, u, 1.0, d, 4, 0), 0);
    EXPECT_DOUBLE_EQ(rule.getStepSize(), std::pow(0.5, 12));
    // A NaN in the point must come back as a negative status, apart from the 0 and 1 above.
    EXPECT_LT(rule.computeStepSize(vec({NAN, 0.0}), u, 1.0, d, 5, 0), 0);
}
