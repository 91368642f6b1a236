#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "runtime/draw.h"
#include "gl_fixture.h"
#include "runtime/shader.h"
#include "player/window.h"

namespace {

// A context made through EGL, as GLFW makes it on a Wayland desktop: GLEW,
// built for GLX, finds no GLX display there although GL works. The show must
// start and draw all the same.
TEST(EglContext, StartsAndDrawsWhereGlewFindsNoGlxDisplay) {
    GLFWwindow* previous = glfwGetCurrentContext();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    GLFWwindow* window = glfwCreateWindow(32, 32, "veldmarch-egl-test", nullptr, nullptr);
    glfwDefaultWindowHints();
    if (!window) GTEST_SKIP() << "no EGL on this display";
    glfwMakeContextCurrent(window);
    EXPECT_EQ(glewInit(), static_cast<GLenum>(GLEW_ERROR_NO_GLX_DISPLAY)) << "the situation this test is about";
    initGlew();  // fatal, ending the test run, if it refused the context
    ShaderProgram flat(dataPath("glsl/flat.glsl").c_str());
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glViewport(0, 0, 32, 32);
    glUseProgram(flat.program);
    glUniformMatrix4fv(flat.uniform("u_matrix"), 1, GL_FALSE, identity);
    glUniform4f(flat.uniform("u_color"), 1.0f, 0.0f, 1.0f, 1.0f);
    drawQuad({-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}, {1, 1});
    glUseProgram(0);
    glFinish();
    EXPECT_EQ(readPixel(16, 16), (std::array<int, 4>{255, 0, 255, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glfwMakeContextCurrent(previous);
    glfwDestroyWindow(window);
    initGlew();
}

}  // namespace
