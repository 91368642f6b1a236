// The ink scene's sheet of paper, drawn once per target and then copied.
//
// The paper does not move: its colours depend only on where a pixel lies in
// the viewport, and its opacity, the one value that changes with time, lands
// in the alpha channel alone, since the paper is drawn with blending off.
// So the first time the paper is drawn into a framebuffer at a viewport and
// opacity, its pixels are copied aside, and later frames with the same three
// copy them back instead of shading the grain again: the same bytes, at a
// fraction of the cost. Anything else (a resized window, a new opacity, a
// program rebuilt by a live shader reload) draws the paper with its program
// again and takes a new copy.
#pragma once

class ShaderProgram;

// The paper program and two copies of the viewport's size at load, one for
// the screen and one for the shared screen target. Reports no loading step.
void makeInkPaper(ShaderProgram* program, int width, int height);

// Draws the paper at opacity alpha over the whole viewport of the bound
// framebuffer, replacing what it held; intoScreenTarget picks the copy.
void drawInkPaper(float alpha, bool intoScreenTarget);
