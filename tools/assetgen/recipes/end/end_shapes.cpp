/*
 * Builds mesh pieces through ObjBuilder: each shape adds its vertices, texture coordinates and
 * normals, then triangles that index them. A quad is two triangles split on the p0–p2 diagonal;
 * boxes are six quads, tubes and discs are built segment by segment, and the sausage is a grid of
 * rings. turnY turns points about a vertical axis so boxes and sausages can be set at an angle.
 */
#include "kit_math.h"
#include "end_shapes.h"

#include <cmath>

namespace {

// Turns p about the y axis through centre.
V3 turnY(V3 p, V3 centre, float angle) {
    // At angle pi/2 a point one unit +x of centre moves to one unit -z.
    const V3 d = p - centre;
    const float c = std::cos(angle), s = std::sin(angle);
    return centre + V3{c * d.x + s * d.z, d.y, -s * d.x + c * d.z};
}
}  // namespace

void addQuad(ObjBuilder& b, V3 p0, V3 p1, V3 p2, V3 p3, UvRect uv) {
    // The normal comes from edges p0→p1 and p0→p3, so the corner order decides which way the face
    // points.
    const int n = b.normal(normalisedV(crossV(p1 - p0, p3 - p0)));
    const int v0 = b.vertex(p0), v1 = b.vertex(p1), v2 = b.vertex(p2), v3 = b.vertex(p3);
    const int t0 = b.texCoord(uv.u0, uv.v0), t1 = b.texCoord(uv.u1, uv.v0);
    const int t2 = b.texCoord(uv.u1, uv.v1), t3 = b.texCoord(uv.u0, uv.v1);
    b.triangle({v0, v1, v2}, {t0, t1, t2}, {n, n, n});
    b.triangle({v0, v2, v3}, {t0, t2, t3}, {n, n, n});
}

void addBox(ObjBuilder& b, V3 lo, V3 hi, UvRect uv) {
    // Corners 0–3 run round the lo.z face and 4–7 round the hi.z face in the same order.
    const V3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                     {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    addQuad(b, c[4], c[5], c[6], c[7], uv);  // front (+z)
    addQuad(b, c[1], c[0], c[3], c[2], uv);  // back
    addQuad(b, c[5], c[1], c[2], c[6], uv);  // right
    addQuad(b, c[0], c[4], c[7], c[3], uv);  // left
    addQuad(b, c[7], c[6], c[2], c[3], uv);  // top
    addQuad(b, c[0], c[1], c[5], c[4], uv);  // bottom
}

void addTurnedBox(ObjBuilder& b, V3 centre, V3 half, float angle, UvRect uv) {
    V3 c[8];
    for (int i = 0; i < 8; ++i) {
        // Corners are numbered by bits here (1 = +x, 2 = top, 4 = +z), unlike addBox, so the face
        // lists differ. y runs from centre.y up to centre.y + 2 * half.y, which stands the box on
        // its centre's height.
        const V3 corner = {(i & 1) ? half.x : -half.x, (i & 2) ? 2.0f * half.y : 0.0f, (i & 4) ? half.z : -half.z};
        c[i] = turnY(centre + corner, centre, angle);
    }
    addQuad(b, c[4], c[5], c[7], c[6], uv);  // front
    addQuad(b, c[1], c[0], c[2], c[3], uv);  // back
    addQuad(b, c[5], c[1], c[3], c[7], uv);  // right
    addQuad(b, c[0], c[4], c[6], c[2], uv);  // left
    addQuad(b, c[6], c[7], c[3], c[2], uv);  // top
    addQuad(b, c[0], c[1], c[5], c[4], uv);  // bottom
}

void addTube(ObjBuilder& b, V3 base, float radius, float height, int segments, UvRect uv, bool inward) {
    // inward flips only the normals; the winding stays the same.
    const float sign = inward ? -1.0f : 1.0f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // At i + 1 = segments the angle is 2pi, the position of column 0, but u is uv.u1, so the
        // seam gets its own texture coordinates.
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const V3 d0 = {std::cos(a0), 0.0f, std::sin(a0)}, d1 = {std::cos(a1), 0.0f, std::sin(a1)};
        const int n0 = b.normal(d0 * sign), n1 = b.normal(d1 * sign);
        const int v0 = b.vertex(base + d0 * radius), v1 = b.vertex(base + d1 * radius);
        const int v2 = b.vertex(base + d1 * radius + V3{0, height, 0}), v3 = b.vertex(base + d0 * radius + V3{0, height, 0});
        const float u0 = uv.u0 + (uv.u1 - uv.u0) * static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = uv.u0 + (uv.u1 - uv.u0) * static_cast<float>(i + 1) / static_cast<float>(segments);
        const int t0 = b.texCoord(u0, uv.v0), t1 = b.texCoord(u1, uv.v0);
        const int t2 = b.texCoord(u1, uv.v1), t3 = b.texCoord(u0, uv.v1);
        // Each edge keeps its own radial normal, so shading runs smoothly round the tube.
        b.triangle({v0, v1, v2}, {t0, t1, t2}, {n0, n1, n1});
        b.triangle({v0, v2, v3}, {t0, t2, t3}, {n0, n1, n0});
    }
}

