/*
 * Exercises the loading phase. startLoadingWith installs a frame callback that is called once at
 * fraction 0 and again after each reportLoadProgress, with the fraction taken as steps over 106
 * and held at 1 once full. Steps outside the phase call nothing. Also checks that each Scene
 * constructor reports a step, the fade curve near the end and the palette values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/loading.h"
#include "runtime/loading_screen.h"
#include "runtime/scene.h"

namespace {

// Shared by every test: recordFrame appends each fraction it is given, SetUp empties it and
// TearDown ends the phase, so a failed test does not leave loading running for the next.
std::vector<float> frames;
void recordFrame(GLFWwindow*, float fraction) { frames.push_back(fraction); }

class LoadingPhase : public testing::Test {
protected:
    void SetUp() override { frames.clear(); }
    void TearDown() override { endLoading(); }
};

TEST_F(LoadingPhase, DrawsAFirstFrameAtZeroAndOneFramePerStep) {
    startLoadingWith(nullptr, recordFrame);
    reportLoadProgress();
    reportLoadProgress();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 0.0f);
    EXPECT_EQ(frames[1], 1.0f / 106.0f);
    EXPECT_EQ(frames[2], 2.0f / 106.0f);
    EXPECT_EQ(loadingStepCount(), 2);
}

TEST_F(LoadingPhase, ExtraStepsStayLimitedToOne) {
    startLoadingWith(nullptr, recordFrame);
    for (int i = 0; i < kLoadingSteps + 3; ++i) reportLoadProgress();
    // frames[0] is the starting frame, so frames[kLoadingSteps] follows the last counted step; the
    // three extra steps still draw, but at 1.
    EXPECT_EQ(frames[kLoadingSteps], 1.0f);
    EXPECT_EQ(frames.back(), 1.0f);
    EXPECT_EQ(loadingFraction(109, 106), 1.0f);
}

TEST_F(LoadingPhase, StepsOutsideThePhaseDoNothing) {
    reportLoadProgress();
    EXPECT_TRUE(frames.empty());
    startLoadingWith(nullptr, recordFrame);
    endLoading();
    reportLoadProgress();
    // Only the starting frame from startLoadingWith is recorded; the step after endLoading adds
    // none.
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_FALSE(isLoading());
}

class CountingScene final : public Scene {
public:
    CountingScene() : Scene("count", 1.0f, 2.0f) {}
    void draw(float) override {}
};

TEST_F(LoadingPhase, EverySceneConstructorReportsOneStep) {
    startLoadingWith(nullptr, recordFrame);
    CountingScene a;
    CountingScene b;
    EXPECT_EQ(loadingStepCount(), 2);
    // Building a scene counts a step but does not make it active.
    EXPECT_FALSE(a.active);
}

struct FadeCase {
    float fraction;
    float fade;
};

class LoadingFade : public testing::TestWithParam<FadeCase> {};

// The fade stays 1 up to 0.8 and falls to 0 at 1; the 5e-7 tolerance allows for float rounding in
// the curve.
TEST_P(LoadingFade, FallsSmoothlyOverTheLastFifth) {
    EXPECT_NEAR(loadingFade(GetParam().fraction), GetParam().fade, 5e-7f) << GetParam().fraction;
}

INSTANTIATE_TEST_SUITE_P(Fractions, LoadingFade,
                         testing::Values(FadeCase{0.0f, 1.0f}, FadeCase{0.8f, 1.0f},
                                         FadeCase{85.0f / 106.0f, 0.9997347f}, FadeCase{95.0f / 106.0f, 0.5282886f},
                                         FadeCase{105.0f / 106.0f, 0.0064651f}, FadeCase{1.0f, 0.0f}));

TEST(LoadingPalette, HoldsTheSixteenColoursAsBytesOver255) {
    EXPECT_EQ(loadingPalette[2].x, 208.0f / 255.0f);
    EXPECT_EQ(loadingPalette[2].y, 37.0f / 255.0f);
    EXPECT_EQ(loadingPalette[14].z, 1.0f);
    for (const Vec4& c : loadingPalette) EXPECT_EQ(c.w, 1.0f);
}

}  // namespace
