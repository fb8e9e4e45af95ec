/*
 * Checks the map that turns a value into one of the 64 entries of a colour table, over a range
 * that adapts from image to image. Values passed to getRed() are collected during an image, and
 * startImage() turns them into the range for the next one and begins collecting anew. The tests
 * therefore feed values, call startImage(), and only then look at entryFor().
 */
#include "renderer/PlainMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Feeds the values as one image, then starts the next image.
void imageOf(PlainMap &map, std::initializer_list<float> values) {
    // Called for its side effect of recording the value; the colour component it returns is not
    // needed.
    for (float v : values) map.getRed(v);
    map.startImage();
}

}  // namespace

TEST(PlainMap, TableEndsAndMiddleAreTheJetScale) {
    struct { int entry; float r, g, b; } rows[] = {
        {0, 0.0f, 0.0f, 0.5625f}, {7, 0.0f, 0.0f, 1.0f}, {8, 0.0f, 0.0625f, 1.0f}, {23, 0.0f, 1.0f, 1.0f},
        {31, 0.5f, 1.0f, 0.5625f}, {40, 1.0f, 1.0f, 0.0f}, {55, 1.0f, 0.0625f, 0.0f}, {63, 0.5625f, 0.0f, 0.0f}};
    // Colours change in steps of 1/16: blue climbs from 0.5625 at entry 0 to 1 at entry 7, then
    // green from 0.0625 at entry 8 to 1 at entry 23.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_FLOAT_EQ(PlainMap::table()[row.entry][0], row.r);
        EXPECT_FLOAT_EQ(PlainMap::table()[row.entry][1], row.g);
        EXPECT_FLOAT_EQ(PlainMap::table()[row.entry][2], row.b);
    }
}

// After values in [-2, 5] the range is [-2, 2] (the smaller magnitude).
TEST(PlainMap, EntriesOverTheAdaptedRange) {
    PlainMap map;
    EXPECT_EQ(map.entryFor(123.0f), 31) << "a fresh map colours everything entry 31";
    imageOf(map, {-2.0f, 5.0f, 1.0f});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct { float x; int entry; } rows[] = {
        {5.0f, 63}, {2.0f, 63}, {-2.0f, 0}, {0.0f, 31}, {-1.9f, 0}, {-1.8f, 2},
        {-1.0f, 15}, {1.0f, 47}, {-3.0f, 0}, {inf, 31}, {-inf, 31}, {nan, 31}};
    // The finite rows follow 64 (x + 2)/4 - 1, cut to a whole number and held within 0 to 63: -1.8
    // gives 2.2 and so entry 2, 1 gives 47, and 5 is held at 63.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(map.entryFor(row.x), row.entry);
    }
    float r, g, b;
    map.getRGB(5.0f, r, g, b);
    EXPECT_FLOAT_EQ(r, 0.5625f);
    EXPECT_FLOAT_EQ(g, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST(PlainMap, StartImageReturnsLastMaximumAndOneSignedImageCollapsesTheRange) {
    PlainMap map;
    imageOf(map, {-2.0f, 5.0f});  // a range of [-2, 2] before the one-signed image
    ASSERT_EQ(map.entryFor(2.0f), 63);
    // With no negative value the smaller magnitude is 0, so the range shrinks to a point and
    // everything gets entry 31.
    imageOf(map, {1.0f, 4.0f});
    for (float x : {-4.0f, 0.0f, 4.0f}) EXPECT_EQ(map.entryFor(x), 31) << x;
    map.getRed(-3.0f);
    EXPECT_FLOAT_EQ(map.startImage(), 0.0f) << "no positive value in the last image";
    map.getRed(7.0f);
    map.getRed(-1.0f);
    EXPECT_FLOAT_EQ(map.startImage(), 7.0f);
    // The extremes -1 and 7 give the range [-1, 1], so 1 is at its upper end.
    EXPECT_EQ(map.entryFor(1.0f), 63);
}

// Infinite and NaN values neither colour outside entry 31 nor move the range.
TEST(PlainMap, NonFiniteValuesAreNotTracked) {
    PlainMap map;
    imageOf(map, {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN(), -1.0f, 1.0f});
    EXPECT_EQ(map.entryFor(1.0f), 63);
    EXPECT_EQ(map.entryFor(-1.0f), 0);
    EXPECT_EQ(map.entryFor(0.0f), 31);
}
