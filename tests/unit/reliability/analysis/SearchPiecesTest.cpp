// The pieces of the design-point search on hand-checked cases: the HLRF direction, the fixed
// step rule's distance guard and the two convergence checks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/Vector.h"
#include "reliability/analysis/FixedStepSizeRule.h"
#include "reliability/analysis/HLRFSearchDirection.h"
#include "reliability/analysis/OptimalityConditionReliabilityConvergenceCheck.h"
#include "reliability/analysis/StandardReliabilityConvergenceCheck.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Runs each test in a scratch directory, since the checks log to a fixed file name.
class InScratchDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_search_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path old, dir;
};

}  // namespace

// g = 3 - u2 (gradient (0, -1)): one HLRF step from anywhere lands on (u1 along alpha, 3).
TEST(HLRFSearchDirection, UnitStepLandsOnTheLinearisedSurface) {
    HLRFSearchDirection d;
    struct Case {
        Vector u;
        double g;
    } cases[] = {{vec({0.0, 0.0}), 3.0}, {vec({1.0, 0.5}), 2.5}, {vec({-2.0, 4.0}), -1.0}};
    for (auto &c : cases) {
        ASSERT_EQ(d.computeSearchDirection(1, c.u, c.g, vec({0.0, -1.0})), 0);
        Vector next = c.u + d.getSearchDirection();
        EXPECT_NEAR(next(0), 0.0, 1e-14);
        EXPECT_NEAR(next(1), 3.0, 1e-14);
    }
}

TEST(HLRFSearchDirection, ZeroGradientFails) {
    HLRFSearchDirection d;
    EXPECT_EQ(d.computeSearchDirection(1, vec({1.0, 1.0}), 1.0, vec({0.0, 0.0})), -1);
}

// Step 100 from the origin along a unit direction: factors 0.75^k until the distance is at
// most 15, i.e. 0.75^7; the reduction stays for later steps.
TEST(FixedStepSizeRule, DistanceGuardShrinksTheStepForGood) {
    FixedStepSizeRule big(100.0);
    Vector u = vec({0.0, 0.0}), d = vec({1.0, 0.0}), g = vec({1.0, 0.0});
    ASSERT_EQ(big.computeStepSize(u, g, 1.0, d, 1, 0), 0);
    EXPECT_NEAR(big.getStepSize(), 100.0 * std::pow(0.75, 7), 1e-12);
    double kept = big.getStepSize();
    ASSERT_EQ(big.computeStepSize(u, g, 1.0, d, 2, 0), 0);
    EXPECT_DOUBLE_EQ(big.getStepSize(), kept);

    FixedStepSizeRule unit(1.0);
    ASSERT_EQ(unit.computeStepSize(u, g, 1.0, d, 1, 0), 0);
    EXPECT_DOUBLE_EQ(unit.getStepSize(), 1.0);
}

TEST(FixedStepSizeRule, BadInputNonFiniteDirectionFails) {
    FixedStepSizeRule rule(1.0);
    Vector u = vec({0.0, 0.0}), g = vec({1.0, 0.0});
    EXPECT_LT(rule.computeStepSize(u, g, 1.0, vec({NAN, 0.0}), 1, 0), 0);
    EXPECT_LT(rule.computeStepSize(vec({INFINITY, 0.0}), g, 1.0, vec({1.0, 0.0}), 1, 0), 0);
}

TEST_F(InScratchDirectory, ConvergenceChecksCriteriaAndLog) {
    // Standard at u = 0, g = scale: criterion 1 is 1, criterion 2 is 0 -> only criterion 1 fails.
    StandardReliabilityConvergenceCheck standard(1e-3, 1e-3, 0.0, 0);
    standard.setScaleValue(2.0);
    EXPECT_EQ(standard.check(vec({0.0, 0.0}), 2.0, vec({1.0, 1.0})), -1);
    EXPECT_DOUBLE_EQ(standard.getCheck1(), 1.0);
    EXPECT_DOUBLE_EQ(standard.getCheck2(), 0.0);
    // On the surface and along the gradient: converged for both checks.
    EXPECT_EQ(standard.check(vec({0.0, 3.0}), 1e-6, vec({0.0, -1.0})), 1);
    // Off the gradient direction: criterion 2 = |(1, 0)| / |u| = 1/sqrt(10).
    EXPECT_EQ(standard.check(vec({1.0, 3.0}), 1e-6, vec({0.0, -1.0})), -2);
    EXPECT_NEAR(standard.getCheck2(), 1.0 / std::sqrt(10.0), 1e-14);

    OptimalityConditionReliabilityConvergenceCheck optimality(1e-3, 1e-3, 5.0, 0);
    optimality.setScaleValue(1.0);  // a given scale value stays
    EXPECT_DOUBLE_EQ(optimality.getScaleValue(), 5.0);
    EXPECT_EQ(optimality.check(vec({0.0, 0.0}), 0.0, vec({0.0, -1.0})), -2);
    EXPECT_DOUBLE_EQ(optimality.getCheck2(), 1.0);
    EXPECT_EQ(optimality.check(vec({0.0, 3.0}), 0.0, vec({0.0, -1.0})), 1);

    std::ifstream log("ConvergenceCheckLog.txt");
    std::string line;
    int lines = 0;
    while (std::getline(log, line))
        lines++;
    EXPECT_EQ(lines, 2);  // the optimality check truncated the file and logged its two checks
}
