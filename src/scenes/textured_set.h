// Drawing a material-grouped set: the night park and the closing grill set
// are both drawn group by group, each with its own program and texture.
#pragma once

#include "runtime/math3d.h"

class Mesh;
class ShaderProgram;
class Texture;

// Draws groups 0 to count - 1 of mesh with depth test LEQUAL and depth
// writes on. Group i uses programs[i] with u_matrix = projection x view,
// u_modelview = view, u_projection = projection, u_alpha = 1, and
// textures[i] on unit 0 as "tex".
void drawTexturedGroups(const Mesh& mesh, ShaderProgram* const* programs, Texture* const* textures, int count,
                        const Mat4& projection, const Mat4& view);
