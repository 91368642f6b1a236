// The flight's two paths (eye positions and the points looked at) and the
// ink blot that lies on the paper where the flight lands.
//
// The scene visits consecutive path points at equal steps of time, so the
// points are laid out at equal time steps of a smooth curve through a few
// key positions, easing into the last one.
#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "park_assets.h"
#include "park_camera.h"
#include "park_layout.h"

namespace park {

namespace {

constexpr int kPathPoints = 320;

// Eye and look-at keys, evenly spaced in time.
const std::vector<V3> kLookKeys = {
    {0.0f, 10.0f, 20.0f},  {8.0f, 8.0f, 20.0f},   {15.0f, 7.0f, 22.0f},  {15.0f, 7.5f, 22.0f},
    {-18.0f, 7.0f, 14.0f}, {-25.0f, 7.0f, 14.0f}, {-11.0f, 7.4f, 29.0f}, {-9.2f, 7.414f, 30.6f},
};

V3 catmullRom(const V3& p0, const V3& p1, const V3& p2, const V3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Progress eases out over the last keys, so the camera settles instead of
// stopping dead.
V3 alongKeys(const std::vector<V3>& keys, float u) {
    const float eased = u < 0.75f ? u : 0.75f + 0.25f * std::sin((u - 0.75f) / 0.25f * 1.5707963f);
    const int segments = static_cast<int>(keys.size()) - 1;
    const float s = eased * segments;
    const int i = std::min(static_cast<int>(s), segments - 1);
    const auto key = [&](int k) { return keys[static_cast<size_t>(std::clamp(k, 0, segments))]; };
    return catmullRom(key(i - 1), key(i), key(i + 1), key(i + 2), s - static_cast<float>(i));
}

void writePath(const std::vector<V3>& keys, const std::string& path) {
    ObjBuilder obj;
    for (int i = 0; i < kPathPoints; ++i) obj.vertex(alongKeys(keys, i / static_cast<float>(kPathPoints - 1)));
    obj.save(path);
}

// The blot's rim: a wobbly outline around the part of the paper the final
// view sees, so that landing on it fills the screen.
float rimRadius(float angle) {
    const float lobes = 0.16f * std::sin(angle * 3.0f + 0.7f) + 0.1f * std::sin(angle * 5.0f + 2.1f) +
                        0.12f * (fbm(std::cos(angle) * 2 + 9, std::sin(angle) * 2 + 9, 3, 12u) - 0.5f);
    return 1.25f * (1.0f + lobes);
}

}  // namespace

void writeFlightPaths(const std::string& cameraPath, const std::string& lookPath) {
    writePath(flightEyeKeys(), cameraPath);
    writePath(kLookKeys, lookPath);
}

// A fan of rings around the landing point. Each vertex's texture coordinate
// is where it falls on the screen in the final view (stored as 1 - u, 1 - v,
// which the scene turns back on load), so the ink picture lies on the paper
// exactly as the landed camera will see it and the unfold starts seamlessly.
void writeInkBlot(const std::string& path) {
    ObjBuilder obj;
    const V3 centre = finalGroundPoint(0.0f, 0.0f, kBlotHeight);
    const V3 right = finalScreenRight(), up = finalScreenUp();
    const int sides = 28, rings = 3;
    auto point = [&](int side, int ring) {
        const float a = 6.2831853f * static_cast<float>(side % sides) / sides;
        const float r = rimRadius(a) * static_cast<float>(ring) / rings;
        const V3 p = centre + right * (r * std::cos(a) * 1.45f) + up * (r * std::sin(a));
        const ScreenPoint s = finalScreen(p);
        const int v = obj.vertex(p);
        const int t = obj.texCoord(1.0f - (s.x + 1.0f) * 0.5f, 1.0f - (s.y + 1.0f) * 0.5f);
        return std::array<int, 2>{v, t};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const auto a = point(side, ring), b = point(side + 1, ring);
            const auto c = point(side + 1, ring + 1), d = point(side, ring + 1);
            if (ring > 0) obj.triangle({a[0], b[0], c[0]}, {a[1], b[1], c[1]});
            obj.triangle({a[0], c[0], d[0]}, {a[1], c[1], d[1]});
        }
    }
    obj.save(path);
}

}  // namespace park
