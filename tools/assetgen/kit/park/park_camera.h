// The camera the flight lands in, as the scene computes it, for the pieces
// of the set that must line up with it: the blot's texture coordinates are
// where its points fall on the screen in this final view.
#pragma once

#include "obj_writer.h"

namespace park {

constexpr float kMeshScale = 0.1f;
constexpr V3 kFinalTarget = {-9.2f, 7.414384f, 30.6f};
constexpr V3 kFinalEye = {-9.710229f, 12.94f, 30.271885f};
constexpr V3 kFinalUp = {-0.47f, 0.0f, 0.92f};
constexpr float kFinalFov = 9.515f;
constexpr float kAspect = 16.0f / 9.0f;

struct ScreenPoint {
    float x, y;  // normalised device coordinates
};
// Where a point of the set (file units) lands in the final view.
ScreenPoint finalScreen(V3 p);
// The final view's right and up directions, flattened onto the ground.
V3 finalScreenRight();
V3 finalScreenUp();
// The point of the plane y = height seen at device position (x, y).
V3 finalGroundPoint(float x, float y, float height);

}  // namespace park
