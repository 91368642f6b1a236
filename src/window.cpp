#include "window.h"

#include "gl.h"
#include <GLFW/glfw3.h>

#include "fatal.h"
#include "keys.h"
#include "screen.h"

void initGlew() {
    const GLenum result = glewInit();
    if (result != GLEW_OK) {
        fatalError("GLEW error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(result)));
    }
}

GLFWwindow* openShowWindow() {
    if (!glfwInit()) return nullptr;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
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
    if (!window) return nullptr;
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
