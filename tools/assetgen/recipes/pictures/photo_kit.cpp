/*
 * Colour helpers, soft glows, fBm-based ridges and clouds, stars, bokeh discs, and renderPrint for
 * the procedural photographs. renderPrint calls the scene shader once for each pixel inside a
 * paper border. develop then applies vignette, lifted black and grain to that pixel, and the print
 * is saved as a JPEG.
 */
#include "photo_kit.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

// Alpha is forced to 1 and nothing is clamped here, so channels may exceed 1 until develop clamps
// them.
Rgba add(const Rgba& a, const Rgba& b, float k) { return rgba(a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, 1.0f); }

Rgba ramp3(float t, const Rgba& low, const Rgba& mid, const Rgba& high) {
    t = clamp01(t);
    // t = 0.25 lands half-way from low to mid, and t = 0.75 half-way from mid to high.
    return t < 0.5f ? mix(low, mid, t * 2.0f) : mix(mid, high, t * 2.0f - 1.0f);
}

float glow(float dx, float dy, float radius) { return std::exp(-(dx * dx + dy * dy) / (radius * radius)); }

float ridge(float x, uint32_t seed, float base, float amp, float frequency) {
    // Centring the fBm on 0.5 and doubling it makes the line swing above and below base.
    return base + amp * (fbm(x * frequency, 0.5f, 5, seed) - 0.5f) * 2.0f;
}

float clouds(float x, float y, uint32_t seed, float coverage) {
    const float n = fbm(x, y, 6, seed);
    // The soft edge is centred at 1 − 0.9·coverage, ±0.15: coverage 0 keeps only noise above 0.85,
    // and coverage 1 lets noise above 0.1 show.
    return smoothstep(1.0f - coverage * 0.9f - 0.15f, 1.0f - coverage * 0.9f + 0.15f, n);
}

float stars(float x, float y, uint32_t seed, float density) {
    const float cells = 420.0f;
    // There are 420 cells per unit, and a cell holds a star only if its hash is at most density,
    // which makes density the fraction of lit cells.
    const int ix = static_cast<int>(std::floor(x * cells)), iy = static_cast<int>(std::floor(y * cells));
    const float h = hash01(ix, iy, seed);
    if (h > density) return 0.0f;
    const float jx = hash01(ix, iy, seed + 1u), jy = hash01(ix, iy, seed + 2u);
    // Each star is offset by (jx, jy) from its cell corner.
    const float fx = x * cells - ix - jx, fy = y * cells - iy - jy;
    const float bright = std::pow(hash01(ix, iy, seed + 3u), 3.0f);
    // Cubing the hash keeps most stars dim, and bright·0.2 adds a flat glow over the whole cell.
    return bright * std::exp(-(fx * fx + fy * fy) * 6.0f) * 1.6f + bright * 0.2f;
}

float bokeh(float dx, float dy, float radius) {
    const float d = std::sqrt(dx * dx + dy * dy) / radius;
    const float disc = 1.0f - smoothstep(0.9f, 1.0f, d);
    // The disc is 1 out to 0.9 of the radius and 0 past 1; the rim factor rises from 0.7 to 1
    // between 0.6 and 0.95.
    return disc * (0.7f + 0.3f * smoothstep(0.6f, 0.95f, d));
}

namespace {
const Rgba kPaper = rgb8(244, 240, 230);

// Lens fall-off, a slightly lifted black and grain: what makes a render read as a print.
Rgba develop(Rgba c, float u, float v, int px, int py) {
    const float du = u - 0.5f, dv = v - 0.5f;
    // The vignette is 1 at the centre; at a corner du = dv = 0.5, which gives 0.45.
    const float vignette = 1.0f - 0.55f * (du * du + dv * dv) * 2.0f;
    // The sum of two hashes minus 1 lies in −1..1 and peaks near 0; scaled, it gives ±0.035 of
    // grain.
    const float grain = (hash01(px, py, 555u) + hash01(px, py, 777u) - 1.0f) * 0.035f;
    // Black lifts to 0.025, and white tops out at 0.975 before grain.
    auto tone = [&](float ch) { return 0.025f + 0.95f * clamp01(ch * vignette) + grain; };
    return rgba(tone(c.r), tone(c.g), tone(c.b), 1.0f);
}
}  // namespace

void renderPrint(const std::string& path, int width, int height, PhotoShader shade) {
    Image print(width, height);
    // The border is 3.5% of the shorter side; for example, 512 by 384 gives 13 px.
    const int border = static_cast<int>(0.035f * static_cast<float>(std::min(width, height)));
    const float innerW = static_cast<float>(width - 2 * border), innerH = static_cast<float>(height - 2 * border);
    const float aspect = innerW / innerH;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= border && x < width - border && y >= border && y < height - border;
            if (!inside) {
                // The paper gets fibre noise of ±0.01.
                const float fibre = (hash01(x, y, 99u) - 0.5f) * 0.02f;
                print.at(x, y) = rgba(kPaper.r + fibre, kPaper.g + fibre, kPaper.b + fibre);
                continue;
            }
            const float u = (static_cast<float>(x - border) + 0.5f) / innerW;
            const float v = (static_cast<float>(y - border) + 0.5f) / innerH;
            // The shader gets x = u·aspect and y flipped so that 1 is the top, matching its
            // x-in-0..aspect, y-up convention.
            print.at(x, y) = develop(shade(u * aspect, 1.0f - v, aspect), u, v, x, y);
        }
    }
    print.saveJpeg(path, 90);
}
