// The pieces of the design-point search on their boundary cases, with what they write to the
// error stream: the queries a search of the step kind does not answer, the evaluator without an
// analysis script, the two gradient evaluators, the search at its iteration limits, the Polak-He
// and SQP directions, the secant walk to the surface, the step-size rules, the AdkZhang merit
// check and the convergence checks with their log.
//
// The model of the search cases is g = R - S with R ~ N(200, 20), S ~ N(100, 30) (independent):
// beta = 100 / sqrt(20^2 + 30^2) = 2.773501, design point x* = (2200/13, 2200/13).

#include <gtest/gtest.h>
#include <tcl.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/ScriptHost.h"
#include "reliability/analysis/AdkZhangMeritFunctionCheck.h"
#include "reliability/analysis/ArmijoStepSizeRule.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FindCurvatures.h"
#include "reliability/analysis/FiniteDifferenceGradient.h"
#include "reliability/analysis/FixedStepSizeRule.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/HLRFSearchDirection.h"
#include "reliability/analysis/ImplicitGradient.h"
#include "reliability/analysis/OptimalityConditionReliabilityConvergenceCheck.h"
#include "reliability/analysis/PolakHeSearchDirectionAndMeritFunction.h"
#include "reliability/analysis/RootFinding.h"
#include "reliability/analysis/SQPsearchDirectionMeritFunctionAndHessian.h"
#include "reliability/analysis/SearchWithStepSizeAndStepDirection.h"
#include "reliability/analysis/StandardReliabilityConvergenceCheck.h"
#include "reliability/analysis/TclEvaluator.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// A host that records what is published and runs no script.
class RecordingHost : public ScriptHost {
  public:
    std::map<std::string, double> values;
    int scripts = 0;
    int evaluateScript(const std::string &) override { return ++scripts, 0; }
    int evaluateFile(const std::string &) override { return -1; }
    int evaluateExpression(const std::string &, double &) override { return -1; }
    int setArrayElement(const char *array, const char *element, double value) override {
        values[std::string(array) + "(" + element + ")"] = value;
        return 0;
    }
    int getArrayElement(const char *array, const char *element, double &value) override {
        auto it = values.find(std::string(array) + "(" + element + ")");
        if (it == values.end())
            return -1;
        value = it->second;
        return 0;
    }
    int unsetArrayElement(const char *, const char *) override { return 0; }
    int setScalar(const char *, int) override { return 0; }
    int setScalar(const char *, const std::string &) override { return 0; }
    bool exists(const char *) override { return false; }
    std::string lastResult() override { return "can't read \"x(7)\": no such element in array"; }
};

// The program's command set in an interpreter of its own, run in a scratch folder (the
// convergence checks log to a fixed name).
class SearchShell : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_search_cases_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    void run(const std::string &script) {
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp);
    }
    std::string var(const char *name) {
        const char *v = Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY);
        return v != nullptr ? v : "";
    }
    // R - S with the given search pieces; ::runs counts the analyses.
    void buildRS(const std::string &pieces, const std::string &expression = "$par(1) - $par(2)") {
        run("model basic -ndm 1 -ndf 1; reliability; set ::runs 0; set ::failNext 0\n"
            "randomVariable 1 normal -mean 200 -stdv 20; randomVariable 2 normal -mean 100 -stdv 30\n"
            "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
            "performanceFunction 1 {" + expression + "}\n"
            "functionEvaluator Tcl -command {incr ::runs; if {$::failNext} {error {the model failed}}}\n"
            "probabilityTransformation AllIndependent\n" + pieces);
        set()->getReliabilityDomain()->setTagOfActiveLimitStateFunction(1);
    }
    ReliabilityCommandSet *set() { return ReliabilityCommandSet::current(); }
    FindDesignPointAlgorithm &search() { return *set()->theFindDesignPointAlgorithm; }

    Tcl_Interp *interp = nullptr;
    std::filesystem::path old, dir;
};

const char *hlrfPieces =
    "gradientEvaluator FiniteDifference; searchDirection iHLRF; stepSizeRule Fixed\n"
    "reliabilityConvergenceCheck Standard -print 0\n";

const double beta = 100.0 / std::sqrt(1300.0);

}  // namespace

