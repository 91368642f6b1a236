/*
 * Tests the ink scene's schedule of blots, the paper fade and when drawing is sent to the screen
 * target. Every case is written in the scene's local time and shifted by kInkClockOffset before
 * the library call. The tests check exact weights at chosen moments and the edges of each blot's
 * window. Since blot 0 has no start edge to test, its first frame is checked on its own. A final
 * table pairs each clock time with a music time to fix when drawing is redirected.
 */
#include <gtest/gtest.h>

#include "scenes/ink_blot_tree.h"
#include "scenes/ink_schedule.h"

namespace {

// Takes a local scene time and evaluates blot's schedule entry at x - kInkClockOffset, so all case
// times below read in the scene's own clock.
InkBlotWeights at(int blot, float x) { return inkBlotWeights(kInkSchedule[blot], x - kInkClockOffset); }

TEST(InkSchedule, AtSixteenAndAHalfBlotZeroShowsHalfItsWordsAndShrinks) {
    const InkBlotWeights w0 = at(0, 16.5f);
    ASSERT_TRUE(w0.visible);
    EXPECT_FLOAT_EQ(w0.growth, 1.0f);
    EXPECT_FLOAT_EQ(w0.overlay, 0.5f);
    // Blot 0 is fully grown and half overlaid here, and with its shrink setting inkShrunkGrowth
    // reduces the drawn growth to 0.62.
    EXPECT_FLOAT_EQ(inkShrunkGrowth(kInkBlotSettings[0].shrink, w0.growth, w0.overlay), 0.62f);
    const InkBlotWeights w1 = at(1, 16.5f);
    ASSERT_TRUE(w1.visible);
    EXPECT_FLOAT_EQ(w1.tau, 2.0f);
    EXPECT_FLOAT_EQ(w1.growth, 1.0f);
    EXPECT_FLOAT_EQ(w1.overlay, 0.0f);
}

TEST(InkSchedule, AtNineteenAndAHalfBlotZeroIsHalfFaded) {
    const InkBlotWeights w0 = at(0, 19.5f);
    EXPECT_FLOAT_EQ(w0.growth, 0.5f);
    EXPECT_FLOAT_EQ(w0.overlay, 0.5f);
    const InkBlotWeights w1 = at(1, 19.5f);
    EXPECT_FLOAT_EQ(w1.growth, 1.0f);
    EXPECT_FLOAT_EQ(w1.overlay, 1.0f);
    // At exactly its start time blot 3 already counts as visible while its growth is still 0.
    const InkBlotWeights w3 = at(3, 19.5f);
    EXPECT_TRUE(w3.visible);
    EXPECT_FLOAT_EQ(w3.growth, 0.0f);
}

TEST(InkSchedule, EachBlotIsVisibleRisesAndFadesInItsWindow) {
    struct Case {
        float from, rises, fades, to;  // local times x
    };
    // Per blot: visible just after from, overlay still 0 just before rises and positive 0.1 after,
    // overlay and growth both exactly 1 at fades, growth below 1 half a unit later, and hidden
    // just after to.
    const Case cases[kInkBlotCount] = {
        {0.0f, 16.0f, 19.0f, 20.0f},  {14.5f, 18.0f, 21.0f, 22.0f}, {17.0f, 20.5f, 23.5f, 24.5f},
        {19.5f, 23.0f, 26.0f, 27.0f}, {22.0f, 25.5f, 28.5f, 29.5f}, {24.5f, 28.0f, 31.0f, 32.0f},
        {27.0f, 30.5f, 33.5f, 34.5f}, {29.5f, 33.0f, 36.0f, 37.0f}, {33.0f, 36.0f, 38.5f, 39.5f},
    };
    const float e = 0.01f;
    for (int k = 0; k < kInkBlotCount; ++k) {
        const Case& c = cases[k];
        // Blot 0's window opens at 0, so there is no earlier time to check it hidden.
        if (k > 0) {
            EXPECT_FALSE(at(k, c.from - e).visible) << "blot " << k;
        }
        EXPECT_TRUE(at(k, c.from + e).visible) << "blot " << k;
        EXPECT_FLOAT_EQ(at(k, c.rises - e).overlay, 0.0f) << "blot " << k;
        EXPECT_GT(at(k, c.rises + 0.1f).overlay, 0.0f) << "blot " << k;
        EXPECT_FLOAT_EQ(at(k, c.fades).overlay, 1.0f) << "blot " << k;
        EXPECT_FLOAT_EQ(at(k, c.fades).growth, 1.0f) << "blot " << k;
        EXPECT_LT(at(k, c.fades + 0.5f).growth, 1.0f) << "blot " << k;
        EXPECT_TRUE(at(k, c.to - e).visible) << "blot " << k;
        EXPECT_FALSE(at(k, c.to + e).visible) << "blot " << k;
    }
}

TEST(InkSchedule, BlotZeroIsFullyGrownFromTheFirstFrame) {
    const InkBlotWeights w = at(0, 0.001f);
    ASSERT_TRUE(w.visible);
    EXPECT_FLOAT_EQ(w.growth, 1.0f);
    EXPECT_FLOAT_EQ(w.overlay, 0.0f);
}

TEST(InkSchedule, OnlyPaperRemainsAfterTheLastBlot) {
    // 39.5 is the last blot's end, so any later time must show no blot.
    for (float x : {39.6f, 41.0f, 43.5f}) {
        for (int k = 0; k < kInkBlotCount; ++k) EXPECT_FALSE(at(k, x).visible) << "blot " << k << " x " << x;
    }
}

TEST(InkPaper, FadesInDuringTheLastTenthBeforeTheHandOver) {
    struct Case {
        float x, alpha;
    };
    // Alpha is 0 up to 9.9 and 1 from 10 on, rising linearly between them, so 9.95 gives 0.5.
    for (const Case c : {Case{0.5f, 0.0f}, Case{9.9f, 0.0f}, Case{9.95f, 0.5f}, Case{10.0f, 1.0f}, Case{30.0f, 1.0f}}) {
        EXPECT_NEAR(inkPaperAlpha(c.x - kInkClockOffset), c.alpha, 1e-4f) << "x " << c.x;
    }
}

TEST(InkRedirect, DrawsIntoTheScreenTargetForItsNeighbours) {
    struct Case {
        float x, music;
        bool redirect;
    };
    // Music time is always x + 69.4 here. Redirect holds before 10, stops from 10 through music
    // 106 inclusive, and holds again after.
    const Case cases[] = {
        {0.01f, 69.41f, true},    // the park shows it on its blot
        {9.99f, 79.39f, true},
        {10.0f, 79.4f, false},    // the park has ended: straight to the screen
        {36.6f, 106.0f, false},   // not yet past the rocket's start
        {36.61f, 106.01f, true},  // the rocket uses it as its backdrop
        {43.5f, 112.9f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inkDrawsToScreenTarget(c.x - kInkClockOffset, c.music), c.redirect) << "x " << c.x;
    }
}

}  // namespace
