#ifndef BitmapFont_h
#define BitmapFont_h

#include "renderer/GlFunctions.h"

// The program's own bitmap font: every printable ASCII code is a 5-column glyph of 7 rows above
// the baseline and 2 below it, on a 6-pixel advance; the other codes of 0..255 advance blank.
// A GL context holds it as 256 display lists of one glBitmap each, so a text is drawn with one
// glCallLists over its bytes from the current raster position (the baseline's left end).
class BitmapFont {
  public:
    static constexpr int glyphWidth = 5;
    static constexpr int glyphHeight = 9;
    static constexpr int descent = 2;  // rows below the baseline
    static constexpr int advance = 6;

    // True when the glyph of `code` inks column `column` (0 left) of row `row` counted upward
    // from the baseline (-descent .. glyphHeight - descent - 1).
    static bool inked(unsigned char code, int column, int row);
    // The glBitmap rows of `code`: glyphHeight bytes, bottom row first, leftmost column in the
    // high bit.
    static const GLubyte *bitmap(unsigned char code);

    // Reserves 256 lists in the current context and fills them; the first list, or 0 when none
    // could be had.
    static GLuint buildLists(const GlFunctions &gl);
};

#endif
