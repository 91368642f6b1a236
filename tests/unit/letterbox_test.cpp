/*
 * Checks that computeLetterbox fits the widest 16:9 rectangle into a window and centres it,
 * including a minimised window and one too narrow for a whole row, and checks what a fresh Screen
 * holds.
 */
#include <gtest/gtest.h>

#include "runtime/screen.h"

namespace {

// The braces in expected give width, height, offsetX and offsetY: for 1920 x 1200 the 1080 rows
// leave 120 spare, so offsetY is 60.
struct LetterboxCase {
    int w, h;
    Letterbox expected;
};

class LetterboxTest : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FitsTheWidest16By9RectangleCentred) {
    const LetterboxCase& c = GetParam();
    const Letterbox box = computeLetterbox(c.w, c.h, kScreenAspect, kScreenInverseAspect);
    EXPECT_EQ(box.width, c.expected.width);
    EXPECT_EQ(box.height, c.expected.height);
    EXPECT_EQ(box.offsetX, c.expected.offsetX);
    EXPECT_EQ(box.offsetY, c.expected.offsetY);
}

// For 1280 x 1024 the height is 1280 x 0.5625 = 720 and the 304 spare rows give offsetY 152; for
// 2561 x 1080 the 641 spare columns halve to 320.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         testing::Values(LetterboxCase{1920, 1080, {1920, 1080, 0, 0}},  // exactly 16:9
                                         LetterboxCase{1920, 1200, {1920, 1080, 0, 60}},
                                         // 1080 x 1.7777778 is exactly 1920.0 in single precision
                                         LetterboxCase{2560, 1080, {1920, 1080, 320, 0}},
                                         LetterboxCase{1280, 1024, {1280, 720, 0, 152}},
                                         // 768 x 1.7777778 = 1365.3334, truncated; the spare column stays right
                                         LetterboxCase{1366, 768, {1365, 768, 0, 0}},
                                         LetterboxCase{0, 0, {0, 0, 0, 0}},       // minimised
                                         // too narrow for a whole row: still one pixel, never an empty picture
                                         LetterboxCase{1, 1000, {1, 1, 0, 499}},
                                         LetterboxCase{1, 2, {1, 1, 0, 0}},
                                         LetterboxCase{2561, 1080, {1920, 1080, 320, 0}}));  // odd spare truncates

// A fresh Screen is 1 by 1 with aspect 1 and no scenes; setLetterbox takes the box's values, and
// the two constants are 16/9 and 9/16 in single precision.
TEST(ScreenRecord, StartsAtOneByOneAndTakesTheLetterbox) {
    Screen fresh;
    EXPECT_EQ(fresh.width, 1);
    EXPECT_EQ(fresh.height, 1);
    EXPECT_EQ(fresh.aspect, 1.0f);
    EXPECT_EQ(fresh.scenes, nullptr);
    fresh.setLetterbox({1280, 720, 3, 4});
    EXPECT_EQ(fresh.width, 1280);
    EXPECT_EQ(fresh.offsetY, 4);
    EXPECT_EQ(kScreenAspect, 1.7777778f);
    EXPECT_EQ(kScreenInverseAspect, 0.5625f);
}

}  // namespace
