#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <dlfcn.h>
#include <execinfo.h>

#include <cstring>

#include "gl_fixture.h"
#include "runtime/image_prefetch.h"
#include "player/loading_images.h"
#include "runtime/loading.h"
#include "audio/music.h"
#include "player/overlay.h"
#include "runtime/render_target.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "player/shader_watch.h"
#include "player/show.h"

// Counts the C++ heap allocations our code makes while a frame is drawn; the
// frame path must make none (everything is created during loading). The GL
// driver may allocate too (llvmpipe compiles shader variants as it meets new
// state): an allocation counts when its first caller outside the C++ library
// is this program, not a driver library.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
thread_local bool inside = false;

// The caller is found below the operator new frame (by its mangled name, as
// sanitizer runtimes add frames of their own above it).
bool isOperatorNew(const char* symbol) {
    return symbol && (!std::strncmp(symbol, "_Znwm", 5) || !std::strncmp(symbol, "_Znam", 5));
}

__attribute__((noinline)) bool madeByOurCode() {
    void* frames[16];
    const int n = backtrace(frames, 16);
    Dl_info own{}, info{};
    dladdr(reinterpret_cast<void*>(&madeByOurCode), &own);
    int i = 0;
    while (i < n && !(dladdr(frames[i], &info) && isOperatorNew(info.dli_sname))) ++i;
    for (++i; i < n; ++i) {
        if (!dladdr(frames[i], &info)) continue;
        if (info.dli_fbase == own.dli_fbase) return true;
        if (!std::strstr(info.dli_fname, "libstdc++")) return false;
    }
    return false;
}
}  // namespace

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
__attribute__((noinline)) void* allocate(std::size_t size) noexcept {
    if (counting && !inside) {
        inside = true;
        if (madeByOurCode()) ++allocations;
        inside = false;
    }
    return std::malloc(size ? size : 1);
}
}  // namespace

// Every plain form is replaced, so that memory from one form is never
// released by another's (the GL driver uses several).
__attribute__((noinline)) void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
__attribute__((noinline)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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
        startDecodingAhead();
        createSharedObjects();
        loadScenes(glfwGetCurrentContext(), countStep);
        new Music();
        frame = new RenderTarget(640, 360, GL_RGBA8, true);
        madeByOurCode();  // the first backtrace loads the unwinder: not inside a frame
    }
    static RenderTarget* frame;
};
RenderTarget* ShowFrames::frame = nullptr;

TEST_F(ShowFrames, ACleanLoadReportsEveryStepOnce) {
    EXPECT_EQ(loadingStepCount(), kLoadingSteps);
    EXPECT_EQ(loadingSteps, kLoadingSteps + 1);  // the first frame, then one per step
    EXPECT_FALSE(isLoading());
}

// The worker's list is the loading's own: every image on it was taken, so
// in its order, and no loader had to decode an image itself.
TEST_F(ShowFrames, TheImagesDecodedAheadAreTheOnesTheLoadingReads) {
    const ImagePrefetchReport report = imagePrefetchReport();
    EXPECT_EQ(report.requested, static_cast<int>(loadingImages().size()));
    EXPECT_EQ(report.taken, report.requested);
    EXPECT_EQ(report.decodedHere, 0);
}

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

// A program whose file is watched at a scratch path, where a broken edit
// then lands: its rebuild fails and leaves the driver's log as the error.
std::string watchABrokenEdit(ShaderProgram& program) {
    const std::string original = program.path;
    program.path = testing::TempDir() + "show_frames_broken.glsl";
    std::remove(program.path.c_str());
    startShaderWatch();
    std::ofstream(program.path) << "#version 330\nvoid main() { gl_Position = vec4(0.0) +; }\n"
                                << "//__FRAGMENT_SHADER__\n#version 330\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
    return original;
}

// The player's extras around each frame: the F1 overlay (with a shader error
// on show) and the --watch poll of every program file.
TEST_F(ShowFrames, TheOverlayAndTheShaderWatchAllocateNothing) {
    frame->bind();
    ShaderProgram& edited = *shaderPrograms().front();
    const std::string original = watchABrokenEdit(edited);
    pollShaderWatch();
    ASSERT_NE(std::strchr(shaderWatchError(), '\n'), nullptr) << "no error of several lines: " << shaderWatchError();
    if (!overlayShown()) toggleOverlay();
    for (float t : {5.0f, 110.0f, 170.0f}) {
        music->seek(t);
        for (int warm = 0; warm < 2; ++warm) {
            allocations = 0;
            counting = warm == 1;
            pollShaderWatch();
            drawShowFrame(music->time());
            recordFrameTime(0.016);
            drawOverlay(music->time(), false);
            counting = false;
        }
        EXPECT_EQ(allocations, 0) << "at " << t;
    }
    EXPECT_NE(std::string(shaderWatchError()).find("syntax error"), std::string::npos) << shaderWatchError();
    toggleOverlay();
    std::remove(edited.path.c_str());
    edited.path = original;
    frame->unbind();
}

}  // namespace
