#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "gl_fixture.h"
#include "loading.h"
#include "music.h"
#include "render_target.h"
#include "screen.h"
#include "show.h"

// Counts C++ heap allocations while a frame is drawn; the frame path must
// make none (everything is created during loading).
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

int loadingSteps = 0;
void countStep(GLFWwindow*, float) { ++loadingSteps; }

// The whole show, loaded once per test process from the build's data tree.
class ShowFrames : public testing::Test {
protected:
    static void SetUpTestSuite() {
        screen.setLetterbox(computeLetterbox(640, 360, kScreenAspect, kScreenInverseAspect));
        screen.aspect = kScreenAspect;
        screen.inverseAspect = kScreenInverseAspect;
        createSharedObjects();
        loadScenes(glfwGetCurrentContext(), countStep);
        new Music();
        frame = new RenderTarget(640, 360, GL_RGBA8, true);
    }
    static RenderTarget* frame;
};
RenderTarget* ShowFrames::frame = nullptr;

TEST_F(ShowFrames, DrawingAFrameAllocatesNothing) {
    frame->bind();
    const float times[] = {10, 25.5f, 40, 58, 60, 75, 90, 106.5f, 110, 120, 139, 150, 164, 170, 178, 190, 193.2f};
    for (float t : times) {
        music->seek(t);
        drawShowFrame(music->time());  // the first frame at each time may warm caches
        allocations = 0;
        counting = true;
        drawShowFrame(music->time());
        counting = false;
        EXPECT_EQ(allocations, 0) << "at " << t;
    }
    frame->unbind();
}

}  // namespace
