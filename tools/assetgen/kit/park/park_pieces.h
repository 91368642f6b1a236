// The pieces of the park set, grouped by the texture they are mapped into
// (see park_atlas.h). The park writes them in its own group order; the
// closing shot sets the same pieces down under its camera with a Placement.
#pragma once

#include <cstdint>
#include <vector>

#include "park_geometry.h"

namespace park {

// skybox.jpg: the sky dome, the ground as the park maps it, and the trees.
void sky(SetBuilder& b);
// Far from the tables the land rolls into low hills that hide the sky's
// bottom edge.
float groundHeight(float radius, float angle);
void ground(SetBuilder& b);
struct Tree {
    V3 base;
    float height, crown;
    uint32_t seed;
};
// The park's trees, placed clear of the flight.
std::vector<Tree> plantTrees();
void tree(SetBuilder& b, const Tree& t);

// kasten_innen.jpg: the table, the crates, the sheet of paper, the poles.
void table(SetBuilder& b);
void crates(SetBuilder& b);
void paperSheet(SetBuilder& b);
void lightPoles(SetBuilder& b);
void woodenThings(SetBuilder& b);  // all four, in that order

// tonne.jpg: the barrel grill with its open lid and coals.
void barrelGrill(SetBuilder& b);

// fleisch.jpg: sausages on the barrel, steaks and sausages on the kettle.
void meat(SetBuilder& b);

// grill.jpg: the kettle grill, the grates, the lantern, the string of lights.
void kettleGrill(SetBuilder& b);
void grates(SetBuilder& b);
void lantern(SetBuilder& b);
void stringOfLights(SetBuilder& b);
void steelThings(SetBuilder& b);  // all four, in that order

}  // namespace park
