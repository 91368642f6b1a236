#include "player/window.h"

#include "runtime/gl.h"
#include <GLFW/glfw3.h>

#include <string>

#include "runtime/fatal.h"
#include "runtime/gl_features.h"
#include "player/keys.h"
#include "runtime/screen.h"
#include "runtime/viewer_notice.h"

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
// very display that is missing, so they are one line on stderr and exit 1,
// in the box only where stderr reaches nobody.
GLFWwindow* setUpFailed(const char* what) {
    setUpFailure("veldmarch: %s", what);
    return nullptr;
}

GLFWmonitor* chosenMonitor(const WindowRequest& request) {
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    if (request.monitor >= 0 && request.monitor < count) return monitors[request.monitor];
    return glfwGetPrimaryMonitor();
}

// Fullscreen at the monitor's mode, or a plain window centred on it.
GLFWwindow* createWindowOn(GLFWmonitor* monitor, const GLFWvidmode* mode, const WindowRequest& request) {
    if (!request.windowed) return glfwCreateWindow(mode->width, mode->height, "Veldmarch", monitor, nullptr);
    GLFWwindow* window = glfwCreateWindow(request.width, request.height, "Veldmarch", nullptr, nullptr);
    if (window) {
        int x = 0, y = 0;
        glfwGetMonitorPos(monitor, &x, &y);
        glfwSetWindowPos(window, x + (mode->width - request.width) / 2, y + (mode->height - request.height) / 2);
    }
    return window;
}

// Once per display refresh unless asked otherwise: no tearing, and a fast
// machine does not spin.
void applySwapInterval(const WindowRequest& request) { glfwSwapInterval(request.vsync ? 1 : 0); }

bool showEntryPointsLoaded() {
    return glCreateProgram != nullptr && glGenFramebuffers != nullptr && glUniformMatrix4fv != nullptr &&
           glDrawArraysInstanced != nullptr && glTexStorage2D != nullptr;
}
}  // namespace

bool glewResultUsable(int result, bool contextCurrent, bool entryPointsLoaded) {
    if (result == GLEW_OK) return true;
#ifdef GLEW_ERROR_NO_GLX_DISPLAY
    if (result == GLEW_ERROR_NO_GLX_DISPLAY) return contextCurrent && entryPointsLoaded;
#endif
    return false;
}

void initGlew() {
    const GLenum result = glewInit();
    if (!glewResultUsable(static_cast<int>(result), glfwGetCurrentContext() != nullptr, showEntryPointsLoaded())) {
        fatalError("GLEW error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(result)));
    }
    const std::string missing = missingGlFeatures(probeGlFeatures());
    if (!missing.empty()) fatalError("The GL driver lacks what the show needs: %s\n", missing.c_str());
}

int connectedMonitorCount() {
    if (!glfwInit()) return -1;
    int count = 0;
    glfwGetMonitors(&count);
    return count;
}

bool monitorSize(int index, int& width, int& height) {
    if (!glfwInit()) return false;
    WindowRequest request;
    request.monitor = index;
    GLFWmonitor* monitor = chosenMonitor(request);
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return false;
    width = mode->width;
    height = mode->height;
    return true;
}

GLFWwindow* openShowWindow(const WindowRequest& request) {
    if (!glfwInit()) {
        const char* reason = nullptr;
        glfwGetError(&reason);
        setUpFailure("veldmarch: no display could be opened (%s)", reason ? reason : "no reason given");
        return nullptr;
    }
    GLFWmonitor* monitor = chosenMonitor(request);
    if (!monitor) return setUpFailed("no monitor found");
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return setUpFailed("the monitor reports no video mode");
    glfwWindowHint(GLFW_RED_BITS, mode->redBits);
    glfwWindowHint(GLFW_GREEN_BITS, mode->greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, mode->blueBits);
    glfwWindowHint(GLFW_REFRESH_RATE, mode->refreshRate);
    // No version or profile hints: the default context keeps client-side
    // vertex arrays and quads.
    GLFWwindow* window = createWindowOn(monitor, mode, request);
    const int width = request.windowed ? request.width : mode->width;
    const int height = request.windowed ? request.height : mode->height;
    screen.setLetterbox(computeLetterbox(width, height, kScreenAspect, kScreenInverseAspect));
    screen.aspect = kScreenAspect;
    screen.inverseAspect = kScreenInverseAspect;
    screen.scenes = nullptr;
    if (!window) return setUpFailed("the window could not be opened");
    glfwMakeContextCurrent(window);
    initGlew();
    applySwapInterval(request);
    glViewport(screen.offsetX, screen.offsetY, screen.width, screen.height);
    glfwSetKeyCallback(window, keyCallback);
    glfwSetWindowSizeCallback(window, windowSizeCallback);
    // A hidden cursor suits the fullscreen show; over a window it would only get lost.
    if (!request.windowed) glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    return window;
}

bool windowIsHidden(GLFWwindow* window) {
    return glfwGetWindowAttrib(window, GLFW_ICONIFIED) || !glfwGetWindowAttrib(window, GLFW_VISIBLE);
}

void windowSizeCallback(GLFWwindow*, int width, int height) {
    screen.setLetterbox(computeLetterbox(width, height, screen.aspect, screen.inverseAspect));
    glViewport(screen.offsetX, screen.offsetY, screen.width, screen.height);
}