// The queries of the time-variant searches, asked of the step search, and the time-variant
// operations asked of the interpreter evaluator, say that they are not theirs.
TEST(SearchPieceMessages, QueriesTheStepSearchAndTheEvaluatorDoNotAnswer) {
    ReliabilityDomain rd(nullptr);
    Domain domain;
    SearchWithStepSizeAndStepDirection search(1, &rd, &domain, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, 0, "");
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(search.get_beta(), 0.0);
        EXPECT_EQ(capture.text(), "FindDesignPointAlgorithm::get_beta() - \n this function is for newalgorithm\n");
    }
    RecordingHost host;
    TclEvaluator fe(host, &rd, &domain);
    ErrorStreamCapture capture;
    fe.set_nsteps(3);
    EXPECT_EQ(fe.getDt(), 0.0);
    EXPECT_EQ(capture.text(),
              "FunctionEvaluator::set_nsteps() -- This method is not \n"
              " implemented for the chosen type of FunctionEvaluator.\n"
              "FunctionEvaluator::getDt() -- This method is not \n"
              " implemented for the chosen type of FunctionEvaluator.\n");
    EXPECT_EQ(fe.getEachStepResult(), nullptr);
}

// Without a script the analysis only reverts the model: nothing is published. A Domain without
// parameters publishes nothing. A result never stored is reported with its tag.
TEST(SearchPieceMessages, EvaluatorWithoutScriptOrParameters) {
    RecordingHost host;
    Domain domain;
    TclEvaluator empty(host, nullptr, &domain);
    EXPECT_EQ(empty.setVariables(), 0);
    EXPECT_TRUE(host.values.empty());

    domain.addParameter(new Parameter(4, 0));
    TclEvaluator none(host, nullptr, &domain);
    EXPECT_EQ(none.runAnalysis(), 0);
    EXPECT_TRUE(host.values.empty()) << "runAnalysis without a script published par";
    EXPECT_EQ(none.setVariables(), 0);
    EXPECT_EQ(host.values.count("par(4)"), 1u);

    ErrorStreamCapture capture;
    EXPECT_EQ(none.getResponseVariable("x", 7), -1.0);
    EXPECT_TRUE(none.failed());
    EXPECT_EQ(capture.text(), "ERROR TclEvaluator -- error in getResponseVariable for object with tag 7\n"
                              "of type can't read \"x(7)\": no such element in array\n");
    ErrorStreamCapture before;
    EXPECT_EQ(none.evaluateExpression(), -1.0);
    EXPECT_EQ(before.text(), "TclEvaluator::evaluateExpression -- must set the expression before trying to evaluate\n");
    EXPECT_EQ(none.getNumEvaluations(), 0);
}

// Derivative expressions for every parameter: the finite-difference evaluator runs no analysis.
TEST_F(SearchShell, GradientExpressionsForEveryParameterRunNoAnalysis) {
    buildRS("gradientEvaluator FiniteDifference\n"
            "gradPerformanceFunction 1 1 {1.0 + 0.0 * $par(1)}; gradPerformanceFunction 1 2 {-2.0}\n");
    GradientEvaluator &grad = *set()->theGradientEvaluator;
    ASSERT_EQ(grad.computeGradient(100.0), 0);
    EXPECT_EQ(var("::runs"), "0");
    Vector g = grad.getGradient();
    ASSERT_EQ(g.Size(), 2);
    EXPECT_EQ(g(0), 1.0);
    EXPECT_EQ(g(1), -2.0);
}

// A failed perturbed analysis: -1, the message, and the parameter keeps its perturbed value.
TEST_F(SearchShell, FiniteDifferenceWithAFailingAnalysisKeepsThePerturbation) {
    buildRS("gradientEvaluator FiniteDifference\n");
    Parameter *p = set()->getStructuralDomain()->getParameterFromIndex(0);
    double v = p->getValue(), h = p->getPerturbationSize();
    run("set ::failNext 1");
    ErrorStreamCapture capture;
    EXPECT_EQ(set()->theGradientEvaluator->computeGradient(100.0), -1);
    EXPECT_NE(capture.text().find("ERROR FiniteDifferenceGradient -- error running analysis\n"), std::string::npos)
        << capture.text();
    EXPECT_EQ(p->getValue(), v + h);
}

