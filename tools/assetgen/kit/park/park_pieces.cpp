// The pieces of the park set, each written through a SetBuilder so the
// closing shot can set the same place down under its own camera.
#include "park_pieces.h"

#include <algorithm>
#include <cmath>

#include "kit_math.h"
#include "noise.h"
#include "park_atlas.h"
#include "park_camera.h"
#include "park_layout.h"

namespace park {

namespace {

// The angle runs from +x towards +z.
V3 polar(V3 centre, float radius, float angle, float y) {
    return {centre.x + radius * std::cos(angle), y, centre.z + radius * std::sin(angle)};
}

}  // namespace

// --- sky, ground, trees -------------------------------------------------

void sky(SetBuilder& b) {
    const V3 c = kGroundCentre;
    const float bottom = -40.0f, top = 450.0f, apex = 1100.0f;
    // The wall takes the lower 94% of the sky region's v range and the cap the rest.
    const Region wall = {kSky.u0, kSky.v0, kSky.u1, kSky.v(0.94f)};
    const Region cap = {kSky.u0, kSky.v(0.94f), kSky.u1, kSky.v1};
    // An open cylinder of radius kSkyRadius from y = -40 to 450 around the ground's centre.
    b.sheet(48, 3, [&](float s, float t) { return polar(c, kSkyRadius, s * 2 * kPi, bottom + (top - bottom) * t); },
            wall);
    b.sheet(48, 3,
            [&](float s, float t) {
                const float r = kSkyRadius * (1.0f - t);
                // The radius shrinks to 0 as the cap climbs to the apex; √t makes it rise fast
                // near the wall, so t = 0.25 gives radius 675 at height 775.
                return polar(c, r, s * 2 * kPi, top + (apex - top) * std::sqrt(t));
            },
            cap);
}

float groundHeight(float radius, float angle) {
    // far runs from 0 at radius 260 to 1 at 760; squared, it keeps near ground flat and raises
    // only the distant hills, up to 45 times the noise.
    const float far = clamp01((radius - 260.0f) / 500.0f);
    // The noise is sampled on a circle of the angle, so angle 0 and 2π give the same height and
    // the ring closes.
    return far * far * 45.0f * fbm(std::cos(angle) * 3.0f + 5.0f, std::sin(angle) * 3.0f + 5.0f, 3, 44u);
}

void ground(SetBuilder& b) {
    const int rings = 22;
    b.sheet(96, rings,
            [&](float s, float t) {
                // The rings follow groundRadius, the same curve as the ground map's t, so mesh
                // rings and map texels thin out together.
                const float r = groundRadius(t);
                const float a = s * 2 * kPi;
                return polar(kGroundCentre, r, a, groundHeight(r, a));
            },
            kGround);
}

namespace {

float distanceToSegment(V3 p, V3 a, V3 b) {
    const V3 ab = {b.x - a.x, 0, b.z - a.z}, ap = {p.x - a.x, 0, p.z - a.z};
    // Measured on the ground plane only; the max keeps a zero-length segment from dividing by
    // zero, and the clamp holds t to the segment's ends.
    const float t = clamp01(dotV(ap, ab) / std::max(dotV(ab, ab), 1e-6f));
    const V3 d = ap - ab * t;
    return std::sqrt(dotV(d, d));
}

bool clearOfFlight(V3 p, float margin) {
    const std::vector<V3>& keys = flightEyeKeys();
    // Consecutive keys form the path; with fewer than two keys every point counts as clear.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (distanceToSegment(p, keys[i], keys[i + 1]) < margin) return false;
    }
    return true;
}

}  // namespace

