/*
 * Paints atlas regions pixel by pixel and mixes the park's colours. paintRegion turns a region's
 * (u, v) bounds into pixel rows, flipped so v grows upwards, and calls the painter at each pixel
 * centre. lit applies moonlight and firelight, and embers draws a cracked cell pattern of glowing
 * coals.
 */
#include "park_paint.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace park {

void paintRegion(Image& image, const Region& r, const std::function<Rgba(float, float)>& f) {
    const int w = image.width(), h = image.height();
    const int x0 = static_cast<int>(std::lround(r.u0 * w)), x1 = static_cast<int>(std::lround(r.u1 * w));
    // Rows are stored top first, so v1 gives the top row: h = 1024, v0 = 0.5, v1 = 0.75 gives rows
    // 256 to 511.
    const int y0 = static_cast<int>(std::lround((1.0f - r.v1) * h)), y1 = static_cast<int>(std::lround((1.0f - r.v0) * h));
    for (int y = y0; y < y1; ++y) {
        // Pixel centres: four rows give t = 0.875, 0.625, 0.375, 0.125 from top to bottom.
        const float t = 1.0f - (static_cast<float>(y - y0) + 0.5f) / static_cast<float>(y1 - y0);
        for (int x = x0; x < x1; ++x) {
            const float s = (static_cast<float>(x - x0) + 0.5f) / static_cast<float>(x1 - x0);
            Rgba c = f(s, t);
            // Alpha is always forced to 1, whatever the painter returns.
            c.a = 1.0f;
            image.at(x, y) = c;
        }
    }
}

// The sum is not clamped, so channels can pass 1.
Rgba add(const Rgba& a, const Rgba& b) { return rgba(a.r + b.r, a.g + b.g, a.b + b.b, 1.0f); }

Rgba lit(const Rgba& base, float ambient, float warm) {
    const Rgba moon = rgba(0.55f, 0.68f, 0.95f);
    const Rgba fire = rgba(1.0f, 0.62f, 0.32f);
    // Each channel is the base times moonlight scaled by ambient plus firelight scaled by warm:
    // ambient 0.75 and warm 0 give red 0.4125 × base.r.
    return rgba(base.r * (moon.r * ambient + fire.r * warm), base.g * (moon.g * ambient + fire.g * warm),
                base.b * (moon.b * ambient + fire.b * warm), 1.0f);
}

Rgba embers(float x, float y, uint32_t seed, float heat) {
    // Distance to the nearest and second-nearest jittered cell centre: the
    // cracks are where the two are close.
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    // 9 is larger than any distance within the 3 × 3 cells, so the first centre checked always
    // replaces it.
    float d1 = 9.0f, d2 = 9.0f;
    float id = 0.0f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const float px = cx + i + hash01(cx + i, cy + j, seed), py = cy + j + hash01(cx + i, cy + j, seed + 7u);
            const float d = std::hypot(px - x, py - y);
            if (d < d1) {
                d2 = d1;
                d1 = d;
                // The nearest cell's own hash shades the whole chunk evenly.
                id = hash01(cx + i, cy + j, seed + 13u);
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    // crack is 1 where the two nearest centres are equally far, on a cell border, and 0 once they
    // differ by 0.14 or more.
    const float crack = 1.0f - smoothstep(0.0f, 0.14f, d2 - d1);
    const float flicker = fbm(x * 0.7f, y * 0.7f, 3, seed + 3u);
    // Clamped to 0..1, so heat above 1 only widens the cracks that reach full glow.
    const float glow = clamp01(heat * (crack * (0.6f + 0.8f * flicker) + 0.25f * id * flicker));
    const Rgba coal = rgba(0.05f + 0.05f * id, 0.045f, 0.045f);
    const Rgba ash = rgba(0.35f, 0.33f, 0.31f);
    Rgba base = mix(coal, ash, smoothstep(0.7f, 0.95f, id) * (1.0f - crack) * 0.6f);
    const Rgba hot = mix(rgba(0.75f, 0.12f, 0.02f), rgba(1.0f, 0.78f, 0.35f), glow * glow);
    return mix(base, hot, smoothstep(0.05f, 0.6f, glow));
}

}  // namespace park
