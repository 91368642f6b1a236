// Building blocks for the closing set: every face gets a position, a
// texture coordinate and a normal, so the mesh reads as one consistent set.
#pragma once

#include "obj_writer.h"

struct UvRect {
    float u0, v0, u1, v1;
};
// The whole image, kept a hair inside its edges: the show's textures clamp
// with a black border, which linear filtering would bleed in at 0 and 1.
constexpr UvRect kFullUv = {0.002f, 0.002f, 0.998f, 0.998f};

// A quad p0 p1 p2 p3 (counter-clockwise seen from its front), p0 at (u0, v0),
// p2 at (u1, v1), with one flat normal.
void addQuad(ObjBuilder& b, V3 p0, V3 p1, V3 p2, V3 p3, UvRect uv);
// An axis-aligned box; each face shows the whole rectangle uv.
void addBox(ObjBuilder& b, V3 lo, V3 hi, UvRect uv);
// A box of the given half extents standing on its centre's height, turned
// by angle (radians) about the vertical through centre.
void addTurnedBox(ObjBuilder& b, V3 centre, V3 half, float angle, UvRect uv);
// An open tube around the y axis through base, smooth-shaded; u runs once
// around, v from bottom to top. inward turns the normals in (for the sky).
void addTube(ObjBuilder& b, V3 base, float radius, float height, int segments, UvRect uv, bool inward = false);
// A flat disc at height y around centre, mapped onto the circle inside uv.
void addDisc(ObjBuilder& b, V3 centre, float radius, int segments, UvRect uv, bool facingDown = false);
// A capsule-ish sausage lying along x: a tube with rounded ends.
void addSausage(ObjBuilder& b, V3 centre, float length, float radius, float turn, UvRect uv);
