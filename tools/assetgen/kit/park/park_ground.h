// The colour of the park's ground at a point (file units, y ignored), light
// included. The park paints its polar ground map from it, the closing shot
// the ground it sees.
#pragma once

#include "image.h"
#include "obj_writer.h"

namespace park {

Rgba groundColourAt(V3 p);

}  // namespace park
