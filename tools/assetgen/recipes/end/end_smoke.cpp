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

// Density of the plume at (x across 0..1, s up 0..1) in loop phase t (0..1).
float plume(float x, float s, float t) {
    const float rise = std::fmax(s - kBase, 0.0f) / (1.0f - kBase);
    const float sway = 0.06f * rise * std::sin(kTwoPi * (t + s * 0.8f)) +
                       0.12f * rise * (tilingFbm(0.3f, s * 0.5f - t, 4, 2, 21u) - 0.5f);
    const float width = 0.08f + 0.34f * rise;
    const float d = (x - 0.5f - sway) / width;
    const float body = std::exp(-d * d);
    const float swirl = tilingFbm(x * 1.5f, s - t, 4, 4, 9u);
    const float wisps = smoothstep(0.3f, 0.7f, swirl);
    const float start = smoothstep(kBase - 0.02f, kBase + 0.06f, s);
    const float fade = 1.0f - smoothstep(0.7f, 0.99f, s);
    const float edge = smoothstep(0.0f, 0.12f, x) * smoothstep(0.0f, 0.12f, 1.0f - x);
    return body * (0.3f + 0.9f * wisps) * start * fade * edge * (1.0f - 0.35f * rise);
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
        // Warm grey low down where the coals light it, cooler as it thins.
        const Rgba low = rgb8(196, 178, 160), high = rgb8(214, 212, 206);
        Rgba col = mix(low, high, clamp01((s - kBase) * 1.8f));
        col.a = density;
        return col;
    });
    atlas.savePng(path);
}
