#include <gtest/gtest.h>

#include <vector>

#include "core/Vector.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"

// Uniform rule: t_i = a + (b - a) i / (n - 1); the origin is the first point of smallest
// magnitude below 1, else 0.
TEST(UniformExperimentalPointRule1D, CoordinatesAndOriginIndex) {
    struct Case {
        int n;
        double lower, upper;
        int origin;
        double second;  // coordinate of point 1
    };
    const std::vector<Case> cases = {
        {11, -1.0, 1.0, 5, -0.8},        // the default rule
        {10, -1.0, 1.0, 4, -7.0 / 9.0},  // +-1/9 tie: the first one
        {5, -2.0, 2.0, 2, -1.0},
        {4, 0.5, 2.0, 0, 1.0},           // only 0.5 lies below 1
        {4, 1.5, 3.0, 0, 2.0},           // no point qualifies
    };
    for (const Case &c : cases) {
        UniformExperimentalPointRule1D rule;
        if (c.n != 11 || c.lower != -1.0)
            rule.setRule(c.n, c.lower, c.upper);
        EXPECT_EQ(rule.getOriginIndex(), c.origin) << c.n << " on [" << c.lower << ", " << c.upper << "]";
        const Vector &t = *rule.getPointCoordinates();
        ASSERT_EQ(t.Size(), c.n);
        EXPECT_DOUBLE_EQ(t(0), c.lower);
        EXPECT_NEAR(t(1), c.second, 1e-15);
        EXPECT_NEAR(t(c.n - 1), c.upper, 1e-15);
    }
}

// The copy takes the other rule's points and bounds; the cache follows a new size.
TEST(UniformExperimentalPointRule1D, CopyAndCacheResize) {
    UniformExperimentalPointRule1D prototype;
    prototype.setRule(5, -2.0, 2.0);
    UniformExperimentalPointRule1D copy(&prototype);
    EXPECT_EQ(copy.getNumberOfPoints(), 5);
    EXPECT_EQ(copy.getLowerBound(), -2.0);
    EXPECT_EQ(copy.getUpperBound(), 2.0);
    EXPECT_EQ(copy.getPointCoordinates()->Size(), 5);
    copy.setRule(3, -1.0, 1.0);
    const Vector &t = *copy.getPointCoordinates();
    ASSERT_EQ(t.Size(), 3);
    EXPECT_EQ(t(1), 0.0);
    EXPECT_STREQ(copy.getType(), "UniformExperimentalPointRule1D");
}

// An index past the end and a null prototype are refused (rules of fewer than two points or
// without a span are refused where the grid description is read).
TEST(UniformExperimentalPointRule1D, BadInputRulesAreRefused) {
    UniformExperimentalPointRule1D rule;
    EXPECT_THROW(rule.getPointCoord(11), ResponseSurfaceError);
    EXPECT_DOUBLE_EQ(rule.getPointCoord(-1), -1.2);  // below the lower bound, as the formula says
    EXPECT_THROW(UniformExperimentalPointRule1D(nullptr), ResponseSurfaceError);
}