std::vector<Tree> plantTrees() {
    std::vector<Tree> trees;
    Rng rng(2024u);
    // Rejected positions are drawn again, so the forest always ends with 46 trees.
    while (trees.size() < 46) {
        const float r = rng.range(70.0f, 430.0f), a = rng.range(0.0f, 2 * kPi);
        const Tree t = {polar(kGroundCentre, r, a, 0.0f), rng.range(70.0f, 120.0f), rng.range(28.0f, 46.0f),
                        rng.next()};
        // The margin is the crown's radius plus 12, measured on the ground plane against the
        // flight's path.
        if (clearOfFlight(t.base, t.crown + 12.0f)) trees.push_back(t);
    }
    return trees;
}

void tree(SetBuilder& b, const Tree& t) {
    const float trunkTop = t.height - t.crown * 1.2f;
    // The trunk runs half a crown radius above trunkTop, into the crown, and leans slightly.
    b.tube(t.base, t.base + V3{0.6f, trunkTop + t.crown * 0.5f, -0.4f}, 1.2f + t.height * 0.006f, 7, kBark);
    // The crown spans 0.85 × crown each way from this centre, so its top is exactly at height.
    const V3 centre = t.base + V3{0.0f, t.height - t.crown * 0.85f, 0.0f};
    b.sheet(11, 7,
            [&](float s, float v) {
                const float a = s * 2 * kPi, phi = v * kPi;
                // The lumps are sampled around a circle of the angle, so the crown's seam at s = 0
                // and 1 closes.
                const float lump = 1.0f + 0.28f * (fbm(std::cos(a) * 1.7f + 3, std::sin(a) * 1.7f + phi, 2, t.seed) - 0.5f);
                // sin(phi) shrinks the radius to 0 at both poles, closing the crown top and
                // bottom.
                const float r = t.crown * lump * std::sin(phi);
                return centre + V3{r * std::cos(a), -t.crown * 0.85f * std::cos(phi), r * std::sin(a)};
            },
            kFoliage);
}

// --- wood: table, benches, crates, paper ----------------------------------

namespace {

// One plank of the table top: its top face shows its own part of the
// table-top image, the rest the plain planks.
void topPlank(SetBuilder& b, float z0, float z1) {
    const V3 c = kTableCentre;
    const float x0 = c.x - kTableLength / 2, x1 = c.x + kTableLength / 2;
    const float zBase = c.z - kTableDepth / 2;
    const float y1 = kTableTop, y0 = kTableTop - 0.45f;
    // A plank's top takes t from its own z range: the first plank, from zBase, gets t 0 to 1.1/7,
    // so the six tops together show the whole table-top image once.
    auto st = [&](float x, float z) { return Corner{{x, y1, z}, (x - x0) / kTableLength, (z - zBase) / kTableDepth}; };
    b.quad(st(x0, z0), st(x0, z1), st(x1, z1), st(x1, z0), kTableTopWood);
    // The thin sides use only the bottom tenth of the plank region.
    b.quad({{x0, y0, z0}, 0, 0}, {{x1, y0, z0}, 1, 0}, {{x1, y1, z0}, 1, 0.1f}, {{x0, y1, z0}, 0, 0.1f}, kPlank);
    b.quad({{x1, y0, z1}, 0, 0}, {{x0, y0, z1}, 1, 0}, {{x0, y1, z1}, 1, 0.1f}, {{x1, y1, z1}, 0, 0.1f}, kPlank);
    b.quad({{x0, y0, z1}, 0, 0}, {{x0, y0, z0}, 1, 0}, {{x0, y1, z0}, 1, 0.1f}, {{x0, y1, z1}, 0, 0.1f}, kDarkWood);
    b.quad({{x1, y0, z0}, 0, 0}, {{x1, y0, z1}, 1, 0}, {{x1, y1, z1}, 1, 0.1f}, {{x1, y1, z0}, 0, 0.1f}, kDarkWood);
    b.quad({{x0, y0, z0}, 0, 0}, {{x0, y0, z1}, 1, 0}, {{x1, y0, z1}, 1, 1}, {{x1, y0, z0}, 0, 1}, kDarkWood);
}

}  // namespace

