// The smoke over the grill: 32 frames in an 8 x 4 atlas that loop. The scene
// reads each cell upside down from the bottom cell row up (the atlas is
// loaded flipped and its cells are addressed top-down), so frame f = 8 r + c
// sits in image column c and image row 3 - r, with the plume's base at the
// cell's top edge.
#include <cmath>

#include "end_layout.h"
#include "end_noise.h"
#include "end_recipe.h"
#include "image.h"
#include "noise.h"

namespace {
constexpr int kCellW = 128, kCellH = 256;
constexpr float kTwoPi = 6.2831853f;
constexpr float kBase = kPlumeFoot;  // where the plume leaves the coals, from the cell's bottom

// Density of the plume at (x across 0..1, s up 0..1) in loop phase t (0..1):
// a thin column off the coals that sways, widens and tears into wisps as it
// rises. The noise scrolls up by one period per loop, so the loop is seamless.
float plume(float x, float s, float t) {
    const float rise = std::fmax(s - kBase, 0.0f) / (1.0f - kBase);
    const float sway = 0.08f * rise * std::sin(kTwoPi * (t + s * 0.8f)) +
                       0.16f * rise * (tilingFbm(0.3f, s * 0.5f - t, 4, 2, 21u) - 0.5f);
    const float width = 0.05f + 0.3f * rise;
    const float d = (x - 0.5f - sway) / width;
    const float body = std::exp(-d * d);
    // Streaks stretched along the rise, torn by a finer swirl.
    const float streaks = tilingFbm(x * 3.0f + sway, s * 0.75f - t, 4, 4, 9u);
    const float swirl = tilingFbm(x * 2.0f, s * 2.0f - 2.0f * t, 8, 3, 13u);
    const float wisps = smoothstep(0.35f, 0.7f, 0.6f * streaks + 0.4f * swirl);
    const float start = smoothstep(kBase - 0.01f, kBase + 0.05f, s);
    const float fade = 1.0f - smoothstep(0.6f, 0.98f, s);
    const float edge = smoothstep(0.0f, 0.12f, x) * smoothstep(0.0f, 0.12f, 1.0f - x);
    return body * (0.35f + 1.1f * wisps * rise + 0.6f * (1.0f - rise)) * start * fade * edge * (1.0f - 0.4f * rise);
}
}  // namespace

void makeSmokeAtlas(const std::string& path) {
    Image atlas(8 * kCellW, 4 * kCellH);
    atlas.shade([](float u, float v) {
        const int c = static_cast<int>(u * 8.0f), row = static_cast<int>(v * 4.0f);
        const int frame = (3 - row) * 8 + c;
        const float x = u * 8.0f - static_cast<float>(c);
        const float s = v * 4.0f - static_cast<float>(row);
        const float density = clamp01(plume(x, s, static_cast<float>(frame) / 32.0f) * 2.0f);
        // Lit orange by the coals at its foot, then the fire palette's
        // grey-brown, paling as it thins.
        const Rgba glow = rgb8(255, 170, 100), low = rgb8(206, 184, 162), high = rgb8(220, 216, 208);
        Rgba col = mix(glow, low, smoothstep(0.0f, 0.18f, s - kBase));
        col = mix(col, high, clamp01((s - kBase) * 1.6f));
        col.a = density;
        return col;
    });
    atlas.savePng(path);
}
