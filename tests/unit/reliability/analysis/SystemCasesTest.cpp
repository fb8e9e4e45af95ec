// The system reliability framework and its probability routines on their boundary cases: the
// first-order data from files, the first-order bounds, the cutset combinations and the union of
// components, the bivariate normal's warnings and its integrand at pi, the constructors' Nmax and
// tol, the sampling routines with one component or few samples, and the conditional-marginal
// routines with independent components and in the far tail.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "reliability/analysis/CorrelatedStandardNormal.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/IPCM.h"
#include "reliability/analysis/MVNcdf.h"
#include "reliability/analysis/PCM.h"
#include "reliability/analysis/SCIS.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/Cutset.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

double Phi(double x) { return RandomVariable::standardNormalPhi(x); }

std::string scratch(const std::string &name) { return ::testing::TempDir() + "tremvale_system_" + name; }

void writeFile(const std::string &name, const std::string &text) {
    std::ofstream out(name);
    out << text;
}

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

Matrix identityWith(int m, double rho) {
    Matrix R(m, m);
    for (int i = 0; i < m; i++)
        for (int j = 0; j < m; j++)
            R(i, j) = i == j ? 1.0 : rho;
    return R;
}

// The first-order data and the routines, open to the test.
template <class Analysis>
struct Exposed : Analysis {
    using Analysis::Analysis;
    double P(const Vector &beta, const Matrix &R, double s) { return this->probability(beta, R, s); }
    const Vector &pf1() const { return this->allPf1; }
    const Matrix &pf2() const { return this->allPf2; }
};

// FORM results of three limit states over two variables: beta (2, 2.5, 3), alpha (1, 0),
// (0.6, 0.8), (0, 1), so rho12 = 0.6, rho13 = 0, rho23 = 0.8.
class FormResults : public FunctionEvaluator {
  public:
    int setVariables() override { return 0; }
    int setExpression(const char *) override { return 0; }
    double evaluateExpression() override { return 0.0; }
    int runAnalysis() override { return 0; }
    double getResponseVariable(const char *, int lsf) override { return 1.5 + 0.5 * lsf; }
    double getResponseVariable(const char *, int lsf, int rv) override {
        static const double alpha[3][2] = {{1.0, 0.0}, {0.6, 0.8}, {0.0, 1.0}};
        return alpha[lsf - 1][rv - 1];
    }
};

}  // namespace

// Beta file (2, 3) and rho file (1, 0.5, 0.5, 1): two limit states, pf1 = (Phi(-2), Phi(-3)),
// pf2 = Phi2(-2, -3; 0.5) in both triangles. A rho file short of numLsf^2 numbers fails with the
// size message.
TEST(SystemFramework, FirstOrderDataFromFiles) {
    writeFile(scratch("beta.txt"), "2.0 3.0\n");
    writeFile(scratch("rho.txt"), "1 0.5\n0.5 1\n");
    ReliabilityDomain rd(nullptr);
    Exposed<PCM> pcm(&rd, nullptr, scratch("s.out"), 0, scratch("beta.txt"), scratch("rho.txt"));
    ASSERT_EQ(pcm.initialize(), 0);
    ASSERT_EQ(pcm.getAllBeta().Size(), 2);
    EXPECT_EQ(pcm.pf1()(0), 1.0 - Phi(2.0));
    EXPECT_EQ(pcm.pf1()(1), 1.0 - Phi(3.0));
    CorrelatedStandardNormal phi2(0.5);
    EXPECT_EQ(pcm.pf2()(0, 1), phi2.getCDF(-2.0, -3.0));
    EXPECT_EQ(pcm.pf2()(1, 0), pcm.pf2()(0, 1));
    EXPECT_GT(pcm.pf2()(0, 1), Phi(-2.0) * Phi(-3.0));  // positively correlated

    writeFile(scratch("short.txt"), "1 0.5 0.5\n");
    Exposed<PCM> shortRho(&rd, nullptr, scratch("s.out"), 0, scratch("beta.txt"), scratch("short.txt"));
    ErrorStreamCapture capture;
    EXPECT_EQ(shortRho.initialize(), -1);
    EXPECT_EQ(capture.text(),
              "SystemAnalysis::initialize ERROR - rho file does not contain the same data size as the beta file\n");
}