// A Domain without parameters: both evaluators give an empty gradient and succeed.
TEST(SearchPieceMessages, GradientsOverADomainWithoutParameters) {
    RecordingHost host;
    Domain domain;
    ReliabilityDomain rd(&domain);
    rd.addLimitStateFunction(new LimitStateFunction(1, "1.0"));
    auto fe = std::make_shared<TclEvaluator>(host, &rd, &domain);
    FiniteDifferenceGradient fd(fe, &rd, &domain);
    ImplicitGradient ddm(fe, &rd, &domain, nullptr);
    EXPECT_EQ(fd.computeGradient(1.0), 0);
    EXPECT_EQ(fd.getGradient().Size(), 0);
    EXPECT_EQ(ddm.computeGradient(1.0), 0);
    EXPECT_EQ(ddm.getGradient().Size(), 0);
}

// The implicit evaluator without a sensitivity algorithm takes the sensitivities the parameters
// hold: after computeGradients at the means of a cantilever (L 10, I 1, E 29000, P 10) the
// gradient of g = 0.2 - v_tip is (delta / E, -delta / P), delta = P L^3 / (3 E I).
TEST_F(SearchShell, ImplicitWithoutAlgorithmUsesTheHeldSensitivities) {
    run(R"(
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 10 0; fix 1 1 1 1
        geomTransf Linear 1
        section Elastic 1 29000 1.0 1.0
        element dispBeamColumn 1 1 2 5 1 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0 10 0 }
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
        reliability
        sensitivityIntegrator -static; sensitivityAlgorithm -computeByCommand
        randomVariable 1 normal -mean 29000 -stdv 2900
        randomVariable 2 normal -mean 10 -stdv 2
        parameter 1 randomVariable 1 element 1 E
        parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
        parameter 10 node 2 disp 2
        performanceFunction 1 {0.2 - $par(10)}
        functionEvaluator Tcl
        analyze 1; computeGradients
    )");
    ReliabilityDomain *rd = set()->getReliabilityDomain();
    rd->setTagOfActiveLimitStateFunction(1);
    Domain *domain = set()->getStructuralDomain();
    FunctionEvaluator &fe = *set()->theGFunEvaluator;
    domain->getParameterFromIndex(2)->update(0.0);  // the response parameter reads the tip
    fe.setVariables();
    fe.setExpression("0.2 - $par(10)");
    double g = fe.evaluateExpression();
    ImplicitGradient ddm(set()->theGFunEvaluator, rd, domain, nullptr);
    ASSERT_EQ(ddm.computeGradient(g), 0);
    Vector grad = ddm.getGradient();
    const double delta = 10.0 * 1000.0 / (3.0 * 29000.0);
    ASSERT_EQ(grad.Size(), 3);
    EXPECT_NEAR(grad(0) / (delta / 29000.0), 1.0, 1e-7);
    EXPECT_NEAR(grad(1) / (-delta / 10.0), 1.0, 1e-7);
}

// Iteration limits of the search: 0 runs nothing; 1 evaluates the start point alone (steps 0,
// Gfirst = Glast = 100, alpha and gamma of the start point); a start point on the surface and
// along the gradient is the design point at once. With print flag 0 nothing but
// "Design point found!" reaches the error stream; the evaluation count includes the
// finite-difference evaluations (1 + 2 per step).
TEST_F(SearchShell, IterationLimitsAndTheStartPoint) {
    buildRS(std::string(hlrfPieces) + "findDesignPoint StepSearch -maxNumIter 0\n");
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(search().findDesignPoint(), -1);
        EXPECT_EQ(capture.text(), "Maximum number of iterations was reached before convergence.\n");
        EXPECT_EQ(var("::runs"), "0");
    }
    run("findDesignPoint StepSearch -maxNumIter 1");
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(search().findDesignPoint(), -1);  // the start point is not the design point
        EXPECT_EQ(capture.text(), "Maximum number of iterations was reached before convergence.\n");
    }
    EXPECT_EQ(var("::runs"), "3");
    EXPECT_EQ(search().getNumberOfSteps(), 0);
    EXPECT_EQ(search().getFirstGFunValue(), 100.0);
    EXPECT_EQ(search().getLastGFunValue(), 100.0);
    EXPECT_NEAR(search().get_alpha()(0), -20.0 / std::sqrt(1300.0), 1e-6);
    EXPECT_NEAR(search().get_alpha()(1), 30.0 / std::sqrt(1300.0), 1e-6);
    EXPECT_NEAR(search().get_gamma()(1), 30.0 / std::sqrt(1300.0), 1e-6);
    EXPECT_EQ(search().getNumberOfEvaluations(), 3);

    run("findDesignPoint StepSearch -maxNumIter 50");
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(search().findDesignPoint(), 1);
        EXPECT_EQ(capture.text(), "Design point found!\n");
    }
    EXPECT_NEAR(search().get_alpha().dot(search().get_u()), beta, 1e-6);
    EXPECT_EQ(search().getNumberOfEvaluations(), 3 * (search().getNumberOfSteps() + 1));

}

