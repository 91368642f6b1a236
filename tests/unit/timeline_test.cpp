#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/music.h"
#include "runtime/scene.h"
#include "runtime/timeline.h"

namespace {

// The scenes whose windows strictly contain t, in drawing order.
std::string running(float t) {
    std::string names;
    for (const SceneWindow& w : kTimeline) {
        if (sceneWindowContains(w.start, w.end, t)) names += names.empty() ? w.name : std::string(",") + w.name;
    }
    return names;
}

TEST(Timeline, WindowsAreTheStoredSinglePrecisionValues) {
    const char* names[] = {"ink", "park", "forever", "pics", "outstorm", "rocket", "cubewall", "end", "laz0r"};
    const double starts[] = {69.4f, 56.58620834350586, 24.7f, 0.0, 107.0, 106.0, 137.37930297851562, 173.0, 162.6f};
    const double ends[] = {113.0, 79.4f, 59.58620834350586, 26.7f, 140.6896514892578, 113.0, 165.6f, 193.0, 182.0};
    for (int i = 0; i < kSceneCount; ++i) {
        EXPECT_STREQ(kTimeline[i].name, names[i]);
        EXPECT_EQ(static_cast<double>(kTimeline[i].start), starts[i]) << names[i];
        EXPECT_EQ(static_cast<double>(kTimeline[i].end), ends[i]) << names[i];
    }
}

TEST(Timeline, BeatConstantsAreWholeBeats) {
    EXPECT_FLOAT_EQ(kBeats144 / kBeatSeconds, 144.0f);
    EXPECT_FLOAT_EQ(kBeats340 / kBeatSeconds, 340.0f);
    EXPECT_FLOAT_EQ(kBeats8 / kBeatSeconds, 8.0f);
}

struct RunningCase {
    float t;
    const char* scenes;
};

class TimelineAt : public testing::TestWithParam<RunningCase> {};

TEST_P(TimelineAt, RunsTheScenesWhoseWindowsStrictlyContainIt) {
    EXPECT_EQ(running(GetParam().t), GetParam().scenes) << "t = " << GetParam().t;
}

INSTANTIATE_TEST_SUITE_P(
    Times, TimelineAt,
    testing::Values(RunningCase{0.0f, ""},  // pictures start at 0 and the test is strict
                    RunningCase{0.001f, "pics"}, RunningCase{24.7f, "pics"},
                    RunningCase{24.71f, "forever,pics"}, RunningCase{57.0f, "park,forever"},
                    RunningCase{69.4f, "park"}, RunningCase{70.0f, "ink,park"},
                    RunningCase{106.5f, "ink,rocket"}, RunningCase{110.0f, "ink,outstorm,rocket"},
                    RunningCase{113.0f, "outstorm"}, RunningCase{138.0f, "outstorm,cubewall"},
                    RunningCase{164.0f, "cubewall,laz0r"}, RunningCase{175.0f, "end,laz0r"},
                    RunningCase{192.9f, "end"}, RunningCase{193.0f, ""}, RunningCase{250.0f, ""},
                    RunningCase{NAN, ""}));

TEST(Timeline, EveryTimeStrictlyInsideTheShowRunsAScene) {
    for (float t = 0.01f; t < 193.0f; t += 0.01f) {
        ASSERT_FALSE(running(t).empty()) << "nothing runs at " << t;
    }
}

}  // namespace
