/*
 * Checks the integrator that turns a time series into a PathSeries of its running trapezoidal
 * integral. Each value adds dt / 2 times the sum of the previous and current factors, with 0 taken
 * as the factor before the first sample. The caller owns the result, which can itself be
 * integrated, as when acceleration becomes velocity and then displacement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Vector.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"

TEST(TrapezoidalIntegrator, PathSeriesWithHalfStepStart) {
    Vector v(4);
    for (int i = 0; i < 4; i++) v(i) = i;
    PathSeries ramp(0, v, 1.0, 1.0);  // duration 4: the factor is 0 from t = 3 on
    TrapezoidalTimeSeriesIntegrator integrator;
    std::unique_ptr<TimeSeries> result(integrator.integrate(&ramp, 1.0));
    ASSERT_TRUE(result);
    auto *path = dynamic_cast<PathSeries *>(result.get());
    ASSERT_NE(path, nullptr);
    // Duration 4 over step 1, plus the sample at time 0, makes 5 points.
    EXPECT_EQ(path->getNumPoints(), 5);
    EXPECT_DOUBLE_EQ(path->getDuration(), 5.0);
    // The ramp is read as 0, 1, 2, 0, 0, so the sums run 0, 0.5, 0.5 + 1.5 = 2, 2 + 1 = 3, and 3
    // again.
    double expected[] = {0.0, 0.5, 2.0, 3.0};  // value 4 (3.0) sits at the end, where the path answers 0
    for (int i = 0; i < 4; i++) EXPECT_NEAR(result->getFactor(i), expected[i], 1e-14) << i;
    EXPECT_NEAR(result->getFactor(3.5), 3.0, 1e-14);
    EXPECT_EQ(result->getFactor(4.0), 0.0);
}

TEST(TrapezoidalIntegrator, ConstantIntegratesToOneValue) {
    ConstantSeries c(0, 2.0);
    TrapezoidalTimeSeriesIntegrator integrator;
    std::unique_ptr<TimeSeries> result(integrator.integrate(&c, 0.5));
    ASSERT_TRUE(result);
    auto *path = dynamic_cast<PathSeries *>(result.get());
    ASSERT_NE(path, nullptr);
    // A constant has duration 0, which leaves only the sample at time 0. A path answers 0 from its
    // last sample time on, so the value shows only in the peak.
    EXPECT_EQ(path->getNumPoints(), 1);
    EXPECT_DOUBLE_EQ(path->getPeakFactor(), 0.5);  // 2 * dt * 0.5
    EXPECT_EQ(result->getFactor(0.0), 0.0);
    EXPECT_EQ(result->getFactor(0.2), 0.0);
}

TEST(TrapezoidalIntegrator, ConstantAccelerationGivesHalfStepOffsetRecurrence) {
    // a = 1 for 101 samples at 0.01: v_i = 0.005 + 0.01 i, d_i = 2.5e-5 + 5e-5 i (i + 1)
    Vector ones(101);
    for (int i = 0; i < 101; i++) ones(i) = 1.0;
    PathSeries accel(0, ones, 0.01, 1.0);
    TrapezoidalTimeSeriesIntegrator integrator;
    std::unique_ptr<TimeSeries> vel(integrator.integrate(&accel, 0.01));
    std::unique_ptr<TimeSeries> disp(integrator.integrate(vel.get(), 0.01));
    // Sample 50 gives 0.005 + 0.5; the displacement there is 0.127525, against 0.125 for t * t /
    // 2.
    EXPECT_NEAR(vel->getFactor(0.5), 0.505, 1e-12);
    EXPECT_NEAR(disp->getFactor(0.5), 2.5e-5 + 5e-5 * 50 * 51, 1e-12);
    EXPECT_NEAR(disp->getFactor(0.25), 2.5e-5 + 5e-5 * 25 * 26, 1e-12);
}

TEST(TrapezoidalIntegrator, BadInputStepAndSeries) {
    ConstantSeries c(0, 2.0);
    TrapezoidalTimeSeriesIntegrator integrator;
    testing::internal::CaptureStderr();
    // A step of 0, a negative step and a null series each give a null result, so there is nothing
    // to free.
    EXPECT_EQ(integrator.integrate(&c, 0.0), nullptr);
    EXPECT_EQ(integrator.integrate(&c, -1.0), nullptr);
    EXPECT_EQ(integrator.integrate(nullptr, 0.1), nullptr);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("TrapezoidalTimeSeriesIntegrator::integrate() Attempting to integrate time step0"),
              std::string::npos);
    EXPECT_NE(out.find("no TimeSeries passed"), std::string::npos);
}
