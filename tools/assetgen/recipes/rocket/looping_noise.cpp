/*
 * Builds value noise whose lattice wraps only along y and sums it into octaves that double in both
 * frequency and period, so every octave repeats over the same span of y.
 */
#include <cmath>

#include "noise.h"
#include "rocket_assets.h"

namespace {
int wrap(int v, int period) {
    const int m = v % period;
    // C++'s % keeps the sign of the dividend, so a negative result is shifted up: wrap(-1, 4) is
    // 3.
    return m < 0 ? m + period : m;
}

float fade(float t) { return t * t * (3.0f - 2.0f * t); }

float loopingNoise(float x, float y, int period, unsigned seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = fade(x - fx);
    const float ty = fade(y - fy);
    const int y0 = wrap(iy, period);
    const int y1 = wrap(iy + 1, period);
    const float a = hash01(ix, y0, seed) + (hash01(ix + 1, y0, seed) - hash01(ix, y0, seed)) * tx;
    const float b = hash01(ix, y1, seed) + (hash01(ix + 1, y1, seed) - hash01(ix, y1, seed)) * tx;
    return a + (b - a) * ty;
}
}  // namespace

float loopingFbm(float x, float y, int period, int octaves, unsigned seed) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        const float k = static_cast<float>(1 << o);
        // For example, octave 2 with period 4 samples y·4 on a period of 16, so it still repeats
        // every 4 in y.
        sum += amplitude * loopingNoise(x * k, y * k, period << o, seed + static_cast<unsigned>(o) * 131u);
        total += amplitude;
        amplitude *= 0.5f;
    }
    return sum / total;
}
