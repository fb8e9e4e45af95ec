/*
 * Compares the version string with a literal, so both must change together.
 */
#include <gtest/gtest.h>
#include "core/TremvaleVersion.h"

TEST(Smoke, Version) { EXPECT_STREQ(TREMVALE_VERSION, "2.3.2"); }
