/*
 * Computes the closing shot as plain values: the camera path, its eye and view, the projection,
 * the smoke sprite's model matrix and atlas cell, and the two overlay matrices. buildEndPath
 * consumes thirty draws from the caller's generator state and fills the path. endEye then walks
 * that path linearly over the scene's duration, and endView aims the result at a fixed point in
 * the set.
 */
#include "scenes/end_shot.h"

#include <algorithm>
#include <cmath>

#include "runtime/random.h"

namespace {
constexpr Vec3 kPathCentre = {64.41f, 11.34f, 24.0f};
constexpr float kMeshScale = 0.1f;
constexpr Vec3 kLookTarget = {1.137f, 0.862f, -2.418f};

float unitDraw(uint32_t& state) { return static_cast<float>(nextRandomFrom(state)) / 32767.0f; }
}  // namespace

void buildEndPath(uint32_t& state, EndPath& path) {
    for (Vec3& p : path.points) {
        // Each point takes three draws in z, y, x order, and each draw becomes an offset of -1..1
        // around the centre.
        const float rz = unitDraw(state);
        const float ry = unitDraw(state);
        const float rx = unitDraw(state);
        p = {kPathCentre.x + (2.0f * rx - 1.0f), kPathCentre.y + (2.0f * ry - 1.0f),
             kPathCentre.z + (2.0f * rz - 1.0f)};
    }
}

Mat4 endProjection(float aspect) {
    // Half of the 45-degree vertical angle, in radians, gives the frustum's half height at the
    // near plane 0.5.
    const float top = static_cast<float>(std::tan(0.39269909262657166)) * 0.5f;
    return nearHalfFrustum(top, aspect);
}

Vec3 endEye(const EndPath& path, float x, float duration) {
    const float u = x / duration;
    // s runs from 0 to 9 over the duration. At x/duration = 0.5, s = 4.5, k = 4 and phi = 0.5,
    // which is midway between points 4 and 5.
    const float s = static_cast<float>(kEndPathPoints - 1) * u;
    // Clamping k to 0..8 keeps k + 1 inside the array. At x = duration, k = 8 and phi = 1, which
    // gives the last point exactly.
    const int k = std::clamp(static_cast<int>(std::floor(static_cast<double>(s))), 0, kEndPathPoints - 2);
    const float phi = s - static_cast<float>(k);
    const Vec3 a = path.points[k], b = path.points[k + 1];
    return {(a.x + (b.x - a.x) * phi) * kMeshScale, (a.y + (b.y - a.y) * phi) * kMeshScale,
            (a.z + (b.z - a.z) * phi) * kMeshScale};
}

Mat4 endView(const Vec3& eye) { return lookAt(eye, kLookTarget, {0.0f, 1.0f, 0.0f}); }

Mat4 endSmokeModel() {
    const Mat4 placed = translate(Mat4(1.0f), {0.099f, 0.379f, 0.057f});
    return scale(rotate(placed, 69.0f, {0.0f, 1.0f, 0.0f}), {0.5f, 1.19f, 1.0f});
}

AtlasCell smokeCell(float x) {
    AtlasCell cell;
    // 24 frames per second. At x = 1.5 the frame is 36, so the column is 36 & 7 = 4 and the row is
    // (36 >> 3) & 3 = 0, and the loop repeats every 32 frames.
    cell.frame = static_cast<int>(std::floor(static_cast<double>(x * 24.0f)));
    cell.column = cell.frame & 7;
    cell.row = (cell.frame >> 3) & 3;
    const float c = static_cast<float>(cell.column), r = static_cast<float>(cell.row);
    cell.tex0 = {c * 0.125f, (r + 1.0f) * 0.25f};
    cell.tex1 = {(c + 1.0f) * 0.125f, r * 0.25f};
    return cell;
}

float overlayFade(float x) { return std::clamp(x - 5.0f, 0.0f, 1.0f); }

Mat4 emblemMatrix(float x, float inverseAspect, float imageAspect) {
    // The emblem sways 0.02 sideways on sin x and 0.01 vertically on cos 2x.
    const float sx = static_cast<float>(std::sin(static_cast<double>(x)));
    const float c2 = static_cast<float>(std::cos(2.0 * static_cast<double>(x)));
    const Mat4 squeeze = scale(Mat4(1.0f), {inverseAspect, 1.0f, 1.0f});
    const Mat4 placed = translate(squeeze, {-0.37f + 0.02f * sx, 0.43f + 0.01f * c2, 0.0f});
    return scale(placed, {imageAspect * 1.0f, 1.0f, 1.0f});
}

Mat4 endTextMatrix(float x, float inverseAspect, float imageAspect) {
    const double t = static_cast<double>(x);
    // The closing words drift by only 0.003, on a cosine and a sine of twice the frequency.
    const float c = static_cast<float>(std::cos(t + 0.6135));
    const float s = static_cast<float>(std::sin(-2.0 * t - 0.6135));
    const Mat4 squeeze = scale(Mat4(1.0f), {inverseAspect, 1.0f, 1.0f});
    const Mat4 placed = translate(squeeze, {0.32f + 0.003f * c, -0.39f + 0.003f * s, 0.0f});
    return scale(placed, {imageAspect * 0.58f, 0.58f, 0.58f});
}
