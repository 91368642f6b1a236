#include <gtest/gtest.h>

#include "runtime/gl.h"
#include "player/window.h"

namespace {

struct GlewCase {
    const char* what;
    int result;
    bool contextCurrent;
    bool entryPointsLoaded;
    bool usable;
};

void PrintTo(const GlewCase& c, std::ostream* os) { *os << c.what; }

class GlewResults : public testing::TestWithParam<GlewCase> {};

TEST_P(GlewResults, DecideWhetherTheShowCanGoOn) {
    const GlewCase& c = GetParam();
    EXPECT_EQ(glewResultUsable(c.result, c.contextCurrent, c.entryPointsLoaded), c.usable);
}

// A GLX build of GLEW under a Wayland compositor (GLFW's EGL context) loads
// the GL entry points and then fails to find a GLX display.
INSTANTIATE_TEST_SUITE_P(
    Table, GlewResults,
    testing::Values(GlewCase{"ok", GLEW_OK, true, true, true},
                    GlewCase{"no GLX display, EGL context working", GLEW_ERROR_NO_GLX_DISPLAY, true, true, true},
                    GlewCase{"no GLX display and no context", GLEW_ERROR_NO_GLX_DISPLAY, false, true, false},
                    GlewCase{"no GLX display and no entry points", GLEW_ERROR_NO_GLX_DISPLAY, true, false, false},
                    GlewCase{"no GL version", GLEW_ERROR_NO_GL_VERSION, true, true, false},
                    GlewCase{"GL 1.0 only", GLEW_ERROR_GL_VERSION_10_ONLY, true, true, false},
                    GlewCase{"GLX 1.1 only", GLEW_ERROR_GLX_VERSION_11_ONLY, true, true, false}));

}  // namespace