// Parallel bounds of p = (0.1, 0.2, 0.3): lower max(0, 0.6 - 2) = 0, upper 0.1. Series bounds of
// one limit state: both p_0.
TEST(SystemFramework, FirstOrderBounds) {
    const double inv = RandomVariable::standardNormalInversePhi(0.9);
    writeFile(scratch("beta3.txt"), std::to_string(inv) + " " +
                                        std::to_string(RandomVariable::standardNormalInversePhi(0.8)) + " " +
                                        std::to_string(RandomVariable::standardNormalInversePhi(0.7)) + "\n");
    writeFile(scratch("rho3.txt"), "1 0 0\n0 1 0\n0 0 1\n");
    ReliabilityDomain rd(nullptr);
    PCM three(&rd, nullptr, scratch("s.out"), 0, scratch("beta3.txt"), scratch("rho3.txt"));
    ASSERT_EQ(three.initialize(), 0);
    ASSERT_EQ(three.computeBounds(0), 0);
    EXPECT_EQ(three.getLowerBound(), 0.0);
    EXPECT_NEAR(three.getUpperBound(), 0.1, 1e-6);

    writeFile(scratch("beta1.txt"), "2.0\n");
    writeFile(scratch("rho1.txt"), "1\n");
    PCM one(&rd, nullptr, scratch("s.out"), 1, scratch("beta1.txt"), scratch("rho1.txt"));
    ASSERT_EQ(one.initialize(), 0);
    ASSERT_EQ(one.computeBounds(1), 0);
    EXPECT_EQ(one.getLowerBound(), 1.0 - Phi(2.0));
    EXPECT_EQ(one.getUpperBound(), 1.0 - Phi(2.0));
}

// n choose k with its message; the 2-combinations of 8 (28 rows) in lexicographic order; the
// union of the cutsets {1, 2} and {2, -3} is (1, 2, -3), the complement's beta and correlations
// negated.
TEST(SystemFramework, CombinationsAndTheUnionOfComponents) {
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(SystemAnalysis::nchoosek(3, 2), -1);
        EXPECT_EQ(capture.text(), "k must be less than n for n choose k permutations\n");
    }
    EXPECT_EQ(SystemAnalysis::nchoosek(0, 0), 1);
    ReliabilityDomain rd(nullptr);
    rd.addRandomVariable(new NormalRV(1, 0.0, 1.0));
    rd.addRandomVariable(new NormalRV(2, 0.0, 1.0));
    for (int t = 1; t <= 3; t++)
        rd.addLimitStateFunction(new LimitStateFunction(t, "0"));
    rd.addCutset(new Cutset(1, vec({1.0, 2.0})));
    rd.addCutset(new Cutset(2, vec({2.0, -3.0})));
    PCM pcm(&rd, std::make_shared<FormResults>(), scratch("s.out"), 2, "", "");
    ASSERT_EQ(pcm.initialize(), 0);
    ASSERT_EQ(pcm.setCombinations(2, 8), 0);
    const Matrix &c = pcm.getCombinations();
    ASSERT_EQ(c.noRows(), 28);
    int row = 0;
    for (int a = 1; a <= 8; a++)
        for (int b = a + 1; b <= 8; b++, row++) {
            EXPECT_EQ(c(row, 0), a);
            EXPECT_EQ(c(row, 1), b);
        }
    ASSERT_EQ(pcm.setCombinations(2, 2), 0);
    ASSERT_EQ(pcm.setComponentData(2, 0), 0);
    const Vector &beta = pcm.getComponentBeta();
    const Matrix &rho = pcm.getComponentRho();
    ASSERT_EQ(beta.Size(), 3);
    EXPECT_EQ(beta(0), 2.0);
    EXPECT_EQ(beta(1), 2.5);
    EXPECT_EQ(beta(2), -3.0);
    EXPECT_NEAR(rho(0, 1), 0.6, 1e-15);
    EXPECT_NEAR(rho(1, 2), -0.8, 1e-15);
    EXPECT_NEAR(rho(2, 1), -0.8, 1e-15);
    EXPECT_EQ(rho(0, 2), 0.0);
}

