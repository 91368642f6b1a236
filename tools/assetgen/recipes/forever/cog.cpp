// A flat cog in the file's x-z plane (the scene turns it into the screen
// plane): a toothed rim, five spokes with open windows between them and a
// hub with a bore, so whatever lies beneath shows through as it turns.
#include <algorithm>
#include <cmath>

#include "kit_math.h"
#include "forever_assets.h"
#include "obj_writer.h"

namespace {
constexpr int kTeeth = 14;
constexpr int kStepsPerTooth = 50;
constexpr float kRoot = 0.76f;
constexpr float kTip = 0.90f;
constexpr float kRimInner = 0.60f;
constexpr float kHubOuter = 0.24f;
constexpr float kBore = 0.10f;
constexpr int kSpokes = 5;
constexpr float kSpokeHalfWidth = 0.085f;

// The screen plane is the file's x and -z: y up on screen is -z in the file.
V3 at(float radius, float angle) { return {radius * std::cos(angle), 0.0f, -radius * std::sin(angle)}; }

// The rim's outer radius at a fraction of one tooth's period: a trapezoid tooth.
float toothRadius(float f) {
    if (f < 0.2f) return kRoot;
    if (f < 0.32f) return kRoot + (kTip - kRoot) * (f - 0.2f) / 0.12f;
    if (f < 0.68f) return kTip;
    if (f < 0.8f) return kTip - (kTip - kRoot) * (f - 0.68f) / 0.12f;
    return kRoot;
}

// How far out a straight spoke reaches at this angle: the whole window on
// its axis, less where the angle leaves the spoke's width.
float spokeReach(float angle) {
    const float period = 2.0f * kPi / kSpokes;
    float offset = std::fmod(angle - 0.3f + 4.0f * kPi, period);
    if (offset > period * 0.5f) offset -= period;
    const float s = std::fabs(std::sin(offset));
    return s < 1e-6f ? kRimInner : std::min(kRimInner, kSpokeHalfWidth / s);
}

// One ring sector between two radii that may differ at either angle.
void band(ObjBuilder& obj, float a0, float a1, float in0, float in1, float out0, float out1) {
    if (out0 <= in0 && out1 <= in1) return;
    const int i = obj.vertex(at(in0, a0)), j = obj.vertex(at(std::max(in0, out0), a0));
    const int k = obj.vertex(at(std::max(in1, out1), a1)), l = obj.vertex(at(in1, a1));
    obj.triangle({i, j, k});
    obj.triangle({i, k, l});
}
}  // namespace

void makeCog(const std::string& path) {
    ObjBuilder obj;
    obj.comment("cog: rim with teeth, spokes, hub");
    // Polar strips sharing their radii, so no two pieces overlap: the cog
    // stays one even sheet when drawn translucent.
    const int steps = kTeeth * kStepsPerTooth;
    for (int s = 0; s < steps; ++s) {
        const float a0 = 2.0f * kPi * s / steps, a1 = 2.0f * kPi * (s + 1) / steps;
        const float f0 = static_cast<float>(s % kStepsPerTooth) / kStepsPerTooth;
        const float f1 = static_cast<float>(s % kStepsPerTooth + 1) / kStepsPerTooth;
        band(obj, a0, a1, kBore, kBore, kHubOuter, kHubOuter);
        band(obj, a0, a1, kHubOuter, kHubOuter, spokeReach(a0), spokeReach(a1));
        band(obj, a0, a1, kRimInner, kRimInner, toothRadius(f0), toothRadius(f1));
    }
    obj.save(path);
}
