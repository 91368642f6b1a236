/*
 * Spaces the ground's rings geometrically, with t from 0 to 1 reaching kGroundRadius, and sums the
 * glows' falloffs into one warm light strength.
 */
#include "park_layout.h"

#include <cmath>

namespace park {

float groundRadius(float t) {
    const float k = 25.0f;
    return k * (std::pow(1.0f + kGroundRadius / k, t) - 1.0f);
}

float warmLight(V3 p) {
    float sum = 0.0f;
    for (const Glow& g : kGlows) {
        const V3 d = p - g.at;
        const float k = std::sqrt(dotV(d, d)) / g.reach;
        sum += g.strength / (1.0f + 9.0f * k * k);
    }
    return sum;
}

}  // namespace park
