// The meadow under the grill: trodden grass with bare earth showing through
// and short blades on top, seamless so the tiles of the set's ground join
// without a seam.
#include <cmath>

#include "end_noise.h"
#include "end_recipe.h"
#include "image.h"
#include "noise.h"

namespace {
constexpr int kSize = 1024;

int wrap(int i) { return ((i % kSize) + kSize) % kSize; }

void blendWrapped(Image& img, float x, float y, const Rgba& c, float coverage) {
    img.blend(wrap(static_cast<int>(std::floor(x))), wrap(static_cast<int>(std::floor(y))), c, coverage);
}

// Mottled base: grass, dry patches and bare earth.
Rgba baseColor(float u, float v) {
    const float patches = tilingFbm(u, v, 4, 4, 31u);
    const float fine = tilingFbm(u, v, 64, 2, 37u);
    const float tufts = tilingFbm(u, v, 16, 3, 41u);
    const Rgba grass = mix(rgb8(40, 66, 30), rgb8(84, 106, 48), tufts);
    const Rgba earth = mix(rgb8(70, 54, 38), rgb8(100, 82, 58), fine);
    Rgba c = mix(grass, rgb8(118, 108, 64), smoothstep(0.55f, 0.8f, tufts) * 0.5f);
    c = mix(c, earth, 0.75f * smoothstep(0.5f, 0.72f, patches) * (0.6f + 0.4f * tufts));
    return scaled(c, 0.8f + 0.4f * fine);
}

// Short blades, thinner where the earth shows, each a stroke that lightens
// towards its tip.
void addBlades(Image& img) {
    Rng rng(53u);
    for (int i = 0; i < 60000; ++i) {
        const float x = rng.range(0.0f, kSize), y = rng.range(0.0f, kSize);
        const float u = x / kSize, v = y / kSize;
        const float bare = smoothstep(0.5f, 0.64f, tilingFbm(u, v, 4, 4, 31u));
        if (rng.uniform() < bare) continue;
        const float angle = rng.range(-0.6f, 0.6f) - 1.5708f, length = rng.range(5.0f, 13.0f);
        const Rgba root = mix(rgb8(34, 58, 24), rgb8(60, 82, 34), rng.uniform());
        const Rgba tip = mix(rgb8(104, 134, 60), rgb8(150, 150, 84), rng.uniform() * rng.uniform());
        for (float s = 0.0f; s < length; s += 0.5f) {
            const float t = s / length;
            blendWrapped(img, x + std::cos(angle) * s, y + std::sin(angle) * s, mix(root, tip, t), 0.55f * (1.0f - 0.5f * t));
        }
    }
}
// The closing shot is at night: the meadow takes the moonlit blue-teal cast
// of the show's night palette and loses most of its daylight green.
void nightGrade(Image& img) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Rgba& c = img.at(x, y);
            const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            const Rgba moonlit = rgba(luma * 0.55f, luma * 0.8f, luma * 0.95f, c.a);
            c = scaled(mix(c, moonlit, 0.55f), 0.62f);
        }
    }
}
}  // namespace

void makeGround(const std::string& path) {
    Image ground(kSize, kSize);
    ground.shade(baseColor);
    addBlades(ground);
    nightGrade(ground);
    ground.saveJpeg(path, 88);
}