// A correlation beyond [-1, 1] warns and is 0; the integrand vanishes at theta = pi.
TEST(SystemFramework, BivariateWarningAndIntegrandAtPi) {
    ErrorStreamCapture capture;
    CorrelatedStandardNormal f(1.5);
    EXPECT_EQ(f.getCorrelation(), 0.0);
    EXPECT_EQ(capture.text(),
              "Warning: correlation coefficient in CorrelatedStandardNormal must be [-1,1], setting to zero\n");
    EXPECT_EQ(CorrelatedStandardNormal::sheppardIntegrand(0.3, -0.4, std::acos(-1.0)), 0.0);
    EXPECT_GT(CorrelatedStandardNormal::sheppardIntegrand(0.3, -0.4, 2.0), 0.0);
}

// Nmax 1 selects the default (10000, 200000); tol 1e-20 warns and takes 2^-51; tol 2 takes 1e-6
// silently.
TEST(SystemFramework, SamplingConstructorsCheckNmaxAndTol) {
    ReliabilityDomain rd(nullptr);
    writeFile(scratch("beta1.txt"), "2.0\n");
    writeFile(scratch("rho1.txt"), "1\n");
    const std::string b = scratch("beta1.txt"), r = scratch("rho1.txt"), out = scratch("s.out");
    {
        ErrorStreamCapture capture;
        SCIS scis(&rd, nullptr, out, 0, b, r, 1, 2.0);
        MVNcdf mvn(&rd, nullptr, out, 0, b, r, 1, 2.0);
        EXPECT_EQ(scis.getNmax(), 10000);
        EXPECT_EQ(mvn.getNmax(), 200000);
        EXPECT_EQ(scis.getTol(), 1e-6);
        EXPECT_EQ(mvn.getTol(), 1e-6);
        EXPECT_EQ(capture.text(), "");
    }
    ErrorStreamCapture capture;
    SCIS scis(&rd, nullptr, out, 0, b, r, 50, 1e-20);
    MVNcdf mvn(&rd, nullptr, out, 0, b, r, 50, 1e-20);
    EXPECT_EQ(scis.getTol(), std::ldexp(1.0, -51));
    EXPECT_EQ(mvn.getTol(), std::ldexp(1.0, -51));
    EXPECT_EQ(capture.text(), "SCIS::SCIS WARNING - SCIS tol input must be greater than 2.22045e-16\n"
                              "MVNcdf::MVNcdf WARNING - MVN tol input must be greater than 2.22045e-16\n");
}

// One component: Phi(z) without drawing a random number. Nmax reached first: the estimate of the
// samples drawn, without a message. SCIS runs within one second repeat their sequence.
TEST(SystemFramework, SamplingRoutinesOnTheirLimits) {
    ReliabilityDomain rd(nullptr);
    Exposed<SCIS> scis(&rd, nullptr, scratch("s.out"), 0, "b", "r", 3, 1e-6);
    Exposed<MVNcdf> mvn(&rd, nullptr, scratch("s.out"), 0, "b", "r", 3, 1e-6);
    std::srand(7);
    int first = std::rand();
    std::srand(7);
    EXPECT_EQ(scis.P(vec({1.5}), identityWith(1, 0.0), -1.0), Phi(-1.5));
    EXPECT_EQ(mvn.P(vec({1.5}), identityWith(1, 0.0), 1.0), Phi(1.5));
    EXPECT_EQ(std::rand(), first) << "a one-component probability drew random numbers";
    EXPECT_EQ(scis.getNumberOfSamples(), 0);

    Vector beta = vec({0.3, 1.1, -0.4});
    Matrix R = identityWith(3, 0.4);
    ErrorStreamCapture capture;
    double p = scis.P(beta, R, -1.0);
    EXPECT_EQ(scis.getNumberOfSamples(), 3);
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
    double q = mvn.P(beta, R, -1.0);
    EXPECT_GT(q, 0.0);
    EXPECT_LT(q, 1.0);
    EXPECT_EQ(capture.text(), "");
    // three runs span at most one change of the clock's second: two of them in a row are equal
    Exposed<SCIS> many(&rd, nullptr, scratch("s.out"), 0, "b", "r", 200, 1e-12);
    double r1 = many.P(beta, R, -1.0), r2 = many.P(beta, R, -1.0), r3 = many.P(beta, R, -1.0);
    EXPECT_TRUE(r1 == r2 || r2 == r3) << r1 << " " << r2 << " " << r3;
}

