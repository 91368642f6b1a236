// The beat wall without GL: its random table, the per-frame curves (build-up,
// fade, camera, projection, credits) and the placement of every cube.
//
// Inputs are the scene's local time t (seconds since its start), x = t minus
// eight beats (seconds since the wall takes over the screen) and the music's
// beat count; all arithmetic is single precision unless a comment names a
// double step, because the exact float results are what the frames show.
#pragma once

#include <vector>

#include "runtime/math3d.h"

// Instances per draw call: the cube program holds this many entries in each
// of its two uniform arrays.
constexpr int kCubewallBatch = 510;

// How a flush of n instances is drawn: nothing for 0, a plain draw for a
// single one (no instancing needed), one instanced draw otherwise.
enum class CubewallDraw { kNone, kPlain, kInstanced };
CubewallDraw cubewallDrawFor(int n);

// Eight beats: the wall's lead-in before x = 0.
constexpr float kCubewallLeadIn = 3.3103449f;

// The wall's random values, one per pixel in row order from the top: the
// show's recurrence on a state of the wall's own, starting at 1, divided by
// 32767. The shared generator is never touched.
std::vector<float> cubewallRandomTable(int count);

// Everything of one frame that depends only on time and beat.
struct CubewallFrame {
    int columns;      // wall columns built so far (30 per second, at most the width)
    float x;          // seconds since the wall took over
    float fade;       // floor opacity; below 1 (and even negative) during the lead-in
    float clear;      // background strength and scratch-filter strength, 0..1
    bool direct;      // lead-in: drawn straight over the previous scene
    int cameraSlot;   // 16-beat camera slot, 0..6
    Vec3 eye;
    Vec3 target;      // the look-at point
    float fovDegrees; // vertical field of view
    float dim;        // cube size factor: shrinks to 0 just before the end
};
CubewallFrame cubewallFrame(float localTime, float beat, float duration, int wallWidth);

// The background: the dark green-grey, scaled by strength.
Vec4 cubewallClearColor(float strength);
// Right-handed perspective with near 0.001 and far 100.
Mat4 cubewallProjection(float fovDegrees, float aspect);
// Projection times view for a frame.
Mat4 cubewallCamera(const CubewallFrame& frame, float aspect);

// The credits band: which third of the credits image shows and how far
// through its showing it is (0..2). Row -1 lies above the image.
struct CubewallCredits {
    double row;
    float fade;
    Vec2 uvBottom;  // texture corner at the band's lower left
    Vec2 uvTop;     // texture corner at the band's upper right
};
CubewallCredits cubewallCredits(float x);

// The wall image as RGBA bytes, rows from the top, with its random table.
struct CubewallWall {
    const unsigned char* pixels;  // null or width * height * 4 bytes
    const float* random;          // width * height values
    int width;
    int height;
};

// One cube: (X, Y, Z, size) and its colour, whose channels and alpha may
// exceed 1 when it sparkles.
struct CubewallCube {
    Vec4 posScale;
    Vec4 color;
};
// The cube of column i, row j (j = 0 at the image's bottom) at time x and
// beat; false for a transparent pixel.
bool cubewallCube(const CubewallWall& wall, int column, int row, float x, float beat, float dim,
                  CubewallCube& cube);

// Fills the batch arrays with the built columns, each cube followed by its
// mirror image under the floor, calling flush(n) whenever kCubewallBatch
// entries are full and once more at the end with the remainder (maybe 0).
// The arrays hold at least kCubewallBatch entries.
template <typename Flush>
void buildCubewall(const CubewallWall& wall, const CubewallFrame& frame, float beat, Vec4* positions,
                   Vec4* colors, Flush&& flush) {
    int n = 0;
    const auto append = [&](const Vec4& posScale, const Vec4& color) {
        positions[n] = posScale;
        colors[n] = color;
        if (++n == kCubewallBatch) {
            flush(n);
            n = 0;
        }
    };
    for (int i = 0; i < frame.columns; ++i) {
        for (int j = 0; j < wall.height; ++j) {
            CubewallCube cube;
            if (!cubewallCube(wall, i, j, frame.x, beat, frame.dim, cube)) continue;
            append(cube.posScale, cube.color);
            const Vec4 p = cube.posScale;
            append({p.x, -p.y, p.z, p.w}, cube.color);
        }
    }
    flush(n);
}
