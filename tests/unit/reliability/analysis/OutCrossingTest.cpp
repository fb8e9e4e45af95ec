// Out-crossing rates of a linear oscillator under a train of independent unit pulses, one per
// step of dt = 0.01 at t_j = j dt: m = 1, omega = 4 pi, zeta = 0.1 (c = 2 zeta omega), Newmark
// (1/2, 1/4). The response at step n is u_n = sum_j h_{n-j} z_j, with h_m the Newmark response
// m steps after a unit load at one step, so the design point of g = b - u_n is exact:
// alpha = c/|c|, beta = b/|c| (b = 0.01). A fake search returns it for the step the evaluator
// was set to. Checked against the test's own formulas, the hand values at 4 s (beta 2.822923,
// Koo 0.036743, two searches 0.036623) and Rice's continuous rate
//   nu+ = (omega/2 pi) exp(-b^2/(2 sigma^2)), sigma^2 = dt/(4 zeta omega^3): 0.037792.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "reliability/analysis/CorrelatedStandardNormal.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/OutCrossingAnalysis.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

const double kPi = 3.14159265358979323846;
const double omega = 4.0 * kPi, zeta = 0.1, dt = 0.01, b = 0.01;
const int pulses = 450;

// h_m, m = 0 .. pulses: the Newmark recurrence from rest with a unit load at step 0 only
const std::vector<double> &unitPulseResponse() {
    static std::vector<double> h;
    if (!h.empty())
        return h;
    const double m = 1.0, c = 2.0 * zeta * omega, k = omega * omega, g = 0.5, be = 0.25;
    const double kh = k + g / (be * dt) * c + m / (be * dt * dt);
    double u = 0.0, v = 0.0, a = 0.0;
    for (int n = 0; n <= pulses; n++) {
        double p = n == 0 ? 1.0 : 0.0;
        double ph = p + m * (u / (be * dt * dt) + v / (be * dt) + (1.0 / (2.0 * be) - 1.0) * a) +
                    c * (g / (be * dt) * u + (g / be - 1.0) * v + dt * (g / (2.0 * be) - 1.0) * a);
        double un = ph / kh;
        double an = (un - u) / (be * dt * dt) - v / (be * dt) - (1.0 / (2.0 * be) - 1.0) * a;
        v += dt * ((1.0 - g) * a + g * an);
        u = un;
        a = an;
        h.push_back(u);
    }
    return h;
}

// pulse k (0-based) acts at step k + 1
Vector coefficients(int n) {
    const std::vector<double> &h = unitPulseResponse();
    Vector c(pulses);
    for (int k = 0; k < pulses; k++)
        c(k) = k + 1 <= n ? h[n - (k + 1)] : 0.0;
    return c;
}

double rice() {
    double s2 = dt / (4.0 * zeta * omega * omega * omega);
    return omega / (2.0 * kPi) * std::exp(-b * b / (2.0 * s2));
}

class StepEvaluator : public FunctionEvaluator {
  public:
    int step = 0;
    double timeStep = dt;
    int setVariables() override { return 0; }
    int setExpression(const char *) override { return 0; }
    double evaluateExpression() override { return 0.0; }
    int runAnalysis() override { return 0; }
    void set_nsteps(int n) override { step = n; }
    double getDt() override { return timeStep; }
};

class PulseSearch : public FindDesignPointAlgorithm {
  public:
    PulseSearch(StepEvaluator &e, ReliabilityDomain &d) : evaluator(e), rd(d) {}
    StepEvaluator &evaluator;
    ReliabilityDomain &rd;
    int failAtStep = -1, failForTag = -1;
    Vector u, alpha, empty;
    int findDesignPoint() override {
        if (evaluator.step == failAtStep && rd.getTagOfActiveLimitStateFunction() == failForTag)
            return -1;
        Vector c = coefficients(evaluator.step);
        double norm = c.Norm();
        alpha = c / norm;
        u = alpha * (b / norm);
        return 1;
    }
    const Vector &get_x() override { return u; }
    const Vector &get_u() override { return u; }
    const Vector &get_alpha() override { return alpha; }
    const Vector &get_gamma() override { return alpha; }
    int getNumberOfSteps() override { return 1; }
    const Vector &getSecondLast_u() override { return empty; }
    const Vector &getSecondLast_alpha() override { return empty; }
    const Vector &getLastSearchDirection() override { return empty; }
    double getFirstGFunValue() override { return 0.0; }
    double getLastGFunValue() override { return 0.0; }
    const Vector &getGradientInStandardNormalSpace() override { return empty; }
    int getNumberOfEvaluations() override { return 0; }
};

