// The rocket's files: its mesh, its skin and the two fire animation sheets.
#pragma once

#include <string>

void writeRocketMesh(const std::string& path);
void writeRocketSkin(const std::string& path);
void writeFlameSheet(const std::string& path);
void writeFireBandSheet(const std::string& path);

// Fractal value noise that repeats every `period` lattice cells along y at
// the base octave, so scrolling it by whole periods loops seamlessly.
float loopingFbm(float x, float y, int period, int octaves, unsigned seed);