void table(SetBuilder& b) {
    const V3 c = kTableCentre;
    const int planks = 6;
    // Six planks with five gaps: (7 − 0.4) / 6 = 1.1 each.
    const float gap = 0.08f, width = (kTableDepth - gap * (planks - 1)) / planks;
    for (int i = 0; i < planks; ++i) {
        const float z0 = c.z - kTableDepth / 2 + i * (width + gap);
        topPlank(b, z0, z0 + width);
    }
    for (float side : {-1.0f, 1.0f}) {
        // The bench seats sit 5.4 to either side of the table's centre.
        const float z = c.z + side * 5.4f;
        b.box({c.x - kTableLength / 2 + 0.5f, 4.1f, z - 1.3f}, {c.x + kTableLength / 2 - 0.5f, 4.55f, z + 1.3f}, kPlank);
    }
    for (float lx : {-6.5f, 6.5f}) {
        const float x = c.x + lx;
        // The lower bar under each end runs beneath both benches, the upper one beneath the top.
        b.box({x - 0.3f, 3.6f, c.z - 6.9f}, {x + 0.3f, 4.1f, c.z + 6.9f}, kDarkWood);
        b.box({x - 0.3f, 6.5f, c.z - 3.2f}, {x + 0.3f, 6.95f, c.z + 3.2f}, kDarkWood);
        for (float side : {-1.0f, 1.0f}) {
            // Legs slant from the ground at z ± 5.6 to the top's underside at z ± 1.2, forming an
            // A frame.
            b.tube({x, 0.0f, c.z + side * 5.6f}, {x, 6.95f, c.z + side * 1.2f}, 0.42f, 4, kDarkWood);
        }
    }
}

namespace {

void crate(SetBuilder& b, V3 base, float yaw) {
    const V3 size = {4.0f, 2.9f, 3.0f};
    b.turnedBox(base, size, yaw, kCrateSide);
    // The open top: bottle caps a little below the rim.
    const float c = std::cos(yaw), s = std::sin(yaw);
    auto at = [&](float x, float z) {
        // The cap quad sits 0.02 above the crate's top and is inset 0.05 from its 4 × 3 footprint
        // on each side.
        return V3{base.x + x * c + z * s, base.y + size.y + 0.02f, base.z - x * s + z * c};
    };
    // This order faces up: with yaw 0 the normal comes out along +y.
    b.quad({at(-1.95f, -1.45f), 0, 0}, {at(-1.95f, 1.45f), 0, 1}, {at(1.95f, 1.45f), 1, 1}, {at(1.95f, -1.45f), 1, 0},
           kCrateInside);
}

}  // namespace

void crates(SetBuilder& b) {
    crate(b, kCrates, 0.3f);
    // Lifted by 2.9, the crate height, so it stacks on the first.
    crate(b, kCrates + V3{0.4f, 2.9f, 0.2f}, 0.42f);
    crate(b, kCrates + V3{4.6f, 0.0f, -1.2f}, -0.2f);
}

void paperSheet(SetBuilder& b) {
    // The sheet lies along the final view's flattened screen axes, so it appears upright in the
    // closing shot.
    const V3 right = finalScreenRight(), up = finalScreenUp();
    const V3 centre = {kFinalTarget.x - 0.05f, kPaperHeight, kFinalTarget.z + 0.02f};
    const float hw = 1.485f, hh = 1.05f;
    auto at = [&](float x, float y) { return centre + right * x + up * y; };
    b.quad({at(-hw, -hh), 0, 0}, {at(-hw, hh), 0, 1}, {at(hw, hh), 1, 1}, {at(hw, -hh), 1, 0}, kPaper);
}

// --- the barrel grill ------------------------------------------------------

