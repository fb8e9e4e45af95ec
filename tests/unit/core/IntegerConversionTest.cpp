#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/IntegerConversion.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

struct Case {
    double value;
    bool truncates;  // accepted by truncate over the whole int range
    int truncated;
    bool isStored;   // accepted by stored over the whole int range
};

// Both conversions over the whole int range: the edges of the range, the values one past them,
// the non-finite values and a fraction (truncated toward zero, but not a stored integer).
TEST(IntegerConversion, RefusesWhatTheCastLeavesUndefined) {
    const Case cases[] = {
        {0.0, true, 0, true},
        {-0.0, true, 0, true},
        {7.9, true, 7, false},
        {-7.9, true, -7, false},
        {2147483647.0, true, 2147483647, true},
        {2147483647.5, true, 2147483647, false},
        {2147483648.0, false, 0, false},
        {-2147483648.0, true, std::numeric_limits<int>::min(), true},
        {-2147483649.0, false, 0, false},
        {1e308, false, 0, false},
        {inf, false, 0, false},
        {-inf, false, 0, false},
        {nan, false, 0, false},
    };
    for (const Case &c : cases) {
        int r = 12345;
        EXPECT_EQ(IntegerConversion::truncate(c.value, r), c.truncates) << c.value;
        EXPECT_EQ(r, c.truncates ? c.truncated : 12345) << c.value;
        int s = 12345;
        EXPECT_EQ(IntegerConversion::stored(c.value, s), c.isStored) << c.value;
        EXPECT_EQ(s, c.isStored ? c.truncated : 12345) << c.value;
    }
}

TEST(IntegerConversion, HonoursANarrowerRange) {
    int r = -1;
    EXPECT_TRUE(IntegerConversion::truncate(1000.0, r, 0, 1000));
    EXPECT_EQ(r, 1000);
    EXPECT_FALSE(IntegerConversion::truncate(1001.0, r, 0, 1000));
    EXPECT_FALSE(IntegerConversion::stored(-1.0, r, 0, 1000));
    EXPECT_EQ(r, 1000);
}

}  // namespace
