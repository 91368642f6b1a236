// The loading screen: horizontal bands of random height in a sixteen-colour
// palette under the splash image, fading to black over the last fifth.
#pragma once

#include "math3d.h"

struct GLFWwindow;
class ShaderProgram;
class Texture;

// Made by the entry point before loading starts; only the loading screen uses them.
extern ShaderProgram* flatShader;
extern ShaderProgram* flatTexShader;
extern Texture* splashTexture;

extern const Vec4 loadingPalette[16];
extern int paletteIndex;  // the next palette entry; never reset

// 1 up to fraction 0.8, then a smoothstep down to exactly 0 at fraction 1.
float loadingFade(float fraction);

// The loading picture for the fraction of steps done, into the back buffer.
void paintLoadingScreen(float fraction);
// One loading frame for the fraction of steps done; swaps and polls events.
void drawLoadingScreen(GLFWwindow* window, float fraction);