namespace {

V3 barrelPoint(float angle, float along, float radius) {
    const V3 c = kBarrelGrill;
    // along 0..1 runs the drum's length along x; angle 0 points to +z and π/2 straight up.
    return {c.x + kBarrelLength * (along - 0.5f), kBarrelAxisHeight + radius * std::sin(angle),
            c.z + radius * std::cos(angle)};
}

// The open lid turned back about the hinge along the drum's rear edge.
V3 lidPoint(float angle, float along) {
    const V3 p = barrelPoint(angle, along, kBarrelRadius * 1.02f);
    // The hinge line runs along x at axis height, on the lid's +z edge, where angle 0 puts the
    // lid; points there stay put as the lid opens.
    const float hy = kBarrelAxisHeight, hz = kBarrelGrill.z + kBarrelRadius * 1.02f;
    const float dy = p.y - hy, dz = p.z - hz, open = 1.78f;
    // Turns the lid 1.78 radians about the hinge in the y–z plane.
    return {p.x, hy + dy * std::cos(open) - dz * std::sin(open), hz + dy * std::sin(open) + dz * std::cos(open)};
}

}  // namespace

void barrelGrill(SetBuilder& b) {
    const float R = kBarrelRadius;
    // Angles π to 2π give the lower half of the drum, the open tub.
    b.sheet(18, 4, [&](float s, float t) { return barrelPoint(kPi + kPi * s, t, R); }, kDrumOutside);
    // A slightly smaller inner skin makes the inside show its own texture.
    b.sheet(18, 1, [&](float s, float t) { return barrelPoint(kPi + kPi * s, t, R * 0.97f); }, kDrumInside);
    b.sheet(18, 4, [&](float s, float t) { return lidPoint(kPi * s, t); }, kDrumOutside);
    for (float end : {0.0f, 1.0f}) {
        const V3 mid = barrelPoint(0.0f, end, 0.0f);
        for (int i = 0; i < 12; ++i) {
            const float a0 = kPi + kPi * i / 12.0f, a1 = kPi + kPi * (i + 1) / 12.0f;
            // A fan of 12 triangles closes each end of the tub from its axis point to its lower
            // half-circle.
            b.triangle({mid, 0.5f, 0.02f}, {barrelPoint(a0, end, R), i / 12.0f, 0.0f},
                       {barrelPoint(a1, end, R), (i + 1) / 12.0f, 0.0f}, kDrumOutside);
        }
    }
    // Half a radius below the axis the tub's half-width is R·√0.75 ≈ 0.866 R, so half = 0.86 R
    // keeps the coals just inside the drum.
    const float coalY = kBarrelAxisHeight - 0.5f * R, half = 0.86f * R;
    const V3 c = kBarrelGrill;
    b.quad({{c.x - 4.2f, coalY, c.z - half}, 0, 0}, {{c.x - 4.2f, coalY, c.z + half}, 0, 1},
           {{c.x + 4.2f, coalY, c.z + half}, 1, 1}, {{c.x + 4.2f, coalY, c.z - half}, 1, 0}, kBarrelCoals);
    for (float lx : {-3.4f, 3.4f}) {
        for (float lz : {-1.0f, 1.0f}) {
            // Legs splay outward from under the drum to the ground.
            b.tube({c.x + lx, kBarrelAxisHeight - R * 0.8f, c.z + lz * R * 0.55f},
                   {c.x + lx * 1.08f, 0.0f, c.z + lz * R * 0.95f}, 0.22f, 5, kDrumOutside);
        }
    }
}

// --- meat -----------------------------------------------------------------

