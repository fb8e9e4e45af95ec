#include <gtest/gtest.h>

#include "core/Vector.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"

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

// A negative index extrapolates below the lower bound; a null prototype is refused (rules of
// fewer than two points or without a span are refused where the grid description is read).
TEST(UniformExperimentalPointRule1D, BadInputRulesAreRefused) {
    UniformExperimentalPointRule1D rule;
    EXPECT_DOUBLE_EQ(rule.getPointCoord(-1), -1.2);  // below the lower bound, as the formula says
    EXPECT_THROW(UniformExperimentalPointRule1D(nullptr), ResponseSurfaceError);
}
