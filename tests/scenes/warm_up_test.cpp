#include <gtest/gtest.h>

#include "scene.h"
#include "timeline.h"
#include "warm_up.h"

namespace {

int framesOf(const SceneWindow& w, const std::vector<float>& times) {
    int n = 0;
    for (float t : times) n += sceneWindowContains(w.start, w.end, t) ? 1 : 0;
    return n;
}

// Every scene draws at least twice during the warm-up (the second frame
// reuses what the first made), and no moment is drawn for nothing.
TEST(WarmUp, EverySceneDrawsTwiceAndEveryMomentDrawsSomeScene) {
    const std::vector<float> times = warmUpTimes(kTimeline);
    for (const SceneWindow& w : kTimeline) EXPECT_GE(framesOf(w, times), 2) << w.name;
    for (float t : times) {
        int drawn = 0;
        for (const SceneWindow& w : kTimeline) drawn += sceneWindowContains(w.start, w.end, t) ? 1 : 0;
        EXPECT_GT(drawn, 0) << "at " << t;
    }
}

// The ink, the dearest scene to draw, twice into the shared target at its
// start and twice on screen, no more.
TEST(WarmUp, TheInkDrawsAtItsStartAndOnScreenOnly) {
    const std::vector<float> times = warmUpTimes(kTimeline);
    const SceneWindow& ink = kTimeline[0];
    EXPECT_EQ(framesOf(ink, times), 4);
    EXPECT_EQ(framesOf({"ink start", ink.start, ink.start + 10.0f}, times), 2);
}

}  // namespace