namespace {

void sausage(SetBuilder& b, V3 a, V3 e, float radius) {
    const V3 axis = normalisedV(e - a);
    // side is horizontal only while the sausage lies off the vertical, as every one placed here
    // does.
    const V3 side = normalisedV(crossV(axis, {0, 1, 0}));
    const V3 up = crossV(side, axis);
    const float length = std::sqrt(dotV(e - a, e - a));
    b.sheet(10, 6,
            [&](float s, float t) {
                // Round ends: the radius eases in over the first and last tenth.
                const float edge = clamp01(std::min(t, 1.0f - t) / 0.12f);
                // At the very ends the radius is √0.08 ≈ 0.28 × radius, so the tips round off
                // without closing; from a twelfth in it is the full radius.
                const float r = radius * std::sqrt(edge * (2.0f - edge) * 0.92f + 0.08f);
                const float ang = s * 2 * kPi;
                // The middle bows sideways by up to 0.6 × radius.
                const float bend = std::sin(t * kPi) * radius * 0.6f;
                return a + axis * (length * t) + side * (r * std::cos(ang) + bend) + up * (r * std::sin(ang));
            },
            kSausage);
}

void steak(SetBuilder& b, V3 centre, float size, uint32_t seed) {
    const int n = 12;
    auto rim = [&](int i, float y) {
        const float a = 2 * kPi * i / n;
        const float r = size * (0.8f + 0.35f * valueNoise(std::cos(a) * 2 + 4, std::sin(a) * 2 + 4, seed));
        // x is stretched by 1.3, making the steak oval; s and t follow the same outline scaled
        // into the region around (0.5, 0.5).
        return Corner{{centre.x + r * 1.3f * std::cos(a), centre.y + y, centre.z + r * std::sin(a)},
                      0.5f + 0.5f * std::cos(a) * r / (size * 1.2f), 0.5f + 0.5f * std::sin(a) * r / (size * 1.2f)};
    };
    // The centre stands 0.02 above the rim, doming the top slightly.
    const Corner mid = {{centre.x, centre.y + 0.32f, centre.z}, 0.5f, 0.5f};
    for (int i = 0; i < n; ++i) {
        // mid, i+1, i faces up; rim(n) repeats rim(0)'s angle and noise, so the outline closes.
        b.triangle(mid, rim(i + 1, 0.3f), rim(i, 0.3f), kSteak);
        Corner lo0 = rim(i, 0.0f), lo1 = rim(i + 1, 0.0f), hi0 = rim(i, 0.3f), hi1 = rim(i + 1, 0.3f);
        b.quad(lo0, lo1, hi1, hi0, kSteak);
    }
}

}  // namespace

void meat(SetBuilder& b) {
    const V3 bc = kBarrelGrill;
    const float y = kBarrelAxisHeight + 0.25f;
    Rng rng(77u);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            // Six sausages per row, 1.15 apart from −3.2 to 2.55 about the grill's centre, each
            // jittered by up to 0.2.
            const float x = bc.x - 3.2f + i * 1.15f + rng.range(-0.2f, 0.2f);
            const float z = bc.z - 1.6f + row * 2.0f + rng.range(-0.2f, 0.2f);
            const float skew = rng.range(-0.25f, 0.25f);
            // Each sausage runs 1.6 along z, tilted across x by skew.
            sausage(b, {x - skew, y, z - 0.8f}, {x + skew, y, z + 0.8f}, 0.18f);
        }
    }
    const V3 kc = kKettleGrill;
    const float ky = kKettleRimHeight - 0.25f;
    steak(b, {kc.x - 0.9f, ky, kc.z - 0.6f}, 0.7f, 5u);
    steak(b, {kc.x + 0.8f, ky, kc.z + 0.4f}, 0.65f, 6u);
    for (int i = 0; i < 3; ++i) {
        // The bool adds 0 or 1, pulling only the third sausage back by 0.2: offsets 1.3, 1.72,
        // 1.94.
        const float z = kc.z + 1.3f + i * 0.42f - 0.2f * (i == 2);
        sausage(b, {kc.x - 1.2f, ky + 0.16f, z}, {kc.x + 0.5f, ky + 0.16f, z + 0.25f}, 0.17f);
    }
}

// --- kettle grill, grates, lantern -------------------------------------------

