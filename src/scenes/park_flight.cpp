/*
 * The park camera and blot morph as plain math. The flight weight p drives both the field of view
 * and the blend of path samples towards the fixed final pose. samplePath reads a path linearly by
 * progress, and the morph weight slides blot vertices from their clip positions to the screen spot
 * named by their texture coordinates.
 */
#include "scenes/park_flight.h"

#include <cmath>

namespace {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vec3 scaled(const Vec3& v, float k) { return {v.x * k, v.y * k, v.z * k}; }

}  // namespace

float parkFlightWeight(float x, float duration) {
    const float u = x / duration;
    const float a = u - kParkFlightStart;
    // 0.050000012 is 1 - 0.95 as single precision gives it.
    return static_cast<float>(std::pow(static_cast<double>(clamp01(a) / 0.050000012f), 1.5));
}

float parkFieldOfView(float flight) { return (kParkFinalFov - kParkStartFov) * flight + kParkStartFov; }

Mat4 parkProjection(float fovDegrees, float aspect) {
    const double half = static_cast<double>(fovDegrees * 0.017453292f * 0.5f);
    // The top of a near plane at 0.5 is 0.5·tan(fov/2). At 45° that gives 0.5·0.4142 ≈ 0.207.
    const float top = static_cast<float>(std::tan(half)) * 0.5f;
    return nearHalfFrustum(top, aspect);
}

Vec3 samplePath(const std::vector<Vec3>& points, int first, int n, float u) {
    if (n <= 0) return {0.0f, 0.0f, 0.0f};
    if (n == 1) return points[static_cast<size_t>(first)];
    // With n = 5 and u = 0.6, s = 2.4, so k = 2 and phi = 0.4: the result is 40 % of the way from
    // point 2 to point 3. At u = 1, k is clamped to 3 and phi = 1, giving the last point. A
    // negative u extrapolates before point 0.
    const float s = static_cast<float>(n - 1) * u;
    int k = static_cast<int>(std::floor(static_cast<double>(s)));
    // Kept inside the path so that k + 1 is a point of it, also for a
    // progress slightly outside 0..1.
    if (k > n - 2) k = n - 2;
    if (k < 0) k = 0;
    const float phi = s - static_cast<float>(k);
    const Vec3& a = points[static_cast<size_t>(first + k)];
    const Vec3& b = points[static_cast<size_t>(first + k + 1)];
    return {a.x + (b.x - a.x) * phi, a.y + (b.y - a.y) * phi, a.z + (b.z - a.z) * phi};
}

ParkPose parkPose(const Vec3& eyeSample, const Vec3& lookSample, float p) {
    // Up blends from (0, 1, 0) at p = 0 to kParkFinalUp at p = 1.
    const Vec3 up = {kParkFinalUp.x * p, (0.0f - 1.0f) * p + 1.0f, kParkFinalUp.z * p};
    const Vec3 target = lerp(lookSample, scaled(kParkFinalTarget, kParkMeshScale), p);
    const Vec3 eye = lerp(eyeSample, scaled(kParkFinalEye, kParkMeshScale), p);
    return {eye, target, up};
}

Mat4 parkView(const ParkPose& pose) { return lookAt(pose.eye, pose.target, pose.up); }

bool parkShowsBlot(float x, float duration) { return x > duration - kParkBlotSeconds; }

float parkMorphWeight(float x, float duration) {
    // At x = d - 0.0625 the ramp is 0.5 and the weight is 0.25.
    const double ramp = static_cast<double>(clamp01((x - duration + kParkMorphSeconds) * 8.0f));
    return static_cast<float>(ramp * ramp);
}

Vec4 parkMorphVertex(const Mat4& m, const Vec3& q, const Vec2& uv, float w) {
    const Vec4 c = transform(m, {q.x, q.y, q.z, 1.0f});
    // The target lies on the near plane (z = -1) with w = 1, and uv (0, 0) maps to (-1, -1). All
    // four components are blended, so w = 1 puts the vertex exactly on its target.
    const Vec4 g = {2.0f * uv.x - 1.0f, 2.0f * uv.y - 1.0f, -1.0f, 1.0f};
    return {c.x + (g.x - c.x) * w, c.y + (g.y - c.y) * w, c.z + (g.z - c.z) * w, c.w + (g.w - c.w) * w};
}
