#include "renderer/BitmapFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

// Every printable code has a glyph of its own inside the 5-column cell; the others are blank.
TEST(BitmapFont, PrintableGlyphsAreDistinctAndInsideTheCell) {
    std::set<std::string> seen;
    for (int code = 0; code < 256; code++) {
        const GLubyte *rows = BitmapFont::bitmap(static_cast<unsigned char>(code));
        std::string key(reinterpret_cast<const char *>(rows), BitmapFont::glyphHeight);
        int ink = 0;
        for (int r = 0; r < BitmapFont::glyphHeight; r++) {
            EXPECT_EQ(rows[r] & 0x07, 0) << "code " << code << " row " << r << " beyond 5 columns";
            for (int c = 0; c < 8; c++) ink += (rows[r] >> c) & 1;
        }
        if (code > 32 && code < 127) {
            EXPECT_GT(ink, 0) << "code " << code;
            EXPECT_TRUE(seen.insert(key).second) << "code " << code << " repeats another glyph";
        } else {
            EXPECT_EQ(ink, 0) << "code " << code;
        }
    }
    // '1': the stem in the middle column from the baseline up, its foot three wide.
    for (int row = 0; row < 7; row++) EXPECT_TRUE(BitmapFont::inked('1', 2, row)) << row;
    EXPECT_TRUE(BitmapFont::inked('1', 1, 0));
    EXPECT_TRUE(BitmapFont::inked('1', 3, 0));
    EXPECT_FALSE(BitmapFont::inked('1', 0, 0));
    // Descenders reach below the baseline; capitals do not.
    EXPECT_TRUE(BitmapFont::inked('g', 1, -2));
    EXPECT_TRUE(BitmapFont::inked('p', 0, -1));
    for (int c = 0; c < 5; c++) EXPECT_FALSE(BitmapFont::inked('A', c, -1));
    EXPECT_FALSE(BitmapFont::inked('A', 5, 0)) << "outside the cell";
    EXPECT_FALSE(BitmapFont::inked('A', 0, 7)) << "above the cell";
}
