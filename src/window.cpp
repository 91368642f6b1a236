#include "window.h"

#include "gl.h"
#include <GLFW/glfw3.h>

#include <cstdio>
#include <string>

#include "fatal.h"
#include "gl_features.h"
#include "keys.h"
#include "screen.h"

namespace {
// Asks the driver once, after GLEW has loaded what it offers: a missing entry
// point would otherwise be a call through a null pointer at the first use.
GlFeatures probeGlFeatures() {
    GlFeatures f{};
    f.framebufferObjects = (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object) && glGenFramebuffers &&
                           glBindFramebuffer && glFramebufferTexture2D && glGenRenderbuffers &&
                           glRenderbufferStorage && glFramebufferRenderbuffer;
    f.textureStorage = (GLEW_VERSION_4_2 || GLEW_ARB_texture_storage) && glTexStorage2D;
    f.instancedDrawing = glDrawArraysInstanced != nullptr;
    f.glslVersion = parseGlslVersion(reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION)));
    return f;
}

// GLFW failures come before there is a window; the error box may need the
// very display that is missing, so they are one line on stderr and exit 1.
GLFWwindow* setUpFailed(const char* what) {
    std::fprintf(stderr, "veldmarch: %s\n", what);
    return nullptr;
}
}  // namespace

void initGlew() {
    const GLenum result = glewInit();
    if (result != GLEW_OK) {
        fatalError("GLEW error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(result)));
    }
    const std::string missing = missingGlFeatures(probeGlFeatures());
    if (!missing.empty()) fatalError("The GL driver lacks what the show needs: %s\n", missing.c_str());
}

GLFWwindow* openShowWindow() {
    if (!glfwInit()) {
        const char* reason = nullptr;
        glfwGetError(&reason);
        std::fprintf(stderr, "veldmarch: no display could be opened (%s)\n", reason ? reason : "no reason given");
        return nullptr;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return setUpFailed("no monitor found");
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return setUpFailed("the monitor reports no video mode");
    glfwWindowHint(GLFW_RED_BITS, mode->redBits);
    glfwWindowHint(GLFW_GREEN_BITS, mode->greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, mode->blueBits);
    glfwWindowHint(GLFW_REFRESH_RATE, mode->refreshRate);
    // No version or profile hints: the default context keeps client-side
    // vertex arrays and quads.
    GLFWwindow* window = glfwCreateWindow(mode->width, mode->height, "Veldmarch", monitor, nullptr);
    screen.setLetterbox(computeLetterbox(mode->width, mode->height, kScreenAspect, kScreenInverseAspect));
    screen.aspect = kScreenAspect;
    screen.inverseAspect = kScreenInverseAspect;
    screen.scenes = nullptr;
    if (!window) return setUpFailed("the fullscreen window could not be opened");
    glfwMakeContextCurrent(window);
    initGlew();
    glViewport(screen.offsetX, screen.offsetY, screen.width, screen.height);
    glfwSetKeyCallback(window, keyCallback);
    glfwSetWindowSizeCallback(window, windowSizeCallback);
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    return window;
}

void windowSizeCallback(GLFWwindow*, int width, int height) {
    screen.setLetterbox(computeLetterbox(width, height, screen.aspect, screen.inverseAspect));
    glViewport(screen.offsetX, screen.offsetY, screen.width, screen.height);
}
