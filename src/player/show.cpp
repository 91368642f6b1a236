#include "player/show.h"

#include "runtime/gl.h"
#include <GLFW/glfw3.h>

#include <cstdio>

#include "runtime/fatal.h"
#include "runtime/image_prefetch.h"
#include "player/loading_images.h"
#include "runtime/loading_screen.h"
#include "audio/music.h"
#include "player/show_options.h"
#include "player/overlay.h"
#include "runtime/platform.h"
#include "runtime/render_target.h"
#include "runtime/scene.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "player/shader_watch.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"
#include "runtime/viewer_notice.h"
#include "player/window.h"

namespace {
Scene* sceneList[kSceneCount + 1];
}  // namespace

void startDecodingAhead() {
    keepFreedMemoryForReuse();
    startImagePrefetch(loadingImages());
    startPreparingMusic();
}

void createSharedObjects() {
    screenTarget = new RenderTarget(screen.width, screen.height, GL_RGBA8, true);
    flatShader = new ShaderProgram("data/glsl/flat.glsl");
    flatTexShader = new ShaderProgram("data/glsl/flat+t.glsl");
    splashTexture = new Texture("data/splash.png", 0, 0);
}

void loadScenes(GLFWwindow* window, LoadingDrawer drawer) {
    // The music decodes beside the loading, so the show starts the moment it
    // ends. The show and the capture tool started it already with the images;
    // a caller that only loads starts it here.
    startPreparingMusic();
    startLoadingWith(window, drawer);
    constructScenes(sceneList);
    finishImagePrefetch();
    endLoading();
    screen.scenes = sceneList;
    CHECK_GL("main");
}

void drawShowFrame(float t) {
    glDisable(GL_BLEND);
    glDepthRange(0.0, 1.0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    screen.updateScenes(t);
    CHECK_GL("main");
}

bool showHasEnded() {
    if (music->stream != 0) return audioChannelIsActive(music->stream) == kAudioStopped;
    return music->time() >= kShowEndTime;
}

namespace {
WindowRequest windowRequest(const ShowOptions& o) {
    WindowRequest request;
    request.windowed = o.windowed;
    request.width = o.width;
    request.height = o.height;
    request.monitor = o.monitor;
    request.vsync = o.vsync;
    return request;
}

// The wall clock has no end to refuse; a stream ends where its audio ends.
bool startFits(float start) {
    if (music->stream == 0) return true;
    return audioChannelSeconds2Bytes(music->stream, static_cast<double>(start)) <
           audioChannelGetLength(music->stream);
}

// At the end with --loop: the music and the picture begin again from the top.
void restartShow() {
    music->seek(0.0f);
    audioChannelPlay(music->stream, false);
}

// Minimised or hidden: nothing to draw, so wait for events instead of
// spinning; the music plays on and keeps its place.
void idleWhileHidden() { glfwWaitEventsTimeout(0.1); }

void showFrame(GLFWwindow* window, double& lastFrame) {
    pollShaderWatch();
    const float t = music->time();
    drawShowFrame(t);
    drawOverlay(t, music->isPaused());
    glfwSwapBuffers(window);
    const double now = glfwGetTime();
    recordFrameTime(now - lastFrame);
    lastFrame = now;
    glfwPollEvents();
}
}  // namespace

int runShow(const ShowOptions& options) {
    enterExecutableFolder();
    startDecodingAhead();
    GLFWwindow* window = openShowWindow(windowRequest(options));
    if (!window) return 1;
    createSharedObjects();
    loadScenes(window, drawLoadingScreen);
    if (options.watch) startShaderWatch();
    new Music();
    if (!startFits(options.start)) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "the music ends before %g s", static_cast<double>(options.start));
        endProcessNow(usageError("veldmarch", reason, showUsage().c_str()));
    }
    music->sayIfShorterThan(kShowEndTime);
    // Read before either clock runs: the picture is never written on.
    showKeptWarnings();
    // Without a start time the clocks begin as they always do: the wall
    // clock at its first query.
    if (options.start > 0.0f) music->seek(options.start);
    audioChannelPlay(music->stream, false);
    double lastFrame = glfwGetTime();
    while (!glfwWindowShouldClose(window)) {
        if (showHasEnded()) {
            if (!options.loop) break;
            restartShow();
        }
        if (windowIsHidden(window)) {
            idleWhileHidden();
            continue;
        }
        showFrame(window, lastFrame);
    }
    endProcessNow(0);
}
