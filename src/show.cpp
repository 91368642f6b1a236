/*
 * Runs the show: opens the window, builds the shared objects and the scenes behind the loading
 * screen, then draws one frame per music time until the music stops or the window closes.
 * createSharedObjects must follow openShowWindow, which sets the letterboxed size it reads. The
 * scene list lives in screen.scenes, read by each frame and by the end test.
 */
#include "show.h"

#include "gl.h"
#include <GLFW/glfw3.h>

#include "fatal.h"
#include "loading_screen.h"
#include "music.h"
#include "platform.h"
#include "render_target.h"
#include "scene.h"
#include "screen.h"
#include "shader.h"
#include "texture.h"
#include "timeline.h"
#include "window.h"

namespace {
// One slot per scene plus the null terminator.
Scene* sceneList[kSceneCount + 1];
}  // namespace

// Returns the latest end, or 0 for an empty list.
float timelineEnd(Scene* const* scenes) {
    float last = 0.0f;
    for (Scene* const* entry = scenes; *entry != nullptr; ++entry) {
        if ((*entry)->end > last) last = (*entry)->end;
    }
    return last;
}

void createSharedObjects() {
    screenTarget = new RenderTarget(screen.width, screen.height, GL_RGBA8, true);
    flatShader = new ShaderProgram("data/glsl/flat.glsl");
    flatTexShader = new ShaderProgram("data/glsl/flat+t.glsl");
    splashTexture = new Texture("data/splash.png", 0, 0);
}

void loadScenes(GLFWwindow* window, LoadingDrawer drawer) {
    // The music decodes beside the loading, so the show starts the moment it ends.
    startPreparingMusic();
    startLoadingWith(window, drawer);
    constructScenes(sceneList);
    endLoading();
    screen.scenes = sceneList;
    CHECK_GL("main");
}

void drawShowFrame(float t) {
    glDisable(GL_BLEND);
    // Depth writes go on before the clear, as glClear honours the depth mask; colour is never
    // cleared, so a scene sees what the scenes before it drew this frame. The test is left off for
    // each scene to enable.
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
    // With a stream the show ends when the channel stops; without one, once the music time passes
    // the last scene's end.
    if (music->stream != 0) return audioChannelIsActive(music->stream) == kAudioStopped;
    return music->time() >= timelineEnd(screen.scenes);
}

int runShow() {
    enterExecutableFolder();
    GLFWwindow* window = openShowWindow();
    if (!window) return 1;
    createSharedObjects();
    loadScenes(window, drawLoadingScreen);
    new Music();
    audioChannelPlay(music->stream, false);
    while (!glfwWindowShouldClose(window)) {
        if (showHasEnded()) break;
        // Each frame is drawn at the music clock's time, whatever the frame rate.
        drawShowFrame(music->time());
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    endProcessNow(0);
}
