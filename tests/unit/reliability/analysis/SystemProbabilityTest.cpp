// The probability routines of the system analyses on hand-checked cases: the bivariate normal
// (closed forms at rho = 0, +-1 and the arcsine law at the origin), three equicorrelated
// components at the origin, the cutset combinations and the semi-definite factor.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/CorrelatedStandardNormal.h"
#include "reliability/analysis/IPCM.h"
#include "reliability/analysis/MVNcdf.h"
#include "reliability/analysis/PCM.h"
#include "reliability/analysis/SCIS.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

double Phi(double x) { return RandomVariable::standardNormalPhi(x); }

Matrix equicorrelated(int m, double rho) {
    Matrix R(m, m);
    for (int i = 0; i < m; i++)
        for (int j = 0; j < m; j++)
            R(i, j) = i == j ? 1.0 : rho;
    return R;
}

// The routines are reached through analyses in file mode; their probability is public here.
template <class Analysis>
struct Exposed : Analysis {
    using Analysis::Analysis;
    double P(const Vector &beta, const Matrix &R, double s) { return this->probability(beta, R, s); }
};

}  // namespace

TEST(CorrelatedStandardNormal, ClosedFormsAndArcsineLaw) {
    const double pi = std::acos(-1.0);
    struct Case {
        double rho, a, b, expected, tol;
    } cases[] = {
        {-0.5, 0.0, 0.0, 1.0 / 6.0, 1e-9},
        {0.0, 0.0, 0.0, 0.25, 1e-9},
        {0.5, 0.0, 0.0, 1.0 / 3.0, 1e-9},
        {0.9, 0.0, 0.0, 0.25 + std::asin(0.9) / (2.0 * pi), 1e-8},
        {1.0, 1.0, -2.0, Phi(-2.0), 1e-12},
        {-1.0, 1.0, -2.0, 0.0, 0.0},
        {-1.0, 2.0, -1.0, Phi(2.0) - Phi(1.0), 1e-12},
        {0.0, -3.0, -3.0, Phi(-3.0) * Phi(-3.0), 1e-12},
    };
    for (const Case &c : cases) {
        CorrelatedStandardNormal f(c.rho);
        EXPECT_NEAR(f.getCDF(c.a, c.b), c.expected, c.tol) << "rho " << c.rho << " at " << c.a << ", " << c.b;
    }
    // P(X <= a, Y <= b) + P(X <= a, Y > b) = Phi(a) with the sign of rho flipped for -Y.
    CorrelatedStandardNormal f(0.3), g(-0.3);
    EXPECT_NEAR(f.getCDF(1.2, -0.7) + g.getCDF(1.2, 0.7), Phi(1.2), 1e-9);
}

TEST(CorrelatedStandardNormal, BadInputCorrelationBeyondOneIsZeroButRoundingIsClamped) {
    CorrelatedStandardNormal f(0.0);
    f.setCorrelation(1.5);
    EXPECT_EQ(f.getCorrelation(), 0.0);
    f.setCorrelation(1.0 + 2e-16);
    EXPECT_EQ(f.getCorrelation(), 1.0);
    f.setCorrelation(std::nan(""));
    EXPECT_EQ(f.getCorrelation(), 0.0);
}

// Three components, rho = 0.5, z = 0: exact 1/4 (the orthant probability of three
// equicorrelated normals: 1/8 + 3 asin(0.5) / (4 pi)).
TEST(SystemProbability, ThreeEquicorrelatedComponentsAtTheOrigin) {
    ReliabilityDomain rd(nullptr);
    Vector beta(3);
    Matrix R = equicorrelated(3, 0.5);
    Exposed<PCM> pcm(&rd, nullptr, "x.out", 0, "b", "r");
    Exposed<IPCM> ipcm(&rd, nullptr, "x.out", 0, "b", "r");
    Exposed<MVNcdf> mvn(&rd, nullptr, "x.out", 0, "b", "r", 200000, 1e-5);
    Exposed<SCIS> scis(&rd, nullptr, "x.out", 0, "b", "r", 200000, 1e-3);
    EXPECT_NEAR(pcm.P(beta, R, -1.0), 0.251790, 1e-6);
    EXPECT_NEAR(1.0 - ipcm.P(beta, R, -1.0), 0.250660, 1e-6);
    EXPECT_NEAR(mvn.P(beta, R, -1.0), 0.25, 0.0025);
    EXPECT_NEAR(scis.P(beta, R, -1.0), 0.25, 0.0025);
}

