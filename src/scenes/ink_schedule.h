// The ink scene's fixed data and time curves, without GL: the nine blot
// records, when each blot grows, shows its text and fades, the paper's
// fade-in and when the scene draws into the shared screen target.
//
// Times: x is the scene's local time; the scene's own clock t' = x - 10 is
// zero when the park scene hands over.
#pragma once

#include "scenes/ink_blot_tree.h"

constexpr int kInkBlotCount = 9;
constexpr float kInkClockOffset = 10.0f;
constexpr float kInkRedirectMusicTime = 106.0f;

extern const InkBlotSettings kInkBlotSettings[kInkBlotCount];

// e0 start on the t' clock, e1 growth ramp, e2 full-growth hold, e3 overlay
// ramp, e4 overlay hold, e5 fade-out ramp.
struct InkSchedule {
    float e[6];
};
extern const InkSchedule kInkSchedule[kInkBlotCount];

struct InkBlotWeights {
    bool visible;
    float tau;      // the blot's own clock
    float growth;
    float overlay;
};
InkBlotWeights inkBlotWeights(const InkSchedule& schedule, float clock);

// The paper's opacity: 0 until t' = -0.1, 1 from t' = 0.
float inkPaperAlpha(float clock);

// The scene draws into the shared screen target while the park scene shows
// it (t' < 0) and once the rocket scene takes it over (music time > 106).
bool inkDrawsToScreenTarget(float clock, float musicTime);
