#include "end_layout.h"

#include "park_layout.h"

namespace {
// Turns the park so the barrel, the table with its lantern and the string of
// lights stand left of the end text and below the emblem, the kettle grill
// far behind, the lower right is open ground, and no tree is near the eye.
constexpr float kTurnDegrees = 290.0f;
}  // namespace

park::Placement parkPlacement() {
    // The smoke rises off the front of the grate, towards the end the camera
    // sees on the right, clear of the lid standing open behind.
    const V3 grate = {park::kBarrelGrill.x - 2.0f, park::kBarrelAxisHeight, park::kBarrelGrill.z - 0.8f};
    const float plumeFoot = kSmokeCentre.y + kSmokeHeight * (kPlumeFoot - 0.5f);
    return {kTurnDegrees * 0.017453292f, grate, {kSmokeCentre.x, plumeFoot, kSmokeCentre.z}};
}