// Report files go to the test framework's temporary folder (a missing folder stays missing).
std::string path(const std::string &name) {
    return name.find('/') == std::string::npos ? ::testing::TempDir() + name : name;
}

struct PulseModel {
    ReliabilityDomain rd{nullptr};
    std::shared_ptr<StepEvaluator> evaluator = std::make_shared<StepEvaluator>();
    std::shared_ptr<PulseSearch> search;
    explicit PulseModel(int limitStates = 1) {
        for (int k = 0; k < pulses; k++)
            rd.addRandomVariable(new NormalRV(k + 1, 0.0, 1.0));
        for (int i = 1; i <= limitStates; i++)
            rd.addLimitStateFunction(new LimitStateFunction(i, "0.01 - $u"));
        search = std::make_shared<PulseSearch>(*evaluator, rd);
    }
    OutCrossingAnalysis analysis(int type, int start, int end, int freq, double littleDt, const std::string &file) {
        return OutCrossingAnalysis(&rd, evaluator, nullptr, search, type, start, end, freq, 1, littleDt, path(file),
                                   1e-10, false);
    }
};

std::string readFile(const std::string &name) {
    std::ifstream in(name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(OutCrossing, KooRateMatchesItsFormulaAndRice) {
    PulseModel model;
    const int n = 400;
    const double littleDt = 0.001;
    OutCrossingAnalysis oc = model.analysis(2, n, n, 1, littleDt, "oc_koo.out");
    ASSERT_EQ(oc.analyze(), 0);
    Vector c = coefficients(n);
    double beta = b / c.Norm();
    Vector a = c / c.Norm(), shifted(pulses);
    double r = littleDt / dt;
    shifted(0) = a(0) * (1.0 - r);
    for (int k = 1; k < pulses; k++)
        shifted(k) = a(k) - r * (a(k) - a(k - 1));
    double rho = -a.dot(shifted) / shifted.Norm();
    double expected = std::exp(-0.5 * beta * beta) / (2.0 * kPi) * (std::asin(rho) + 0.5 * kPi) / littleDt;
    EXPECT_NEAR(oc.getBeta(0), beta, 1e-12);
    EXPECT_NEAR(beta, 2.822923, 1e-6);
    EXPECT_NEAR(oc.getRate(0), expected, 1e-6 * expected);
    EXPECT_NEAR(oc.getRate(0), 0.036743, 1e-6);
    EXPECT_NEAR(oc.getRate(0) / rice(), 1.0, 0.04);
}

TEST(OutCrossing, TwoSearchRateUsesTheSecondStepAndMatchesRice) {
    PulseModel model;
    const int n = 400;
    OutCrossingAnalysis oc = model.analysis(1, n, n, 1, 0.001, "oc_two.out");
    ASSERT_EQ(oc.analyze(), 0);
    // littleDt below one step: the second search is one step later, the rate over dt
    Vector c1 = coefficients(n), c2 = coefficients(n + 1);
    double b1 = b / c1.Norm(), b2 = b / c2.Norm();
    CorrelatedStandardNormal phi2(-(c1 / c1.Norm()).dot(c2 / c2.Norm()));
    double expected = phi2.getCDF(b1, -b2) / dt;
    EXPECT_NEAR(oc.getRate(0), expected, 1e-6 * expected);
    EXPECT_NEAR(oc.getRate(0), 0.036623, 1e-6);
    EXPECT_NEAR(oc.getRate(0) / rice(), 1.0, 0.04);
    // not the probability of failure over littleDt, which the unshifted second search gives
    EXPECT_LT(oc.getRate(0), 0.2 * (1.0 - phi2.getCDF(1e9, b1)) / 0.001);
}

TEST(OutCrossing, ReportRowsAndAccumulatedResults) {
    PulseModel model;
    OutCrossingAnalysis oc = model.analysis(2, 100, 400, 100, 0.001, "oc_rows.out");
    ASSERT_EQ(oc.analyze(), 0);
    std::string text = readFile(path("oc_rows.out"));
    std::istringstream lines(text);
    std::string line;
    int rows = 0;
    double M = 0.0, K = 0.0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '#')
            EXPECT_EQ(line.size(), 71u) << line;
        double t, beta, pf, nu, d;
        if (std::sscanf(line.c_str(), "#  %lf %lf %lf %lf %lf", &t, &beta, &pf, &nu, &d) == 5) {
            EXPECT_NEAR(t, (100 + 100 * rows) * dt, 1e-9);
            EXPECT_NEAR(beta, oc.getBeta(rows), 1e-6);
            EXPECT_NEAR(d, pf / nu, 1e-3 * d);
            M += dt * 0.5 * std::erfc(oc.getBeta(rows) / std::sqrt(2.0));
            K += dt * oc.getRate(rows);
            rows++;
        }
    }
    EXPECT_EQ(rows, 4);
    double value;
    auto after = [&](const char *label) {
        size_t at = text.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        std::sscanf(text.c_str() + at + std::strlen(label), "%lf", &value);
        return value;
    };
    EXPECT_NEAR(after("Total time T: ...................................... "), 4 * 100 * dt, 1e-9);
    EXPECT_NEAR(after("excursion during T:... "), K, 1e-4 * K);
    EXPECT_NEAR(after("failure probability:.......... "), 1.0 - std::exp(-K), 1e-4 * K);
    EXPECT_NEAR(after("Mean occupancy time: ............................... "), M, 1e-4 * M);
    // V = sum_ab w^2 P[g(t_a) <= 0, g(t_b) <= 0] - M^2, w = dt (one-step pulses)
    double second = 0.0;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            Vector ci = coefficients(100 + 100 * i), cj = coefficients(100 + 100 * j);
            CorrelatedStandardNormal phi2((ci / ci.Norm()).dot(cj / cj.Norm()));
            second += dt * dt * phi2.getCDF(-b / ci.Norm(), -b / cj.Norm());
        }
    EXPECT_NEAR(after("Variance of occupancy time: ........................ "), second - M * M, 1e-4 * (second - M * M));
}

