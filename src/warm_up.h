// Warm-up: the show's frames drawn once during loading, so that no scene's
// first frame in the show pays for the driver's first use of its programs,
// textures and render targets.
//
// A GL driver finishes a program only at its first draw with a given state:
// llvmpipe compiles the shader variant for the bound framebuffer's format,
// the blend state and the textures' formats then, in 0.1 to 0.2 s, and GPU
// drivers do the same. Drawing each scene's frames as the show draws them
// does that work at load. Nothing the show shows changes: the frames go to
// the back buffer, which the last loading picture is painted over again; the
// shared random generator is put back; the scenes set every uniform they set
// in the show and nothing else; every render target the scenes draw into is
// cleared or painted over by its users before it is read.
#pragma once

#include <vector>

#include "timeline.h"

class Scene;

// The music times the warm-up draws: two frames just after each scene's
// start and one in the middle of its window, so that every scene draws in the
// state it begins in, again, and later; but the ink scene, the dearest, draws
// only at its start and at one moment on screen, which its neighbours share.
std::vector<float> warmUpTimes(const SceneWindow (&windows)[kSceneCount]);

// Draws the show at each warm-up time into the bound framebuffer (in a corner
// of a few pixels of its viewport), then paints the loading picture of
// fraction loadingFraction over it, leaving the viewport, the shared random
// generator and the loading screen's palette as they were.
void warmUpScenes(float loadingFraction);
