// Building blocks for the procedural photographs: a scene is a function of
// the point (x across 0..aspect, y up 0..1) returning a colour; renderPrint
// frames it as a small print with a paper border, lens fall-off and grain.
#pragma once

#include <cstdint>
#include <string>

#include "image.h"

using PhotoShader = Rgba (*)(float x, float y, float aspect);

void renderPrint(const std::string& path, int width, int height, PhotoShader shade);

// Colour helpers: addition with a weight, and a three-stop vertical ramp.
Rgba add(const Rgba& a, const Rgba& b, float k);
Rgba ramp3(float t, const Rgba& low, const Rgba& mid, const Rgba& high);
// exp(-d^2 / r^2): a soft glow around a point.
float glow(float dx, float dy, float radius);
// A height line for ridges and hills: base + amp * fBm along x.
float ridge(float x, uint32_t seed, float base, float amp, float frequency);
// Cloud density in 0..1 for a coverage (0 clear .. 1 overcast).
float clouds(float x, float y, uint32_t seed, float coverage);
// Sparse stars: bright points on a fine grid, twinkling in size and tint.
float stars(float x, float y, uint32_t seed, float density);
// Soft disc for bokeh: 1 inside, falling off over the edge, a brighter rim.
float bokeh(float dx, float dy, float radius);