TEST_F(SearchShell, StartPointOnTheSurfaceIsTheDesignPoint) {
    run("model basic -ndm 1 -ndf 1; reliability; set ::runs 0\n"
        "randomVariable 1 normal -mean 200 -stdv 20 -startPoint [expr {2200.0/13}]\n"
        "randomVariable 2 normal -mean 100 -stdv 30 -startPoint [expr {2200.0/13}]\n"
        "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
        "performanceFunction 1 {$par(1) - $par(2)}\n"
        "functionEvaluator Tcl -command {incr ::runs}\n"
        "probabilityTransformation AllIndependent\n"
        "gradientEvaluator FiniteDifference; searchDirection iHLRF; stepSizeRule Fixed\n"
        "reliabilityConvergenceCheck Standard -print 0 -scaleValue 100\n"
        "findDesignPoint StepSearch -maxNumIter 50\n");
    set()->getReliabilityDomain()->setTagOfActiveLimitStateFunction(1);
    ErrorStreamCapture capture;
    EXPECT_EQ(search().findDesignPoint(), 1);
    EXPECT_EQ(capture.text(), "Design point found!\n");
    EXPECT_EQ(search().getNumberOfSteps(), 0);
    EXPECT_EQ(search().getFirstGFunValue(), search().getLastGFunValue());
    EXPECT_EQ(var("::runs"), "3");
    EXPECT_NEAR(search().get_alpha().dot(search().get_u()), beta, 1e-9);
}

// A limit state of zero gradient stops the search with the two-line message.
TEST_F(SearchShell, ZeroGradientAtTheStartPoint) {
    buildRS(std::string(hlrfPieces) + "findDesignPoint StepSearch -maxNumIter 50\n", "5.0 + 0.0 * $par(1)");
    ErrorStreamCapture capture;
    EXPECT_EQ(search().findDesignPoint(), -1);
    EXPECT_EQ(capture.text(),
              "SearchWithStepSizeAndStepDirection::doTheActualSearch() - \n the norm of the gradient is zero. \n");
}

// HLRF with a zero gradient: -1 and the two lines.
TEST(SearchPieceMessages, DirectionsOnTheirBoundaries) {
    HLRFSearchDirection hlrf;
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(hlrf.computeSearchDirection(1, vec({1.0, 1.0}), 1.0, vec({0.0, 0.0})), -1);
        EXPECT_EQ(capture.text(), "HLRFSearchDirection::computeSearchDirection() - \n the norm of the gradient is zero. \n");
    }
    // Polak-He on step 1 with g = 1: the range warning, then the direction of the quadratic's
    // minimum. At u = 0, G = (0, -1), g = 1 (gamma = delta = 1): a = 1/2, b = 1 - 1 = 0 ... l = 0,
    // so d = -G = (0, 1).
    PolakHeSearchDirectionAndMeritFunction ph(1.0, 1.0);
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(ph.computeSearchDirection(1, vec({0.0, 0.0}), 1.0, vec({0.0, -1.0})), 0);
        EXPECT_EQ(capture.text(), "WARNING: The start value of the limit-state function is outside \n"
                                  " the ideal range for fastest convergence of the Polak-He algorithm. \n");
        EXPECT_EQ(ph.getSearchDirection()(0), 0.0);
        EXPECT_EQ(ph.getSearchDirection()(1), 1.0);
    }
    // SQP with c_bar 0.5: the error line, and the object still computes the first step.
    ErrorStreamCapture capture;
    SQPsearchDirectionMeritFunctionAndHessian sqp(0.5, 0.5);
    EXPECT_EQ(capture.text(), "ERROR: Parameter c_bar in SQP algorithm is invalid.\n");
    sqp.setHessianApproximation(&sqp);
    ASSERT_EQ(sqp.computeSearchDirection(1, vec({0.0, 0.0}), 3.0, vec({0.0, -2.0})), 0);
    EXPECT_NEAR(sqp.getSearchDirection()(1), 1.5, 1e-14);
}

