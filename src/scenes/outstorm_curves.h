// The storm as numbers: the background picture's parameters, the spinning
// tile field and the greeting lines, all from the scene's local time x
// (seconds since 107 s). Most curves run on d = x - 6, the time since 113 s.
#pragma once

#include "runtime/math3d.h"

// The eight shape parameters of the background picture.
struct StormUniforms {
    float layers;
    float colorDetail;
    float variance;
    float colorFactor;
    float blockSize;
    float origin;
    float flatness;
    float alpha;  // goes below 0 in the last 1.69 s; the shader limits it
};
StormUniforms stormUniforms(float x);

// The per-frame shape of every tile: edge vectors (rt, gt) and (-gt, rt) and
// the drift terms shared by all twenty columns.
struct TileFrame {
    bool visible;  // false once the tiles have turned fully back and past
    float size;    // H
    float turnBack;  // F: 1 while spinning, 0 when upright
    float gt, rt;
    float swing;  // J = |cos(Qm / 2)|
    float drift;  // L = cos(Qm / 2) - Qm / 8
};
TileFrame tileFrame(float x);

// The four clip-space corners of column b (0 to 19) in the half with mirror
// sign mirror (-1 lower, +1 upper), x corrected by the screen aspect.
struct TileQuad {
    Vec3 corners[4];
};
TileQuad tileQuad(const TileFrame& frame, int column, float mirror, float aspect);

// The greeting shown at x: line 0 to 9, or -1 outside the greeting run.
int greetingLine(float x);
// Texture rows of line k in the greetings image, top edge first: the image
// is not flipped, so v = 0 is its top row.
struct GreetingRows {
    float top, bottom;
};
GreetingRows greetingRows(int line);

constexpr int kTileColumns = 20;
constexpr int kGreetingLines = 10;
