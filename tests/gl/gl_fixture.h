// A hidden window with a GL context for the whole test run (under Xvfb),
// and helpers to draw into an off-screen frame and read it back.
#pragma once

#include <array>
#include <string>

#include "runtime/gl.h"

// The working directory is the build folder, so "data/..." resolves.
std::string dataPath(const std::string& relative);

// RGBA bytes of one pixel of the current read framebuffer.
std::array<int, 4> readPixel(int x, int y);

// Drops GL errors left by earlier tests, so each test reads its own.
void clearGlErrors();