TEST(OutCrossing, FailedSearchLosesOnlyItsFunctionsAccumulatedResults) {
    PulseModel model(2);
    model.search->failAtStep = 200;
    model.search->failForTag = 1;
    OutCrossingAnalysis oc = model.analysis(2, 100, 300, 100, 0.001, "oc_fail.out");
    // the run fails, naming the function and the time of the failed search alone
    ASSERT_EQ(oc.analyze(), -1);
    EXPECT_EQ(oc.getFailures().rfind("1 at ", 0), 0u) << oc.getFailures();
    EXPECT_EQ(oc.getFailures().find(';'), std::string::npos) << oc.getFailures();
    std::string text = readFile(path("oc_fail.out"));
    size_t second = text.find("LIMIT-STATE FUNCTION NUMBER      2");
    ASSERT_NE(second, std::string::npos);
    std::string first = text.substr(0, second), rest = text.substr(second);
    EXPECT_NE(first.find("First limit-state function did not converge."), std::string::npos);
    EXPECT_EQ(first.find("ACCUMULATED RESULTS"), std::string::npos);
    EXPECT_NE(rest.find("ACCUMULATED RESULTS"), std::string::npos);
    EXPECT_EQ(rest.find("did not converge"), std::string::npos);
}

TEST(OutCrossingBadInput, TimeStepAndWindowAreRefused) {
    PulseModel model;
    model.evaluator->timeStep = 0.0;
    EXPECT_EQ(model.analysis(2, 0, 0, 1, 0.001, "oc_bad.out").analyze(), -1);
    model.evaluator->timeStep = dt;
    EXPECT_EQ(model.analysis(2, 10, 5, 1, 0.001, "oc_bad.out").analyze(), -1);
    EXPECT_EQ(model.analysis(2, 0, 5, 0, 0.001, "oc_bad.out").analyze(), -1);
    EXPECT_EQ(model.analysis(2, 0, 5, 1, 0.0, "oc_bad.out").analyze(), -1);
    EXPECT_EQ(model.analysis(2, 0, 5, 1, 0.001, "no/such/dir/oc.out").analyze(), -1);
}

}  // namespace

