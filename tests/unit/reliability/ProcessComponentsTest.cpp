/*
 * Checks modulating functions, filters and spectra against values worked out by hand or from
 * closed forms, then checks how a ReliabilityDomain holds them. In the first tests the objects are
 * built on the stack from a tag and their parameters, and the modulating functions get a null
 * filter because only the envelope is read. The last test hands heap objects to a domain, where a
 * modulating function points to a filter that the same domain owns, so the order of deletion
 * matters there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/process/ConstantModulatingFunction.h"
#include "reliability/process/GammaModulatingFunction.h"
#include "reliability/process/JonswapSpectrum.h"
#include "reliability/process/KooFilter.h"
#include "reliability/process/KooModulatingFunction.h"
#include "reliability/process/NarrowBandSpectrum.h"
#include "reliability/process/NewStandardLinearOscillatorAccelerationFilter.h"
#include "reliability/process/NewWhitenoiseFilter.h"
#include "reliability/process/PointsSpectrum.h"
#include "reliability/process/StandardLinearOscillatorAccelerationFilter.h"
#include "reliability/process/StandardLinearOscillatorDisplacementFilter.h"
#include "reliability/process/StandardLinearOscillatorVelocityFilter.h"
#include "reliability/process/TrapezoidalModulatingFunction.h"

namespace {

// Entries are filled in list order from index 0, so vec({1, 3}) has 1 at (0) and 3 at (1).
Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

TEST(ModulatingFunctions, EnvelopeValues) {
    KooModulatingFunction koo(1, nullptr, 5, 10);
    EXPECT_DOUBLE_EQ(koo.getAmplitude(-1), 0.0);
    // On the rise the envelope is quadratic, (2.5 / 5)^2 = 0.25; it stays at 1 between 5 and 10,
    // and two time units after 10 it has fallen to e^-1.
    EXPECT_DOUBLE_EQ(koo.getAmplitude(2.5), 0.25);
    EXPECT_DOUBLE_EQ(koo.getAmplitude(7), 1.0);
    EXPECT_DOUBLE_EQ(koo.getAmplitude(12), std::exp(-1.0));
    TrapezoidalModulatingFunction trap(2, nullptr, 0, 2, 8, 10, 3);
    // With corners 0, 2, 8, 10 and height 3, t = 1 and t = 9 lie halfway up and down the flanks,
    // hence 1.5; t = -1 and the end corner t = 10 give 0.
    const double t[] = {-1, 1, 5, 9, 10}, q[] = {0, 1.5, 3, 1.5, 0};
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(trap.getAmplitude(t[i]), q[i]) << "t = " << t[i];
    EXPECT_EQ(trap.getMaxAmplitude(), 3.0);
    GammaModulatingFunction gamma(3, nullptr, 1, 2, 0.5);
    // The envelope a t^b e^(-c t) with a = 1, b = 2, c = 0.5 peaks at t = 4, where it is 4^2 e^-2.
    EXPECT_NEAR(gamma.getMaxAmplitude(), 16.0 * std::exp(-2.0), 1e-14);
    EXPECT_NEAR(gamma.getAmplitude(4.0), gamma.getMaxAmplitude(), 1e-14);  // peak at b/c
    ConstantModulatingFunction constant(4, nullptr, 2.5);
    EXPECT_EQ(constant.getAmplitude(99), 2.5);
}

// Damped oscillator, T = 1, zeta = 0.05: the displacement, velocity and acceleration filters
// are h, h' and h'' of one response (up to the factor wd the displacement form omits).
TEST(Filters, OscillatorResponsesAreSuccessiveDerivatives) {
    StandardLinearOscillatorDisplacementFilter d(1, 1.0, 0.05);
    StandardLinearOscillatorVelocityFilter v(2, 1.0, 0.05);
    StandardLinearOscillatorAccelerationFilter a(3, 1.0, 0.05);
    EXPECT_EQ(d.getAmplitude(0.0), 0.0);
    EXPECT_EQ(d.getAmplitude(-0.1), 0.0);
    // Half-width of the central differences. The sampled times are all much larger than h, so t -
    // h never falls before zero, where the response is cut to 0 and the difference would be
    // meaningless.
    const double h = 1e-6;
    for (double t : {0.05, 0.3, 0.77, 1.9}) {
        EXPECT_NEAR(v.getAmplitude(t), (d.getAmplitude(t + h) - d.getAmplitude(t - h)) / (2 * h), 1e-6);
        EXPECT_NEAR(a.getAmplitude(t), (v.getAmplitude(t + h) - v.getAmplitude(t - h)) / (2 * h), 1e-5);
    }
    // The first peak of the displacement response.
    double tp = d.getTimeOfMaxAmplitude();
    // The peak time is checked through the velocity filter: a displacement peak is a zero of the
    // velocity, whatever formula gave tp.
    EXPECT_NEAR(v.getAmplitude(tp), 0.0, 1e-12);
    EXPECT_NEAR(d.getMaxAmplitude(), d.getAmplitude(tp), 1e-14);
    EXPECT_EQ(v.getMaxAmplitude(), 0.0);  // not available: message and 0
    EXPECT_EQ(a.getTimeOfMaxAmplitude(), 0.0);
}

TEST(Filters, KooPulseAndWhiteNoise) {
    // Koo: -(2 zeta wn cos + wn/sqrt(1-zeta^2) sin) exp(-zeta wn t); at t = 0, -2 zeta wn.
    KooFilter koo(1, 1.0, 0.05);
    EXPECT_NEAR(koo.getAmplitude(0.0), -2.0 * 0.05 * 6.28318530717958, 1e-14);
    NewWhitenoiseFilter w(2, 0.01);
    // The spike is 1 / 0.01 = 100 at time zero only; at 1e-5, still far inside 0.01, it has
    // already gone.
    EXPECT_DOUBLE_EQ(w.getAmplitude(0.0), 100.0);
    EXPECT_EQ(w.getAmplitude(1e-5), 0.0);
    // A pulse of vanishing duration tends to the derivative of B(t) = (k sin - cos) e^{-zeta wn t}.
    NewStandardLinearOscillatorAccelerationFilter pulse(3, 1.0, 0.05, 1e-7);
    // T = 1 gives wn = 2 pi, and 0.0025 is the damping ratio 0.05 squared.
    double wn = 2.0 * std::acos(-1.0), wd = wn * std::sqrt(1 - 0.0025), k = 0.05 * wn / wd;
    auto B = [&](double t) { return (k * std::sin(wd * t) - std::cos(wd * t)) * std::exp(-0.05 * wn * t); };
    // The expected value is the difference over the pulse's own length, not the derivative, which
    // would be off by the order of 1e-6 and miss the tolerance. What remains is rounding, about
    // 1e-16 / 1e-7 = 1e-9.
    EXPECT_NEAR(pulse.getAmplitude(0.4), (B(0.4 + 1e-7) - B(0.4)) / 1e-7, 1e-9);
    EXPECT_EQ(pulse.getAmplitude(-1e-6), 0.0);
    // A time less than one pulse length before zero counts as zero, while -1e-6, ten lengths
    // before, gives no response.
    EXPECT_EQ(pulse.getAmplitude(-5e-8), pulse.getAmplitude(0.0));
    NewStandardLinearOscillatorAccelerationFilter zeroPeriod(4, 0.0, 0.05, 0.1);
    EXPECT_EQ(zeroPeriod.getAmplitude(1.0), 0.0);  // no division by wd = 0
}

TEST(Filters, BadPeriodOrDampingIsRefused) {
    // The accepted range is period > 0 and 0 <= damping < 1. Zero damping is a valid oscillator,
    // but damping of 1 makes sqrt(1 - zeta^2) zero.
    EXPECT_EQ(Filter::checkPeriodAndDamping(1.0, 0.05), 0);
    EXPECT_EQ(Filter::checkPeriodAndDamping(1.0, 0.0), 0);
    EXPECT_EQ(Filter::checkPeriodAndDamping(0.0, 0.05), -1);
    EXPECT_EQ(Filter::checkPeriodAndDamping(-2.0, 0.05), -1);
    EXPECT_EQ(Filter::checkPeriodAndDamping(1.0, 1.0), -1);
    EXPECT_EQ(Filter::checkPeriodAndDamping(1.0, -0.1), -1);
}

TEST(Spectra, PointsNarrowBandAndJonswap) {
    PointsSpectrum points(1, vec({1, 3}), vec({2, 6}));
    // Linear interpolation: 2.0 is midway between the points (1, 2) and (3, 6), so the value is 4.
    // Both end frequencies belong to the range, and beyond them the spectrum is 0.
    EXPECT_EQ(points.getAmplitude(2.0), 4.0);
    EXPECT_EQ(points.getAmplitude(1.0), 2.0);
    EXPECT_EQ(points.getAmplitude(3.0), 6.0);
    EXPECT_EQ(points.getAmplitude(3.5), 0.0);
    EXPECT_EQ(points.getMinFrequency(), 1.0);
    EXPECT_EQ(points.getMaxFrequency(), 3.0);
    EXPECT_EQ(PointsSpectrum::checkPoints(vec({1, 3}), vec({2, 6})), 0);
    // Refused in turn: unequal lengths, falling frequencies, a repeated frequency, which would
    // leave an interval of zero width to interpolate over, and no points at all.
    EXPECT_EQ(PointsSpectrum::checkPoints(vec({1, 3}), vec({2})), -1);
    EXPECT_EQ(PointsSpectrum::checkPoints(vec({3, 1}), vec({2, 6})), -1);
    EXPECT_EQ(PointsSpectrum::checkPoints(vec({1, 1}), vec({2, 6})), -1);
    EXPECT_EQ(PointsSpectrum::checkPoints(Vector(), Vector()), -1);

    NarrowBandSpectrum band(2, 1, 2, 0.7);
    // Both edges of the band count as inside it.
    EXPECT_EQ(band.getAmplitude(1.0), 0.7);
    EXPECT_EQ(band.getAmplitude(2.0), 0.7);
    EXPECT_EQ(band.getAmplitude(2.01), 0.0);

    // At the peak r = 1: S(wp) = alpha wp^-5 e^-1.25 gamma.
    JonswapSpectrum jonswap(3, 0.1, 5.0, 0.0081, 1.0, 3.3);
    EXPECT_NEAR(jonswap.getAmplitude(1.0), 0.0081 * std::exp(-1.25) * 3.3, 1e-15);
    // The peak exponent at w = 1.5: (1.5 - 1)^2 = 0.25, with the width 0.09 used above the peak.
    // It is about 2e-7, so the factor 3.3^r is almost 1 here.
    double r = std::exp(-0.25 / (2 * 0.09 * 0.09));
    EXPECT_NEAR(jonswap.getAmplitude(1.5),
                0.0081 * std::pow(1.5, -5) * std::exp(-1.25 * std::pow(1.5, -4)) * std::pow(3.3, r), 1e-15);
    // 6.0 lies above the upper frequency limit 5.0, so the formula is not applied.
    EXPECT_EQ(jonswap.getAmplitude(6.0), 0.0);
}

TEST(Spectra, DomainDeletesModulatingFunctionsBeforeTheirFilters) {
    auto rd = std::make_unique<ReliabilityDomain>(nullptr);
    auto *f = new StandardLinearOscillatorDisplacementFilter(1, 1.0, 0.05);
    ASSERT_TRUE(rd->addFilter(f));
    // The function refers to the same f that the domain owns, so f has to outlive it when the
    // domain is torn down.
    ASSERT_TRUE(rd->addModulatingFunction(new KooModulatingFunction(1, f, 5, 10)));
    ASSERT_TRUE(rd->addSpectrum(new NarrowBandSpectrum(1, 1, 2, 1)));
    // A refused add must leave f alone: the domain already holds it under tag 1 and the next check
    // still looks it up.
    EXPECT_FALSE(rd->addFilter(f));  // same tag again
    EXPECT_EQ(rd->getModulatingFunctionPtr(1)->getFilter(), rd->getFilterPtr(1));
    EXPECT_EQ(rd->getNumberOfSpectra(), 1);
    rd.reset();  // under ASan: no use after free
}

}  // namespace
