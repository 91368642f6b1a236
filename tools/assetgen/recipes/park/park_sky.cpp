// skybox.jpg: the night around the park (sky, moon, stars, distant trees and
// the glow of a town), the ground with the barbecue's light baked into it,
// bark and tree crowns.
#include <cmath>

#include "kit_math.h"
#include "noise.h"
#include "park_assets.h"
#include "park_atlas.h"
#include "park_layout.h"
#include "park_ground.h"
#include "park_paint.h"

namespace park {

namespace {

constexpr float kMoonAzimuth = 0.62f;  // s of the moon on the panorama
constexpr float kMoonElevation = 0.42f;  // radians

// Elevation (radians) seen from the tables for a point of the sky mesh.
float skyElevation(float t) {
    if (t <= 0.94f) {
        const float y = -40.0f + 490.0f * t / 0.94f;
        return std::atan2(y - 10.0f, kSkyRadius);
    }
    const float k = (t - 0.94f) / 0.06f;
    const float y = 450.0f + 650.0f * std::sqrt(k);
    return std::atan2(y - 10.0f, std::max(kSkyRadius * (1.0f - k), 1.0f));
}

Rgba nightGradient(float e) {
    const Rgba horizon = rgb8(26, 92, 128);
    const Rgba mid = rgb8(10, 38, 70);
    const Rgba zenith = rgb8(3, 10, 26);
    const float h = clamp01(e / 0.35f);
    Rgba c = mix(horizon, mid, smoothstep(0.0f, 1.0f, h));
    return mix(c, zenith, smoothstep(0.3f, 1.2f, e));
}

Rgba skyColour(float s, float t) {
    const float e = skyElevation(t);
    const float a = s * 2 * kPi;
    Rgba c = nightGradient(e);
    // The town's glow low in one quarter, in the palette's light cyan.
    const float town = std::exp(-std::pow((s - 0.18f) * 5.0f, 2.0f)) * std::exp(-std::max(e, 0.0f) * 9.0f);
    c = mix(c, rgb8(177, 232, 252), town * 0.35f);
    // Thin clouds catching the moonlight.
    const float cloud = smoothstep(0.55f, 0.8f, fbm(std::cos(a) * 3 + 10, e * 9.0f + std::sin(a) * 3, 5, 31u));
    c = mix(c, rgb8(60, 96, 130), cloud * 0.45f * clamp01(e * 4.0f));
    // The moon and its halo.
    const float dm = std::hypot((s - kMoonAzimuth) * 2 * kPi * std::cos(e), e - kMoonElevation);
    c = add(c, scaled(rgb8(177, 232, 252), 0.35f * std::exp(-dm * 9.0f)));
    if (dm < 0.028f) {
        const float crater = fbm(s * 900.0f, e * 140.0f, 3, 8u);
        c = mix(c, rgba(0.93f + 0.05f * crater, 0.96f, 0.98f), smoothstep(0.028f, 0.024f, dm) * (0.8f + 0.2f * crater));
    }
    // Stars, fewer near the horizon's haze.
    const int gx = static_cast<int>(s * 2400.0f), gy = static_cast<int>(e * 900.0f);
    const float star = hash01(gx, gy, 5u);
    if (star > 0.992f && e > 0.08f && cloud < 0.4f) {
        const float fx = s * 2400.0f - gx - 0.5f, fy = e * 900.0f - gy - 0.5f;
        const float core = std::exp(-(fx * fx + fy * fy) * 9.0f) * (star - 0.992f) / 0.008f;
        c = add(c, scaled(rgba(0.85f, 0.92f, 1.0f), core * clamp01(e * 5.0f)));
    }
    // A far tree line over the hills.
    const float line = 0.035f + 0.05f * fbm(s * 40.0f, 1.0f, 4, 21u) + 0.02f * fbm(s * 220.0f, 2.0f, 2, 22u);
    if (e < line) c = mix(rgb8(4, 14, 20), rgb8(8, 26, 34), clamp01(e / line));
    return c;
}

V3 groundPoint(float s, float t) {
    const float r = groundRadius(t), a = s * 2 * kPi;
    return {kGroundCentre.x + r * std::cos(a), 0.0f, kGroundCentre.z + r * std::sin(a)};
}

Rgba groundColour(float s, float t) { return groundColourAt(groundPoint(s, t)); }

Rgba barkColour(float s, float t) {
    const float streak = fbm(s * 30.0f, t * 3.0f, 4, 71u);
    return scaled(mix(rgb8(26, 24, 24), rgb8(58, 52, 50), streak), 0.7f + 0.5f * t);
}

Rgba foliageColour(float s, float t) {
    const float clumps = fbm(s * 70.0f, t * 22.0f, 5, 81u);
    const float leaves = hash01(static_cast<int>(s * 3000.0f), static_cast<int>(t * 120.0f), 82u);
    Rgba c = mix(rgb8(8, 26, 24), rgb8(30, 66, 58), smoothstep(0.3f, 0.75f, clumps));
    c = scaled(c, 0.75f + 0.35f * leaves);
    // Moonlight on the top of the crown, shadow beneath.
    const float top = smoothstep(0.35f, 1.0f, t);
    return add(scaled(c, 0.45f + 0.7f * t), scaled(rgb8(90, 140, 170), top * clumps * 0.35f));
}

}  // namespace

void paintSky(const std::string& path) {
    Image image(4096, 2048);
    paintRegion(image, kSky, skyColour);
    paintRegion(image, kGround, groundColour);
    paintRegion(image, kBark, barkColour);
    paintRegion(image, kFoliage, foliageColour);
    image.saveJpeg(path, 92);
}

}  // namespace park
