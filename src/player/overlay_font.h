// A tiny built-in bitmap font for the overlay: 5 x 7 cells, upper-case
// letters, digits and the punctuation that shader logs and timings use.
#pragma once

#include <cstdint>

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// The glyph's rows from top to bottom, bit 4 the leftmost column. Lower-case
// letters share the upper-case shapes; a character without a glyph gets '?'.
const uint8_t* glyphRows(char c);
