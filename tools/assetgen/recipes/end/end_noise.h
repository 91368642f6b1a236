// Value noise on a lattice that wraps, so images built from it tile and
// animations built from it loop.
#pragma once

#include <cstdint>

// u, v in any range; the pattern repeats every 1 in both, over period cells.
float tilingFbm(float u, float v, int basePeriod, int octaves, uint32_t seed);