namespace {

// A search whose design point is the same at every step: u = beta (1, 0) over two variables.
class ConstantSearch : public FindDesignPointAlgorithm {
  public:
    explicit ConstantSearch(double b) : alpha(2), u(2) {
        alpha(0) = 1.0;
        u(0) = b;
    }
    StepEvaluator *evaluator = nullptr;
    std::vector<int> steps;
    Vector alpha, u, empty;
    int findDesignPoint() override {
        steps.push_back(evaluator->step);
        return 1;
    }
    const Vector &get_x() override { return u; }
    const Vector &get_u() override { return u; }
    const Vector &get_alpha() override { return alpha; }
    const Vector &get_gamma() override { return alpha; }
    int getNumberOfSteps() override { return 1; }
    const Vector &getSecondLast_u() override { return empty; }
    const Vector &getSecondLast_alpha() override { return empty; }
    const Vector &getLastSearchDirection() override { return empty; }
    double getFirstGFunValue() override { return 0.0; }
    double getLastGFunValue() override { return 0.0; }
    const Vector &getGradientInStandardNormalSpace() override { return empty; }
    int getNumberOfEvaluations() override { return 0; }
};

struct ConstantModel {
    ReliabilityDomain rd{nullptr};
    std::shared_ptr<StepEvaluator> evaluator = std::make_shared<StepEvaluator>();
    std::shared_ptr<ConstantSearch> search;
    explicit ConstantModel(double beta) {
        rd.addRandomVariable(new NormalRV(1, 0.0, 1.0));
        rd.addRandomVariable(new NormalRV(2, 0.0, 1.0));
        rd.addLimitStateFunction(new LimitStateFunction(1, "0.01 - $u"));
        search = std::make_shared<ConstantSearch>(beta);
        search->evaluator = evaluator.get();
    }
    OutCrossingAnalysis koo(int start, int end, int freq, int impulse, double littleDt, const std::string &file) {
        return OutCrossingAnalysis(&rd, evaluator, nullptr, search, 2, start, end, freq, impulse, littleDt,
                                   path(file), 1e-10, false);
    }
};

// Koo's rate of alpha = (1, 0) over pulses of w = dt and littleDt = dt / 10: a' = (0.9, 0.1),
// rho = -0.9 / |a'|, nu = exp(-beta^2 / 2) / (2 pi) (asin rho + pi / 2) / littleDt.
double kooRate(double beta) {
    double rho = -0.9 / std::sqrt(0.82);
    return std::exp(-0.5 * beta * beta) / (2.0 * kPi) * (std::asin(rho) + 0.5 * kPi) / 0.001;
}

int resultRows(const std::string &text) {
    std::istringstream lines(text);
    std::string line;
    int rows = 0;
    double t, beta, pf, nu, d;
    while (std::getline(lines, line))
        if (std::sscanf(line.c_str(), "#  %lf %lf %lf %lf %lf", &t, &beta, &pf, &nu, &d) == 5)
            rows++;
    return rows;
}

}  // namespace

// The command's defaults (steps 0 to 0, every step): one time point, at step 0.
TEST(OutCrossingLimits, DefaultWindowIsOnePointAtStepZero) {
    ConstantModel model(2.0);
    OutCrossingAnalysis oc = model.koo(0, 0, 1, 1, 0.001, "oc_default.out");
    ASSERT_EQ(oc.analyze(), 0);
    EXPECT_EQ(model.search->steps, std::vector<int>{0});
    std::string text = readFile(path("oc_default.out"));
    EXPECT_EQ(resultRows(text), 1);
    EXPECT_NE(text.find("#  0.00      2.0000000"), std::string::npos) << text;
    EXPECT_NEAR(oc.getRate(0), kooRate(2.0), 1e-9 * kooRate(2.0));
}

// A rate below 1e-9 (beta 10: 3.4e-21) gives the duration 999999; ten points of w nu = 0.176
// (beta 0) add to 1.76, printed as 1 with the approximation 1 - e^-1.
TEST(OutCrossingLimits, NegligibleRateAndTheBoundOfOne) {
    ConstantModel far(10.0);
    OutCrossingAnalysis small = far.koo(1, 1, 1, 1, 0.001, "oc_small.out");
    ASSERT_EQ(small.analyze(), 0);
    EXPECT_LT(small.getRate(0), 1e-9);
    // pf / nu would be 0 here: 999999 shows with three digits
    EXPECT_NE(readFile(path("oc_small.out")).find("3.39685e-21   1.000e+06     #"), std::string::npos);

    ConstantModel near(0.0);
    OutCrossingAnalysis big = near.koo(1, 10, 1, 1, 0.001, "oc_big.out");
    ASSERT_EQ(big.analyze(), 0);
    EXPECT_NEAR(dt * big.getRate(0), 0.1762, 1e-4);
    std::string text = readFile(path("oc_big.out"));
    EXPECT_NE(text.find("#  Upper bound to probability of excursion during T:... 1.00000e+00   #"), std::string::npos)
        << text;
    EXPECT_NE(text.find("#  Approximation to true failure probability:.......... 6.32121e-01   #"), std::string::npos)
        << text;
}
