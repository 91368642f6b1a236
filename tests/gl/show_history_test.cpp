// A frame depends on its music time alone. Drawn first thing after loading,
// right after a frame of any later scene (a viewer seeking back), of any
// earlier scene, and after itself, the frame at a time is the same to the
// last bit, so no scene may lean on state (texture parameters, bindings,
// blending, pixels) that another frame left behind.
//
// Only the first frame of a process is drawn on the state loading leaves, so
// each time is a case of its own and ctest runs each case in its own process;
// a second case in the same process is skipped.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "gl_fixture.h"
#include "runtime/loading_screen.h"
#include "audio/music.h"
#include "runtime/render_target.h"
#include "runtime/screen.h"
#include "player/show.h"

namespace {

// Small, yet large enough for a change of filtering or wrapping to show.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Times spread over the nine scenes, hand-overs included.
struct ShowTime {
    const char* name;
    float t;
};
const ShowTime kTimes[] = {
    {"pics", 10.0f},
    {"forever_under_pics", 25.5f},
    {"forever", 40.0f},
    {"park_under_forever", 58.0f},
    {"park", 65.0f},
    {"park_blot_with_ink", 75.0f},
    {"park_unfolding_ink", 79.35f},
    {"ink", 90.0f},
    {"rocket_over_ink", 106.5f},
    {"rocket_over_outstorm", 110.0f},
    {"outstorm", 125.0f},
    {"cubewall_lead_in", 139.0f},
    {"cubewall", 150.0f},
    {"lazor_over_cubewall", 164.0f},
    {"lazor", 170.0f},
    {"lazor_over_end", 178.0f},
    {"end", 190.0f},
};

// Names the case in test listings by its time.
void PrintTo(const ShowTime& time, std::ostream* out) { *out << time.t; }

using Pixels = std::vector<unsigned char>;

RenderTarget* frame = nullptr;
bool drawnBefore = false;

// The frame at music time t, drawn as the show draws it, over whatever the
// previous frame left in the colour buffer.
Pixels drawFrame(float t) {
    frame->bind();
    music->seek(t);
    drawShowFrame(music->time());
    Pixels pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    frame->unbind();
    return pixels;
}

// Empty when equal; otherwise how many pixels differ and where the first is.
std::string difference(const Pixels& expected, const Pixels& actual) {
    int count = 0;
    std::string first;
    for (size_t i = 0; i < expected.size(); i += 4) {
        bool same = true;
        for (size_t c = 0; c < 4; ++c) same = same && expected[i + c] == actual[i + c];
        if (same) continue;
        if (count++ == 0) {
            const int p = static_cast<int>(i / 4);
            char text[160];
            std::snprintf(text, sizeof text, "first at (%d, %d): %d %d %d %d instead of %d %d %d %d", p % kWidth,
                          p / kWidth, actual[i], actual[i + 1], actual[i + 2], actual[i + 3], expected[i],
                          expected[i + 1], expected[i + 2], expected[i + 3]);
            first = text;
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, " + first;
}

class ShowHistory : public testing::TestWithParam<ShowTime> {
protected:
    static void SetUpTestSuite() {
        GLFWwindow* window = glfwGetCurrentContext();
        screen.setLetterbox(computeLetterbox(kWidth, kHeight, kScreenAspect, kScreenInverseAspect));
        screen.aspect = kScreenAspect;
        screen.inverseAspect = kScreenInverseAspect;
        createSharedObjects();
        loadScenes(window, drawLoadingScreen);
        new Music();
        frame = new RenderTarget(kWidth, kHeight, GL_RGBA8, true);
        // What the window showed before the first frame: the loading screen's last picture.
        frame->bind();
        glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        frame->unbind();
    }
};

TEST_P(ShowHistory, AFrameIsTheSameWhateverWasDrawnBefore) {
    if (drawnBefore) GTEST_SKIP() << "needs the show as loading leaves it: run each case in a process of its own";
    drawnBefore = true;
    const float t = GetParam().t;
    const Pixels fresh = drawFrame(t);
    // Right after a frame of each other time, later and earlier, as when the
    // viewer seeks from there: one frame's leftovers are not hidden by
    // another's.
    for (const ShowTime& other : kTimes) {
        if (other.t == t) continue;
        drawFrame(other.t);
        EXPECT_EQ(difference(fresh, drawFrame(t)), "") << "after a frame at " << other.t << " (" << other.name << ")";
    }
    EXPECT_EQ(difference(fresh, drawFrame(t)), "") << "after itself";
}

INSTANTIATE_TEST_SUITE_P(AllScenes, ShowHistory, testing::ValuesIn(kTimes),
                         [](const testing::TestParamInfo<ShowTime>& info) { return std::string(info.param.name); });

}  // namespace
