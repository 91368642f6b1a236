/*
 * Holds the nine blots' settings and timetables and turns a timetable into weights on the t'
 * clock. inkBlotWeights chains the six entries into phase boundaries: growth ramps up first, the
 * overlay ramps up after the hold, and a final fade multiplies both. Each ramp is shaped by the
 * same cubic ease. The paper's opacity and the choice of target are plain tests on the same clock.
 */
#include "scenes/ink_schedule.h"

// One column per blot: seed, maxDepth, minChildren, maxChildren, rootSize,
// sizeDecay, rootLength, lengthDecay, rootFactor, factorDecay, sectorSpread,
// wobbleRadius, wobbleFlatness, orbitSpeedMin, orbitSpeedMax, pulseAmplitude,
// pulseSpeedMin, pulseSpeedMax, treeX, treeY, treeAngle, overlayScale,
// overlayAngle, shrink, overlayIndex, posX, posY, size, angle.
const InkBlotSettings kInkBlotSettings[kInkBlotCount] = {
    {12342, 3, 2, 7, 1.0f, 0.74f, 0.355f, 0.43f, 0.415f, 0.78f, 1.2f, 0.205f, 0.025f, 0.225f, 1.225f, 0.345f,
     0.18f, 1.445f, 0.745f, -0.18f, 180.0f, 1.0f, -11.0f, 0.24f, 1, 0.73f, 0.0f, 1.0f, 0.0f},
    {12340, 3, 3, 7, 1.0f, 0.74f, 0.355f, 0.75f, 0.525f, 0.78f, 1.2f, 0.075f, 0.025f, 0.225f, 1.225f, 0.345f,
     0.18f, 1.445f, 0.295f, -0.01f, 48.0f, 0.835f, 11.0f, 0.325f, 0, -0.85f, 0.285f, 0.735f, 19.0f},
    {12342, 3, 3, 7, 1.0f, 0.74f, 0.355f, 0.75f, 0.415f, 0.78f, 1.2f, 0.075f, 0.025f, 0.225f, 1.225f, 0.345f,
     0.18f, 1.445f, 0.35f, 0.05f, 177.0f, 0.74f, 9.0f, 0.345f, 2, -0.43f, -0.41f, 0.91f, 4.0f},
    {12242, 3, 3, 8, 0.915f, 0.74f, 0.31f, 0.575f, 0.345f, 0.845f, 1.2f, 0.125f, 0.025f, 0.63f, 1.13f, 0.47f,
     0.18f, 1.445f, 0.35f, -0.035f, -52.0f, 0.99f, 3.0f, 0.05f, 4, 0.835f, 0.335f, 1.0f, -15.0f},
    {12242, 4, 3, 5, 0.92f, 0.49f, 0.25f, 0.36f, 0.97f, 0.92f, 1.2f, 0.175f, 0.025f, 0.63f, 1.13f, 0.47f,
     0.18f, 1.445f, 0.425f, -0.3f, -70.0f, 0.99f, 3.0f, 0.05f, 3, -0.585f, 0.205f, 1.0f, 7.0f},
    {12229, 4, 3, 3, 0.76f, 0.7f, 0.135f, 1.01f, 0.79f, 0.565f, 0.575f, 0.16f, 0.025f, 0.225f, 1.225f, 0.72f,
     0.18f, 1.445f, 0.59f, 0.0f, -79.0f, 0.56f, 0.0f, 0.13f, 5, 0.605f, -0.33f, 1.27f, 28.0f},
    {12242, 6, 1, 3, 0.73f, 0.65f, 0.0f, 0.36f, 0.35f, 0.9f, 1.075f, 0.235f, 0.55f, 0.12f, 0.39f, 0.47f,
     0.18f, 1.445f, 0.455f, -0.15f, -70.0f, 0.375f, 0.0f, 0.29f, 7, 0.53f, 0.66f, 1.98f, -7.0f},
    {12243, 4, 3, 5, 0.945f, 0.465f, 0.31f, 0.36f, 0.975f, 0.875f, 1.2f, 0.155f, 0.055f, 1.1f, 2.045f, 0.695f,
     0.18f, 1.445f, 0.83f, -0.03f, -180.0f, 0.585f, 7.0f, 0.245f, 8, -0.675f, -0.605f, 1.305f, -16.0f},
    {12512, 2, 3, 4, 0.925f, 0.93f, 0.325f, 0.75f, 0.415f, 0.78f, 1.2f, 0.075f, 0.025f, 0.225f, 1.225f, 0.345f,
     0.18f, 1.445f, 0.96f, 0.05f, 152.0f, 0.835f, 0.0f, 0.345f, 6, 0.0f, 0.0f, 1.62f, 0.0f},
};

// The first blot starts ten seconds before t' = 0, with a zero growth ramp and a long hold. The
// others start 2.5 s apart from t' = 4.5, and the last starts 3.5 s after the one before it.
const InkSchedule kInkSchedule[kInkBlotCount] = {
    {{-10.0f, 0.0f, 16.0f, 1.0f, 2.0f, 1.0f}}, {{4.5f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},
    {{7.0f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},    {{9.5f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},
    {{12.0f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},   {{14.5f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},
    {{17.0f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},   {{19.5f, 2.0f, 1.5f, 1.0f, 2.0f, 1.0f}},
    {{23.0f, 2.0f, 1.0f, 1.0f, 1.5f, 1.0f}},
};

namespace {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Cubic ease 3v² − 2v³, with zero slope at 0 and at 1; smooth(0.5) = 0.5.
float smooth(float v) { return v * v * (3.0f - 2.0f * v); }

}  // namespace

InkBlotWeights inkBlotWeights(const InkSchedule& schedule, float clock) {
    const float* e = schedule.e;
    const float tau = clock - e[0];
    const float a = e[1] + e[2];
    const float b = a + e[3];
    const float c = b + e[4];
    const float d = c + e[5];
    if (tau < 0.0f || tau > d) return {false, tau, 0.0f, 0.0f};
    // A zero-length growth ramp means the blot is born fully grown (the
    // division would give +inf, which the clamp turns into 1).
    const float A = e[1] > 0.0f ? clamp01(tau / e[1]) : (tau > 0.0f ? 1.0f : 0.0f);
    const float C = clamp01((tau - a) / (b - a));
    const float B = clamp01((tau - c) / (d - c));
    const float fade = 1.0f - smooth(B);
    return {true, tau, smooth(A) * fade, smooth(C) * fade};
}

// Linear from 0 to 1 across t' = −0.1..0; for example, t' = −0.05 gives 0.5.
float inkPaperAlpha(float clock) { return clamp01(clock / 0.1f + 1.0f); }

// Both tests are strict, so at exactly t' = 0 the scene draws to the screen.
bool inkDrawsToScreenTarget(float clock, float musicTime) {
    return clock < 0.0f || musicTime > kInkRedirectMusicTime;
}
