// The drop shadow: one grey channel, white in the middle and falling off
// softly to black at every edge, stretched over each photograph's shape.
#include "image.h"
#include "noise.h"
#include "pictures_assets.h"

void makeShadow(const std::string& path) {
    Image shadow(256, 256);
    shadow.shade([](float u, float v) {
        auto edge = [](float t) { return smoothstep(0.0f, 0.14f, t) * smoothstep(1.0f, 0.86f, t); };
        const float k = edge(u) * edge(v);
        return rgba(k, k, k, 1.0f);
    });
    shadow.saveJpeg(path, 95);
}
