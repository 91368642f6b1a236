// The regions of the five park textures. The set maps its surfaces into
// them and the texture painters fill them, so both read this one table.
#pragma once

#include "park_geometry.h"

namespace park {

// skybox.jpg: the night panorama, the ground (a polar map around
// kGroundCentre: s = angle / 2 pi, t as groundRadius maps it), bark
// and tree crowns (s around, t from the bottom of the crown to its top).
constexpr Region kSky = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr Region kBark = {0.0f, 0.44f, 0.125f, 0.5f};
constexpr Region kFoliage = {0.125f, 0.44f, 1.0f, 0.5f};
constexpr Region kGround = {0.0f, 0.0f, 1.0f, 0.44f};

// kasten_innen.jpg: weathered planks, the table top (mapped once, with the
// lantern's light on it), the crates and the sheet of paper.
constexpr Region kPlank = {0.0f, 0.5f, 1.0f, 0.75f};
constexpr Region kTableTopWood = {0.0f, 0.75f, 1.0f, 1.0f};
constexpr Region kCrateSide = {0.0f, 0.25f, 0.5f, 0.5f};
constexpr Region kCrateInside = {0.5f, 0.25f, 1.0f, 0.5f};
constexpr Region kPaper = {0.0f, 0.0f, 0.5f, 0.25f};
constexpr Region kDarkWood = {0.5f, 0.0f, 1.0f, 0.25f};

// tonne.jpg: the drum's painted outside (s around, t along), its charred
// inside and the bed of coals.
constexpr Region kDrumOutside = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr Region kDrumInside = {0.0f, 0.25f, 1.0f, 0.5f};
constexpr Region kBarrelCoals = {0.0f, 0.0f, 1.0f, 0.25f};

// fleisch.jpg: sausage skin (s around, t along) and steak tops.
constexpr Region kSausage = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr Region kSteak = {0.0f, 0.0f, 1.0f, 0.5f};

// grill.jpg: the kettle's enamel (s around, t from the bottom to the rim),
// grate steel, the kettle's coals, lantern glass, dark steel and the bulbs
// of the string of lights.
constexpr Region kEnamel = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr Region kGrateSteel = {0.0f, 0.25f, 0.5f, 0.5f};
constexpr Region kKettleCoals = {0.5f, 0.25f, 1.0f, 0.5f};
constexpr Region kLanternGlass = {0.0f, 0.0f, 0.5f, 0.25f};
constexpr Region kSteel = {0.5f, 0.0f, 0.75f, 0.25f};
constexpr Region kBulb = {0.75f, 0.0f, 1.0f, 0.25f};

}  // namespace park
