#include "scenes/ink_blot_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/draw.h"

namespace {
// m (x, y, 0, 1) as (x, y, w) of the result; the scene's matrices keep w at 1.
Vec3 transformPoint(const Mat4& m, float x, float y) {
    return {m.m[0] * x + m.m[4] * y + m.m[12], m.m[1] * x + m.m[5] * y + m.m[13], m.m[3] * x + m.m[7] * y + m.m[15]};
}

bool isEmpty(const InkRect& r) { return r.x0 > r.x1 || r.y0 > r.y1; }

void include(InkRect& r, float x, float y) {
    r.x0 = std::min(r.x0, x);
    r.y0 = std::min(r.y0, y);
    r.x1 = std::max(r.x1, x);
    r.y1 = std::max(r.y1, y);
}

// Widens [lo, hi] by margin; close to 0 or 1 it takes the whole 0..1.
void widenAxis(float& lo, float& hi, float margin) {
    lo -= margin;
    hi += margin;
    if (lo <= 0.0f || hi >= 1.0f) {
        lo = -margin;
        hi = 1.0f + margin;
    }
}

// The window pixel coordinate of a device coordinate on one axis (0 x, 1 y)
// of the viewport x, y, width, height.
float windowPixel(const int viewport[4], int axis, float ndc) {
    return static_cast<float>(viewport[axis]) + (ndc + 1.0f) * 0.5f * static_cast<float>(viewport[2 + axis]);
}

// The whole pixels that a rectangle in window pixels touches, grown by two
// for linear fetches and rounding, cut to limits; empty (width and height 0,
// at limits' corner) when nothing is left.
ScissorBox grownPixelBox(const InkRect& r, const ScissorBox& limits) {
    const float grow = 2.0f;
    const float left = std::max(std::floor(r.x0) - grow, static_cast<float>(limits.x));
    const float bottom = std::max(std::floor(r.y0) - grow, static_cast<float>(limits.y));
    const float right = std::min(std::ceil(r.x1) + grow, static_cast<float>(limits.x + limits.width));
    const float top = std::min(std::ceil(r.y1) + grow, static_cast<float>(limits.y + limits.height));
    if (!(right > left && top > bottom)) return {limits.x, limits.y, 0, 0};
    return {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
            static_cast<int>(top - bottom)};
}
}  // namespace

InkRect emptyInkRect() {
    const float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
}

void includeSpot(InkRect& r, const InkSpot& spot) {
    const float h = spot.side / 2.0f;
    include(r, spot.center.x - h, spot.center.y - h);
    include(r, spot.center.x + h, spot.center.y + h);
}

