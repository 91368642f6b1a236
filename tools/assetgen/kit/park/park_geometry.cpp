/*
 * Builds the park's meshes as triangles in an ObjBuilder, with a flat normal and atlas texture
 * coordinates on each triangle. Every shape ends in quad and then triangle, and sheet is the
 * general grid that tube and the pieces use. Each corner's position passes through placed(), so a
 * builder made with a Placement turns and moves everything it writes as one rigid body. The
 * builder holds no other state between calls.
 */
#include "park_geometry.h"

#include <cmath>

namespace park {

// Rotates about the vertical axis through pivot, then moves pivot to to; with yaw = π/2 the offset
// (1, 0, 0) becomes (0, 0, -1).
V3 Placement::apply(V3 p) const {
    const float c = std::cos(yaw), s = std::sin(yaw);
    const V3 d = p - pivot;
    return to + V3{c * d.x + s * d.z, d.y, -s * d.x + c * d.z};
}

V3 Placement::undo(V3 p) const {
    const float c = std::cos(yaw), s = std::sin(yaw);
    const V3 d = p - to;
    // The transposed rotation undoes apply's turn, so undo(apply(p)) gives p back up to rounding.
    return pivot + V3{c * d.x - s * d.z, d.y, s * d.x + c * d.z};
}

V3 SetBuilder::placed(V3 p) const { return placed_ ? placement_.apply(p) : p; }

void SetBuilder::triangle(const Corner& a, const Corner& b, const Corner& c, const Region& r) {
    const V3 p[3] = {placed(a.p), placed(b.p), placed(c.p)};
    // The normal comes from the placed points, so it turns with the Placement; corners given
    // counter-clockwise from the front make it point out of the front.
    const V3 n = normalisedV(crossV(p[1] - p[0], p[2] - p[0]));
    // All three corners share this one normal, so each triangle is shaded flat.
    const int normal = obj_.normal(n);
    const Corner* corners[3] = {&a, &b, &c};
    std::array<int, 3> v{}, t{};
    for (int i = 0; i < 3; ++i) {
        v[static_cast<size_t>(i)] = obj_.vertex(p[i]);
        // Local (s, t) becomes atlas (u, v) through the region, so (0.5, 0.5) lands at the
        // region's centre.
        t[static_cast<size_t>(i)] = obj_.texCoord(r.u(corners[i]->s), r.v(corners[i]->t));
    }
    obj_.triangle(v, t, {normal, normal, normal});
}

void SetBuilder::quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, const Region& r) {
    // Splits along the a–c diagonal; both halves keep a b c d's winding and so face the same way.
    triangle(a, b, c, r);
    triangle(a, c, d, r);
}

void SetBuilder::box(V3 lo, V3 hi, const Region& r) {
    const V3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                     {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Each face is listed counter-clockwise from outside: face 0 at z = lo gives normal (0, 0,
    // -dx·dy), away from the box while lo < hi.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    for (const auto& f : faces) {
        quad({p[f[0]], 0, 0}, {p[f[1]], 1, 0}, {p[f[2]], 1, 1}, {p[f[3]], 0, 1}, r);
    }
}

// Same corner order and face table as box, with each corner turned about base through at(), so the
// bottom centre stays at base.
void SetBuilder::turnedBox(V3 base, V3 size, float yaw, const Region& r) {
    const float c = std::cos(yaw), s = std::sin(yaw);
    auto at = [&](float x, float y, float z) {
        return V3{base.x + x * c + z * s, base.y + y, base.z - x * s + z * c};
    };
    const float hx = size.x / 2, hz = size.z / 2;
    const V3 p[8] = {at(-hx, 0, -hz), at(hx, 0, -hz), at(hx, size.y, -hz), at(-hx, size.y, -hz),
                     at(-hx, 0, hz),  at(hx, 0, hz),  at(hx, size.y, hz),  at(-hx, size.y, hz)};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    for (const auto& f : faces) {
        quad({p[f[0]], 0, 0}, {p[f[1]], 1, 0}, {p[f[2]], 1, 1}, {p[f[3]], 0, 1}, r);
    }
}

void SetBuilder::tube(V3 a, V3 b, float radius, int sides, const Region& r) {
    const V3 axis = normalisedV(b - a);
    // The helper must not lie close to the axis, or the cross product below would shrink towards
    // zero; for a vertical tube the x axis is used.
    const V3 helper = std::fabs(axis.y) < 0.9f ? V3{0, 1, 0} : V3{1, 0, 0};
    const V3 side = normalisedV(crossV(axis, helper));
    const V3 other = crossV(axis, side);
    sheet(sides, 1,
          [&](float s, float t) {
              // s = 0 and s = 1 give the same point, so the ring closes; the ends are left open.
              const float angle = s * 6.2831853f;
              const V3 ring = side * (std::cos(angle) * radius) + other * (std::sin(angle) * radius);
              return a + (b - a) * t + ring;
          },
          r);
}

void SetBuilder::sheet(int across, int along, const std::function<V3(float, float)>& at, const Region& r) {
    for (int j = 0; j < along; ++j) {
        for (int i = 0; i < across; ++i) {
            // With across = 2, cell 0 spans s 0..0.5 and cell 1 spans 0.5..1; zero cells in either
            // direction writes nothing.
            const float s0 = static_cast<float>(i) / across, s1 = static_cast<float>(i + 1) / across;
            const float t0 = static_cast<float>(j) / along, t1 = static_cast<float>(j + 1) / along;
            // The function is called at all four corners of every cell, so shared edges are
            // evaluated again; a surface that wraps meets itself only if at(0, t) equals at(1, t).
            quad({at(s0, t0), s0, t0}, {at(s1, t0), s1, t0}, {at(s1, t1), s1, t1}, {at(s0, t1), s0, t1}, r);
        }
    }
}

}  // namespace park
