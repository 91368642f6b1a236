#include "end_layout.h"

#include "park_layout.h"

namespace {
// Turns the park so the camera looks past the barrel towards the table, the
// lantern and the string of lights, with no tree between.
constexpr float kTurnDegrees = 290.0f;
}  // namespace

park::Placement parkPlacement() {
    const V3 grate = {park::kBarrelGrill.x, park::kBarrelAxisHeight, park::kBarrelGrill.z};
    const float plumeFoot = kSmokeCentre.y + kSmokeHeight * (kPlumeFoot - 0.5f);
    return {kTurnDegrees * 0.017453292f, grate, {kSmokeCentre.x, plumeFoot, kSmokeCentre.z}};
}
