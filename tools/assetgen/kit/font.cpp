/*
 * Loads font faces through a FreeType library started once on first use, and measures or draws
 * UTF-8 text with them. Each method first sets the pixel size on the face, so calls at different
 * sizes may come in any order. Text is walked one code point at a time, and each glyph's advance,
 * in 64ths of a pixel, moves the pen.
 */
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>

const char* const kDisplayFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
const char* const kHandFont = "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf";
const char* const kSansFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

namespace {
FT_Library library() {
    // Runs once, on the first call, and exits the program if FreeType cannot start; every Font
    // shares this one library.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) {
            std::fprintf(stderr, "cannot start FreeType\n");
            std::exit(1);
        }
        return l;
    }();
    return lib;
}

// Decodes one UTF-8 code point and advances i.
unsigned nextCodePoint(const std::string& s, size_t& i) {
    // The lead byte gives the count of continuation bytes, and the mask keeps its payload bits:
    // for é, 0xC3 0xA9, extra is 1, 0xC3 & 0x1F is 0x03, and (0x03 << 6) | 0x29 is 0xE9. A
    // sequence cut short stops at the end of the string.
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    unsigned cp = c & (0x3Fu >> extra);
    while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    return cp;
}
}  // namespace

Font::Font(const char* path) : face_(nullptr) {
    if (FT_New_Face(library(), path, 0, &face_)) {
        std::fprintf(stderr, "cannot read font %s\n", path);
        std::exit(1);
    }
}

Font::~Font() { FT_Done_Face(face_); }

float Font::measure(const std::string& text, int pixelSize) const {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        // A glyph that fails to load adds no width, but i has already moved past its bytes, so the
        // loop still ends. An advance of 640 adds 10 pixels.
        if (FT_Load_Char(face_, nextCodePoint(text, i), FT_LOAD_DEFAULT)) continue;
        width += face_->glyph->advance.x / 64.0f;
    }
    return width;
}

float Font::ascent(int pixelSize) const {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    return face_->size->metrics.ascender / 64.0f;
}

float Font::descent(int pixelSize) const {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType's descender is negative below the baseline, so the sign is flipped to give a
    // downward distance.
    return -face_->size->metrics.descender / 64.0f;
}

void Font::draw(Image& image, const std::string& text, float x, float y, int pixelSize, const Rgba& color,
                bool antialias, float tracking) const {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    const FT_Int32 flags = FT_LOAD_RENDER | (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
    float penX = x;
    for (size_t i = 0; i < text.size();) {
        if (FT_Load_Char(face_, nextCodePoint(text, i), flags)) continue;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& bm = g->bitmap;
        // bitmap_left is the offset right of the pen, and bitmap_top is the height above the
        // baseline, which is subtracted because image rows grow downward.
        const int left = static_cast<int>(std::lround(penX)) + g->bitmap_left;
        const int top = static_cast<int>(std::lround(y)) - g->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row) {
            const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
            for (unsigned col = 0; col < bm.width; ++col) {
                // One-bit rows pack eight pixels to a byte, high bit first, so column 9 reads bit
                // 6 of byte 1. Grey rows hold coverage as 0 to 255.
                const float coverage = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[col >> 3] >> (7 - (col & 7))) & 1)
                                                                            : line[col] / 255.0f;
                if (coverage > 0) image.blend(left + static_cast<int>(col), top + static_cast<int>(row), color, coverage);
            }
        }
        penX += g->advance.x / 64.0f + tracking;
    }
}
