// The overlay's font: stb_easy_font's glyphs, printable ASCII in upper and
// lower case, each a few strokes one font pixel thick on a grid of whole
// font pixels. Capitals stand 7 font pixels high; descenders reach 2 below.
#pragma once

constexpr int kGlyphHeight = 9;  // from the top of a capital to the bottom of a descender
constexpr int kGlyphMaxStrokes = 16;  // more than any glyph has

// A stroke in font pixels from the glyph's top left, y down.
struct GlyphStroke {
    float x0, y0, x1, y1;
};

struct Glyph {
    GlyphStroke stroke[kGlyphMaxStrokes];
    int count = 0;
    float advance = 0.0f;   // from this glyph's left edge to the next one's
    float inkRight = 0.0f;  // the right edge of its rightmost stroke
};

// The glyph of c. The font has printable ASCII only: a tab shows as a space,
// any other character outside it (a control character, a byte of UTF-8) as '?'.
const Glyph& glyphOf(char c);
