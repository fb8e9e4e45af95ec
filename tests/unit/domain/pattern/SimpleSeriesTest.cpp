/*
 * Checks the constant, linear, rectangular, trigonometric, triangle and pulse series against
 * values worked out by hand. factorCases() builds a table of series, time and expected factor, and
 * FactorsFollowTheirFormulas runs it on the series and on a copy of it. The other tests build
 * their own series for duration, peak, increment, a period of 0 and an amplitude of 0. No series
 * is registered here, so repeated tags do not clash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/PulseSeries.h"
#include "domain/pattern/RectangularSeries.h"
#include "domain/pattern/TriangleSeries.h"
#include "domain/pattern/TrigSeries.h"

namespace {

// One row of the table; name labels a failure. The pointer is shared because several rows probe
// one series at different times, and the rows keep it alive after factorCases() returns.
struct FactorCase {
    const char *name;
    std::shared_ptr<TimeSeries> series;
    double t;
    double expected;
};

const double pi = std::acos(-1.0);

std::vector<FactorCase> factorCases() {
    // Both ends belong to the window: 2.0 and 5.0 give 3, while 1.999 and 5.001 give 0.
    auto rect = std::make_shared<RectangularSeries>(1, 2.0, 5.0, 3.0);
    auto trig = std::make_shared<TrigSeries>(2, 0.0, 10.0, 2.0);
    auto trigZero = std::make_shared<TrigSeries>(3, 0.0, 10.0, 2.0, 0.0, 1.0, 0.5);
    auto trigShift = std::make_shared<TrigSeries>(3, 0.0, 10.0, 2.0, 0.5, 2.0, 0.0);
    // Time counts from the start at 1: t = 2 is a quarter of the period 4 and gives the peak 2, t
    // = 1.5 is an eighth and gives 1, and t = 6 is 1.25 periods, the peak again.
    auto tri = std::make_shared<TriangleSeries>(4, 1.0, 20.0, 4.0, 0.0, 2.0, 0.0);
    // A pulse is on while the elapsed fraction of its period is below the width, here the default
    // 0.5: t = 3.4 leaves 0.4, so it is on. The comparison is strict, so width 0 stays off even at
    // t = 0.
    auto pulse = std::make_shared<PulseSeries>(5, 0.0, 10.0, 1.0);
    auto pulse0 = std::make_shared<PulseSeries>(5, 0.0, 10.0, 1.0, 0.0);
    auto pulse1 = std::make_shared<PulseSeries>(5, 0.0, 10.0, 1.0, 1.0);
    auto pulseQ = std::make_shared<PulseSeries>(5, 0.0, 10.0, 1.0, 0.25, 0.0, 4.0);
    auto lin = std::make_shared<LinearSeries>(6, 2.0);
    auto cst = std::make_shared<ConstantSeries>(7, 2.5);
    return {
        {"rect at start", rect, 2.0, 3.0},
        {"rect at finish", rect, 5.0, 3.0},
        {"rect before", rect, 1.999, 0.0},
        {"rect after", rect, 5.001, 0.0},
        {"trig start", trig, 0.0, 0.0},
        {"trig quarter", trig, 0.5, 1.0},
        {"trig three quarters", trig, 1.5, -1.0},
        {"trig window end", trig, 10.0, std::sin(10.0 * pi)},
        {"trig past window", trig, 10.5, 0.0},
        {"trig before window", trig, -0.5, 0.0},
        // sin(pi t - 1/6) + 0.5: the phase term -(2/2pi) asin(0.5) = -1/6 adds a time to an angle.
        {"trig zeroShift start", trigZero, 0.0, std::sin(-1.0 / 6.0) + 0.5},
        {"trig zeroShift inside", trigZero, 0.3, std::sin(pi * 0.3 - 1.0 / 6.0) + 0.5},
        {"trig zeroShift outside", trigZero, 11.0, 0.0},
        {"trig phaseShift", trigShift, 0.25, 2.0 * std::sin(pi * 0.25 + 0.5)},
        {"triangle start", tri, 1.0, 0.0},
        {"triangle quarter", tri, 2.0, 2.0},
        {"triangle half", tri, 3.0, 0.0},
        {"triangle three quarters", tri, 4.0, -2.0},
        {"triangle rising", tri, 1.5, 1.0},
        {"triangle second period", tri, 6.0, 2.0},
        {"triangle outside", tri, 0.5, 0.0},
        {"pulse first half", pulse, 0.2, 1.0},
        {"pulse at start", pulse, 0.0, 1.0},
        {"pulse second half", pulse, 0.7, 0.0},
        {"pulse next period", pulse, 3.4, 1.0},
        {"pulse width 0", pulse0, 0.0, 0.0},
        {"pulse width 0 inside", pulse0, 0.3, 0.0},
        {"pulse width 1", pulse1, 0.99, 1.0},
        {"pulse width 1 later", pulse1, 7.5, 1.0},
        {"pulse width 0.25 in", pulseQ, 2.2, 4.0},
        {"pulse width 0.25 out", pulseQ, 2.3, 0.0},
        {"pulse outside", pulse1, 10.5, 0.0},
        {"linear negative", lin, -2.0, -4.0},
        {"linear", lin, 10.0, 20.0},
        {"constant", cst, -3.0, 2.5},
        {"constant later", cst, 1e6, 2.5},
    };
}

}  // namespace

TEST(SimpleSeries, FactorsFollowTheirFormulas) {
    for (const auto &c : factorCases()) {
        EXPECT_NEAR(c.series->getFactor(c.t), c.expected, 1e-12) << c.name;
        // a copy answers the same and is a distinct object
        std::unique_ptr<TimeSeries> copy(c.series->getCopy());
        // The unique_ptr deletes the copy while the table still owns the original, so getCopy()
        // has to return a new object.
        ASSERT_NE(copy.get(), c.series.get());
        EXPECT_EQ(copy->getTag(), c.series->getTag()) << c.name;
        EXPECT_NEAR(copy->getFactor(c.t), c.expected, 1e-12) << c.name;
    }
}

// sin(-1/6) + 0.5 = -0.16590 + 0.5 = 0.33410, which is within 1e-5 of the literal.
TEST(SimpleSeries, TrigZeroShiftValueAtStart) {
    TrigSeries s(0, 0.0, 10.0, 2.0, 0.0, 1.0, 0.5);
    EXPECT_NEAR(s.getFactor(0.0), 0.33411, 1e-5);
}

// Linear and constant series have no end and answer a duration of 0; the windowed ones answer
// finish minus start, 5 - 2 = 3 and 7 - 1 = 6. The peak keeps the sign of the factor.
TEST(SimpleSeries, DurationPeakAndIncrement) {
    LinearSeries lin(1, 2.0);
    EXPECT_EQ(lin.getDuration(), 0.0);
    EXPECT_EQ(lin.getTimeIncrement(5.0), 1.0);
    EXPECT_EQ(lin.getPeakFactor(), 2.0);
    ConstantSeries cst(1, -3.0);
    EXPECT_EQ(cst.getPeakFactor(), -3.0);
    EXPECT_EQ(cst.getDuration(), 0.0);
    RectangularSeries rect(1, 2.0, 5.0, 3.0);
    EXPECT_EQ(rect.getDuration(), 3.0);
    EXPECT_EQ(rect.getTimeIncrement(0.0), 3.0);
    TrigSeries trig(1, 1.0, 7.0, 2.0, 0.0, 4.0, 1.0);
    EXPECT_EQ(trig.getDuration(), 6.0);
    EXPECT_EQ(trig.getPeakFactor(), 4.0);  // the zero shift does not enter the peak
    EXPECT_EQ(trig.getFactorSensitivity(3.0), 0.0);
}

TEST(SimpleSeries, ZeroPeriodIsReplaced) {
    // The constructors print the warnings, so the capture has to begin before the first series is
    // built.
    testing::internal::CaptureStderr();
    TrigSeries trig(1, 0.0, 100.0, 0.0);
    TriangleSeries tri(1, 0.0, 100.0, 0.0);
    PulseSeries pulse(1, 0.0, 100.0, 0.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("TrigSeries::TrigSeries -- input period is zero, setting period to PI"), std::string::npos);
    EXPECT_NE(out.find("TriangleSeries::TriangleSeries -- input period is zero, setting period to 1"),
              std::string::npos);
    EXPECT_NE(out.find("PulseSeries::PulseSeries -- input period is zero, setting period to 1"), std::string::npos);
    // period pi: a quarter period at pi/4 gives the peak
    EXPECT_NEAR(trig.getFactor(pi / 4.0), 1.0, 1e-12);
    // period 1: triangle peaks at 0.25, pulse is on for the first half of each unit
    EXPECT_NEAR(tri.getFactor(0.25), 1.0, 1e-12);
    EXPECT_EQ(pulse.getFactor(3.25), 1.0);
    EXPECT_EQ(pulse.getFactor(3.75), 0.0);
}

// With shift and amplitude both 0, a phase term that divides one by the other would be 0 / 0. NaN
// compares unequal to everything, so EXPECT_EQ with 0 rejects it.
TEST(SimpleSeries, ZeroAmplitudeGivesTheOffsetNotNaN) {
    TrigSeries trig(1, 0.0, 10.0, 2.0, 0.0, 0.0, 0.0);
    TriangleSeries tri(1, 0.0, 10.0, 2.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(trig.getFactor(1.0), 0.0);
    EXPECT_EQ(tri.getFactor(1.0), 0.0);
}
