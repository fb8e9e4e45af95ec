#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/pattern/DiscretizedRandomProcessSeries.h"
#include "domain/pattern/SimulatedRandomProcessSeries.h"
#include "reliability/numerics/CStdLibRandGenerator.h"
#include "reliability/process/ConstantModulatingFunction.h"
#include "reliability/process/PointsSpectrum.h"
#include "reliability/process/StandardLinearOscillatorDisplacementFilter.h"

namespace {
Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}
}  // namespace

// One cosine: N = 1 on [0, 2] gives omega = 1, d_omega = 2, so
// f(t) = mean + 2 sqrt(S(1)) A_0 cos(t + phi_0).
TEST(SimulatedRandomProcessSeriesTest, OneCosineSample) {
    PointsSpectrum spectrum(1, vec({0.0, 2.0}), vec({0.5, 0.5}));
    CStdLibRandGenerator generator;
    generator.setSeed(3);
    SimulatedRandomProcessSeries series(0, &generator, &spectrum, 1, 0.25);
    EXPECT_EQ(series.getFactor(0.0), 0.0);
    EXPECT_DOUBLE_EQ(series.getDeltaOmega(), 2.0);
    for (double t : {0.3, 1.7, 4.0}) {
        double expected = 0.25 + 2.0 * std::sqrt(0.5) * series.getAmplitude(0) * std::cos(t + series.getPhase(0));
        EXPECT_NEAR(series.getFactor(t), expected, 1e-12);
    }
    EXPECT_GE(series.getPhase(0), 0.0);
    EXPECT_LT(series.getPhase(0), 2.0 * 3.14159265358979);
    // A copy (what a pattern gets from the registry) is the same sample, and loses the spectrum
    // with the reliability model as the series itself does.
    std::unique_ptr<TimeSeries> copy(series.getCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTag(), series.getTag());
    for (double t : {0.3, 1.7, 4.0})
        EXPECT_EQ(copy->getFactor(t), series.getFactor(t));
    SimulatedRandomProcessSeries::forgetAllSpectra();
    EXPECT_EQ(copy->getFactor(1.0), 0.25);
    // Without the spectrum (the reliability model went) the factor is the mean.
    EXPECT_EQ(series.getFactor(1.0), 0.25);
}

TEST(DiscretizedRandomProcessSeriesTest, KickInTimeAndValuesFromParameters) {
    StandardLinearOscillatorDisplacementFilter filter(1, 0.5, 0.1);
    ConstantModulatingFunction q(1, &filter, 2.0);
    ModulatingFunction *functions[1] = {&q};
    DiscretizedRandomProcessSeries series(0, 1, functions, 0.5, 3.0);
    EXPECT_EQ(series.getFactor(0.0), 0.0);

    // A value but no kick-in time: the do-not-exist message and 0.
    Information info;
    info.theDouble = 1.5;
    series.updateParameter(1, info);
    testing::internal::CaptureStderr();
    EXPECT_EQ(series.getFactor(3.0), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("vector(s) do not exist"), std::string::npos);

    // The pattern passes the words on with or without the keyword.
    Parameter param(4, nullptr, nullptr, 0);
    const char *words[2] = {"-randomProcessDiscretizer", "2.5"};
    EXPECT_EQ(series.setParameter(words, 2, param), 0);
    EXPECT_EQ(param.getNumTargets(), 1);
    ASSERT_EQ(series.getNumKickInTimes(), 1);
    EXPECT_EQ(series.getKickInTime(0), 2.5);
    // f = mean + c q h(t - 2.5) x
    double h = filter.getAmplitude(0.4);
    EXPECT_NEAR(series.getFactor(2.9), 0.5 + 3.0 * 2.0 * h * 1.5, 1e-12);
    EXPECT_EQ(series.getFactorSensitivity(2.9), 0.0);  // nothing active
    series.activateParameter(1);
    EXPECT_NEAR(series.getFactorSensitivity(2.9), 3.0 * 2.0 * h, 1e-12);
    param.update(-1.0);
    EXPECT_NEAR(series.getFactor(2.9), 0.5 - 3.0 * 2.0 * h, 1e-12);

    // A third value: the sizes differ and the factor is refused.
    series.updateParameter(3, info);
    EXPECT_EQ(series.getNumRandomVariables(), 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(series.getFactor(2.9), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not the same as kick-in times"), std::string::npos);

    const char *bad[1] = {"abc"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(series.setParameter(bad, 1, param), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(series.getKickInTime(0), 2.5);
}