// The secant walk on g(u) = 3 - u2 in the standard normal space (two N(0, 1) variables, so
// x = u), from the origin along the line direction r; the point moves against r.
TEST_F(SearchShell, SecantWalkToTheSurface) {
    run("model basic -ndm 1 -ndf 1; reliability; set ::runs 0\n"
        "randomVariable 1 normal -mean 0 -stdv 1; randomVariable 2 normal -mean 0 -stdv 1\n"
        "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
        "performanceFunction 1 {3.0 - $par(2)}\n"
        "functionEvaluator Tcl -command {incr ::runs}\n"
        "probabilityTransformation AllIndependent\n");
    set()->getReliabilityDomain()->setTagOfActiveLimitStateFunction(1);
    auto walk = [&](const std::string &options, double g, const Vector &r, const Vector &from) {
        run("set ::runs 0; rootFinding Secant " + options);
        return set()->theRootFindingAlgorithm->findLimitStateSurface(2, g, r, from);
    };
    const Vector origin = vec({0.0, 0.0}), up = vec({0.0, -1.0}), down = vec({0.0, 1.0});
    // Within the tolerance at the start: the start point itself, no analysis. A start value of at
    // most 1e-4 is measured against 1 (1e-4 < 1e-3), a larger one against itself (3 / 3 < tol 2).
    for (auto c : {std::make_pair(std::string("-tol 0.001"), 1e-4), std::make_pair(std::string("-tol 2"), 3.0)}) {
        Vector p = walk(c.first, c.second, up, vec({0.25, 0.5}));
        ASSERT_EQ(p.Size(), 2);
        EXPECT_EQ(p(0), 0.25);
        EXPECT_EQ(p(1), 0.5);
        EXPECT_EQ(var("::runs"), "0") << c.first;
    }
    // A start value of 2e-4 with tol 1e-3 is not within it (2e-4 / 2e-4 = 1): the walk moves.
    walk("-tol 0.001 -maxIter 3", 2e-4, up, origin);
    EXPECT_NE(var("::runs"), "0");
    // Steps bounded by 0.5: the secant step 2.5 of pass 1 is cut to 0.5, and so on to u2 = 3
    // (passes 1 to 6 evaluate); backwards the first step goes to -0.5, the secant -3.5 is cut
    // to -0.5 with its sign and the walk turns back.
    Vector p = walk("-maxStepLength 0.5", 3.0, up, origin);
    EXPECT_NEAR(p(1), 3.0, 1e-12);
    EXPECT_EQ(var("::runs"), "6");
    p = walk("-maxStepLength 0.5 -maxIter 3", 3.0, down, origin);
    // pass 1 at -0.5 (3.5): secant -3.5 -> -0.5, back to 0; pass 2 warns; pass 3 at 0 steps again
    EXPECT_NEAR(p(1), 0.5, 1e-15);
    // maxIter 2: pass 0 moves by the first step (5), pass 1 evaluates (-2) and warns, pass 2
    // evaluates again and steps by -(-2) 5 / (-2 - 3) = -2 from the value of pass 0: u2 = 3.
    {
        ErrorStreamCapture capture;
        p = walk("-maxStepLength 5 -maxIter 2", 3.0, up, origin);
        EXPECT_EQ(count(capture.text(), "WARNING: Projection scheme failed to find surface...\n"), 1);
    }
    EXPECT_NEAR(p(1), 3.0, 1e-12);
    EXPECT_EQ(var("::runs"), "2");
}

