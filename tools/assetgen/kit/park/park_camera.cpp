/*
 * Projects world points through the final camera set by constants, mapping the view's edges to ±1,
 * and casts screen points back onto a horizontal plane.
 */
#include "park_camera.h"

#include <cmath>

namespace park {

namespace {

struct Basis {
    V3 side, up, forward;
};

Basis finalBasis() {
    const V3 f = normalisedV(kFinalTarget - kFinalEye);
    const V3 s = normalisedV(crossV(f, normalisedV(kFinalUp)));
    // Side is forward × up, and the returned up is side × forward, so it is square to forward even
    // when kFinalUp is not.
    return {s, crossV(s, f), f};
}

float tanHalfFov() { return std::tan(kFinalFov * 3.14159265f / 360.0f); }

}  // namespace

ScreenPoint finalScreen(V3 p) {
    const Basis b = finalBasis();
    const V3 d = p - kFinalEye;  // the scale cancels in the projection
    const float depth = dotV(d, b.forward);
    const float t = tanHalfFov();
    return {dotV(d, b.side) / (depth * t * kAspect), dotV(d, b.up) / (depth * t)};
}

V3 finalScreenRight() {
    const V3 s = finalBasis().side;
    // Drops the height to lie flat on the ground.
    return normalisedV({s.x, 0.0f, s.z});
}

V3 finalScreenUp() {
    const V3 u = finalBasis().up;
    return normalisedV({u.x, 0.0f, u.z});
}

V3 finalGroundPoint(float x, float y, float height) {
    const Basis b = finalBasis();
    const float t = tanHalfFov();
    const V3 ray = b.forward + b.side * (x * t * kAspect) + b.up * (y * t);
    // Scales the ray until its height reaches the requested one.
    const float k = (height - kFinalEye.y) / ray.y;
    return kFinalEye + ray * k;
}

}  // namespace park
