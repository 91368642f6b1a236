// Where things stand in the park, in the mesh files' units (decimetres,
// y up, ground at y = 0). The set, its baked light and the camera flight
// all read these, so moving a grill moves its glow and the flight with it.
#pragma once

#include <vector>

#include "obj_writer.h"

namespace park {

// The picnic table: the flight lands above its sheet of paper.
constexpr V3 kTableCentre = {-9.2f, 0.0f, 31.2f};
constexpr float kTableTop = 7.40f;      // height of the top surface
constexpr float kTableLength = 18.0f;   // along x
constexpr float kTableDepth = 7.0f;     // along z
constexpr float kPaperHeight = 7.412f;  // the sheet lies on the top
constexpr float kBlotHeight = 7.425f;   // the blot floats just above it

constexpr V3 kBarrelGrill = {15.0f, 0.0f, 22.0f};  // axis along x
constexpr float kBarrelRadius = 2.9f;
constexpr float kBarrelLength = 8.8f;
constexpr float kBarrelAxisHeight = 7.2f;

constexpr V3 kKettleGrill = {-25.0f, 0.0f, 14.0f};
constexpr float kKettleRadius = 2.8f;
constexpr float kKettleRimHeight = 7.6f;

constexpr V3 kLantern = {-14.2f, kTableTop, 32.9f};
// A string of lights hangs between two poles behind the table.
constexpr V3 kLightPoleA = {-24.0f, 0.0f, 40.0f};
constexpr V3 kLightPoleB = {8.0f, 0.0f, 41.0f};
constexpr float kLightPoleHeight = 26.0f;
constexpr float kLightSag = 5.0f;
constexpr V3 kCrates = {2.0f, 0.0f, 37.0f};

// The ground is a polar grid around this point, its texture a polar map.
constexpr V3 kGroundCentre = {-5.0f, 0.0f, 24.0f};
constexpr float kGroundRadius = 850.0f;
constexpr float kSkyRadius = 900.0f;

// A warm light: where it stands and how far it reaches.
struct Glow {
    V3 at;
    float reach;
    float strength;
};
constexpr Glow kGlows[] = {
    {{15.0f, 6.0f, 22.0f}, 26.0f, 1.0f},   // barrel coals
    {{-25.0f, 6.5f, 14.0f}, 20.0f, 0.85f}, // kettle coals
    {{-14.2f, 9.0f, 32.9f}, 30.0f, 0.9f},  // lantern on the table
    {{-8.0f, 22.0f, 40.5f}, 45.0f, 0.3f},  // string of lights
};

// The ground map's radius at its t coordinate (0 at the centre, 1 at the
// rim). Texels thin out logarithmically with distance, as the view does, so
// far ground is not drawn from many more texels than it has pixels.
float groundRadius(float t);

// Warm light at a point from all glows, 0 (moonlight only) to about 1.
float warmLight(V3 p);

// The flight's eye at its key positions, so the trees can keep out of its way.
const std::vector<V3>& flightEyeKeys();

}  // namespace park
