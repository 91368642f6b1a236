#include "gl_fixture.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "runtime/platform.h"
#include "player/window.h"

std::string dataPath(const std::string& relative) { return "data/" + relative; }

std::array<int, 4> readPixel(int x, int y) {
    unsigned char p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

void clearGlErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests re-run this program, which sets up its own context first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setFatalMessageBoxEnabled(false);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    glfwSetErrorCallback([](int code, const char* text) { std::fprintf(stderr, "GLFW error %d: %s\n", code, text); });
    // The X server is shared by every test process of a run; on a busy
    // machine a connection can be refused for a moment, so try a few times.
    bool ready = false;
    for (int attempt = 0; attempt < 5 && !ready; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ready = glfwInit() == GLFW_TRUE;
    }
    if (!ready) {
        std::fprintf(stderr, "no display: run the GL tests under xvfb-run\n");
        return 1;
    }
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(320, 180, "veldmarch-gl-tests", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    glfwMakeContextCurrent(window);
    initGlew();
    return RUN_ALL_TESTS();
}