void addDisc(ObjBuilder& b, V3 centre, float radius, int segments, UvRect uv, bool facingDown) {
    const int n = b.normal({0.0f, facingDown ? -1.0f : 1.0f, 0.0f});
    const int vc = b.vertex(centre);
    // The texture is mapped onto the ellipse inscribed in uv: its middle at the centre, touching
    // each edge.
    const float cu = 0.5f * (uv.u0 + uv.u1), cv = 0.5f * (uv.v0 + uv.v1);
    const float hu = 0.5f * (uv.u1 - uv.u0), hv = 0.5f * (uv.v1 - uv.v0);
    const int tc = b.texCoord(cu, cv);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const int v0 = b.vertex(centre + V3{std::cos(a0) * radius, 0.0f, std::sin(a0) * radius});
        const int v1 = b.vertex(centre + V3{std::cos(a1) * radius, 0.0f, std::sin(a1) * radius});
        const int t0 = b.texCoord(cu + hu * std::cos(a0), cv + hv * std::sin(a0));
        const int t1 = b.texCoord(cu + hu * std::cos(a1), cv + hv * std::sin(a1));
        // Wound centre, v1, v0, which gives a +y cross product as the angle turns from +x toward
        // +z; facingDown changes only the normal.
        b.triangle({vc, v1, v0}, {tc, t1, t0}, {n, n, n});
    }
}

void addSausage(ObjBuilder& b, V3 centre, float length, float radius, float turn, UvRect uv) {
    constexpr int kAround = 10, kAlong = 8;
    // Rings along x; the radius rounds off over the last fifth at each end.
    auto ringPoint = [&](int i, int k, V3& normal) {
        const float s = static_cast<float>(i) / kAlong;  // 0..1 along
        const float x = (s - 0.5f) * length;
        const float end = std::fabs(s - 0.5f) * 2.0f;    // 0 centre, 1 tip
        // Full radius over the middle 60% (end ≤ 0.6), then a quarter circle down to zero at the
        // tips. At i = 7, end = 0.75 and r ≈ 0.93 * radius; at i = 8, r = 0.
        const float r = radius * std::sqrt(std::fmax(0.0f, 1.0f - std::pow(std::fmax(0.0f, end - 0.6f) / 0.4f, 2.0f)));
        const float a = 2.0f * kPi * static_cast<float>(k) / kAround;
        // On the rounded ends the normal leans 0.6 toward the nearer tip before normalising. It is
        // turned about the origin because it is a direction, not a point.
        normal = turnY(V3{(end > 0.6f ? (s > 0.5f ? 0.6f : -0.6f) : 0.0f), std::cos(a), std::sin(a)}, {}, turn);
        normal = normalisedV(normal);
        // Ring k = kAround lands on the same point as k = 0 but gets v = uv.v1.
        return turnY(centre + V3{x, std::cos(a) * r, std::sin(a) * r}, centre, turn);
    };
    for (int i = 0; i < kAlong; ++i) {
        for (int k = 0; k < kAround; ++k) {
            V3 na, nb, nc, nd;
            const int v0 = b.vertex(ringPoint(i, k, na)), v1 = b.vertex(ringPoint(i + 1, k, nb));
            const int v2 = b.vertex(ringPoint(i + 1, k + 1, nc)), v3 = b.vertex(ringPoint(i, k + 1, nd));
            const int n0 = b.normal(na), n1 = b.normal(nb), n2 = b.normal(nc), n3 = b.normal(nd);
            const float u0 = uv.u0 + (uv.u1 - uv.u0) * static_cast<float>(i) / kAlong;
            const float u1 = uv.u0 + (uv.u1 - uv.u0) * static_cast<float>(i + 1) / kAlong;
            const float w0 = uv.v0 + (uv.v1 - uv.v0) * static_cast<float>(k) / kAround;
            const float w1 = uv.v0 + (uv.v1 - uv.v0) * static_cast<float>(k + 1) / kAround;
            const int t0 = b.texCoord(u0, w0), t1 = b.texCoord(u1, w0), t2 = b.texCoord(u1, w1), t3 = b.texCoord(u0, w1);
            b.triangle({v0, v1, v2}, {t0, t1, t2}, {n0, n1, n2});
            b.triangle({v0, v2, v3}, {t0, t2, t3}, {n0, n2, n3});
        }
    }
}
