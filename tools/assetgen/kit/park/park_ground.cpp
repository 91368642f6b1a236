// The park's ground: grass, trodden earth and gravel around the barbecue,
// soot under the grills, moonlight with the fires' light baked in.
#include "park_ground.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "park_layout.h"
#include "park_paint.h"

namespace park {

Rgba groundColourAt(V3 p) {
    const float coarse = fbm(p.x / 40.0f, p.z / 40.0f, 4, 61u);
    const float fine = fbm(p.x / 2.5f, p.z / 2.5f, 3, 62u);
    Rgba grass = mix(rgb8(18, 44, 36), rgb8(34, 62, 44), coarse);
    grass = scaled(grass, 0.8f + 0.4f * fine);
    // Trodden earth and gravel around the barbecue.
    const V3 d = p - V3{-5.0f, 0.0f, 25.0f};
    const float ragged = 22.0f * (fbm(p.x / 14.0f, p.z / 14.0f, 4, 64u) - 0.5f);
    const float patch = smoothstep(44.0f, 24.0f, std::sqrt(d.x * d.x * 0.8f + d.z * d.z) + ragged);
    const Rgba earth = scaled(mix(rgb8(70, 60, 50), rgb8(98, 92, 84), fine), 0.85f + 0.3f * hash01(static_cast<int>(p.x * 8), static_cast<int>(p.z * 8), 3u));
    Rgba base = mix(grass, earth, patch);
    // Dark soot around each grill, and shade right under the table.
    for (const V3 g : {kBarrelGrill, kKettleGrill}) {
        const V3 q = p - g;
        base = scaled(base, 1.0f - 0.5f * std::exp(-(q.x * q.x + q.z * q.z) / 20.0f));
    }
    const V3 q = p - kTableCentre;
    const float under = smoothstep(1.0f, 0.0f, std::max(std::fabs(q.x) - 8.0f, std::fabs(q.z) - 3.0f));
    base = scaled(base, 1.0f - 0.55f * under);
    const float distance = std::sqrt(d.x * d.x + d.z * d.z);
    const float ambient = 0.75f - 0.35f * smoothstep(80.0f, 600.0f, distance);
    // Firelight flickers unevenly over the ground rather than pooling in a disc.
    const float flicker = 0.75f + 0.5f * fbm(p.x / 9.0f, p.z / 9.0f, 3, 63u);
    return lit(base, ambient, 0.9f * flicker * warmLight({p.x, 1.0f, p.z}));
}

}  // namespace park