namespace {

V3 bowlPoint(float s, float t, float radius) {
    // t = 0 is the bottom, 0.9 × radius below the rim, and t = 1 the rim itself at full radius.
    const float a = s * 2 * kPi, phi = t * kPi * 0.5f;
    const V3 c = kKettleGrill;
    return {c.x + radius * std::cos(a) * std::sin(phi), kKettleRimHeight - radius * std::cos(phi) * 0.9f,
            c.z + radius * std::sin(a) * std::sin(phi)};
}

}  // namespace

void kettleGrill(SetBuilder& b) {
    const float R = kKettleRadius;
    const V3 c = kKettleGrill;
    b.sheet(24, 6, [&](float s, float t) { return bowlPoint(s, t, R); }, kEnamel);
    // The inner skin covers t from 0.45 up to the rim.
    b.sheet(24, 1, [&](float s, float t) { return bowlPoint(s, 0.45f + 0.55f * t, R * 0.97f); }, kSteel);
    // The coals in the bowl.
    b.sheet(16, 1,
            [&](float s, float t) {
                const float a = s * 2 * kPi, r = R * 0.62f * t;
                // 1.5 below the rim the bowl's radius is about 0.80 R (cos phi = 1.5 / 2.52), so a
                // disc of 0.62 R fits inside.
                return V3{c.x + r * std::cos(a), kKettleRimHeight - 1.5f, c.z + r * std::sin(a)};
            },
            kKettleCoals);
    // The lid stands on its rim beside the bowl, leaning against a leg.
    b.sheet(24, 5,
            [&](float s, float t) {
                const float a = s * 2 * kPi, phi = t * kPi * 0.5f;
                const float x = R * std::cos(a) * std::sin(phi), y = R * std::cos(phi) * 0.85f;
                const float z = R * std::sin(a) * std::sin(phi);
                const float lean = -1.2f;
                // The dome is tipped 1.2 radians about z; its rim's height comes to R·sin 1.2·(1 −
                // cos a) + 0.02, so the rim touches the ground at a = 0.
                return V3{c.x + R + 0.9f + x * std::cos(lean) - y * std::sin(lean),
                          R * std::sin(-lean) + x * std::sin(lean) + y * std::cos(lean) + 0.02f, c.z + 1.2f + z};
            },
            kEnamel);
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * kPi * i / 3 + 0.5f;
        // Three legs 120° apart, from under the bowl out to 1.05 R on the ground.
        b.tube(polar(c, R * 0.6f, a, kKettleRimHeight - 2.2f), polar(c, R * 1.05f, a, 0.0f), 0.13f, 6, kSteel);
    }
    // A flat shelf between the legs at y = 2.4.
    b.sheet(16, 1,
            [&](float s, float t) {
                const float a = s * 2 * kPi, r = R * 0.75f * t;
                return V3{c.x + r * std::cos(a), 2.4f, c.z + r * std::sin(a)};
            },
            kSteel);
}

void grates(SetBuilder& b) {
    const V3 kc = kKettleGrill;
    const float R = kKettleRadius * 0.96f, y = kKettleRimHeight - 0.3f;
    for (float z = -R + 0.2f; z < R; z += 0.34f) {
        // Each bar spans the chord of a circle of radius R at offset z; the max keeps the root
        // positive at the edge.
        const float half = std::sqrt(std::max(R * R - z * z, 0.01f));
        b.tube({kc.x - half, y, kc.z + z}, {kc.x + half, y, kc.z + z}, 0.045f, 4, kGrateSteel);
    }
    const V3 bc = kBarrelGrill;
    // Straight bars 8.6 long across the drum at axis height, 0.32 apart.
    for (float z = -kBarrelRadius + 0.2f; z < kBarrelRadius; z += 0.32f) {
        b.tube({bc.x - 4.3f, kBarrelAxisHeight, bc.z + z}, {bc.x + 4.3f, kBarrelAxisHeight, bc.z + z}, 0.05f, 4,
               kGrateSteel);
    }
}

