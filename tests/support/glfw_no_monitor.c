/* Preloaded into the show to play a machine whose window system reports no
 * monitor (VELDMARCH_TEST_NO_MONITOR) or a monitor without a video mode
 * (VELDMARCH_TEST_NO_VIDEO_MODE); otherwise GLFW answers as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

typedef struct GLFWmonitor GLFWmonitor;
typedef struct GLFWvidmode GLFWvidmode;

/* ISO C has no cast from an object pointer to a function pointer. */
static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

GLFWmonitor* glfwGetPrimaryMonitor(void) {
    GLFWmonitor* (*real)(void);
    if (getenv("VELDMARCH_TEST_NO_MONITOR")) return NULL;
    void* found = next("glfwGetPrimaryMonitor");
    memcpy(&real, &found, sizeof real);
    return real();
}

const GLFWvidmode* glfwGetVideoMode(GLFWmonitor* monitor) {
    const GLFWvidmode* (*real)(GLFWmonitor*);
    if (getenv("VELDMARCH_TEST_NO_VIDEO_MODE")) return NULL;
    void* found = next("glfwGetVideoMode");
    memcpy(&real, &found, sizeof real);
    return real(monitor);
}
