// The rocket as a lathe-turned body (nozzle bell, boat tail, hull, ogive nose)
// with four swept fins, nose along +y. The exhaust flame starts at y = 0.87
// (0.26 after the show's 0.3 scale), just inside the nozzle's mouth.
//
// Skin layout (v up from the image's bottom): the hull uses v 0.25 to 1 with
// u around the body; the fins use the bottom quarter.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit_math.h"
#include "obj_writer.h"
#include "rocket_assets.h"

namespace {
constexpr int kSegments = 40;
constexpr float kTipY = 10.8f;
constexpr float kHullV0 = 0.25f;

// The rocket is modelled at a comfortable size and then made slimmer and
// shorter about the nozzle's mouth, so it passes the camera without filling
// the screen. The flame's start at y = 0.87 does not move.
constexpr float kSlim = 0.8f;
constexpr float kLength = 0.8f;
constexpr float kMouthY = 0.8f;

V3 shrunk(V3 p) { return {p.x * kSlim, kMouthY + (p.y - kMouthY) * kLength, p.z * kSlim}; }

struct ProfilePoint {
    float y, r;
};

// Bottom to tip; the nose is an ogive sampled densely so it shades smoothly.
std::vector<ProfilePoint> hullProfile() {
    std::vector<ProfilePoint> p = {
        {0.80f, 0.62f}, {1.05f, 0.50f}, {1.30f, 0.38f}, {1.45f, 0.34f}, {1.50f, 0.80f},
        {1.85f, 1.12f}, {2.10f, 1.20f}, {7.20f, 1.20f},
    };
    constexpr int kNoseSteps = 14;
    for (int i = 1; i <= kNoseSteps; ++i) {
        const float t = static_cast<float>(i) / kNoseSteps;
        const float r = 1.20f * std::sqrt(std::max(0.0f, 1.0f - t * t)) * (1.0f - 0.15f * t * t);
        p.push_back({7.20f + (kTipY - 7.20f) * t, i == kNoseSteps ? 0.0f : r});
    }
    return p;
}

// Profile normal in the (radial, y) plane, from the neighbours' chord.
void profileNormal(const std::vector<ProfilePoint>& p, size_t i, float& nr, float& ny) {
    const ProfilePoint& a = p[i == 0 ? 0 : i - 1];
    const ProfilePoint& b = p[i + 1 < p.size() ? i + 1 : i];
    const float dy = b.y - a.y;
    const float dr = b.r - a.r;
    const float len = std::sqrt(dy * dy + dr * dr);
    nr = dy / len;
    ny = -dr / len;
}

void addHull(ObjBuilder& obj) {
    const std::vector<ProfilePoint> profile = hullProfile();
    const int rings = static_cast<int>(profile.size());
    std::vector<int> v, t, n;
    for (int i = 0; i < rings; ++i) {
        float nr, ny;
        profileNormal(profile, static_cast<size_t>(i), nr, ny);
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const float c = std::cos(a), sn = std::sin(a);
            // -sin: u grows counter-clockwise seen from outside, so lettering reads right way round.
            v.push_back(obj.vertex(shrunk({profile[i].r * c, profile[i].y, -profile[i].r * sn})));
            t.push_back(obj.texCoord(static_cast<float>(s) / kSegments,
                                     kHullV0 + (1.0f - kHullV0) * (profile[i].y - 0.8f) / (kTipY - 0.8f)));
            n.push_back(obj.normal(normalisedV({nr * c / kSlim, ny / kLength, -nr * sn / kSlim})));
        }
    }
    const int row = kSegments + 1;
    for (int i = 0; i + 1 < rings; ++i) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = i * row + s, b = a + 1, c = a + row, d = c + 1;
            obj.triangle({v[a], v[b], v[d]}, {t[a], t[b], t[d]}, {n[a], n[b], n[d]});
            obj.triangle({v[a], v[d], v[c]}, {t[a], t[d], t[c]}, {n[a], n[d], n[c]});
        }
    }
}

// One flat quad with its own normal and texture corners.
void addQuad(ObjBuilder& obj, const V3 (&p)[4], const float (&uv)[4][2], V3 normal) {
    int v[4], t[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = obj.vertex(shrunk(p[i]));
        t[i] = obj.texCoord(uv[i][0], uv[i][1]);
    }
    const int nn = obj.normal(normalisedV(normal));
    obj.triangle({v[0], v[1], v[2]}, {t[0], t[1], t[2]}, {nn, nn, nn});
    obj.triangle({v[0], v[2], v[3]}, {t[0], t[2], t[3]}, {nn, nn, nn});
}

// A swept fin with some thickness: two faces and the outer edge.
void addFin(ObjBuilder& obj, float angle) {
    const V3 out = {std::cos(angle), 0.0f, std::sin(angle)};
    const V3 side = {-std::sin(angle), 0.0f, std::cos(angle)};
    const float half = 0.07f;
    // Root along the hull, tip swept back and down past the nozzle.
    const float rootR = 1.1f, tipR = 2.7f;
    const float rootLow = 1.7f, rootHigh = 4.6f, tipLow = 0.55f, tipHigh = 1.9f;
    auto at = [&](float r, float y, float s) { return out * r + V3{0.0f, y, 0.0f} + side * s; };
    const float uv[4][2] = {{0.0f, 0.0f}, {0.0f, 0.24f}, {1.0f, 0.24f}, {1.0f, 0.0f}};
    for (float s : {-half, half}) {
        const V3 face[4] = {at(rootR, rootLow, s), at(rootR, rootHigh, s), at(tipR, tipHigh, s * 0.5f),
                            at(tipR, tipLow, s * 0.5f)};
        addQuad(obj, face, uv, side * s);
    }
    const float edgeUv[4][2] = {{0.0f, 0.02f}, {0.0f, 0.03f}, {1.0f, 0.03f}, {1.0f, 0.02f}};
    const V3 edge[4] = {at(tipR, tipLow, -half * 0.5f), at(tipR, tipHigh, -half * 0.5f), at(tipR, tipHigh, half * 0.5f),
                        at(tipR, tipLow, half * 0.5f)};
    addQuad(obj, edge, edgeUv, out);
    const V3 lead[4] = {at(rootR, rootHigh, -half), at(tipR, tipHigh, -half * 0.5f), at(tipR, tipHigh, half * 0.5f),
                        at(rootR, rootHigh, half)};
    addQuad(obj, lead, edgeUv, normalisedV(V3{0.0f, 1.0f, 0.0f} + out * 0.9f));
}
}  // namespace

void writeRocketMesh(const std::string& path) {
    ObjBuilder obj;
    obj.comment("Veldmarch rocket: nose along +y, nozzle mouth at y = 0.8");
    addHull(obj);
    for (int i = 0; i < 4; ++i) addFin(obj, kPi / 4.0f + static_cast<float>(i) * kPi / 2.0f);
    obj.save(path);
}
