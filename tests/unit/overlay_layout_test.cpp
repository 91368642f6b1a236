/*
 * Checks the overlay's layout code without a window. Time is turned into bars, beats and a clock
 * line, and frame times go into a ring that keeps the newest. Glyphs are checked on their
 * font-pixel grid, and text and the whole overlay are laid out into coloured rectangles. Each test
 * builds its own FrameTimes and OverlayRects, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "audio/music.h"
#include "player/overlay_font.h"
#include "player/overlay_layout.h"

namespace {

// One expected reading: a time in seconds and the bar and beat it falls in, both counted from 1.
struct BeatCase {
    float time;
    int bar, beat;
};

class BarsAndBeats : public testing::TestWithParam<BeatCase> {};

TEST_P(BarsAndBeats, CountFromOneWithFourBeatsABar) {
    const BarBeat b = barAndBeat(GetParam().time);
    EXPECT_EQ(b.bar, GetParam().bar) << GetParam().time;
    EXPECT_EQ(b.beat, GetParam().beat) << GetParam().time;
}

// The cases follow beat index floor(time / kBeatSeconds), with bar index/4 + 1 and beat index%4 +
// 1, so beat index 144 is bar 37, beat 1. The +0.01f puts each boundary case just past its beat,
// so float rounding cannot leave it on the beat before. -1 s shows that times before the start
// read as bar 1, beat 1.
INSTANTIATE_TEST_SUITE_P(Times, BarsAndBeats,
                         testing::Values(BeatCase{0.0f, 1, 1}, BeatCase{0.4f, 1, 1}, BeatCase{kBeatSeconds, 1, 2},
                                         BeatCase{3.0f * kBeatSeconds + 0.01f, 1, 4},
                                         BeatCase{4.0f * kBeatSeconds + 0.01f, 2, 1},
                                         BeatCase{59.586208f + 0.01f, 37, 1},  // beat 144
                                         BeatCase{110.0f, 67, 2}, BeatCase{-1.0f, 1, 1}));

TEST(OverlayClockLine, ShowsTimeBarBeatAndPause) {
    char line[64];
    // Two spaces separate the fields, time has two decimals, and a paused clock adds PAUSED at the
    // end; 0.5 s already lies in beat 2, so a beat is shorter than half a second.
    formatClockLine(line, sizeof line, 110.0f, false);
    EXPECT_STREQ(line, "TIME 110.00  BAR 67  BEAT 2");
    formatClockLine(line, sizeof line, 0.5f, true);
    EXPECT_STREQ(line, "TIME 0.50  BAR 1  BEAT 2  PAUSED");
}

TEST(FrameTimes, KeepTheNewestInOrderOnceTheRingWraps) {
    FrameTimes frames;
    // Writing kFrameHistory + 10 values 0, 1, 2, ... overwrites the ten oldest, so at(0) is the
    // oldest one kept, 10, and the last index holds the newest, kFrameHistory + 9.
    for (int i = 0; i < kFrameHistory + 10; ++i) frames.add(static_cast<float>(i));
    ASSERT_EQ(frames.count(), kFrameHistory);
    EXPECT_EQ(frames.at(0), 10.0f);
    EXPECT_EQ(frames.at(kFrameHistory - 1), static_cast<float>(kFrameHistory + 9));
    // Before the ring fills, count is the number added and at(0) is the first of them.
    FrameTimes few;
    few.add(3.0f);
    few.add(4.0f);
    EXPECT_EQ(few.count(), 2);
    EXPECT_EQ(few.at(0), 3.0f);
    EXPECT_EQ(few.at(1), 4.0f);
}

// Every stroke of every glyph sits on the grid of font pixels, inside the
// glyph's advance and its height: crisp at any whole pixel size, and no
// glyph runs into the next or into the line below.
TEST(OverlayFont, EveryGlyphStaysInItsCellOnTheFontPixelGrid) {
    for (char c = ' '; c <= '~'; ++c) {
        const Glyph& glyph = glyphOf(c);
        // Strictly less than the array size: a glyph that fills every stroke slot is taken as one
        // whose strokes may have been cut off.
        ASSERT_LT(glyph.count, kGlyphMaxStrokes) << "strokes of '" << c << "' may be cut off";
        // Only the space has no strokes; every other printable character must draw something.
        EXPECT_EQ(glyph.count == 0, c == ' ') << c;
        // The advance exceeds the ink's right edge, leaving a gap before the next glyph.
        EXPECT_GT(glyph.advance, glyph.inkRight) << c;
        for (int i = 0; i < glyph.count; ++i) {
            const GlyphStroke& s = glyph.stroke[i];
            // Whole-number coordinates keep every stroke edge on a font pixel, so scaling by a
            // whole pixel size lands each edge on a screen pixel.
            for (float v : {s.x0, s.y0, s.x1, s.y1}) ASSERT_EQ(v, std::floor(v)) << c;
            // Each stroke is a non-empty box within the glyph's ink width and height, measured
            // from the glyph's corner at 0, 0.
            EXPECT_TRUE(s.x0 >= 0.0f && s.x0 < s.x1 && s.x1 <= glyph.inkRight) << c;
            EXPECT_TRUE(s.y0 >= 0.0f && s.y0 < s.y1 && s.y1 <= kGlyphHeight) << c;
        }
    }
}

// Outside printable ASCII the font has no glyph: a tab is a space, a control
// character or a whole UTF-8 character is one '?'.
TEST(OverlayFont, CharactersOutsideTheFontShowAsAQuestionMark) {
    OverlayRects question, out;
    // The '?' layout is the reference each unknown character must match.
    layoutText("?", 0.0f, 0.0f, 1.0f, 1000.0f, kOverlayText, question);
    // A control character, DEL, and a two-byte and a three-byte UTF-8 sequence: each must count as
    // one glyph and give the same right edges as '?'.
    for (const char* text : {"\x01", "\x7f", "\xc3\xa9", "\xe2\x80\x93"}) {
        // out is reused, so its count is set back to 0 to measure each call alone.
        out.count = 0;
        EXPECT_EQ(layoutText(text, 0.0f, 0.0f, 1.0f, 1000.0f, kOverlayText, out), 1) << text;
        ASSERT_EQ(out.count, question.count) << text;
        for (int i = 0; i < out.count; ++i) EXPECT_EQ(out.rect[i].x1, question.rect[i].x1) << text;
    }
    out.count = 0;
    // A tab counts as one glyph but, like a space, adds no rectangles.
    EXPECT_EQ(layoutText("\t", 0.0f, 0.0f, 1.0f, 1000.0f, kOverlayText, out), 1);
    EXPECT_EQ(out.count, 0);
}

// Highest edge of the laid-out rectangles, the smallest y0; 1e9 when there are none.
float topOf(const OverlayRects& r) {
    float top = 1e9f;
    for (int i = 0; i < r.count; ++i) top = std::fmin(top, r.rect[i].y0);
    return top;
}

// Rightmost edge of the rectangles, 0 when there are none.
float rightOf(const OverlayRects& r) {
    float right = 0.0f;
    for (int i = 0; i < r.count; ++i) right = std::fmax(right, r.rect[i].x1);
    return right;
}

TEST(OverlayText, GlyphsScaleFromTheirCornerAndKeepTheirCase) {
    OverlayRects out;
    // At pixel size 2 from (10, 20) the top stays at 20 and the left at 10, so glyphs grow away
    // from their top-left corner.
    EXPECT_EQ(layoutText("I", 10.0f, 20.0f, 2.0f, 1000.0f, kOverlayText, out), 1);
    ASSERT_GT(out.count, 0);
    float bottom = 0.0f, left = 1e9f;
    for (int i = 0; i < out.count; ++i) {
        bottom = std::fmax(bottom, out.rect[i].y1);
        left = std::fmin(left, out.rect[i].x0);
    }
    EXPECT_EQ(topOf(out), 20.0f);
    EXPECT_EQ(bottom, 34.0f);  // a capital: seven font pixels of two
    EXPECT_EQ(left, 10.0f);
    EXPECT_EQ(layoutText("AB\nCD", 0.0f, 0.0f, 1.0f, 1000.0f, kOverlayText, out), 2);
    // Shader logs name case-sensitive identifiers: lower case has shapes of
    // its own, shorter than the capitals.
    OverlayRects lower, upper;
    layoutText("a", 0.0f, 0.0f, 1.0f, 1000.0f, kOverlayText, lower);
    layoutText("A", 0.0f, 0.0f, 1.0f, 1000.0f, kOverlayText, upper);
    // y grows downward, so a larger top means the lower-case 'a' begins lower than the capital.
    EXPECT_GT(topOf(lower), topOf(upper));
}

// A glyph is placed when its ink ends at the limit or before, never after.
TEST(OverlayText, TextStopsBeforeTheFirstGlyphPastTheEdge) {
    const Glyph& w = glyphOf('W');
    const float pixel = 2.0f;
    // one is where the first W's ink ends, two where the second's ends one advance later. The
    // cases sit on each and one unit below, so a glyph whose ink ends exactly at maxX is still
    // placed.
    const float one = w.inkRight * pixel, two = (w.advance + w.inkRight) * pixel;
    const struct {
        float maxX;
        int placed;
    } cases[] = {{one - 1.0f, 0}, {one, 1}, {two - 1.0f, 1}, {two, 2}};
    for (const auto& c : cases) {
        OverlayRects out;
        EXPECT_EQ(layoutText("WWWWWWWW", 0.0f, 0.0f, pixel, c.maxX, kOverlayText, out), c.placed) << c.maxX;
        // Whatever is placed must not reach past maxX.
        EXPECT_LE(rightOf(out), c.maxX) << c.maxX;
    }
}

struct SizeCase {
    int width, height;
};

class OverlaySizes : public testing::TestWithParam<SizeCase> {};

// A full graph, a long error, and every rectangle still inside the picture.
TEST_P(OverlaySizes, StayInsideThePicture) {
    const SizeCase& c = GetParam();
    FrameTimes frames;
    for (int i = 0; i < kFrameHistory; ++i) frames.add(i == 100 ? std::numeric_limits<float>::infinity() : 16.0f + i % 40);
    std::string error = "data/glsl/ink_bg.glsl: Error compiling fragment shader:\n";
    for (int i = 0; i < 12; ++i) error += "0:" + std::to_string(i) + "(7): error: 'colour' : undeclared identifier and more text after it\n";
    static OverlayRects out;
    layoutOverlay({110.0f, true, 16.7f, &frames, "ink outstorm rocket", error.c_str()}, c.width, c.height, out);
    ASSERT_GT(out.count, 0);
    ASSERT_LT(out.count, kOverlayMaxRects);
    // The first rectangle is the panel; every other colour must lie within its left, right and
    // bottom edges, and every rectangle inside the picture.
    EXPECT_EQ(out.rect[0].color, kOverlayPanel);
    bool hasError = false;
    for (int i = 0; i < out.count; ++i) {
        const OverlayRect& r = out.rect[i];
        ASSERT_TRUE(r.x0 >= 0.0f && r.y0 >= 0.0f && r.x1 <= c.width && r.y1 <= c.height && r.x0 <= r.x1 && r.y0 <= r.y1)
            << i << ": " << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
        if (r.color != kOverlayPanel) {
            ASSERT_GE(r.x0, out.rect[0].x0) << i;
            ASSERT_LE(r.x1, out.rect[0].x1) << i;
            ASSERT_LE(r.y1, out.rect[0].y1) << i;
        }
        hasError = hasError || r.color == kOverlayError;
    }
    // The error text must still be drawn in its own colour, even at 320 by 180.
    EXPECT_TRUE(hasError);
}

// From 3840 by 2160 down to 320 by 180, plus an odd width of 1365.
INSTANTIATE_TEST_SUITE_P(Pictures, OverlaySizes,
                         testing::Values(SizeCase{1280, 720}, SizeCase{1920, 1080}, SizeCase{3840, 2160},
                                         SizeCase{640, 360}, SizeCase{320, 180}, SizeCase{1365, 768}));

TEST(OverlayGraph, SlowFramesStandTallerAndInTheirOwnColour) {
    FrameTimes frames;
    // Fifty frames of 10 with one of 40 at index 30.
    for (int i = 0; i < 50; ++i) frames.add(i == 30 ? 40.0f : 10.0f);
    static OverlayRects out;
    layoutOverlay({1.0f, false, 10.0f, &frames, "pics", ""}, 1280, 720, out);
    int bars = 0;
    float slowTop = 1e9f, fastTop = 1e9f;
    for (int i = 0; i < out.count; ++i) {
        const OverlayRect& r = out.rect[i];
        if (r.color == kOverlayGraph) fastTop = std::fmin(fastTop, r.y0), ++bars;
        if (r.color == kOverlaySlow) slowTop = std::fmin(slowTop, r.y0), ++bars;
        EXPECT_NE(r.color, kOverlayError);
    }
    // One bar per frame in either colour; the empty error string draws no error rectangle.
    EXPECT_EQ(bars, 50);
    // A smaller top means a taller bar, so the slow frame must stand above the rest.
    EXPECT_LT(slowTop, fastTop);
}

}  // namespace