// The conditional-marginal routines: exact for one and two components (IPCM gives the
// complements), the product of Phi(z_i) for independent components, IPCM's first conditional
// limit Phi^-1(2/3) at rho 0.5 and z = 0, and the warning in the far tail.
TEST(SystemFramework, ConditionalMarginalRoutines) {
    ReliabilityDomain rd(nullptr);
    Exposed<PCM> pcm(&rd, nullptr, scratch("s.out"), 0, "b", "r");
    Exposed<IPCM> ipcm(&rd, nullptr, scratch("s.out"), 0, "b", "r");
    EXPECT_EQ(pcm.P(vec({1.2}), identityWith(1, 0.0), -1.0), Phi(-1.2));
    EXPECT_EQ(ipcm.P(vec({1.2}), identityWith(1, 0.0), -1.0), 1.0 - Phi(-1.2));
    CorrelatedStandardNormal phi2(0.3);
    EXPECT_EQ(pcm.P(vec({1.2, 0.4}), identityWith(2, 0.3), -1.0), phi2.getCDF(-1.2, -0.4));
    EXPECT_EQ(ipcm.P(vec({1.2, 0.4}), identityWith(2, 0.3), -1.0), 1.0 - phi2.getCDF(-1.2, -0.4));

    Vector beta = vec({0.5, -0.2, 1.3, 0.8});
    double product = Phi(-0.5) * Phi(0.2) * Phi(-1.3) * Phi(-0.8);
    EXPECT_NEAR(pcm.P(beta, identityWith(4, 0.0), -1.0), product, 1e-15);
    EXPECT_NEAR(1.0 - ipcm.P(beta, identityWith(4, 0.0), -1.0), product, 2e-9);  // Sheppard's rule

    // z = 0, rho 0.5: step 0 gives h = 1 - (1/2 - 1/3) / (1/2) = 2/3 for both later variables,
    // limit c = Phi^-1(2/3), and the pair's correlation (0.5 - 0.25 A) / (1 - 0.25 A) with
    // A = lambda^2 = 2/pi; step 1 conditions the third on the second at (c, c). The product
    // 1/2 2/3 h1 approximates the exact 1/4.
    Vector zero(3);
    const double pi = std::acos(-1.0), A = 2.0 / pi, c = RandomVariable::standardNormalInversePhi(2.0 / 3.0);
    CorrelatedStandardNormal pair((0.5 - 0.25 * A) / (1.0 - 0.25 * A));
    double h1 = 1.0 - (Phi(-c) - pair.getCDF(-c, -c)) / Phi(c);
    double P = 1.0 - ipcm.P(zero, identityWith(3, 0.5), -1.0);
    EXPECT_NEAR(P, 0.5 * (2.0 / 3.0) * h1, 1e-12);
    EXPECT_NEAR(P, 0.25, 1e-3);

    // far in the lower tail Phi(zk) underflows: the conditional values would be 0/0; IPCM writes
    // its warning for each later variable, and both routines give the product 0 (IPCM its
    // complement 1), the probability being below the smallest double
    for (bool improved : {false, true}) {
        ErrorStreamCapture capture;
        double tail = improved ? 1.0 - ipcm.P(vec({40.0, 40.0, 40.0}), identityWith(3, 0.5), -1.0)
                               : pcm.P(vec({40.0, 40.0, 40.0}), identityWith(3, 0.5), -1.0);
        EXPECT_EQ(tail, 0.0);
        EXPECT_EQ(capture.text(), improved ? "SystemAnalysis::IPCM WARNING illegal norminv value input (nan): "
                                             "cdfc1 = 0 and c2 = 40\n"
                                             "SystemAnalysis::IPCM WARNING illegal norminv value input (nan): "
                                             "cdfc1 = 0 and c2 = 40\n"
                                           : "");
    }
}
