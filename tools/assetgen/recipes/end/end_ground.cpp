// The meadow under the grill: trodden grass with bare earth showing through,
// seamless so the tiles of the set's ground join without a seam.
#include <cmath>

#include "end_noise.h"
#include "end_recipe.h"
#include "image.h"
#include "noise.h"

void makeGround(const std::string& path) {
    Image ground(512, 512);
    ground.shade([](float u, float v) {
        const float patches = tilingFbm(u, v, 4, 4, 31u);
        const float blades = tilingFbm(u, v, 64, 2, 37u);
        const float tufts = tilingFbm(u * 1.0f, v, 16, 3, 41u);
        const Rgba grass = mix(rgb8(46, 74, 34), rgb8(92, 112, 52), tufts);
        const Rgba dry = rgb8(122, 112, 66);
        const Rgba earth = mix(rgb8(74, 56, 40), rgb8(104, 84, 60), blades);
        Rgba c = mix(grass, dry, smoothstep(0.55f, 0.8f, tufts) * 0.6f);
        c = mix(c, earth, smoothstep(0.5f, 0.68f, patches));
        const float shade = 0.78f + 0.44f * blades;
        return scaled(c, shade);
    });
    ground.saveJpeg(path, 88);
}
