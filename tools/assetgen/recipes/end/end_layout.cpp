#include "end_layout.h"

#include "park_layout.h"

namespace {
// Turns the park so the camera looks past the barrel towards the table, the
// lantern and the string of lights, with no tree between.
constexpr float kTurnDegrees = 290.0f;
}  // namespace

park::Placement parkPlacement() {
    // The smoke rises off the front of the grate, towards the end the camera
    // sees on the right, clear of the lid standing open behind.
    const V3 grate = {park::kBarrelGrill.x - 2.0f, park::kBarrelAxisHeight, park::kBarrelGrill.z - 0.8f};
    const float plumeFoot = kSmokeCentre.y + kSmokeHeight * (kPlumeFoot - 0.5f);
    return {kTurnDegrees * 0.017453292f, grate, {kSmokeCentre.x, plumeFoot, kSmokeCentre.z}};
}
