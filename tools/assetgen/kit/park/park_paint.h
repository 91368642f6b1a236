// Painting helpers for the park textures: fill one atlas region from a
// function of its local coordinates (s to the right, t upwards, as the
// meshes map them; rows are stored top first and flipped on load).
#pragma once

#include <functional>

#include "image.h"
#include "park_geometry.h"

namespace park {

void paintRegion(Image& image, const Region& r, const std::function<Rgba(float s, float t)>& f);

// Colour helpers.
Rgba add(const Rgba& a, const Rgba& b);
Rgba lit(const Rgba& base, float ambient, float warm);  // moonlight and warm glow
// Glowing embers: dark chunks with hot cracks between them, at cell scale.
Rgba embers(float x, float y, uint32_t seed, float heat);

}  // namespace park
