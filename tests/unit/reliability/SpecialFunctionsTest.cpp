#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../core/FloatingPointFlags.h"
#include "reliability/distribution/RandomVariable.h"

namespace {

using RV = RandomVariable;

// Closed forms and tabulated values of the special functions beneath the distributions.
TEST(SpecialFunctions, GammaAgainstClosedForms) {
    struct Case { double x, value; };
    const Case cases[] = {
        {0.5, 1.772453850906},  {-0.5, -3.544907701811}, {-1.5, 2.363271801207},
        {5.0, 24.0},            {12.0, 39916800.0},      {171.0, 7.257415615308e306},
        {1.0, 1.0},             {2.5, 1.329340388179},   {0.01, 99.43258511916},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(RV::gammaFunction(c.x) / c.value, 1.0, 1e-11) << "x = " << c.x;
    for (double x = -4.7; x < 40.0; x += 0.31)
        EXPECT_NEAR(RV::gammaFunction(x) / std::tgamma(x), 1.0, 1e-13) << "x = " << x;
    EXPECT_TRUE(std::isinf(RV::gammaFunction(172.0)));
}

TEST(SpecialFunctions, GammaAtAPoleIsNotANumber) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(std::isnan(RV::gammaFunction(0.0)));
    EXPECT_TRUE(std::isnan(RV::gammaFunction(-2.0)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Invalid input to the gamma function\nInvalid input to the gamma function\n");
}

// Gamma(+inf) is its limit, +inf, found without inf - inf; -inf (floor(-inf) = -inf) is taken as a
// pole.
TEST(SpecialFunctions, GammaAtInfinity) {
    const double inf = std::numeric_limits<double>::infinity();
    FloatingPointFlags flags;
    EXPECT_EQ(RV::gammaFunction(inf), inf);
    EXPECT_TRUE(std::isnan(RV::gammaFunction(-inf)));
    EXPECT_EQ(flags.raised(FE_INVALID), "");
}

TEST(SpecialFunctions, IncompleteGammaSeriesAndContinuedFraction) {
    EXPECT_NEAR(RV::incompleteGammaFunction(2.0, 2.0), 1.0 - 3.0 * std::exp(-2.0), 1e-12);
    EXPECT_NEAR(RV::incompleteGammaFunction(0.5, 1.0), 0.8427007929497149, 1e-12);
    EXPECT_NEAR(RV::incompleteGammaFunction(5.0, 10.0), 0.9707473119230389, 1e-12);
    // P(1, x) = 1 - exp(-x) on both sides of the switch at x = a + 1.
    for (double x : {0.1, 1.0, 1.99, 2.01, 7.0, 30.0})
        EXPECT_NEAR(RV::incompleteGammaFunction(1.0, x), -std::expm1(-x), 1e-12) << x;
    for (double x = 0.5; x < 40.0; x += 0.5)
        EXPECT_LE(RV::incompleteGammaFunction(40.0, x), 1.0);
}

// Where Gamma overflows (above 171.6) its logarithm, B(a, b) and P(a, x) stay finite: ln Gamma against
// the C library's lgamma, B(300, 400) ~ 1e-204 (the difference of three logarithms of some 4000, good
// to a few 1e-13 in the result), P(a, a) -> 1/2 + 1/(3 sqrt(2 pi a)) (Temme's leading terms).
TEST(SpecialFunctions, LogarithmsBeyondTheRangeOfGamma) {
    for (double x : {1e-300, 0.3, 1.5, 11.9, 12.0, 171.0, 200.0, 1e4, 1e10})
        EXPECT_NEAR(RV::logGammaFunction(x), std::lgamma(x), 1e-14 * std::fmax(1.0, std::fabs(std::lgamma(x))))
            << "x = " << x;
    const double logB = std::lgamma(300.0) + std::lgamma(400.0) - std::lgamma(700.0);
    EXPECT_NEAR(RV::betaFunction(300.0, 400.0) / std::exp(logB), 1.0, 1e-12);
    for (double a : {200.0, 1e4}) {
        double leading = 0.5 + 1.0 / (3.0 * std::sqrt(2.0 * RV::pi * a));
        EXPECT_NEAR(RV::incompleteGammaFunction(a, a), leading, 2.0 / a) << "a = " << a;
    }
}

TEST(SpecialFunctions, BetaAndIncompleteBeta) {
    EXPECT_NEAR(RV::betaFunction(2.0, 3.0), 1.0 / 12.0, 1e-14);
    EXPECT_NEAR(RV::betaFunction(0.5, 0.5), RV::pi, 1e-12);
    // I_x(1/2, 1/2) = (2/pi) asin(sqrt x); I_x(2, 2) = 3x^2 - 2x^3.
    for (double x : {0.01, 0.25, 0.5, 0.8, 0.999}) {
        EXPECT_NEAR(RV::incompleteBetaFunction(0.5, 0.5, x), 2.0 / RV::pi * std::asin(std::sqrt(x)), 1e-13);
        EXPECT_NEAR(RV::incompleteBetaFunction(2.0, 2.0, x), 3 * x * x - 2 * x * x * x, 1e-13);
    }
}

TEST(SpecialFunctions, ErrorFunctionAcrossItsThreeBands) {
    EXPECT_NEAR(RV::errorFunction(0.5), 0.520499877813, 1e-12);
    EXPECT_NEAR(RV::errorFunction(-2.0), -0.995322265019, 1e-12);
    EXPECT_EQ(RV::errorFunction(6.0), 1.0);
    for (double x = -6.0; x <= 6.0; x += 0.0625 + 1e-3) {
        EXPECT_NEAR(RV::errorFunction(x), std::erf(x), 2e-16) << x;
        EXPECT_NEAR(RV::complementaryErrorFunction(x) / std::erfc(x), 1.0, 1e-14) << x;
    }
    EXPECT_EQ(RV::errorFunction(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(SpecialFunctions, InverseErrorFunction) {
    EXPECT_NEAR(RV::inverseErrorFunction(0.5), 0.476936276204, 1e-11);
    EXPECT_NEAR(RV::inverseErrorFunction(0.9), 1.163087153677, 1e-11);
    EXPECT_EQ(RV::inverseErrorFunction(-1.0), -1.7976931348623157e308);
    EXPECT_EQ(RV::inverseErrorFunction(1.5), 1.7976931348623157e308);
    EXPECT_EQ(RV::inverseErrorFunction(std::numeric_limits<double>::quiet_NaN()), 0.0);
    for (double y = -0.999; y < 1.0; y += 0.0371)
        EXPECT_NEAR(std::erf(RV::inverseErrorFunction(y)), y, 4e-16) << y;
}

TEST(SpecialFunctions, StandardNormalAndItsInverse) {
    EXPECT_NEAR(RV::standardNormalInversePhi(0.975), 1.959963984540, 1e-10);
    EXPECT_EQ(RV::standardNormalInversePhi(0.5), 0.0);
    EXPECT_NEAR(RV::standardNormalPhi(-8.0) / 6.220960574271785e-16, 1.0, 1e-12);
    EXPECT_NEAR(RV::standardNormalPhi(1.959963984540), 0.975, 1e-12);
    // Every p below 2^-51 is clamped, so no -infinity comes out of a small probability.
    double floorValue = RV::standardNormalInversePhi(4.440892098500626e-16);
    EXPECT_TRUE(std::isfinite(floorValue));
    EXPECT_EQ(RV::standardNormalInversePhi(1e-17), floorValue);
    EXPECT_EQ(RV::standardNormalInversePhi(0.0), floorValue);
    EXPECT_EQ(RV::standardNormalInversePhi(1.0), -floorValue);
    EXPECT_NEAR(floorValue, -8.04184458077, 1e-6);
    for (double p : {1e-6, 0.025, 0.3, 0.975, 1 - 1e-6})
        EXPECT_NEAR(RV::standardNormalPhi(RV::standardNormalInversePhi(p)) / p, 1.0, 1e-9) << p;
}

TEST(SpecialFunctions, HarmonicNumberSeries) {
    EXPECT_DOUBLE_EQ(RV::harmonicNumber(1.0), 1.0);
    EXPECT_NEAR(RV::harmonicNumber(0.5), 2.0 - std::log(4.0), 1e-14);
    EXPECT_NEAR(RV::harmonicNumber(3.0), 1.0 + 0.5 + 1.0 / 3.0, 1e-3);
    EXPECT_NEAR(RV::harmonicNumber(0.0), 0.0, 1e-15);
}

}  // namespace
