/*
 * Rasterises a font file into one packed array of monochrome glyph rows, then serves it to OpenGL
 * and to code that asks pixel by pixel. load() fills the glyph records and the shared bits, each
 * record pointing into them by its offset, and instance() runs it at most once on the path from
 * defaultPath(). buildLists() and inked() only read that result, so they need a successful load()
 * first.
 */
#include "renderer/BitmapFont.h"

#include "core/StandardStream.h"

#include <cstdlib>

#ifdef TREMVALE_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

#ifndef TREMVALE_FONT_FILE
#define TREMVALE_FONT_FILE ""
#endif

namespace {

#ifdef TREMVALE_HAVE_FREETYPE
// The face and the library released together whatever path the rasterisation takes.
struct FaceHolder {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FaceHolder() {
        // The face goes before its library: FT_Done_FreeType also destroys faces still open, and a
        // later FT_Done_Face would touch freed memory.
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};
#endif

}  // namespace

std::string BitmapFont::defaultPath() {
    const char *env = std::getenv("TREMVALE_FONT");
    // A variable that is set but empty counts as unset.
    if (env != nullptr && env[0] != '\0') return env;
    return TREMVALE_FONT_FILE;
}

bool BitmapFont::built() {
#ifdef TREMVALE_HAVE_FREETYPE
    return true;
#else
    return false;
#endif
}

bool BitmapFont::load(const std::string &path, std::string &failure) {
    failure.clear();
    // Earlier contents go first, so a failed load leaves blank glyphs rather than those of a
    // previous font.
    bits.clear();
    for (Glyph &g : glyphs) g = Glyph();
    maxAscent = maxDescent = 0;
#ifndef TREMVALE_HAVE_FREETYPE
    (void)path;
    failure = "the program was built without FreeType";
    return false;
#else
    if (path.empty()) {
        failure = "no font file was found at build time (DejaVuSansMono.ttf)";
        return false;
    }
    FaceHolder h;
    if (FT_Init_FreeType(&h.library) != 0) {
        failure = "FreeType cannot start";
        return false;
    }
    if (FT_New_Face(h.library, path.c_str(), 0, &h.face) != 0) {
        failure = "cannot read the font file " + path;
        return false;
    }
    if (FT_Select_Charmap(h.face, FT_ENCODING_UNICODE) != 0) {
        failure = "the font file " + path + " has no Unicode character map";
        return false;
    }
    if (FT_Set_Pixel_Sizes(h.face, 0, pixelSize) != 0) {
        failure = "the font file " + path + " cannot be sized to 13 pixels";
        return false;
    }
    // The cell of a code without a glyph: the advance of the space.
    int cell = 0;
    if (FT_Load_Char(h.face, ' ', FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) == 0)
        cell = static_cast<int>((h.face->glyph->advance.x + 32) >> 6);
    // Latin-1 codes are the first 256 Unicode code points.
    for (int code = 0; code < 256; code++) {
        Glyph &g = glyphs[code];
        // Set ahead of the skips below, so a blank code has a valid offset too.
        g.offset = bits.size();
        g.advance = cell;
        const FT_UInt index = FT_Get_Char_Index(h.face, static_cast<FT_ULong>(code));
        if (index == 0) continue;
        if (FT_Load_Glyph(h.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot slot = h.face->glyph;
        const FT_Bitmap &b = slot->bitmap;
        // FreeType advances count 1/64 pixels; adding 32 before the shift rounds to the nearest
        // pixel, so 500 gives 532 >> 6 = 8.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        // A glyph without pixels, such as the space, keeps its own advance but stays 0 by 0 and
        // adds no bytes.
        if (b.pixel_mode != FT_PIXEL_MODE_MONO || b.width == 0 || b.rows == 0) continue;
        g.width = static_cast<int>(b.width);
        g.rows = static_cast<int>(b.rows);
        g.xorig = -slot->bitmap_left;
        // bitmap_top is the height of the top edge above the baseline: 12 rows with a top of 9
        // leave 3 below it, so yorig is 3.
        g.yorig = g.rows - slot->bitmap_top;
        const int rowBytes = (g.width + 7) / 8;
        // FreeType's rows run top down (or bottom up for a negative pitch); glBitmap's bottom up.
        for (int r = g.rows - 1; r >= 0; r--) {
            const unsigned char *src =
                b.pitch >= 0 ? b.buffer + r * b.pitch : b.buffer + (g.rows - 1 - r) * (-b.pitch);
            bits.insert(bits.end(), src, src + rowBytes);
        }
        if (slot->bitmap_top > maxAscent) maxAscent = slot->bitmap_top;
        if (g.yorig > maxDescent) maxDescent = g.yorig;
    }
    bits.push_back(0);  // so that the bitmap of an empty last glyph still points inside
    return true;
#endif
}

const BitmapFont *BitmapFont::instance() {
    static BitmapFont *theFont = nullptr;
    static bool tried = false;
    if (!tried) {
        // Marked before the attempt, so a failed load is not repeated and warns once.
        tried = true;
        auto *font = new BitmapFont();
        std::string failure;
        if (font->load(defaultPath(), failure)) {
            theFont = font;
        } else {
            delete font;
            errorStream << "WARNING BitmapFont - " << failure.c_str() << ": pictures carry no text\n";
        }
    }
    return theFont;
}

bool BitmapFont::inked(unsigned char code, int column, int row) const {
    const Glyph &g = glyphs[code];
    const int c = column + g.xorig;
    const int r = row + g.yorig;
    if (c < 0 || c >= g.width || r < 0 || r >= g.rows) return false;
    // The bounds test above keeps this read inside the glyph. With a width of 10 a row takes 2
    // bytes, and c = 9 reads byte 1 with mask 0x40.
    return (bitmap(code)[r * ((g.width + 7) / 8) + c / 8] & (0x80u >> (c % 8))) != 0;
}

GLuint BitmapFont::buildLists(const GlFunctions &gl) const {
    const GLuint base = gl.GenLists(256);
    if (base == 0) return 0;
    // Rows are packed to whole bytes, while OpenGL's default alignment of 4 would skip bytes
    // between them.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < 256; code++) {
        const Glyph &g = glyphs[code];
        gl.NewList(base + static_cast<GLuint>(code), GL_COMPILE);
        gl.Bitmap(g.width, g.rows, static_cast<GLfloat>(g.xorig), static_cast<GLfloat>(g.yorig),
                  static_cast<GLfloat>(g.advance), 0.0f, bitmap(static_cast<unsigned char>(code)));
        gl.EndList();
    }
    return base;
}
