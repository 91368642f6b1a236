// The overlay's content and placement, as numbers: what the F1 overlay shows
// and where each of its rectangles goes. No GL here; overlay.cpp draws it.
#pragma once

#include <cstddef>

// Frame times of the last few seconds, oldest first.
constexpr int kFrameHistory = 360;
class FrameTimes {
public:
    void add(float ms);
    int count() const { return count_; }
    float at(int i) const;  // 0 is the oldest kept
private:
    float ms_[kFrameHistory] = {};
    int next_ = 0;
    int count_ = 0;
};

// Bar and beat within the bar, both counted from 1, four beats a bar.
struct BarBeat {
    int bar;
    int beat;
};
BarBeat barAndBeat(float musicTime);

// "TIME 110.25  BAR 67  BEAT 2", with "  PAUSED" while paused.
void formatClockLine(char* out, size_t size, float musicTime, bool paused);

enum OverlayColor { kOverlayPanel, kOverlayText, kOverlayGraph, kOverlaySlow, kOverlayBudget, kOverlayError, kOverlayColors };

// A rectangle in pixels of the letterboxed picture, origin at its top left, y down.
struct OverlayRect {
    float x0, y0, x1, y1;
    OverlayColor color;
};

constexpr int kOverlayMaxRects = 8192;
struct OverlayRects {
    OverlayRect rect[kOverlayMaxRects];
    int count = 0;
    void add(float x0, float y0, float x1, float y1, OverlayColor color);  // drops what does not fit
};

struct OverlayInfo {
    float musicTime;
    bool paused;
    float frameMs;
    const FrameTimes* frames;
    const char* scenes;  // the names of the scenes drawing, space separated
    const char* error;   // the last shader error, "" when none
};

// A frame slower than this shows in the slow colour; the budget line marks a 60 Hz frame.
constexpr float kSlowFrameMs = 25.0f;
constexpr float kBudgetMs = 1000.0f / 60.0f;
constexpr float kGraphTopMs = 50.0f;  // the graph's full height

// Lays the overlay out for a picture of width x height pixels.
void layoutOverlay(const OverlayInfo& info, int width, int height, OverlayRects& out);

// Text in the overlay's font (player/overlay_font.h), its top left at (x, y),
// each font pixel `pixel` wide, ending at a line break or before the first
// glyph that would reach past maxX; returns the characters placed.
int layoutText(const char* text, float x, float y, float pixel, float maxX, OverlayColor color, OverlayRects& out);
