// Putting geometry on the screen: client-side vertex arrays on the fixed
// attribute slots (0 position, 1 normal, 2 texture coordinate, 3 colour),
// no buffer objects, no vertex array objects.
#pragma once

#include "runtime/gl.h"
#include "runtime/math3d.h"

enum AttributeSlot { kSlotPosition = 0, kSlotNormal = 1, kSlotTexCoord = 2, kSlotColor = 3 };

// Draws count vertices from the callers' arrays; normals, uvs and colors may
// be null. instances other than 1 draws instanced (0 draws nothing).
void drawVertexArrays(GLenum mode, const void* positions, const Vec3* normals, const Vec2* uvs,
                      const Vec4* colors, int count, int instances, int positionComponents);

// How far a quad's texture corners are pulled: inward on u, and on v inward
// for a top-down t0.y > t1.y rectangle (such as the splash), outward for a
// bottom-up one.
constexpr float kQuadUvPull = 0.001f;

// The six floats of a quad's four vertices: positions p0, p1, p3, p2 (a
// counter-clockwise loop for p0 bottom left, p1 bottom right, p2 top left,
// p3 top right) and texture corners t0 at p0 and t1 at p3, each pulled by
// kQuadUvPull.
struct QuadVertices {
    float positions[12];
    float uvs[8];
};
QuadVertices quadVertices(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 t0, Vec2 t1);

void drawQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 t0, Vec2 t1);
// The quad from -0.5 to 0.5 on both axes, texture (0, 0) to (1, 1).
void drawUnitQuad();
// Where drawUnitQuad's texture lands, without GL: the texture coordinate at
// the quad point q (u runs 0.001..0.999, v -0.001..1.001 across -0.5..0.5),
// and the quad point at the texture coordinate uv.
inline Vec2 unitQuadUv(Vec2 q) {
    return {(q.x + 0.5f) * (1.0f - 2.0f * kQuadUvPull) + kQuadUvPull,
            (q.y + 0.5f) * (1.0f + 2.0f * kQuadUvPull) - kQuadUvPull};
}
inline Vec2 unitQuadPoint(Vec2 uv) {
    return {(uv.x - kQuadUvPull) / (1.0f - 2.0f * kQuadUvPull) - 0.5f,
            (uv.y + kQuadUvPull) / (1.0f + 2.0f * kQuadUvPull) - 0.5f};
}

enum BlendMode {
    kBlendOff = 0,
    kBlendAlpha = 1,         // src alpha, one minus src alpha
    kBlendInverseAlpha = 2,  // one minus src alpha, src alpha
    kBlendAdd = 3,           // src alpha, one
    kBlendPremultiplied = 4, // one, one minus src alpha
};
// Any other number leaves the blend state as it is.
void setBlendMode(int mode);
