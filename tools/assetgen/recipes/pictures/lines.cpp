// The swinging lines: long lit tubes across the view, gently waved, coloured
// along their length; the second of each pair carries beads. Built in the
// scene's view units, then written in file units (divided by the load scale)
// with the file's y and z swapped back, since the loader turns them z-up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit_math.h"
#include "obj_writer.h"
#include "pictures_assets.h"

namespace {
constexpr float kLoadScale = 0.15f;
constexpr int kRings = 1400;
constexpr int kSides = 9;
constexpr float kHalfLength = 7.0f;

struct LineStyle {
    V3 from, to, bead;  // colours along the line and of the beads
    float radius, waveY, waveZ, frequency, phase;
    int beads;  // 0 for a plain tube
};

const LineStyle kStyles[6] = {
    {{0.78f, 1.0f, 0.94f}, {0.10f, 0.60f, 0.84f}, {}, 0.012f, 0.10f, 0.25f, 0.55f, 0.0f, 0},
    {{0.10f, 0.60f, 0.84f}, {0.78f, 1.0f, 0.94f}, {1.0f, 0.85f, 0.45f}, 0.010f, 0.12f, 0.20f, 0.60f, 1.3f, 40},
    {{0.98f, 0.52f, 0.18f}, {0.98f, 0.05f, 0.22f}, {}, 0.013f, 0.14f, 0.30f, 0.45f, 0.6f, 0},
    {{0.98f, 0.05f, 0.22f}, {1.0f, 0.80f, 0.40f}, {0.78f, 1.0f, 0.94f}, 0.010f, 0.10f, 0.25f, 0.70f, 2.1f, 48},
    {{0.69f, 0.91f, 0.99f}, {1.0f, 0.85f, 0.45f}, {}, 0.012f, 0.16f, 0.30f, 0.50f, 2.8f, 0},
    {{1.0f, 0.85f, 0.45f}, {0.69f, 0.91f, 0.99f}, {0.98f, 0.05f, 0.22f}, 0.010f, 0.12f, 0.28f, 0.62f, 0.4f, 56},
};

V3 centre(const LineStyle& s, float x) {
    return {x, s.waveY * std::sin(s.frequency * x + s.phase), s.waveZ * std::sin(0.5f * s.frequency * x + 2.0f * s.phase)};
}

V3 toFile(V3 p) { return {p.x / kLoadScale, p.z / kLoadScale, -p.y / kLoadScale}; }
V3 normalToFile(V3 n) { return {n.x, n.z, -n.y}; }

V3 lerpV(V3 a, V3 b, float t) { return a + (b - a) * t; }

// A round bead centred on each whole number of the bead count: 1 at the
// centre, falling as a half circle over an eighth of the spacing either side.
float beadProfile(float along) {
    const float d = (along - std::round(along)) / 0.12f;
    return std::sqrt(std::max(0.0f, 1.0f - d * d));
}
}  // namespace

void makeLine(const std::string& path, int k) {
    const LineStyle& s = kStyles[k - 1];
    ObjBuilder obj;
    obj.comment("swinging line " + std::to_string(k));
    for (int i = 0; i <= kRings; ++i) {
        const float t = static_cast<float>(i) / kRings;
        const float x = -kHalfLength + 2.0f * kHalfLength * t;
        const V3 c = centre(s, x);
        const V3 tangent = normalisedV(centre(s, x + 0.01f) - centre(s, x - 0.01f));
        const V3 up{0.0f, 1.0f, 0.0f};
        const V3 n = normalisedV(up - tangent * dotV(up, tangent));
        const V3 b = crossV(tangent, n);
        const float bump = s.beads ? beadProfile(t * s.beads) : 0.0f;
        const float radius = s.radius * (1.0f + 2.2f * bump);
        const V3 colour = lerpV(lerpV(s.from, s.to, t), s.bead, bump);
        obj.color(colour.x, colour.y, colour.z);
        for (int j = 0; j < kSides; ++j) {
            const float a = 2.0f * kPi * j / kSides;
            const V3 out = n * std::cos(a) + b * std::sin(a);
            obj.vertex(toFile(c + out * radius));
            obj.normal(normalToFile(out));
        }
    }
    // Outward-facing quads: ring i to ring i + 1, side j to side j + 1.
    for (int i = 0; i < kRings; ++i) {
        for (int j = 0; j < kSides; ++j) {
            const int a = i * kSides + j, d = i * kSides + (j + 1) % kSides;
            const int bb = a + kSides, c = d + kSides;
            obj.triangle({a, d, c}, {-1, -1, -1}, {a, d, c});
            obj.triangle({a, c, bb}, {-1, -1, -1}, {a, c, bb});
        }
    }
    obj.save(path);
}
