#include "player/overlay_font.h"

#include <algorithm>

#include <stb/stb_easy_font.h>

namespace {
// One vertex as stb_easy_font writes it; every quad is four, its top left first
// and its bottom right third.
struct FontVertex {
    float x, y, z;
    unsigned char color[4];
};

char printable(char c) {
    if (c == '\t') return ' ';
    return c >= ' ' && c <= '~' ? c : '?';
}

void makeGlyph(char c, Glyph& out) {
    char one[2] = {c, '\0'};
    FontVertex quads[4 * kGlyphMaxStrokes];
    out.count = stb_easy_font_print(0.0f, 0.0f, one, nullptr, quads, sizeof quads);
    out.inkRight = 0.0f;
    for (int q = 0; q < out.count; ++q) {
        const FontVertex& a = quads[4 * q];
        const FontVertex& b = quads[4 * q + 2];
        out.stroke[q] = {a.x, a.y, b.x, b.y};
        out.inkRight = std::max(out.inkRight, b.x);
    }
    out.advance = static_cast<float>(stb_easy_font_width(one));
}

// The printable characters' glyphs, made once: drawing text reads them.
struct GlyphTable {
    Glyph glyphs['~' - ' ' + 1];
    GlyphTable() {
        for (char c = ' '; c <= '~'; ++c) makeGlyph(c, glyphs[c - ' ']);
    }
};
}  // namespace

const Glyph& glyphOf(char c) {
    static const GlyphTable table;
    return table.glyphs[printable(c) - ' '];
}
