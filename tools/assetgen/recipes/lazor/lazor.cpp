// The lazor's light and burn profiles and its noise. The shaders read the
// channels as data: red is the hot core, alpha the soft halo or coverage,
// green the char of a burn; colour comes from the program, not the image.
// Images are stored top row first and loaded without a flip, so row 0 is
// texture v = 0.
#include <algorithm>
#include <cmath>

#include "image.h"
#include "noise.h"
#include "recipe.h"

namespace {
float gauss(float r, float width) { return std::exp(-(r / width) * (r / width)); }

// Across u the beam is two half-widths wide; along v one unit is two
// half-widths, and v = 0.5 is the beam's start: above it a round cap.
void makeBeam(const std::string& dir) {
    Image beam(64, 128);
    beam.shade([](float u, float v) {
        const float across = (u - 0.5f) * 2.0f;
        const float along = v < 0.5f ? (0.5f - v) * 2.0f : 0.0f;
        const float r = std::sqrt(across * across + along * along);
        const float edge = 1.0f - smoothstep(0.75f, 1.0f, r);
        const float core = gauss(r, 0.13f) * edge;
        const float halo = (0.6f * gauss(r, 0.3f) + 0.4f * gauss(r, 0.65f)) * edge;
        return rgba(core, core, core, halo);
    });
    beam.savePng(dir + "/beam.png");
}

// A flare: a white core, a soft glow, a faint ring and four thin rays, all
// falling to nothing before the square's edge.
void makeSpot(const std::string& dir) {
    Image spot(128, 128);
    spot.shade([](float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        const float r = std::sqrt(x * x + y * y);
        const float edge = 1.0f - smoothstep(0.7f, 0.98f, r);
        const float rays = (gauss(x, 0.03f) + gauss(y, 0.03f)) * gauss(r, 0.55f) * 0.7f +
                           (gauss(x - y, 0.04f) + gauss(x + y, 0.04f)) * gauss(r, 0.3f) * 0.3f;
        const float ring = gauss(r - 0.42f, 0.04f) * 0.18f;
        const float core = gauss(r, 0.09f);
        const float halo = clamp01(gauss(r, 0.3f) * 0.8f + rays + ring) * edge;
        return rgba(core * edge, core * edge, core * edge, halo);
    });
    spot.savePng(dir + "/spot.png");
}

// Across u the cut is two half-widths wide; along v one unit is ten
// half-widths from the tip at v = 0. The tip is the fresh cut: hottest just
// behind its round end, cooling to a steady glow that the clamp carries on.
void makeBurn(const std::string& dir) {
    Image burn(64, 256);
    burn.shade([](float u, float v) {
        const float across = (u - 0.5f) * 2.0f;
        const float along = v < 0.1f ? (0.1f - v) * 10.0f : 0.0f;
        const float r = std::sqrt(across * across + along * along);
        const float edge = 1.0f - smoothstep(0.8f, 1.0f, r);
        const float cooling = 0.45f + 0.55f * std::exp(-std::max(v - 0.1f, 0.0f) * 5.0f);
        const float heat = (0.7f * gauss(r, 0.22f) + 0.3f * gauss(r, 0.5f)) * cooling;
        const float ragged = 0.8f + 0.2f * fbm(u * 6.0f, v * 24.0f, 3, 11u);
        const float cover = gauss(r, 0.62f) * edge * ragged;
        return rgba(heat * edge, clamp01(0.5f + 0.5f * gauss(r, 0.5f)), 0.0f, cover);
    });
    burn.savePng(dir + "/burn.png");
}

// Value noise on a lattice that wraps every period cells, so the texture
// tiles under REPEAT.
float periodicNoise(float x, float y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smoothstep(0.0f, 1.0f, x - static_cast<float>(x0));
    const float fy = smoothstep(0.0f, 1.0f, y - static_cast<float>(y0));
    auto h = [&](int i, int j) { return hash01(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    const float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * fx;
    const float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

float periodicFbm(float u, float v, int basePeriod, uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    int period = basePeriod;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * periodicNoise(u * static_cast<float>(period), v * static_cast<float>(period), period, seed + static_cast<uint32_t>(octave));
        total += weight;
        weight *= 0.5f;
        period *= 2;
    }
    return sum / total;
}

// Three independent tiling noises: fine (red), medium (green), coarse (blue).
void makeNoise(const std::string& dir) {
    Image noise(256, 256);
    noise.shade([](float u, float v) {
        return rgba(periodicFbm(u, v, 16, 3u), periodicFbm(u, v, 8, 5u), periodicFbm(u, v, 4, 7u), 1.0f);
    });
    noise.savePng(dir + "/noise.png", 3);
}
}  // namespace

void makeAssets(const std::string& dataDir) {
    const std::string dir = dataDir + "/lazor";
    makeBeam(dir);
    makeSpot(dir);
    makeBurn(dir);
    makeNoise(dir);
}
