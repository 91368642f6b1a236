// A flat cog in the file's x-z plane (the scene turns it into the screen
// plane): a toothed rim, five spokes with open windows between them and a
// hub with a bore, so whatever lies beneath shows through as it turns.
#include <cmath>

#include "forever_assets.h"
#include "obj_writer.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kTeeth = 14;
constexpr float kRoot = 0.80f;
constexpr float kTip = 0.95f;
constexpr float kRimInner = 0.64f;
constexpr float kHubOuter = 0.25f;
constexpr float kBore = 0.10f;
constexpr int kSpokes = 5;
constexpr float kSpokeHalfWidth = 0.075f;

// The screen plane is the file's x and -z: y up on screen is -z in the file.
V3 at(float radius, float angle) { return {radius * std::cos(angle), 0.0f, -radius * std::sin(angle)}; }

void quad(ObjBuilder& obj, V3 a, V3 b, V3 c, V3 d) {
    const int i = obj.vertex(a), j = obj.vertex(b), k = obj.vertex(c), l = obj.vertex(d);
    obj.triangle({i, j, k});
    obj.triangle({i, k, l});
}

// The rim's outer radius at a fraction of one tooth's period: a trapezoid tooth.
float toothRadius(float f) {
    if (f < 0.2f) return kRoot;
    if (f < 0.32f) return kRoot + (kTip - kRoot) * (f - 0.2f) / 0.12f;
    if (f < 0.68f) return kTip;
    if (f < 0.8f) return kTip - (kTip - kRoot) * (f - 0.68f) / 0.12f;
    return kRoot;
}

void rim(ObjBuilder& obj) {
    const int steps = kTeeth * 25;
    for (int s = 0; s < steps; ++s) {
        const float a0 = 2.0f * kPi * s / steps, a1 = 2.0f * kPi * (s + 1) / steps;
        const float f0 = static_cast<float>(s % 25) / 25.0f;
        const float f1 = static_cast<float>(s % 25 + 1) / 25.0f;
        quad(obj, at(kRimInner, a0), at(toothRadius(f0), a0), at(toothRadius(f1), a1), at(kRimInner, a1));
    }
}

void hub(ObjBuilder& obj) {
    const int steps = 64;
    for (int s = 0; s < steps; ++s) {
        const float a0 = 2.0f * kPi * s / steps, a1 = 2.0f * kPi * (s + 1) / steps;
        quad(obj, at(kBore, a0), at(kHubOuter, a0), at(kHubOuter, a1), at(kBore, a1));
    }
}

// Spokes flare a little where they meet the rim, like a cast wheel.
void spokes(ObjBuilder& obj) {
    for (int k = 0; k < kSpokes; ++k) {
        const float a = 2.0f * kPi * k / kSpokes + 0.3f;
        const V3 dir{std::cos(a), 0.0f, -std::sin(a)};
        const V3 side{std::sin(a), 0.0f, std::cos(a)};
        const float inner = kHubOuter - 0.02f, outer = kRimInner + 0.02f;
        quad(obj, dir * inner + side * kSpokeHalfWidth, dir * outer + side * (kSpokeHalfWidth * 1.6f),
             dir * outer - side * (kSpokeHalfWidth * 1.6f), dir * inner - side * kSpokeHalfWidth);
    }
}
}  // namespace

void makeCog(const std::string& path) {
    ObjBuilder obj;
    obj.comment("cog: rim with teeth, spokes, hub");
    rim(obj);
    spokes(obj);
    hub(obj);
    obj.save(path);
}
