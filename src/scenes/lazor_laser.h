// The laser picture of the lazor scene as numbers: the three cut lines, the
// quad shapes of beams, burns and spots, and the plan of one frame (which
// quads to draw with which colour and intensity). No GL here: the scene
// walks the plan and issues the draws.
//
// Units: scene units, in which the screen spans x from -16/9 to 16/9 and
// y from -1 to 1. Quad corners come out already scaled by (sx, sy) into
// normalised device coordinates.
#pragma once

#include "runtime/math3d.h"

struct LaserLine {
    float x0, y0, x1, y1;
    Vec2 emitter;
};

constexpr int kLaserLineCount = 3;
extern const LaserLine kLaserLines[kLaserLineCount];

constexpr float kBeamHalfWidth = 0.05f;

// A line's point at parameter q: the stroke is q in 0..1.
Vec2 laserPoint(const LaserLine& line, float q);

// Four corners in drawQuad order and the two texture corners.
struct LaserQuad {
    Vec2 corners[4];
    Vec2 tex0, tex1;
};

// Both return false, and leave the quad alone, for a zero-length segment:
// it has no direction to draw along.
bool beamQuad(Vec2 from, Vec2 to, Vec2 scale, LaserQuad& quad);
bool burnQuad(Vec2 from, Vec2 to, Vec2 scale, LaserQuad& quad);
LaserQuad spotQuad(float size, Vec2 centre, Vec2 scale);

// The values every frame starts from.
struct LaserFrame {
    float intensity;  // I: fades the whole picture in over 3.33 s
    float grey;       // clear level of the picture
    float time;       // x - 3, the shaders' "time"
    float p;          // the laser parameter, unbounded
    float c;          // min(p, 1): how much of each stroke the trail covers
    bool done;        // strokes complete: the beams cut red
};
LaserFrame laserFrame(float x);

// Where a beam hits for parameter p: above the top edge the cut wraps to the
// bottom (the screen is two units high); there is no wrap at the bottom.
Vec2 laserTarget(const LaserLine& line, float p);

enum class LaserDrawKind { kBeam, kSpot, kBurn };

struct LaserDraw {
    LaserDrawKind kind;
    LaserQuad quad;
    Vec2 intensity;
    Vec4 color;
};

// Every quad of one frame in drawing order: the beams and spots (laser
// program, additive), then the burn marks (burn program).
constexpr int kMaxLaserDraws = kLaserLineCount * 6;
constexpr int kMaxBurnsPerLine = 4;
constexpr int kMaxBurnDraws = kLaserLineCount * kMaxBurnsPerLine;
struct LaserPlan {
    LaserFrame frame;
    LaserDraw lasers[kMaxLaserDraws];
    int laserCount;
    LaserDraw burns[kMaxBurnDraws];
    int burnCount;
};
void planLaserFrame(float x, Vec2 scale, LaserPlan& plan);

// The burn segments of one line for parameter q, in scene units: one per
// pass of the cut after the first, shifted down into the screen. Returns
// how many were written (at most kMaxBurnsPerLine).
struct LaserSegment {
    Vec2 from, to;
};
int burnSegments(const LaserLine& line, float q, LaserSegment segments[kMaxBurnsPerLine]);