// Step-size rules: the fixed rule of 1 from the origin keeps its factor 1 silently; of 100 it
// reports each factor from 0.75 to 0.75^7. The Armijo rule outside its sphere says it skips and
// keeps the radius.
TEST(SearchPieceMessages, StepSizeRulesAndTheMeritCheck) {
    Vector u = vec({0.0, 0.0}), d = vec({1.0, 0.0});
    {
        FixedStepSizeRule unit(1.0);
        ErrorStreamCapture capture;
        ASSERT_EQ(unit.computeStepSize(u, d, 1.0, d, 1, 0), 0);
        EXPECT_EQ(unit.getStepSize(), 1.0);
        EXPECT_EQ(capture.text(), "");
    }
    {
        FixedStepSizeRule big(100.0);
        ErrorStreamCapture capture;
        ASSERT_EQ(big.computeStepSize(u, d, 1.0, d, 1, 0), 0);
        EXPECT_EQ(count(capture.text(), "FixedStepSizeRule:: reducing stepSize using modification factor of "), 7);
        EXPECT_NE(capture.text().find("factor of 0.75\n"), std::string::npos);
        EXPECT_NE(capture.text().find("factor of 0.5625\n"), std::string::npos);
        EXPECT_NEAR(big.getStepSize(), 100.0 * std::pow(0.75, 7), 1e-12);
    }
    {
        ArmijoStepSizeRule rule(nullptr, nullptr, nullptr, nullptr, nullptr, 0.5, 10, 1.0, 2, 1.0, 0.1, 0.5, 1);
        rule.initialize();
        ErrorStreamCapture capture;
        EXPECT_EQ(rule.computeStepSize(vec({3.0, 0.0}), d, 1.0, d, 3, 0), 1);
        EXPECT_EQ(capture.text(), "Armijo starting gFun evaluation at distance 3...\n .......: "
                                  "Armijo skipping gFun evaluation because of hyper sphere requirement...\n .......: ");
        EXPECT_EQ(rule.getRadius(), 1.0);
        EXPECT_EQ(rule.computeStepSize(vec({3.0, 0.0}), d, 1.0, d, 4, 0), 1);
        EXPECT_EQ(rule.getRadius(), 1.0);
    }
    // AdkZhang with factor 0 accepts a step exactly when the merit 0.5 u.u + c |g| does not grow
    // (u = (1, 0), G = (1, 0), c = 2 |u| / |G| + 10 = 12).
    AdkZhangMeritFunctionCheck merit(2.0, 10.0, 0.0);
    Vector one = vec({1.0, 0.0}), none = vec({0.0, 0.0}), back = vec({-1.0, 0.0});
    EXPECT_EQ(merit.check(one, 1.0, one, 1.0, none, 1.0, 0), 0);                // equal merit
    EXPECT_EQ(merit.check(one, 1.0, one, 1.0, none, std::nextafter(1.0, 2.0), 0), -1);
    EXPECT_EQ(merit.check(one, 1.0, one, 1.0, back, 1.0 + 0.5 / 12.0, 0), 0);  // 12 * 0.5/12 = 0.5 given back
    EXPECT_EQ(merit.check(one, 1.0, one, 1.0, back, 1.0 + 0.6 / 12.0, 0), -1);
}

// The convergence checks: the standard check at u = 0 with g equal to the scale value fails
// criterion 1 alone and logs the line of 1.0, 0.0 and 0.0; -print 0 writes nothing to the
// error stream while the log gets every line; an unknown criterion is reported.
TEST_F(SearchShell, ConvergenceCheckLinesAndTheUnknownCriterion) {
    StandardReliabilityConvergenceCheck quiet(1e-3, 1e-3, 0.0, 0);
    quiet.setScaleValue(2.0);
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(quiet.check(vec({0.0, 0.0}), 2.0, vec({1.0, 1.0})), -1);
        EXPECT_EQ(quiet.check(vec({0.0, 3.0}), 1e-6, vec({0.0, -1.0})), 1);
        EXPECT_EQ(capture.text(), "");
    }
    std::ifstream log("ConvergenceCheckLog.txt");
    std::string first, second;
    std::getline(log, first);
    std::getline(log, second);
    EXPECT_EQ(first, "check1=(  1.000e+00), check2=( 0.000e+00), dist=0.00000000000000");
    EXPECT_EQ(second, "check1=(  5.000e-07), check2=( 0.000e+00), dist=3.00000000000000");

    StandardReliabilityConvergenceCheck loud(1e-3, 1e-3, 1.0, 1);
    ErrorStreamCapture capture;
    loud.check(vec({0.0, 0.0}), 1.0, vec({1.0, 1.0}));
    EXPECT_EQ(capture.text(), "check1=(  1.000e+00), check2=( 0.000e+00), dist=0.00000000000000\n");
    EXPECT_EQ(loud.getCriteriaValue(3), 0.0);
    EXPECT_EQ(capture.text().substr(capture.text().find('\n') + 1),
              "StandardReliabilityConvergenceCheck::getCriteriaValue() -- \n criterium number 3 does not exist!\n");
}

