// The scratched pane: red holds the light a scratch catches, green and blue
// how far it bends the view behind it (0.5 = not at all). A faint warp over
// the whole pane, long hairlines that come and go along their length, a few
// arcs from a careless cloth, and dust.
#include <cmath>
#include <vector>

#include "kit_math.h"
#include "cubewall_assets.h"
#include "image.h"
#include "noise.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 576;

// Three per-pixel sums, row-major at y * kWidth + x. light holds total scratch weight; bendX and
// bendY hold that weight times the scratch's normal, so overlapping scratches add up before
// toImage scales and clamps them.
struct Pane {
    std::vector<float> light = std::vector<float>(kWidth * kHeight, 0.0f);
    std::vector<float> bendX = std::vector<float>(kWidth * kHeight, 0.0f);
    std::vector<float> bendY = std::vector<float>(kWidth * kHeight, 0.0f);

    // Adds a scratch sample at (x, y) spread over the four nearest pixels.
    void mark(float x, float y, float strength, float nx, float ny) {
        // Bilinear splat: x = 10.25 gives pixel 10 the factor 0.75 and pixel 11 the factor 0.25,
        // times the y factor and strength. The four weights sum to strength, and any share falling
        // off the pane is dropped.
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const int px = x0 + dx, py = y0 + dy;
                if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
                const float w = (1.0f - std::fabs(x - px)) * (1.0f - std::fabs(y - py)) * strength;
                const size_t i = static_cast<size_t>(py) * kWidth + px;
                light[i] += w;
                bendX[i] += w * nx;
                bendY[i] += w * ny;
            }
        }
    }
};

// A path sampled every half pixel; its strength wanders along its length.
template <typename Path>
void scratch(Pane& pane, Path path, float length, float strength, uint32_t seed) {
    // Two samples per pixel of length, with u from 0 to just under 1; a length under 0.5 gives no
    // steps and no mark.
    const int steps = static_cast<int>(length * 2.0f);
    for (int s = 0; s < steps; ++s) {
        const float u = static_cast<float>(s) / steps;
        float x, y, nx, ny;
        path(u, x, y, nx, ny);
        // The noise runs over the distance along the path, so gaps keep their size on long and
        // short scratches; values below 0.3 leave the scratch invisible there.
        const float along = smoothstep(0.3f, 0.7f, fbm(u * length * 0.02f, 0.5f, 3, seed));
        // Tapers the first and last 5% of the path to zero.
        const float ends = smoothstep(0.0f, 0.05f, u) * smoothstep(1.0f, 0.95f, u);
        pane.mark(x, y, strength * along * ends, nx, ny);
    }
}

void hairlines(Pane& pane, Rng& rng, int count, bool nearVertical) {
    for (int k = 0; k < count; ++k) {
        // Near-vertical lines stay within 0.12 radians of vertical; the others can point any way,
        // since 0..pi covers every line orientation.
        const float angle = nearVertical ? kPi / 2 + rng.range(-0.12f, 0.12f) : rng.range(0.0f, kPi);
        const float length = rng.range(150.0f, 700.0f);
        const float cx = rng.range(0.0f, kWidth), cy = rng.range(0.0f, kHeight);
        const float dx = std::cos(angle), dy = std::sin(angle);
        scratch(pane, [&](float u, float& x, float& y, float& nx, float& ny) {
            x = cx + (u - 0.5f) * length * dx;
            y = cy + (u - 0.5f) * length * dy;
            // The normal is the direction turned a quarter, so a line bends the view sideways
            // across itself.
            nx = -dy;
            ny = dx;
        }, length, rng.range(0.35f, 1.0f), rng.next());
    }
}

void arcs(Pane& pane, Rng& rng, int count) {
    for (int k = 0; k < count; ++k) {
        const float cx = rng.range(0.0f, kWidth), cy = rng.range(0.0f, kHeight);
        const float radius = rng.range(120.0f, 420.0f);
        const float from = rng.range(0.0f, 2 * kPi), sweep = rng.range(0.4f, 1.2f);
        // The normal is the radial direction, so an arc bends the view outward from its centre;
        // the length handed on is the arc length, radius times sweep.
        scratch(pane, [&](float u, float& x, float& y, float& nx, float& ny) {
            const float a = from + u * sweep;
            nx = std::cos(a);
            ny = std::sin(a);
            x = cx + radius * nx;
            y = cy + radius * ny;
        }, radius * sweep, rng.range(0.25f, 0.6f), rng.next());
    }
}

void dust(Pane& pane, Rng& rng, int count) {
    for (int k = 0; k < count; ++k) {
        const float x = rng.range(0.0f, kWidth), y = rng.range(0.0f, kHeight);
        const float strength = rng.range(0.3f, 1.0f);
        // Dust has a zero normal, so it only adds light (red) and never bends; when below(4) is 0
        // a dimmer second speck sits one pixel right and half a pixel down.
        pane.mark(x, y, strength, 0.0f, 0.0f);
        if (rng.below(4) == 0) pane.mark(x + 1.0f, y + 0.5f, strength * 0.7f, 0.0f, 0.0f);
    }
}

Image toImage(const Pane& pane) {
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * kWidth + x;
            const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
            // A smooth warp over the whole pane with fixed seeds, independent of the scratches,
            // offset around the neutral 0.5.
            const float warpX = (fbm(u * 3.0f, v * 3.0f, 4, 11u) - 0.5f) * 0.25f;
            const float warpY = (fbm(u * 3.0f, v * 3.0f, 4, 12u) - 0.5f) * 0.25f;
            // Light sums above 1.25 clamp to full red: 1.5 * 0.8 = 1.2 becomes 1.0.
            image.at(x, y) = rgba(clamp01(pane.light[i] * 0.8f), clamp01(0.5f + warpX + pane.bendX[i] * 0.3f),
                                  clamp01(0.5f + warpY + pane.bendY[i] * 0.3f), 1.0f);
        }
    }
    return image;
}
}  // namespace

void makeScratches(const std::string& dataDir) {
    Pane pane;
    // All steps draw from this one generator, so changing a count or the call order moves every
    // later scratch.
    Rng rng(4242u);
    hairlines(pane, rng, 16, true);
    hairlines(pane, rng, 12, false);
    arcs(pane, rng, 5);
    dust(pane, rng, 260);
    toImage(pane).savePng(dataDir + "/cubewall/kratzer.png");
}
