/*
 * Turns the rocket scene's local time x into the matrices and texture cells the rocket pass draws
 * with, without GL. The flame quad is built from the same model-view the rocket is drawn with, and
 * one sheet cell serves both fire band and flame. No function keeps state.
 */
#include "scenes/rocket_motion.h"

#include <cmath>

namespace {
constexpr float kRollDegrees = 25.0f;
// The orbit centre's z is the orbit radius pulled 3.25 towards the camera.
constexpr Vec3 kOrbitCentre = {23.345f, -0.035f, -60.0f + 3.25f};
constexpr float kOrbitRadius = 60.0f;
constexpr float kWipeTiltDegrees = -68.0f;
constexpr float kWipeStretch = 3.15f;
constexpr float kFlameStart = 0.26f;
constexpr float kFlameLength = 2.0f;
constexpr float kFlameHalfWidth = 0.707f;
constexpr float kSheetFramesPerSecond = 24.0f;
constexpr Vec3 kZAxis = {0.0f, 0.0f, 1.0f};
}  // namespace

Mat4 rocketProjection(float aspect) {
    constexpr double kHalfAngle = 0.39269909262657166;  // 22.5 degrees
    constexpr float kNear = 0.5f;
    constexpr float kFar = 1000.0f;
    const double tangent = std::tan(kHalfAngle);
    // The tangent stays in double and is narrowed once; the depth terms come to about -1.001 and
    // -1.0005, and at aspect 16/9 the scales are about 1.358 and 2.414.
    return perspective(static_cast<float>(1.0 / (static_cast<double>(aspect) * tangent)),
                       static_cast<float>(1.0 / tangent), (kFar + kNear) / (kNear - kFar),
                       2.0f * kFar * kNear / (kNear - kFar));
}

Mat4 rocketModelView(float x) {
    // Read from the last call back: spin about the long axis from 46 degrees at 10 per second, set
    // out by the radius, orbit about y from 60 degrees at 1.5 per second, move to the centre, then
    // roll.
    Mat4 m = rotate(Mat4(1.0f), kRollDegrees, kZAxis);
    m = translate(m, kOrbitCentre);
    m = rotate(m, 60.0f + 1.5f * x, {0.0f, 1.0f, 0.0f});
    m = translate(m, {-kOrbitRadius, 0.0f, 0.0f});
    return rotate(m, 46.0f + 10.0f * x, kZAxis);
}

Mat4 rocketWipe(float x, float depth) {
    // The exponent is the single-precision 1.07 widened, as the travel was tuned with it.
    const double power = std::pow(static_cast<double>(x), static_cast<double>(1.07f));
    // At x = 0 the band is 6.28 below its rest place; at x = 7, the scene's end, 7^1.07 is about
    // 8.02, so travel is about 2.82.
    const float travel = static_cast<float>(1.135 * power - 6.28);
    Mat4 m = rotate(Mat4(1.0f), kWipeTiltDegrees, kZAxis);
    m = translate(m, {0.0f, travel, depth});
    return scale(m, {kWipeStretch, 1.0f, 1.0f});
}

SheetFrame rocketSheetFrame(float x) {
    const float frames = kSheetFramesPerSecond * x;
    const int n = static_cast<int>(std::floor(static_cast<double>(frames)));
    SheetFrame f{};
    f.index = n;
    // Example: x = 1.5 gives n = 36, column 4, row 0, u 0.5 to 0.625; the cells repeat every 32
    // frames, 1.33 s.
    f.column = n & 7;
    f.row = (n >> 3) & 3;
    f.uLeft = 0.125f * static_cast<float>(f.column);
    f.uRight = 0.125f * static_cast<float>(f.column + 1);
    f.vBottom = 0.25f * static_cast<float>(f.row);
    f.vTop = 0.25f * static_cast<float>(f.row + 1);
    return f;
}

FlameQuad rocketFlameQuad(const Mat4& modelView) {
    const Vec4 a4 = transform(modelView, {0.0f, 0.0f, kFlameStart, 1.0f});
    const Vec4 b4 = transform(modelView, {0.0f, 0.0f, kFlameStart - kFlameLength, 1.0f});
    const Vec3 a = {a4.x, a4.y, a4.z};
    const Vec3 b = {b4.x, b4.y, b4.z};
    const Vec3 d = b - a;
    // The side lies in the view's xy plane, so the quad faces the camera; dropping w holds for
    // rotations and translations, which keep it at 1.
    const Vec3 side = normalise({d.y, -d.x, 0.0f});
    const Vec3 c = {side.x * kFlameHalfWidth, side.y * kFlameHalfWidth, side.z * kFlameHalfWidth};
    return FlameQuad{{
        {a.x - c.x, a.y - c.y, a.z - c.z},
        {a.x + c.x, a.y + c.y, a.z + c.z},
        {b.x + c.x, b.y + c.y, b.z + c.z},
        {b.x - c.x, b.y - c.y, b.z - c.z},
    }};
}