TEST(SystemProbability, IndependentComponentsStopAfterFiveSamples) {
    ReliabilityDomain rd(nullptr);
    Vector beta(2);
    Matrix R = equicorrelated(2, 0.0);
    Exposed<SCIS> scis(&rd, nullptr, "x.out", 0, "b", "r", 100000, 1e-6);
    EXPECT_DOUBLE_EQ(scis.P(beta, R, -1.0), 0.25);
    EXPECT_EQ(scis.getNumberOfSamples(), 5);
    Exposed<MVNcdf> mvn(&rd, nullptr, "x.out", 0, "b", "r", 100000, 1e-6);
    EXPECT_DOUBLE_EQ(mvn.P(beta, R, -1.0), 0.25);
}

// Fully dependent components: the semi-definite factor keeps a zero column, and the
// parallel probability of two identical limit states is that of one.
TEST(SystemProbability, IdenticalComponentsHaveASingularButUsableFactor) {
    Matrix C = equicorrelated(3, 1.0), L;
    ASSERT_EQ(SystemAnalysis::semidefiniteCholesky(C, L), 0);
    EXPECT_DOUBLE_EQ(L(0, 0), 1.0);
    EXPECT_EQ(L(1, 1), 0.0);
    EXPECT_EQ(L(2, 2), 0.0);
    ReliabilityDomain rd(nullptr);
    Vector beta(3);
    beta(0) = beta(1) = beta(2) = 2.0;
    Exposed<MVNcdf> mvn(&rd, nullptr, "x.out", 0, "b", "r", 1000, 1e-6);
    Exposed<SCIS> scis(&rd, nullptr, "x.out", 0, "b", "r", 1000, 1e-6);
    EXPECT_NEAR(mvn.P(beta, C, -1.0), Phi(-2.0), 1e-12);
    EXPECT_NEAR(scis.P(beta, C, -1.0), Phi(-2.0), 1e-12);
    Matrix bad = equicorrelated(2, 0.0);
    bad(1, 1) = -1.0;
    EXPECT_EQ(SystemAnalysis::semidefiniteCholesky(bad, L), -1);
}

TEST(SystemProbability, BinomialAndCombinations) {
    EXPECT_EQ(SystemAnalysis::nchoosek(2, 4), 6);
    EXPECT_EQ(SystemAnalysis::nchoosek(4, 10), 210);
    EXPECT_EQ(SystemAnalysis::nchoosek(15, 30), 155117520);  // beyond 13! in between
    EXPECT_EQ(SystemAnalysis::nchoosek(3, 2), -1);
    EXPECT_EQ(SystemAnalysis::nchoosek(17, 35), -1);  // 4537567650 is beyond an int

    ReliabilityDomain rd(nullptr);
    PCM pcm(&rd, nullptr, "x.out", 2, "", "");
    ASSERT_EQ(pcm.setCombinations(2, 4), 0);
    const int expected[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    const Matrix &c = pcm.getCombinations();
    ASSERT_EQ(c.noRows(), 6);
    for (int r = 0; r < 6; r++)
        for (int k = 0; k < 2; k++)
            EXPECT_EQ(c(r, k), expected[r][k]);
    ASSERT_EQ(pcm.setCombinations(4, 10), 0);
    EXPECT_EQ(pcm.getCombinations().noRows(), 210);
    // rows ascend lexicographically
    const Matrix &d = pcm.getCombinations();
    for (int r = 1; r < d.noRows(); r++) {
        int k = 0;
        while (k < 4 && d(r, k) == d(r - 1, k))
            k++;
        ASSERT_LT(k, 4);
        EXPECT_GT(d(r, k), d(r - 1, k));
    }
    PCM fileMode(&rd, nullptr, "x.out", 2, "beta.txt", "rho.txt");
    EXPECT_EQ(fileMode.setCombinations(2, 3), -1);
}
