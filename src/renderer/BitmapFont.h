#ifndef BitmapFont_h
#define BitmapFont_h

#include "renderer/GlFunctions.h"

#include <cstddef>
#include <string>
#include <vector>

// The text font of the pictures: DejaVu Sans Mono rasterised once per process by FreeType in
// monochrome at 13 pixels, codes 0..255 read as Latin-1 (a code the font has no glyph for is
// blank and advances one cell). A GL context holds it as 256 display lists of one glBitmap
// each, so a text is drawn with one glCallLists over its bytes from the current raster position
// (the baseline's left end); the bitmaps are the same on every backend.
class BitmapFont {
  public:
    static constexpr int pixelSize = 13;

    // One glyph as glBitmap takes it: `rows` rows of `width` pixels, bottom row first, each row
    // (width + 7) / 8 bytes with the leftmost pixel in the high bit; the glyph origin (the pen
    // position on the baseline) lies `xorig`, `yorig` pixels right of and above the bitmap's
    // lower left corner; the pen then moves `advance` pixels right.
    struct Glyph {
        int width = 0;
        int rows = 0;
        int xorig = 0;
        int yorig = 0;
        int advance = 0;
        std::size_t offset = 0;  // of its first byte in the font's bits
    };

    // Rasterises the font file at `path`; false with the reason when FreeType is missing or the
    // file cannot be read as a font.
    bool load(const std::string &path, std::string &failure);

    // The process-wide font, rasterised at the first call from the file named by the environment
    // variable TREMVALE_FONT or else the one found at build time; null when it cannot be had,
    // after one warning on the error stream for the whole process.
    static const BitmapFont *instance();
    static std::string defaultPath();
    // False when the program was built without FreeType (no text at all).
    static bool built();

    const Glyph &glyph(unsigned char code) const { return glyphs[code]; }
    const GLubyte *bitmap(unsigned char code) const { return bits.data() + glyphs[code].offset; }
    // True when the glyph of `code` inks the pixel `column` right of and `row` above its
    // origin (negative: left of it, below the baseline).
    bool inked(unsigned char code, int column, int row) const;
    // Pixels above and below the baseline of the tallest glyph.
    int ascent() const { return maxAscent; }
    int descent() const { return maxDescent; }

    // Reserves 256 lists in the current context and fills them; the first list, or 0 when none
    // could be had.
    GLuint buildLists(const GlFunctions &gl) const;

  private:
    Glyph glyphs[256];
    std::vector<GLubyte> bits;
    int maxAscent = 0;
    int maxDescent = 0;
};

#endif
