/*
 * Shapes the ground map's radii, sums the warm glows and keeps the flight's key eye positions.
 */
#include "park_layout.h"

#include <cmath>

namespace park {

float groundRadius(float t) {
    const float k = 25.0f;
    // t = 0 gives 0 and t = 1 gives 25 × 34 = 850; t = 0.5 gives 25 × (√35 − 1) ≈ 123, so half the
    // map covers the nearest seventh of the radius.
    return k * (std::pow(1.0f + kGroundRadius / k, t) - 1.0f);
}

float warmLight(V3 p) {
    float sum = 0.0f;
    for (const Glow& g : kGlows) {
        const V3 d = p - g.at;
        const float k = std::sqrt(dotV(d, d)) / g.reach;
        // A glow gives its full strength at its centre and a tenth of it at distance reach; at a
        // glow's centre the others add to that.
        sum += g.strength / (1.0f + 9.0f * k * k);
    }
    return sum;
}

const std::vector<V3>& flightEyeKeys() {
    static const std::vector<V3> keys = {
        {150.0f, 70.0f, -120.0f}, {90.0f, 40.0f, -60.0f}, {45.0f, 18.0f, -10.0f}, {25.0f, 11.0f, 10.0f},
        {-2.0f, 11.0f, 3.0f},     {-34.0f, 13.0f, 3.0f},  {-22.0f, 18.0f, 15.0f}, {-10.0f, 21.0f, 21.0f},
    };
    return keys;
}

}  // namespace park
