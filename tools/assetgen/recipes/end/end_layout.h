// Where the closing shot stands, in mesh-file units (the scene scales them by
// a tenth): the camera the scene drifts around, the smoke sprite it places,
// and the park set down under that camera so its barrel grill's grate lies
// where the smoke starts.
#pragma once

#include "obj_writer.h"
#include "park_geometry.h"

// The camera drifts within a unit of kEye while looking at kLookAt.
constexpr V3 kEye = {64.41f, 11.34f, 24.0f};
constexpr V3 kLookAt = {11.37f, 8.62f, -24.18f};

// The smoke sprite: its centre and height as the scene places it, and the
// fraction of its height, from the bottom, where the plume leaves the coals.
constexpr V3 kSmokeCentre = {0.99f, 3.79f, 0.57f};
constexpr float kSmokeHeight = 11.9f;
constexpr float kPlumeFoot = 0.36f;

// The park, turned and moved so the front of the barrel grill's grate sits
// under the smoke at the plume's foot, with the rest of the barbecue beside
// and behind it as the camera sees it.
park::Placement parkPlacement();
