// boden.jpg: the park's trodden ground with the barbecue's light baked in,
// painted for the wedge of it the closing camera sees.
#include "end_ground.h"

#include <cmath>

#include "end_layout.h"
#include "end_recipe.h"
#include "image.h"
#include "park_ground.h"
#include "park_layout.h"
#include "park_pieces.h"

namespace {
constexpr int kWidth = 2048, kHeight = 1024;
constexpr float kHalfSpan = 0.85f;  // radians each side of the view: past the frame's corners
constexpr float kNear = 20.0f;      // closer than the frame's bottom edge reaches

struct Wedge {
    V3 foot;               // the camera's foot on the ground, park units
    float heading;         // direction of the view on the ground, radians
    float height;          // the eye above the ground
    float nearAngle, farAngle;  // below the horizon, at the wedge's near and far edge
};

Wedge seenWedge() {
    const park::Placement place = parkPlacement();
    const V3 eye = place.undo(kEye), target = place.undo(kLookAt);
    Wedge w;
    w.foot = {eye.x, 0.0f, eye.z};
    w.heading = std::atan2(target.z - eye.z, target.x - eye.x);
    w.height = eye.y;
    // The far edge stays inside the park's ground, short of the sky's wall.
    const V3 fromCentre = w.foot - park::kGroundCentre;
    const float far = park::kGroundRadius - std::sqrt(dotV(fromCentre, fromCentre));
    w.nearAngle = std::atan2(w.height, kNear);
    w.farAngle = std::atan2(w.height, far);
    return w;
}
}  // namespace

V3 seenGroundPoint(float s, float t) {
    static const Wedge w = seenWedge();
    const float heading = w.heading + (s - 0.5f) * 2.0f * kHalfSpan;
    const float below = w.nearAngle + (w.farAngle - w.nearAngle) * t;
    const float r = w.height / std::tan(below);
    const V3 p = {w.foot.x + r * std::cos(heading), 0.0f, w.foot.z + r * std::sin(heading)};
    const V3 d = p - park::kGroundCentre;
    return {p.x, park::groundHeight(std::sqrt(d.x * d.x + d.z * d.z), std::atan2(d.z, d.x)), p.z};
}

park::Region seenGroundRegion() {
    const float du = 0.5f / kWidth, dv = 0.5f / kHeight;
    return {du, dv, 1.0f - du, 1.0f - dv};
}

void makeGround(const std::string& path) {
    Image image(kWidth, kHeight);
    // Texel centres from edge to edge of the region: rows are stored top
    // first and flipped on load, so the top row is t = 1.
    for (int y = 0; y < kHeight; ++y) {
        const float t = 1.0f - static_cast<float>(y) / (kHeight - 1);
        for (int x = 0; x < kWidth; ++x) {
            const float s = static_cast<float>(x) / (kWidth - 1);
            Rgba c = park::groundColourAt(seenGroundPoint(s, t));
            c.a = 1.0f;
            image.at(x, y) = c;
        }
    }
    image.saveJpeg(path, 90);
}
