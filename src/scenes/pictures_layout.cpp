/*
 * Turns the opening's local time into layout numbers for pictures.cpp. picturesFrame gives the
 * backdrop fades, a shifted time x and the size envelope k. placePicture uses x and k to give each
 * placement slot its picture, size, tilt and position. pictureTransform turns a placement into a
 * matrix, and linePairAt, lineSwing and lineModelView time and pose the swinging lines.
 */
#include "scenes/pictures_layout.h"

#include <algorithm>
#include <cmath>

namespace {

float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// e^2 (3 - 2e): the smooth 0..1 step the fades share.
float smooth(float e) { return e * e * (3.0f - 2.0f * e); }
}  // namespace

PicturesFrame picturesFrame(float t) {
    PicturesFrame f{};
    // a reaches 1 at t = 4 and b at t = 2.
    f.a = std::min(0.25f * t, 1.0f);
    f.b = std::min(0.5f * t, 1.0f);
    f.x = t - 1.0f;
    // The cosine in double: its argument is a float product widened once.
    const double angle = static_cast<double>(f.x * 6.2831855f / 25.7f);
    // k is 0 at x = 0, 1 at x = 12.85 and back to 0 at x = 25.7.
    f.k = static_cast<float>(0.5 - 0.5 * std::cos(angle));
    return f;
}

bool picturesBackdropVisible(float x) { return x < 24.7f; }

bool placePicture(int d, float x, float k, Placement& out) {
    const int m = (99 * d) % kPlacementCount;
    const float fd = static_cast<float>(d);
    const float fm = static_cast<float>(m);
    // Slot d appears only once 0.3x² exceeds 0.1d, that is when x > sqrt(d/3). Slot 12, for
    // example, first shows at x = 2.
    const float h = (0.3f * x * x - 0.1f * fd) * ((0.01f * fd / 1900.0f + 1.0f) * k);
    if (h < 0.0f) return false;
    // Size stops growing at 0.5, once h reaches 1.
    const float size = 0.5f * std::min(h, 1.0f);
    if (size < 0.001f) return false;
    // fmod keeps the dividend's sign, so a stream position before the wrap
    // stays negative and falls off the left side instead of wrapping round.
    const double f = std::fmod(static_cast<double>(0.27f * fm + x), static_cast<double>(127.3f));
    const float px = static_cast<float>(f) - 2.5f;
    if (px < -3.0f || px > 3.0f) return false;
    // For m ≥ 0, py lies in [-1, 1).
    const float py = static_cast<float>(std::fmod(static_cast<double>(77.77f * fm), 2.0)) - 1.0f;
    // r lies in 0.75 to 1.25, so the tilt amplitude 0.08/r lies between 0.064 and about 0.107
    // radians.
    const float r = 0.25f * static_cast<float>(std::sin(static_cast<double>(10.0f * fm))) + 1.0f;
    const float wobble = (fm * 5.2631578e-05f + 1.0f) * (1.2f * x * r) + fm;
    out.m = m;
    out.picture = m % kPictureCount;
    out.size = size;
    out.angle = 0.08f * static_cast<float>(std::sin(static_cast<double>(wobble))) / r;
    out.px = px;
    out.py = py;
    // A higher d gives a slightly smaller z, so with GL_LESS the higher slots are nearer.
    out.pz = 0.99f - 1e-5f * fd;
    return true;
}

PictureScale pictureScale(int width, int height) {
    if (width <= 0 || height <= 0) return {0.0f, 0.0f};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The longer side is scaled to 1: an 800×600 image gives {1, 0.75}.
    if (width > height) return {1.0f, h / w};
    return {w / h, 1.0f};
}

Mat4 pictureTransform(float inverseAspect, PictureScale fit, float size, float angle, float px, float py, float pz,
                      bool shadow) {
    Vec3 at{px, py, pz};
    float grow = 1.0f;
    if (shadow) {
        // Offset before the tilt, so the shadow falls the same way on every photograph.
        at = {px + 0.2f * size, py - 0.14f * size, pz + 5e-6f};
        // The shadow is drawn 10 % larger than its photograph. The offset of 5e-6 in z places it
        // just behind its own photograph but in front of slot d + 1.
        grow = 1.1f;
    }
    Mat4 m = scale(Mat4(1.0f), {inverseAspect, 1.0f, 1.0f});
    m = translate(m, at);
    m = rotate(m, angle * 180.0f / kPi, {0.0f, 0.0f, 1.0f});
    // A z scale of 0 flattens the quad onto its plane. The aspect correction is applied last in
    // space, after rotation, so tilted photographs are not sheared.
    return scale(m, {grow * fit.x * size, grow * fit.y * size, 0.0f});
}

LinePair linePairAt(float x) {
    const float u = x - 5.0f;
    // The lines run only while u is between 0 and 21: three pairs of 7 s each, using meshes 0 and
    // 1, then 2 and 3, then 4 and 5.
    if (!(u > 0.0f && u < 21.0f)) return {false, 0, 0.0f, 0.0f};
    const int n = static_cast<int>(std::floor(u / 7.0f));
    const float p = static_cast<float>(std::fmod(static_cast<double>(u), 7.0));
    const float e1 = clampf(2.0f * p, 0.0f, 1.0f);
    const float e2 = clampf(2.0f * (6.0f - p), 0.0f, 1.0f);
    // e1 reaches 1 at p = 0.5 and e2 falls to 0 between p = 5.5 and p = 6, so each pair is
    // invisible from p = 6 to 7. At x = 10.25, p = 5.25 and alpha is 1.
    return {true, 2 * n, p, smooth(e2) * smooth(e1)};
}

LineSwing lineSwing(float phase) {
    LineSwing s{};
    // Over the 6 visible seconds theta reaches 8π, four full swings.
    s.theta = phase * 2.0f * kPi * 4.0f / 6.0f;
    const double swing = 0.5 * std::cos(static_cast<double>(s.theta)) + 0.5;
    // A swing of 1 gives depth -5 and a swing of 0 gives -1.
    s.depth = static_cast<float>((std::pow(swing, static_cast<double>(1.6f)) - 0.5) * -4.0 - 3.0);
    s.turnDegrees = 30.0f * std::sin(s.theta);
    return s;
}

Mat4 linePerspective(float aspect) {
    // The tangent of π/8, giving a 45° vertical field of view.
    const float tangent = static_cast<float>(std::tan(0.39269909262657166));
    return perspective(1.0f / (aspect * tangent), 1.0f / tangent, -1.0689656f, -1.0344827f);
}

Mat4 lineModelView(const LineSwing& swing, float yOffset) {
    const Mat4 moved = translate(Mat4(1.0f), {0.0f, yOffset, swing.depth});
    // The rotation applies to the model before the translation, so the line turns about its own
    // origin.
    return rotate(moved, swing.turnDegrees, {0.0f, 1.0f, 0.0f});
}
