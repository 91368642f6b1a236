/*
 * Turns integer hashes into lattice value noise and its fractal sum, and adds a small xorshift
 * generator. Every result depends only on the inputs and the seed.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>

uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

float hash01(int x, int y, uint32_t seed) {
    const uint32_t h = hash32(static_cast<uint32_t>(x) * 73856093u ^ hash32(static_cast<uint32_t>(y) * 19349663u ^ seed));
    // Scales the top 24 bits by 2^-24, so the largest value is just below 1.
    return (h >> 8) * (1.0f / 16777216.0f);
}

float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

float valueNoise(float x, float y, uint32_t seed) {
    // floor keeps negative inputs on the lower lattice point: x = -0.25 gives ix = -1 and fx =
    // 0.75.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    // Blends the four corner hashes bilinearly, weighted by the smoothstep curves sx and sy, so
    // the slope is zero on lattice lines.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
        total += amplitude;
        // Each octave roughly doubles the frequency, adds an offset and uses its own seed, so the
        // lattices do not line up. Dividing by the summed amplitudes keeps the result in 0..1.
        x = x * 2.03f + 17.1f;
        y = y * 2.01f + 3.7f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

uint32_t Rng::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }

float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

// n must be positive.
int Rng::below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
