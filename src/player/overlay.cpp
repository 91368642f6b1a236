/*
 * Draws the F1 overlay with GL: drawOverlay gathers the active scene names, the last frame time
 * and the shader-watch error, has layoutOverlay turn them into coloured rectangles, then draws one
 * batch of quads per colour with the flat program. The layout and vertex array are file-level
 * buffers reused every frame, and recordFrameTime feeds the frame history whether or not the
 * overlay is shown.
 */
#include "player/overlay.h"

#include <cstdio>
#include <cstring>

#include "runtime/draw.h"
#include "runtime/loading_screen.h"
#include "player/overlay_layout.h"
#include "runtime/scene.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "player/shader_watch.h"

namespace {
bool shown = false;
FrameTimes frames;
float lastFrameMs = 0.0f;

// Made once: a layout and one colour's quads, three floats a vertex.
OverlayRects rects;
// Room for every rectangle in a single colour: four vertices of three floats each.
float vertices[kOverlayMaxRects * 4 * 3];

const Vec4 kColors[kOverlayColors] = {
    {0.0f, 0.0f, 0.0f, 0.65f},  // panel
    {1.0f, 1.0f, 1.0f, 1.0f},   // text
    {0.3f, 0.9f, 0.4f, 1.0f},   // graph
    {1.0f, 0.35f, 0.25f, 1.0f}, // slow frames
    {1.0f, 1.0f, 0.3f, 0.8f},   // 60 Hz budget line
    {1.0f, 0.55f, 0.45f, 1.0f}, // shader error
};

// The names of the scenes that drew this frame, into a fixed buffer.
void activeSceneNames(char* out, size_t size) {
    out[0] = '\0';
    for (Scene** s = screen.scenes; s && *s; ++s) {
        if (!(*s)->active) continue;
        const size_t used = std::strlen(out);
        // snprintf stops at the buffer's end, so names past 160 bytes are cut off.
        std::snprintf(out + used, size - used, "%s%s", used ? " " : "", (*s)->name);
    }
}

// The rectangles of one colour as quads in device coordinates of the viewport.
int fillVertices(OverlayColor color) {
    // Pixels map to device coordinates: with width 1280, x = 640 gives 640 * 2 / 1280 - 1 = 0, the
    // centre; y flips because the layout counts down from the top.
    const float sx = 2.0f / static_cast<float>(screen.width);
    const float sy = 2.0f / static_cast<float>(screen.height);
    int quads = 0;
    for (int i = 0; i < rects.count; ++i) {
        const OverlayRect& r = rects.rect[i];
        if (r.color != color) continue;
        const float x0 = r.x0 * sx - 1.0f, x1 = r.x1 * sx - 1.0f;
        const float y0 = 1.0f - r.y0 * sy, y1 = 1.0f - r.y1 * sy;
        const float quad[12] = {x0, y1, 0.0f, x1, y1, 0.0f, x1, y0, 0.0f, x0, y0, 0.0f};
        std::memcpy(&vertices[quads * 12], quad, sizeof quad);
        ++quads;
    }
    return quads;
}
}  // namespace

void toggleOverlay() { shown = !shown; }
bool overlayShown() { return shown; }

void recordFrameTime(double seconds) {
    lastFrameMs = static_cast<float>(seconds * 1000.0);
    frames.add(lastFrameMs);
}

void drawOverlay(float musicTime, bool paused) {
    // A zero size would divide by zero in fillVertices.
    if (!shown || screen.width <= 0 || screen.height <= 0) return;
    char scenes[160];
    activeSceneNames(scenes, sizeof scenes);
    layoutOverlay({musicTime, paused, lastFrameMs, &frames, scenes, shaderWatchError()}, screen.width, screen.height,
                  rects);
    // With depth and culling off the quads land over the picture whatever their depth or winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    setBlendMode(kBlendAlpha);
    glUseProgram(flatShader->program);
    const Mat4 identity(1.0f);
    glUniformMatrix4fv(flatShader->uniform("u_matrix"), 1, GL_FALSE, identity.m);
    for (int c = 0; c < kOverlayColors; ++c) {
        const int quads = fillVertices(static_cast<OverlayColor>(c));
        if (quads == 0) continue;
        glUniform4f(flatShader->uniform("u_color"), kColors[c].x, kColors[c].y, kColors[c].z, kColors[c].w);
        drawVertexArrays(GL_QUADS, vertices, nullptr, nullptr, nullptr, quads * 4, 1, 3);
    }
    glUseProgram(0);
    setBlendMode(kBlendOff);
}
