/*
 * Turns the overlay's data into rectangles without GL: FrameTimes keeps a ring of the last
 * kFrameHistory frame times, barAndBeat and formatClockLine make the clock text, and layoutOverlay
 * clears an OverlayRects and stacks a panel, three text lines, a frame graph and the shader error
 * from top to bottom. Text becomes one rectangle per glyph stroke, scaled by a whole number of
 * pixels per font pixel.
 */
#include "player/overlay_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/music.h"
#include "player/overlay_font.h"

void FrameTimes::add(float ms) {
    // next_ is the slot for the next time; once the ring is full it overwrites the oldest and
    // count_ stays at kFrameHistory.
    ms_[next_] = ms;
    next_ = (next_ + 1) % kFrameHistory;
    count_ = std::min(count_ + 1, kFrameHistory);
}

// The oldest kept sits count_ slots before next_; with the ring full and next_ 3, at(0) reads slot
// 3.
float FrameTimes::at(int i) const { return ms_[(next_ - count_ + i + kFrameHistory) % kFrameHistory]; }

BarBeat barAndBeat(float musicTime) {
    // Negative times count as beat 0; 14 whole beats give bar 14 / 4 + 1 = 4 and beat 14 % 4 + 1 =
    // 3.
    const int beats = static_cast<int>(std::floor(std::max(0.0f, musicTime) / kBeatSeconds));
    return {beats / 4 + 1, beats % 4 + 1};
}

void formatClockLine(char* out, size_t size, float musicTime, bool paused) {
    const BarBeat b = barAndBeat(musicTime);
    std::snprintf(out, size, "TIME %.2f  BAR %d  BEAT %d%s", static_cast<double>(musicTime), b.bar, b.beat,
                  paused ? "  PAUSED" : "");
}

void OverlayRects::add(float x0, float y0, float x1, float y1, OverlayColor color) {
    if (count < kOverlayMaxRects) rect[count++] = {x0, y0, x1, y1, color};
}

namespace {
constexpr int kCellWidth = 6;  // the advance of a digit or of most capitals, in font pixels
constexpr int kLineHeight = kGlyphHeight + 2;
constexpr int kPanelColumns = 72;
constexpr int kErrorLines = 8;
constexpr float kGraphLines = 4.0f;  // the graph's height in text lines

// One glyph's strokes, each font pixel `pixel` wide, its top left at (x, y).
void layoutGlyph(const Glyph& glyph, float x, float y, float pixel, OverlayColor color, OverlayRects& out) {
    for (int i = 0; i < glyph.count; ++i) {
        const GlyphStroke& s = glyph.stroke[i];
        out.add(x + s.x0 * pixel, y + s.y0 * pixel, x + s.x1 * pixel, y + s.y1 * pixel, color);
    }
}

// The bytes after the first of a UTF-8 character: the character shows once.
bool continuesACharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bars of the frame times, newest at the right, clamped to the box.
void layoutGraph(const FrameTimes& frames, float x, float y, float w, float h, OverlayRects& out) {
    const float barWidth = w / kFrameHistory;
    const int count = frames.count();
    for (int i = 0; i < count; ++i) {
        const float ms = frames.at(i);
        // An infinite or NaN time draws as a full bar; 20 ms of the 50 ms top fills 0.4 of the
        // height.
        const float share = std::isfinite(ms) ? std::clamp(ms / kGraphTopMs, 0.0f, 1.0f) : 1.0f;
        const float left = x + w - static_cast<float>(count - i) * barWidth;
        out.add(left, y + h - share * h, left + barWidth, y + h, ms > kSlowFrameMs ? kOverlaySlow : kOverlayGraph);
    }
    const float budgetY = y + h - kBudgetMs / kGraphTopMs * h;
    out.add(x, budgetY, x + w, budgetY + 1.0f, kOverlayBudget);
}

const char* nextLine(const char* line) {
    while (*line && *line != '\n') ++line;
    // Stops at the terminator without passing it, so the loops calling this end when *line is
    // zero.
    return *line == '\n' ? line + 1 : line;
}

int errorLineCount(const char* error) {
    int lines = 0;
    // Counts exactly the lines layoutError draws, so the panel's height matches them.
    for (const char* line = error; *line && lines < kErrorLines; line = nextLine(line)) ++lines;
    return lines;
}

// Up to kErrorLines lines of the error, each cut at the panel's edge.
int layoutError(const char* error, float x, float y, float pixel, float maxX, OverlayRects& out) {
    int lines = 0;
    for (const char* line = error; *line && lines < kErrorLines; line = nextLine(line)) {
        layoutText(line, x, y + static_cast<float>(lines) * kLineHeight * pixel, pixel, maxX, kOverlayError, out);
        ++lines;
    }
    return lines;
}
}  // namespace

int layoutText(const char* text, float x, float y, float pixel, float maxX, OverlayColor color, OverlayRects& out) {
    int placed = 0;
    float left = x;
    for (const char* c = text; *c && *c != '\n'; ++c) {
        // Skipping continuation bytes leaves one '?' per multi-byte character, drawn for its lead
        // byte.
        if (continuesACharacter(*c)) continue;
        const Glyph& glyph = glyphOf(*c);
        // The test uses the ink edge, not the advance, so a glyph whose strokes fit is drawn even
        // when its spacing would pass maxX.
        if (left + glyph.inkRight * pixel > maxX) break;
        layoutGlyph(glyph, left, y, pixel, color, out);
        left += glyph.advance * pixel;
        ++placed;
    }
    return placed;
}

void layoutOverlay(const OverlayInfo& info, int width, int height, OverlayRects& out) {
    out.count = 0;
    // One font pixel per 360 lines of picture, so the text reads alike at any size.
    const float pixel = std::max(1.0f, std::floor(static_cast<float>(height) / 360.0f));
    const float margin = 4.0f * pixel;
    const float line = kLineHeight * pixel;
    // The panel is 72 cells wide plus margins, but never wider than the picture less a margin on
    // each side.
    const float panelWidth = std::min(static_cast<float>(width) - 2.0f * margin, kPanelColumns * kCellWidth * pixel + 2.0f * margin);
    const float x = 2.0f * margin;
    const float maxX = margin + panelWidth - margin;
    const int errorLines = errorLineCount(info.error);
    // Three text lines, four graph lines and one line per error line, plus three margins; the
    // bottom is then cut at the picture's height.
    const float panelHeight = (3.0f + kGraphLines + static_cast<float>(errorLines)) * line + 3.0f * margin;
    out.add(margin, margin, margin + panelWidth, std::min(static_cast<float>(height), margin + panelHeight), kOverlayPanel);

    char text[128];
    float y = 2.0f * margin;
    formatClockLine(text, sizeof text, info.musicTime, info.paused);
    layoutText(text, x, y, pixel, maxX, kOverlayText, out);
    y += line;
    std::snprintf(text, sizeof text, "SCENES %s", info.scenes);
    layoutText(text, x, y, pixel, maxX, kOverlayText, out);
    y += line;
    std::snprintf(text, sizeof text, "FRAME %.1f MS", static_cast<double>(info.frameMs));
    layoutText(text, x, y, pixel, maxX, kOverlayText, out);
    y += line;
    // The graph takes its four lines less a margin, leaving a gap before the error text.
    layoutGraph(*info.frames, x, y, maxX - x, kGraphLines * line - margin, out);
    y += kGraphLines * line;
    layoutError(info.error, x, y, pixel, maxX, out);
}
