// The rocket pass as numbers: camera, orbit, wipe band and the animation
// sheets, all from the scene's local time x (seconds since 106 s). No GL.
#pragma once

#include "runtime/math3d.h"

// Perspective with a 45 degree vertical field of view, near 0.5, far 1000.
Mat4 rocketProjection(float aspect);

// The rocket on its circle: rolled camera, orbit about a vertical axis
// 1.5 degrees per second, and the rocket's own spin about its long axis.
Mat4 rocketModelView(float x);

// Band coordinates straight to clip space: the fire line is band y = 0, the
// band is tilted 68 degrees and travels up and to the right, speeding up a little.
Mat4 rocketWipe(float x, float depth);

// One cell of an 8 x 4 animation sheet at 24 frames per second; v counts
// from the bottom of the image (the sheets are flipped on loading).
struct SheetFrame {
    int index;
    int column;
    int row;
    float uLeft, uRight, vBottom, vTop;
};
SheetFrame rocketSheetFrame(float x);

// The exhaust flame: a quad along the rocket's axis behind the nozzle, turned
// to face the viewer, in view space. Corners in drawing order, nozzle end first.
struct FlameQuad {
    Vec3 corners[4];
};
FlameQuad rocketFlameQuad(const Mat4& modelView);
