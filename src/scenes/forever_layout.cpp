/*
 * Turns the panel scene's local time x and duration d into zoom, pan, fades, mesh matrices and the
 * text wipe. The key times are 12, 10 and 28 beats. The zoom pulls back between T12 and T12 + T10,
 * and the pan weight moves the view centre from the cog to the origin. Near the end the view
 * returns to the cog, the panel fades over the second-to-last second and the cog fades over the
 * last second.
 */
#include "scenes/forever_layout.h"

#include <algorithm>
#include <cmath>

#include "audio/music.h"

namespace {
float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

float smooth(float e) { return e * e * (3.0f - 2.0f * e); }

// 1 - smoothstep of e clamped to 0..1.
float fadeOut(float e) { return 1.0f - smooth(clampf(e, 0.0f, 1.0f)); }
}  // namespace

float foreverT12() { return 12.0f * kBeatSeconds; }
float foreverT10() { return 10.0f * kBeatSeconds; }
float foreverT28() { return 28.0f * kBeatSeconds; }

float foreverZoom(float x, float d) {
    const float t10 = foreverT10();
    // Before T28 the zoom is held at 7.69 until T12, falls linearly to 1 at T12 + T10, and then
    // stays at 1.
    if (x < foreverT28()) return 7.6923079f - 6.6923079f * clampf(x - foreverT12(), 0.0f, t10) / t10;
    // The small exponent holds the zoom near 1 and lets it shoot up at the very end.
    return 40.0f - 39.0f * std::pow(clampf((d - x) * 0.25f, 0.0f, 1.0f), 0.1f);
}

float foreverPanWeight(float x, float d) {
    // a climbs on a 2.3 power over the 1.3 s before T12 + T10. b, a smoothstep raised to about
    // 1/2.3, then undoes a between d - 4 and d - 1.
    const float a = std::pow(clampf(x - foreverT12() - foreverT10() + 1.3f, 0.0f, 1.3f) / 1.3f, 2.3f);
    const float e = clampf((x - (d - 4.0f)) / ((d - 1.0f) - (d - 4.0f)), 0.0f, 1.0f);
    const float b = static_cast<float>(std::pow(static_cast<double>(smooth(e)), 0.43478262424468994));
    return (1.0f - b) * a;
}

Vec3 foreverViewCentre(float k) {
    // A weight of 0 centres the view on the cog, and a weight of 1 centres it on the origin.
    const float keep = 1.0f - k;
    return {kCogPosition.x * keep, kCogPosition.y * keep, kCogPosition.z * keep};
}

Mat4 foreverView(float inverseAspect, float zoom, const Vec3& centre) {
    const Mat4 scaled = scale(Mat4(1.0f), {inverseAspect * zoom, zoom, 1.0f});
    return translate(scaled, {-centre.x, -centre.y, -centre.z});
}

float foreverPanelFade(float x, float d) { return fadeOut((x - (d - 2.0f)) / ((d - 1.0f) - (d - 2.0f))); }

float foreverCogFade(float x, float d) { return fadeOut((x - (d - 1.0f)) / (d - (d - 1.0f))); }

Mat4 foreverCogMatrix(const Mat4& view, float x) {
    // The cog is translated, then scaled, then turned about z by an angle growing linearly with x.
    const Mat4 placed = scale(translate(view, kCogPosition), {kCogScale, kCogScale, kCogScale});
    return rotate(placed, kCogDegreesPerSecond * x, {0.0f, 0.0f, 1.0f});
}

Mat4 foreverFarnstellMatrix(const Mat4& view) {
    return scale(translate(view, kFarnstellPosition), {kFarnstellScale, kFarnstellScale, kFarnstellScale});
}

TextPanel foreverTextPanel(float x) {
    const float t = x - foreverT28();
    // Remainder and quotient both truncate toward zero, so before the first
    // cycle m is negative and the column is -0.5.
    const float m = static_cast<float>(std::fmod(static_cast<double>(t), 10.0));
    const int n = static_cast<int>(t / 10.0f);
    TextPanel p{};
    // Ten-second cycles: the first cycle uses column 0 and the second uses 0.5, and from the third
    // on the panel is hidden.
    p.column = 0.5f * static_cast<float>(n % 2);
    p.visible = n < 2;
    float u = 1.0f;
    float v = 0.75f;
    // Within a cycle, u sweeps from 1 to -1 during the first second on row 0.75. Row 0.5 then
    // holds u at 1 until 8.5, and from 8.5 to 9.5 u sweeps from 1 to -1 again. For example, m =
    // 0.25 gives u = 0.5.
    if (x < foreverT28() || m > 9.5f) {
        u = 1.0f;
        v = 0.75f;
    } else if (m > 8.5f) {
        u = 1.0f - ((m - 1.0f) - 7.5f) * 2.0f;
        v = 0.5f;
    } else if (m > 1.0f) {
        v = 0.5f;
    } else {
        u = 1.0f - 2.0f * m;
    }
    p.offsetU = u - p.column;
    p.offsetV = v;
    return p;
}
