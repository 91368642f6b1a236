#include "warm_up.h"

#include <cstdint>

#include "gl.h"
#include "loading_screen.h"
#include "random.h"
#include "show.h"

namespace {
// Far enough past a window's start to lie strictly inside it in single precision.
constexpr float kAfterStart = 0.1f;
// The next frame after that, so that a second frame of the same kind (one
// that reuses what the first made, such as the ink's copy of its paper) has
// been drawn too.
constexpr float kNextFrame = 0.2f;
constexpr int kWarmUpViewport = 2;
}  // namespace

std::vector<float> warmUpTimes(const SceneWindow (&windows)[kSceneCount]) {
    std::vector<float> times;
    for (const SceneWindow& w : windows) {
        times.push_back(w.start + kAfterStart);
        times.push_back(w.start + kNextFrame);
        times.push_back(w.start + (w.end - w.start) * 0.5f);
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