void lantern(SetBuilder& b) {
    const V3 l = kLantern;
    // Boxes stacked upwards: base to 0.3, glass to 1.9, roof to 2.2, top to 2.5, then a two-tube
    // handle peaking at 3.2.
    b.box({l.x - 0.6f, l.y, l.z - 0.6f}, {l.x + 0.6f, l.y + 0.3f, l.z + 0.6f}, kSteel);
    b.box({l.x - 0.48f, l.y + 0.3f, l.z - 0.48f}, {l.x + 0.48f, l.y + 1.9f, l.z + 0.48f}, kLanternGlass);
    b.box({l.x - 0.65f, l.y + 1.9f, l.z - 0.65f}, {l.x + 0.65f, l.y + 2.2f, l.z + 0.65f}, kSteel);
    b.box({l.x - 0.3f, l.y + 2.2f, l.z - 0.3f}, {l.x + 0.3f, l.y + 2.5f, l.z + 0.3f}, kSteel);
    b.tube({l.x - 0.4f, l.y + 2.5f, l.z}, {l.x, l.y + 3.2f, l.z}, 0.05f, 4, kSteel);
    b.tube({l.x, l.y + 3.2f, l.z}, {l.x + 0.4f, l.y + 2.5f, l.z}, 0.05f, 4, kSteel);
}

namespace {

// The wire sags between the poles; bulbs hang from it at even steps.
V3 wirePoint(float t) {
    const V3 a = kLightPoleA + V3{0.0f, kLightPoleHeight, 0.0f};
    const V3 b = kLightPoleB + V3{0.0f, kLightPoleHeight, 0.0f};
    // A parabolic sag, zero at the poles and kLightSag at the middle: t = 0.5 drops 5 × 4 × 0.25 =
    // 5.
    return a + (b - a) * t - V3{0.0f, kLightSag * 4.0f * t * (1.0f - t), 0.0f};
}

}  // namespace

void lightPoles(SetBuilder& b) {
    for (const V3 pole : {kLightPoleA, kLightPoleB}) {
        // Each pole stands 1 above the wire's ends.
        b.tube(pole, pole + V3{0.0f, kLightPoleHeight + 1.0f, 0.0f}, 0.45f, 6, kDarkWood);
    }
}

void stringOfLights(SetBuilder& b) {
    // 24 straight spans trace the curve.
    const int spans = 24;
    for (int i = 0; i < spans; ++i) {
        b.tube(wirePoint(static_cast<float>(i) / spans), wirePoint(static_cast<float>(i + 1) / spans), 0.04f, 3,
               kSteel);
    }
    const int bulbs = 14;
    // Starting at 1 leaves out the poles' ends: 13 bulbs.
    for (int i = 1; i < bulbs; ++i) {
        const V3 top = wirePoint(static_cast<float>(i) / bulbs);
        const V3 centre = top - V3{0.0f, 0.55f, 0.0f};
        b.tube(top, centre, 0.05f, 3, kSteel);
        b.sheet(8, 5,
                [&](float s, float t) {
                    // phi runs from π to 0, giving an upright bulb 0.64 wide and 0.8 tall; its top
                    // is 0.15 below the wire, with the short tube reaching down to its centre.
                    const float a = s * 2 * kPi, phi = (1.0f - t) * kPi;
                    const float r = 0.32f * std::sin(phi);
                    return centre + V3{r * std::cos(a), 0.4f * std::cos(phi), r * std::sin(a)};
                },
                kBulb);
    }
}

// Calls the table, crates, paper sheet and light poles in turn.
void woodenThings(SetBuilder& b) {
    table(b);
    crates(b);
    paperSheet(b);
    lightPoles(b);
}

// Calls the kettle grill, the grates, the lantern and the string of lights in turn.
void steelThings(SetBuilder& b) {
    kettleGrill(b);
    grates(b);
    lantern(b);
    stringOfLights(b);
}

}  // namespace park
