#include "renderer/BitmapFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// A glyph's pixels as a key: its size, its origin and its rows.
std::string glyphKey(const BitmapFont &font, unsigned char code) {
    const BitmapFont::Glyph &g = font.glyph(code);
    std::string key = std::to_string(g.width) + "x" + std::to_string(g.rows) + "@" + std::to_string(g.xorig) + "," +
                      std::to_string(g.yorig) + ":";
    key.append(reinterpret_cast<const char *>(font.bitmap(code)), static_cast<size_t>(g.rows * ((g.width + 7) / 8)));
    return key;
}

// A build without FreeType or without the font file draws no text: the font tests say so.
bool fontExpected() { return BitmapFont::built() && std::filesystem::exists(BitmapFont::defaultPath()); }

int inkOf(const BitmapFont &font, unsigned char code) {
    int ink = 0;
    for (int column = -8; column < 16; column++)
        for (int row = -8; row < 16; row++) ink += font.inked(code, column, row) ? 1 : 0;
    return ink;
}

}  // namespace

// DejaVu Sans Mono at 13 px: every printable Latin-1 code (32..126, 160..255) has a glyph in a
// cell of one advance, no taller than the pixel size allows; all but the blanks ink something,
// and the printable ASCII glyphs are all different.
TEST(BitmapFont, EveryPrintableLatin1GlyphLoadsWithASaneSize) {
    if (!fontExpected()) GTEST_SKIP() << "built without FreeType or the font file";
    const BitmapFont *font = BitmapFont::instance();
    ASSERT_NE(font, nullptr) << "the font " << BitmapFont::defaultPath() << " did not load";
    const int advance = font->glyph('0').advance;
    EXPECT_GE(advance, 7);
    EXPECT_LE(advance, 9);
    EXPECT_GE(font->ascent(), 9);
    EXPECT_LE(font->ascent() + font->descent(), 2 * BitmapFont::pixelSize);
    std::set<std::string> seen;
    for (int code = 32; code < 256; code++) {
        if (code >= 127 && code < 160) continue;
        const auto c = static_cast<unsigned char>(code);
        const BitmapFont::Glyph &g = font->glyph(c);
        EXPECT_EQ(g.advance, advance) << "code " << code << ": a monospaced font";
        EXPECT_LE(g.width, advance + 2) << "code " << code;
        EXPECT_LE(g.rows, BitmapFont::pixelSize + 4) << "code " << code;
        EXPECT_LE(g.rows - g.yorig, font->ascent()) << "code " << code;
        EXPECT_LE(g.yorig, font->descent()) << "code " << code;
        const bool blank = code == ' ' || code == 0xA0;
        if (blank) {
            EXPECT_EQ(inkOf(*font, c), 0) << "code " << code;
            continue;
        }
        EXPECT_GT(inkOf(*font, c), 0) << "code " << code;
        if (code < 127) EXPECT_TRUE(seen.insert(glyphKey(*font, c)).second) << "code " << code << " repeats a glyph";
    }
    // Shapes: '1' and 'l' stand on the baseline, 'g', 'p' and 'y' reach below it, 'A' does not;
    // '-' sits above the baseline and below the top of '1'.
    for (unsigned char c : {'1', 'l', 'A'}) {
        const BitmapFont::Glyph &g = font->glyph(c);
        EXPECT_EQ(g.yorig, 0) << c;
        EXPECT_GE(g.rows, 9) << c;
    }
    for (unsigned char c : {'g', 'p', 'y'}) EXPECT_GT(font->glyph(c).yorig, 0) << c;
    const BitmapFont::Glyph &dash = font->glyph('-');
    EXPECT_GT(dash.rows - dash.yorig, 0);
    EXPECT_LT(dash.rows - dash.yorig, font->glyph('1').rows);
    // Latin-1 letters are the accented forms: 'E' with an acute (0xC9) is 'E' with more ink on top.
    EXPECT_GT(font->glyph(0xC9).rows - font->glyph(0xC9).yorig, font->glyph('E').rows);
    EXPECT_GT(inkOf(*font, 0xC9), inkOf(*font, 'E'));
}

// A code the font has no glyph for (controls) is blank and advances one cell.
TEST(BitmapFont, CodesWithoutAGlyphAreBlankCells) {
    if (!fontExpected()) GTEST_SKIP() << "built without FreeType or the font file";
    const BitmapFont *font = BitmapFont::instance();
    ASSERT_NE(font, nullptr);
    for (int code : {0, 9, 31, 127, 0x85, 0x9F}) {
        const auto c = static_cast<unsigned char>(code);
        EXPECT_EQ(inkOf(*font, c), 0) << "code " << code;
        EXPECT_EQ(font->glyph(c).advance, font->glyph(' ').advance) << "code " << code;
    }
}

// A file that is missing or not a font is a reason, not a crash, and leaves a blank font.
TEST(BitmapFontBadInput, MissingOrGarbledFontFileIsAReason) {
    BitmapFont font;
    std::string why;
    EXPECT_FALSE(font.load("/nonexistent/NoSuchFont.ttf", why));
    EXPECT_NE(why.find("NoSuchFont.ttf"), std::string::npos) << why;
    EXPECT_FALSE(font.load("", why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(font.load("/proc/self/status", why));  // a readable file that is not a font
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(inkOf(font, 'A'), 0);
    EXPECT_EQ(font.glyph('A').rows, 0);
    if (!fontExpected()) return;
    // a real font loads into the same object afterwards
    EXPECT_TRUE(font.load(BitmapFont::defaultPath(), why)) << why;
    EXPECT_GT(inkOf(font, 'A'), 0);
}