// FOSM with a correlation coefficient that names no random variable (the commands never make
// one; the domain takes it): message F3 before any block is written.
TEST_F(SearchShell, FosmStopsAtACorrelationOfAMissingVariable) {
    buildRS("gradientEvaluator FiniteDifference\n");
    set()->getReliabilityDomain()->addCorrelationCoefficient(new CorrelationCoefficient(1, 1, 9, 0.3));
    ErrorStreamCapture capture;
    EXPECT_EQ(Tcl_Eval(interp, "runFOSMAnalysis fosm.out"), TCL_ERROR);
    EXPECT_NE(capture.text().find("FOSMAnalysis::analyze -- random variable with tag 9 not found in domain\n"),
              std::string::npos)
        << capture.text();
    std::ifstream report("fosm.out");
    std::string content((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "");
}

// kappa = +-acos(a2 . a1) / |u1 - u2| with the sign of a2 . (u1 - u2), 0 taking +.
TEST(CurvatureFromTwoPoints, SignAndDegenerateCases) {
    const double s = 1.0 / std::sqrt(2.0);
    Vector a = vec({0.0, 1.0}), b = vec({s, s});
    // identical points: |u1 - u2| = 0, a2 . 0 = 0 takes +, so +infinity
    EXPECT_EQ(FindCurvatures::curvature(vec({1.0, 3.0}), vec({1.0, 3.0}), a, b), INFINITY);
    // identical normals: acos(1) = 0 over h = 2
    EXPECT_EQ(FindCurvatures::curvature(vec({1.0, 3.0}), vec({-1.0, 3.0}), a, a), 0.0);
    // u1 - u2 = (2, 0) orthogonal to a2 = (0, 1): exactly 0, the positive sign: pi/4 / 2
    EXPECT_NEAR(FindCurvatures::curvature(vec({1.0, 3.0}), vec({-1.0, 3.0}), b, a), std::atan(1.0) / 2.0, 1e-15);
    // a2 . (u1 - u2) < 0: the negative sign
    EXPECT_NEAR(FindCurvatures::curvature(vec({-1.0, 3.0}), vec({1.0, 3.0}), a, b), -std::atan(1.0) / 2.0, 1e-15);
}

// The finders on g = 3 - u2 + k u1^2 (design point (0, 3), curvature 2k): one curvature from
// firstPrincipal, as many as asked (1 here) from bySearchAlgorithm; the curvature file holds one
// number of 16 significant digits and both files are rewritten at every call.
TEST_F(SearchShell, CurvatureCountsAndTheirFiles) {
    run("model basic -ndm 1 -ndf 1; reliability\n"
        "randomVariable 1 normal -mean 0 -stdv 1 -startPoint 1.0; randomVariable 2 normal -mean 0 -stdv 1\n"
        "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
        "performanceFunction 1 {3.0 - $par(2) + 0.05 * $par(1) * $par(1)}\n"
        "performanceFunction 2 {3.0 - $par(2) - 0.07 * $par(1) * $par(1)}\n"
        "functionEvaluator Tcl; probabilityTransformation AllIndependent\n"
        "gradientEvaluator FiniteDifference; searchDirection iHLRF; stepSizeRule Fixed\n"
        "reliabilityConvergenceCheck Standard -print 0; findDesignPoint StepSearch\n"
        "findCurvatures firstPrincipal\n");
    auto readLines = [](const char *name) {
        std::ifstream in(name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    ReliabilityDomain *rd = set()->getReliabilityDomain();
    std::vector<std::string> axes;
    for (int tag : {1, 2}) {
        rd->setTagOfActiveLimitStateFunction(tag);
        ASSERT_EQ(set()->theFindCurvatures->computeCurvatures(rd), 0);
        const Vector &kappa = set()->theFindCurvatures->getCurvatures();
        ASSERT_EQ(kappa.Size(), 1);
        EXPECT_NEAR(kappa(0), tag == 1 ? 0.1 : -0.14, 2e-3);
        std::vector<std::string> file = readLines("principalCurvatures_.out");
        ASSERT_EQ(file.size(), 1u);
        char expected[64];
        std::snprintf(expected, sizeof(expected), "%.16g", kappa(0));
        EXPECT_EQ(file[0], expected);
        std::vector<std::string> now = readLines("principalAxes_.out");
        EXPECT_NE(now, axes) << "principalAxes_.out rewritten";
        axes = now;
    }
    run("findCurvatures bySearchAlgorithm 1");
    rd->setTagOfActiveLimitStateFunction(1);
    ASSERT_EQ(set()->theFindCurvatures->computeCurvatures(rd), 0);
    ASSERT_EQ(set()->theFindCurvatures->getCurvatures().Size(), 1);
    EXPECT_NEAR(set()->theFindCurvatures->getCurvatures()(0), 0.1, 2e-3);
}
