#include "session.h"

#include "runtime/gl.h"
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/loading_screen.h"
#include "audio/music.h"
#include "runtime/render_target.h"
#include "runtime/screen.h"
#include "player/shader_watch.h"
#include "player/show.h"
#include "player/window.h"
#include "clock.h"
#include "scenes/timeline.h"

namespace {
GLFWwindow* openHiddenWindow() {
    if (!glfwInit()) {
        std::fprintf(stderr, "veldmarch-capture: no display (run under xvfb-run)\n");
        std::exit(1);
    }
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(64, 64, "Veldmarch capture", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "veldmarch-capture: cannot create a GL context\n");
        std::exit(1);
    }
    glfwMakeContextCurrent(window);
    initGlew();
    return window;
}

// Moves the clock to the sample nearest to t and reads it back, as the show
// reads it each frame. The stream sits where it is put, never played, and
// lands on that sample; the wall clock is frozen at 0, so that after seek(s)
// it reads 0 - (0 - s) = s exactly. Both clocks thus draw the same frame.
float holdMusicAt(double t) {
    const double sample = std::floor(t * kMusicRate + 0.5) / kMusicRate;
    music->seek(static_cast<float>(sample));
    return music->time();
}

double frozenWallClock() { return 0.0; }
}  // namespace

CaptureSession::CaptureSession(int width, int height) : width_(width), height_(height) {
    const double started = nowMs();
    startDecodingAhead();
    window_ = openHiddenWindow();
    screen.setLetterbox(computeLetterbox(width, height, kScreenAspect, kScreenInverseAspect));
    screen.aspect = kScreenAspect;
    screen.inverseAspect = kScreenInverseAspect;
    glViewport(screen.offsetX, screen.offsetY, screen.width, screen.height);
    createSharedObjects();
    loadScenes(window_, drawLoadingScreen);
    setMusicWallClock(frozenWallClock);
    new Music();
    // The frame stands in for the window's framebuffer: render targets save
    // and restore this binding like the default one.
    frame_ = new RenderTarget(width, height, GL_RGBA8, true);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_->framebuffer);
    glViewport(screen.offsetX, screen.offsetY, screen.width, screen.height);
    clear();
    loadingMs_ = nowMs() - started;
}

void CaptureSession::clear() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

float CaptureSession::render(double t) {
    pollShaderWatch();
    const float time = holdMusicAt(t);
    drawShowFrame(time);
    return time;
}

double CaptureSession::latestTime() const {
    if (music->stream == 0) return kShowEndTime;
    return audioChannelBytes2Seconds(music->stream, audioChannelGetLength(music->stream));
}

void CaptureSession::readPixels(std::vector<unsigned char>& rgb) const {
    const size_t row = static_cast<size_t>(width_) * 3;
    std::vector<unsigned char> upsideDown(row * static_cast<size_t>(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, upsideDown.data());
    rgb.resize(upsideDown.size());
    for (int y = 0; y < height_; ++y) {
        std::copy_n(&upsideDown[row * static_cast<size_t>(height_ - 1 - y)], row, &rgb[row * static_cast<size_t>(y)]);
    }
}
