// What the show asks of the GL driver beyond the basics, and the words that
// tell the viewer what is missing. Pure: the probe lives with the window.
#pragma once

#include <string>

struct GlFeatures {
    bool framebufferObjects;  // render targets
    bool textureStorage;      // glTexStorage2D, the render targets' colour
    bool instancedDrawing;    // glDrawArraysInstanced
    int glslVersion;          // 330 for "3.30"; 0 when there is none
};

// The GLSL version of a GL_SHADING_LANGUAGE_VERSION string ("4.50 Mesa" is
// 450, "1.2" is 120), or 0 when the text holds none.
int parseGlslVersion(const char* text);

// The missing features, comma separated, in the order above; empty when the
// driver has everything. Every program declares "#version 330" and places
// its inputs with explicit attribute locations, so GLSL 3.30 is the floor.
std::string missingGlFeatures(const GlFeatures& features);
