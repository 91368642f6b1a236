// The ink scene: a sheet of paper on which nine blots grow, show their words
// and fade, one after another. It draws into the shared screen target while
// the park scene shows it on a blot, and again once the rocket scene uses it
// as the backdrop of its wipe.
#include <cstdio>

#include "runtime/draw.h"
#include "runtime/gl.h"
#include "audio/music.h"
#include "runtime/render_target.h"
#include "runtime/screen.h"
#include "scenes/ink_blot.h"
#include "scenes/ink_paper.h"
#include "scenes/ink_schedule.h"
#include "scenes/scenes.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {

InkBlot* blots[kInkBlotCount];

}  // namespace

InkScene::InkScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    inkShared.textures[kInkBlobTexture] = new Texture("data/ink/blob.png", 0, 0);
    char path[32];
    for (unsigned i = 1; i <= 9; ++i) {
        std::snprintf(path, sizeof path, "data/ink/text%u.png", i);
        inkShared.textures[i - 1] = new Texture(path, 0, 0);
    }
    for (int k = 0; k < kInkBlotCount; ++k) blots[k] = new InkBlot(kInkBlotSettings[k]);
    makeInkPaper(new ShaderProgram("data/glsl/ink_bg.glsl"), screen.width, screen.height);
    inkShared.blobProgram = new ShaderProgram("data/glsl/alpha_tex.glsl");
    inkShared.combineProgram = new ShaderProgram("data/glsl/ink_combine.glsl");
    inkShared.blotTarget = new RenderTarget(1024, 1024, GL_R8, false);
}

void InkScene::draw(float x) {
    // 1. The scene's own clock starts when the park scene hands over.
    const float clock = x - kInkClockOffset;
    // 2. Into the shared target while a neighbour shows this picture.
    const bool redirect = inkDrawsToScreenTarget(clock, music ? music->time() : 0.0f);
    if (redirect) screenTarget->bind();
    // 3. The paper replaces whatever the framebuffer held (blending is off).
    drawInkPaper(inkPaperAlpha(clock), redirect);
    // 4-5. The blots in table order, later ones over earlier ones.
    for (int k = 0; k < kInkBlotCount; ++k) {
        const InkBlotWeights w = inkBlotWeights(kInkSchedule[k], clock);
        if (w.visible) blots[k]->composite(w.tau, w.growth, w.overlay);
    }
    // 6.
    if (redirect) screenTarget->unbind();
}
