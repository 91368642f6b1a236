#include "warm_up.h"

#include <cstdint>

#include "gl.h"
#include "loading_screen.h"
#include "random.h"
#include "scene.h"
#include "show.h"

namespace {
// Far enough past a window's start to lie strictly inside it in single precision.
constexpr float kAfterStart = 0.1f;
// The frame after that, so that a second frame of the same kind (one that
// reuses what the first made, such as the ink's copy of its paper) is drawn too.
constexpr float kNextFrame = 0.1f;
constexpr int kWarmUpViewport = 2;

// The ink scene costs the most to draw (its blots' masks are drawn at their
// own size whatever the viewport), so it is drawn only at its start, into the
// shared target, and at a moment where, before the music clock exists, it
// draws to the screen with only its smallest blot; the rocket and the
// outstorm, which begin while the ink draws, are warmed there too.
constexpr float kInkOnScreen = 108.5f;

void addPair(std::vector<float>& times, float t) {
    times.push_back(t);
    times.push_back(t + kNextFrame);
}
}  // namespace

std::vector<float> warmUpTimes(const SceneWindow (&windows)[kSceneCount]) {
    const SceneWindow& ink = windows[0];
    std::vector<float> times;
    addPair(times, ink.start + kAfterStart);
    addPair(times, kInkOnScreen);
    for (int k = 1; k < kSceneCount; ++k) {
        const SceneWindow& w = windows[k];
        const float middle = w.start + (w.end - w.start) * 0.5f;
        if (!sceneWindowContains(ink.start, ink.end, w.start + kAfterStart)) addPair(times, w.start + kAfterStart);
        if (!sceneWindowContains(ink.start, ink.end, middle)) times.push_back(middle);
    }
    return times;
}

void warmUpScenes(float loadingFraction) {
    const uint32_t random = randomState;
    // The driver's work at a first draw does not depend on the viewport's
    // size: a viewport of a few pixels spares shading the screen's pixels.
    // Render targets still set their own full viewport.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(viewport[0], viewport[1], kWarmUpViewport, kWarmUpViewport);
    for (float t : warmUpTimes(kTimeline)) drawShowFrame(t);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // Painting the loading picture again draws bands from the generator and
    // steps the palette: both go back to where the last loading frame left them.
    const int palette = paletteIndex;
    paintLoadingScreen(loadingFraction);
    paletteIndex = palette;
    randomState = random;
}
