/*
 * Tiling value noise: lattice values are hashed at wrapped cell indices and smoothly interpolated,
 * then octaves that double both frequency and period are summed, so every octave repeats exactly
 * once per unit.
 */
#include "end_noise.h"

#include <cmath>

#include "noise.h"

namespace {
// Modulo kept non-negative: -1 with period 4 gives 3, so cells left of zero match the last cells
// of the period.
int wrapCell(int i, int period) { return ((i % period) + period) % period; }

float tilingNoise(float x, float y, int period, uint32_t seed) {
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    const float fx = smoothstep(0.0f, 1.0f, x - fx0), fy = smoothstep(0.0f, 1.0f, y - fy0);
    auto h = [&](int i, int j) { return hash01(wrapCell(i, period), wrapCell(j, period), seed); };
    const float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * fx;
    const float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}
}  // namespace

float tilingFbm(float u, float v, int basePeriod, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    int period = basePeriod;
    for (int octave = 0; octave < octaves; ++octave) {
        const float p = static_cast<float>(period);
        sum += weight * tilingNoise(u * p, v * p, period, seed + static_cast<uint32_t>(octave) * 101u);
        total += weight;
        weight *= 0.5f;
        period *= 2;
    }
    // Dividing by the summed weights keeps the result in the hash's range whatever the octave
    // count.
    return sum / total;
}
