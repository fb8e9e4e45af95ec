/*
 * Checks ground motions against closed-form values: which of displacement, velocity and
 * acceleration come straight from a series, which are integrated on demand and kept, and what is
 * reported when that cannot be done. Constant accelerations make the integrals easy to work out by
 * hand. Captured stderr serves as the witness of integration, since a message or its absence tells
 * whether a request had to do new work. The later tests cover weighted sums of motions and records
 * read from a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Vector.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/GroundMotionRecord.h"
#include "domain/pattern/InterpolatedGroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/PathSeries.h"

namespace {

// Builds n equal values spaced dt apart: 101 values at 0.01 cover the times 0 to 1.00.
PathSeries *constantPath(int n, double value, double dt) {
    Vector v(n);
    for (int i = 0; i < n; i++) v(i) = value;
    return new PathSeries(0, v, dt, 1.0);
}

}  // namespace

// The order of requests matters here: velocity is asked for first, so the later displacement
// request finds it stored.
TEST(GroundMotion, AccelerationOnlyIntegratesOnceAndKeepsTheResult) {
    GroundMotion motion(nullptr, nullptr, constantPath(101, 1.0, 0.01), nullptr, 0.01);
    EXPECT_DOUBLE_EQ(motion.getAccel(0.3), 1.0);
    testing::internal::CaptureStderr();
    // The velocity starts at half a step, 0.005, and gains 0.01 per step, so step 50 gives 0.005 +
    // 0.5 = 0.505 and step 20 gives 0.205.
    EXPECT_NEAR(motion.getVel(0.5), 0.505, 1e-12);  // trapezoidal with the half-step start
    EXPECT_NEAR(motion.getVel(0.2), 0.205, 1e-12);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    testing::internal::CaptureStderr();
    double d = motion.getDisp(0.5);
    out = testing::internal::GetCapturedStderr();
    // The displacement starts at 0.005 * 0.01 / 2 = 2.5e-5. Step i adds 0.01 times the mean of two
    // neighbouring velocities, which is 1e-4 * i, and the sum over n steps is 5e-5 * n * (n + 1).
    // For n = 50 the total is 0.127525.
    EXPECT_NEAR(d, 2.5e-5 + 5e-5 * 50 * 51, 1e-12);
    // the velocity was integrated already: only the second pass is needed
    EXPECT_NE(out.find("GroundMotion::getDisp(double time) - integration is required"), std::string::npos);
    // the second request reads the stored displacement without a message
    testing::internal::CaptureStderr();
    EXPECT_NEAR(motion.getDisp(0.25), 2.5e-5 + 5e-5 * 25 * 26, 1e-12);
    out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    const Vector &dva = motion.getDispVelAccel(0.5);
    EXPECT_NEAR(dva(0), 2.5e-5 + 5e-5 * 50 * 51, 1e-12);
    EXPECT_NEAR(dva(1), 0.505, 1e-12);
    EXPECT_NEAR(dva(2), 1.0, 1e-12);
    // The duration is the number of values times the step, 101 * 0.01, one step more than the time
    // of the last value.
    EXPECT_DOUBLE_EQ(motion.getDuration(), 1.01);
    EXPECT_DOUBLE_EQ(motion.getPeakAccel(), 1.0);
}

// With no velocity stored beforehand, one displacement request has to produce both integrals; the
// message differs from the one printed when only the second pass is needed.
TEST(GroundMotion, FirstDisplacementRequestIntegratesTwice) {
    GroundMotion motion(nullptr, nullptr, constantPath(101, 1.0, 0.01), nullptr, 0.01);
    testing::internal::CaptureStderr();
    EXPECT_NEAR(motion.getDisp(0.5), 2.5e-5 + 5e-5 * 50 * 51, 1e-12);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("default integration required"), std::string::npos);
    testing::internal::CaptureStderr();
    // The velocity made on the way to the displacement was kept, so this request is silent and
    // gives the same 0.505 as a direct integration.
    EXPECT_NEAR(motion.getVel(0.5), 0.505, 1e-12);
    // By the same formula step 100 gives 0.505025 and step 99 gives 0.495025, so the peak must
    // exceed the value at 0.99.
    EXPECT_GT(motion.getPeakDisp(), motion.getDisp(0.99));  // the stored displacement grows to its end
    out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
}

TEST(GroundMotion, DisplacementOnlyAnswersZeroForTheOthers) {
    // The displacement is 0.01 times the time, hence 0.02 at time 2.0 below.
    GroundMotion motion(new LinearSeries(0, 0.01), nullptr, nullptr, nullptr, 0.01);
    EXPECT_EQ(motion.getAccel(1.0), 0.0);
    EXPECT_EQ(motion.getDuration(), 0.0);
    testing::internal::CaptureStderr();
    const Vector &dva = motion.getDispVelAccel(2.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(dva(0), 0.02);
    EXPECT_EQ(dva(1), 0.0);
    EXPECT_EQ(dva(2), 0.0);
    // with nothing to integrate the triple is formed without an attempt, so a static analysis
    // driven by a displacement is not warned about at every step
    EXPECT_EQ(out, "");
    EXPECT_FALSE(motion.hasVelocity());
    // the velocity asked for alone still reports the failed integration
    testing::internal::CaptureStderr();
    EXPECT_EQ(motion.getVel(2.0), 0.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("GroundMotion::integrate - no TimeSeries specified"), std::string::npos);
    EXPECT_NE(out.find(" WARNING: GroundMotion::getVel(double time) - failed to integrate"), std::string::npos);
}

TEST(GroundMotion, NegativeTimeGivesZerosAndIntegratesNothing) {
    // The series is a constant 3.0, so the zero acceleration expected below comes from the
    // negative time and not from the series values.
    GroundMotion motion(nullptr, nullptr, new ConstantSeries(0, 3.0), nullptr, 0.01);
    testing::internal::CaptureStderr();
    const Vector &dva = motion.getDispVelAccel(-1.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dva(0), 0.0);
    EXPECT_EQ(dva(1), 0.0);
    EXPECT_EQ(dva(2), 0.0);
    EXPECT_EQ(out, "");
}

TEST(GroundMotion, AllThreeSeriesAreReadDirectly) {
    // The three slopes are unrelated on purpose of the check: a displacement equal to the time
    // would have velocity 1, yet 4 is expected, so the values must be read and not derived.
    // Distinct slopes also expose a swapped order in the triple.
    GroundMotion motion(new LinearSeries(0, 1.0), new LinearSeries(0, 2.0), new LinearSeries(0, 3.0));
    const Vector &dva = motion.getDispVelAccel(2.0);
    EXPECT_DOUBLE_EQ(dva(0), 2.0);
    EXPECT_DOUBLE_EQ(dva(1), 4.0);
    EXPECT_DOUBLE_EQ(dva(2), 6.0);
}

TEST(InterpolatedGroundMotion, WeightsTheMotions) {
    GroundMotion a(nullptr, nullptr, constantPath(11, -1.0, 0.1), nullptr, 0.01);
    GroundMotion b(nullptr, nullptr, constantPath(11, -3.0, 0.1), nullptr, 0.01);
    // The motions are local objects declared before the mix that uses them, so they outlive it.
    GroundMotion *motions[] = {&a, &b};
    Vector factors(2);
    factors(0) = 0.25;
    factors(1) = 0.75;
    InterpolatedGroundMotion mix(motions, factors, false, 0.01);
    // Each motion is weighted by the factor at the same index: 0.25 * -1 + 0.75 * -3 = -2.5.
    EXPECT_DOUBLE_EQ(mix.getAccel(0.5), 0.25 * -1.0 + 0.75 * -3.0);
    EXPECT_EQ(mix.getAccel(-0.5), 0.0);
    EXPECT_DOUBLE_EQ(mix.getDuration(), 1.1);
    EXPECT_EQ(mix.getPeakAccel(), 0.0);  // signed peak search: an all-negative record peaks at 0
    const Vector &dva = mix.getDispVelAccel(0.5);
    EXPECT_DOUBLE_EQ(dva(2), -2.5);
    // The mixed velocity must equal the weighted sum of the velocities that each motion integrates
    // for itself.
    EXPECT_NEAR(dva(1), 0.25 * a.getVel(0.5) + 0.75 * b.getVel(0.5), 1e-14);
    // a velocity for a transient analysis: every motion of the sum must have one
    EXPECT_TRUE(mix.hasVelocity());
    GroundMotion d(new LinearSeries(0, 0.01), nullptr, nullptr, nullptr, 0.01);
    GroundMotion *withDisp[] = {&a, &d};
    // Motion a can supply a velocity but d has only a displacement, and one such member is enough
    // to make the answer false.
    InterpolatedGroundMotion partial(withDisp, factors, false, 0.01);
    EXPECT_FALSE(partial.hasVelocity());
}

TEST(GroundMotionRecord, ReadsAScaledRecordAndIntegratesQuietly) {
    std::string path = testing::TempDir() + "/patterns_record.txt";
    {
        // The inner scope closes the stream, which flushes the values to disk before the record
        // opens the file.
        std::ofstream f(path);
        // Five values go on a line, and the 101st stands alone on a last line without a newline,
        // so the reader has to take values across lines and accept an unfinished one.
        for (int i = 0; i < 101; i++) f << 1.0 << (i % 5 == 4 ? "\n" : " ");
    }
    GroundMotionRecord record(path.c_str(), 0.01, 2.0, 0.01);
    EXPECT_FALSE(record.hasReadProblem());
    EXPECT_DOUBLE_EQ(record.getAccel(0.5), 2.0);
    testing::internal::CaptureStderr();
    // The factor 2.0 scales the acceleration, and integration is linear, so velocity and
    // displacement are twice those of the unit motion: 2 * 0.505 = 1.01. Unlike the plain motion
    // above, the record integrates without any message.
    EXPECT_NEAR(record.getVel(0.5), 1.01, 1e-12);
    EXPECT_NEAR(record.getDisp(0.5), 2.0 * (2.5e-5 + 5e-5 * 50 * 51), 1e-12);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_EQ(record.getAccelSensitivity(0.5), 0.0);
    std::remove(path.c_str());
}

TEST(GroundMotionRecord, BadInputMissingFileGivesZeroMotion) {
    testing::internal::CaptureStderr();
    // Construction completes despite the missing file; the failure shows in the message and in
    // hasReadProblem, and the object still answers requests with zeros.
    GroundMotionRecord record("/nonexistent/record.txt", 0.01, 1.0, 0.01);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(record.hasReadProblem());
    EXPECT_NE(out.find("could not open file /nonexistent/record.txt"), std::string::npos);
    EXPECT_EQ(record.getAccel(0.1), 0.0);
    // A new capture is needed because reading the previous one ended it. The duration request
    // prints its own message about the empty series and still returns 0.
    testing::internal::CaptureStderr();
    EXPECT_EQ(record.getDuration(), 0.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("PathSeries::getDuration() on empty Vector"), std::string::npos);
}
