// The ground the closing camera sees: a wedge of the park's ground around
// the camera's foot, s across the view and t away from the camera, in the
// park's own units. The set's ground mesh and its texture both come from
// this one mapping, so each texel lands where it was painted for.
#pragma once

#include "obj_writer.h"
#include "park_geometry.h"

// t runs evenly in the angle below the horizon, so texels fall evenly over
// the screen from the bottom edge to the far hills.
V3 seenGroundPoint(float s, float t);

// The texture region the mapping fills: the whole image but for half a
// texel at each edge, where the clamped border would bleed in.
park::Region seenGroundRegion();