InkRect unionOf(const InkRect& a, const InkRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

InkRect inkMaskBounds(const InkRect& treeBounds, const Mat4& treeMatrix, int maskSize) {
    if (isEmpty(treeBounds)) return emptyInkRect();
    InkRect r = emptyInkRect();
    const float xs[2] = {treeBounds.x0, treeBounds.x1};
    const float ys[2] = {treeBounds.y0, treeBounds.y1};
    for (float x : xs) {
        for (float y : ys) {
            const Vec3 p = transformPoint(treeMatrix, x, y);
            include(r, (p.x / p.z + 1.0f) * 0.5f, (p.y / p.z + 1.0f) * 0.5f);
        }
    }
    // A spot reaches the texels whose centres it covers; a linear fetch
    // reads one texel further. Two texels leave room for rounding.
    const float margin = 2.0f / static_cast<float>(maskSize);
    widenAxis(r.x0, r.x1, margin);
    widenAxis(r.y0, r.y1, margin);
    return r;
}

InkRect inkOverlayBounds(const Mat2& m) {
    // o = m (uv - 0.5) + 0.5, so uv = m^-1 (o - 0.5) + 0.5 for o at the corners.
    const float a = m.m[0], b = m.m[1], c = m.m[2], d = m.m[3];
    const float det = a * d - c * b;
    if (det == 0.0f) return emptyInkRect();
    InkRect r = emptyInkRect();
    const float corners[2] = {-0.5f, 0.5f};
    for (float ox : corners) {
        for (float oy : corners) {
            const float u = (d * ox - c * oy) / det + 0.5f;
            const float v = (a * oy - b * ox) / det + 0.5f;
            include(r, u, v);
        }
    }
    // The overlay's own edge texels are fetched a little way inside.
    r.x0 -= 0.01f;
    r.y0 -= 0.01f;
    r.x1 += 0.01f;
    r.y1 += 0.01f;
    return r;
}

ScissorBox inkCompositeScissor(const InkRect& uvBounds, const Mat4& placement, const int viewport[4]) {
    if (isEmpty(uvBounds)) return {viewport[0], viewport[1], 0, 0};
    InkRect win = emptyInkRect();
    const float us[2] = {uvBounds.x0, uvBounds.x1};
    const float vs[2] = {uvBounds.y0, uvBounds.y1};
    for (float u : us) {
        for (float v : vs) {
            const Vec2 q = unitQuadPoint({u, v});
            const Vec3 p = transformPoint(placement, q.x, q.y);
            include(win, windowPixel(viewport, 0, p.x / p.z), windowPixel(viewport, 1, p.y / p.z));
        }
    }
    return grownPixelBox(win, {viewport[0], viewport[1], viewport[2], viewport[3]});
}

namespace {
// A convex polygon of at most eight corners: the unit quad cut by the four
// sides of the screen.
struct Polygon {
    Vec2 p[8];
    int n = 0;
};

// Keeps the part of poly where a x + b y + c <= 0.
Polygon clipBy(const Polygon& poly, float a, float b, float c) {
    Polygon out;
    for (int i = 0; i < poly.n; ++i) {
        const Vec2 p = poly.p[i], q = poly.p[(i + 1) % poly.n];
        const float dp = a * p.x + b * p.y + c, dq = a * q.x + b * q.y + c;
        if (dp <= 0.0f) out.p[out.n++] = p;
        if ((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f)) {
            const float s = dp / (dp - dq);
            out.p[out.n++] = {p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s};
        }
    }
    return out;
}
}  // namespace

ScissorBox inkVisibleMaskBox(const Mat4& placement, int maskSize) {
    const float* m = placement.m;
    if (m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f) return {0, 0, maskSize, maskSize};
    // The quad's points q whose device coordinates p = A q + b lie on the
    // screen, -1 <= p <= 1 on both axes.
    Polygon quad;
    quad.n = 4;
    quad.p[0] = {-0.5f, -0.5f};
    quad.p[1] = {0.5f, -0.5f};
    quad.p[2] = {0.5f, 0.5f};
    quad.p[3] = {-0.5f, 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        const float a = m[axis], b = m[4 + axis], c = m[12 + axis];
        quad = clipBy(quad, a, b, c - 1.0f);
        quad = clipBy(quad, -a, -b, -c - 1.0f);
    }
    if (quad.n == 0) return {0, 0, 0, 0};
    InkRect uv = emptyInkRect();
    for (int i = 0; i < quad.n; ++i) {
        const Vec2 t = unitQuadUv(quad.p[i]);
        include(uv, t.x, t.y);
    }
    const float size = static_cast<float>(maskSize);
    return grownPixelBox({uv.x0 * size, uv.y0 * size, uv.x1 * size, uv.y1 * size}, {0, 0, maskSize, maskSize});
}

ScissorBox inkSpotBox(const InkSpot& spot, const Mat4& treeMatrix, const int viewport[4], const ScissorBox& within) {
    if (spot.factor <= 0.0f) return {within.x, within.y, 0, 0};
    const float* m = treeMatrix.m;
    if (m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f) return within;
    // The spot's texture coordinates are pulled in across its width
    // (quadVertices): the image spans a little less than the side there, so
    // the ink reaches a little farther in the spot's units than its own fraction.
    const float reach = kInkBlobReach * spot.side / (1.0f - 2.0f * kQuadUvPull);
    const Vec3 c = transformPoint(treeMatrix, spot.center.x, spot.center.y);
    // An affine matrix takes the ink's disc to an ellipse with these half-extents.
    const float ex = reach * std::hypot(m[0], m[4]), ey = reach * std::hypot(m[1], m[5]);
    const InkRect ink = {windowPixel(viewport, 0, c.x - ex), windowPixel(viewport, 1, c.y - ey),
                         windowPixel(viewport, 0, c.x + ex), windowPixel(viewport, 1, c.y + ey)};
    return grownPixelBox(ink, within);
}
