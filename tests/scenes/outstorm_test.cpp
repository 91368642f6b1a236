/*
 * Tests the outstorm scene's curves over time. stormUniforms(x) gives the background shader's
 * parameters. tileFrame(x) gives the tile state for a frame (visible, turnBack, rt, gt). tileQuad
 * turns that state into one column's quad, for the upper half with +1 or the mirrored lower half
 * with -1. greetingLine and greetingRows pick which band of greeting text shows and where it lies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/outstorm_curves.h"
#include "runtime/screen.h"

namespace {
}

TEST(OutstormCurves, BackgroundParametersFollowTheMusic) {
    struct Case {
        float x;
        StormUniforms expected;
    };
    // colorDetail fits 40 - 4x/3 with a floor of 4: x = 21 gives 12 and x = 3 gives 36, and from
    // 31.5 it stays at 4. layers falls by 1/60 per unit between 10 and 25.
    const Case cases[] = {
        {10.0f, {2.933333f, 26.66667f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f}},
        {25.0f, {2.683333f, 6.666666f, 0.0f, 1.0f, 10.0f, 0.5f, 1.0f, 1.0f}},
        {33.0f, {2.55f, 4.0f, 0.0f, 1.0f, 10.0f, 0.5f, 0.0381578f, -1.000004f}},
        {3.0f, {1.0f, 36.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.25f}},            // fading in as (x/6)^2
        {16.75f, {2.820833f, 17.666666f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f}},  // turbulence half gone
        {18.5f, {2.791666f, 15.333333f, 0.0f, 0.0f, 4.5f, 0.0f, 1.0f, 1.0f}},   // blocks growing
        {21.0f, {2.75f, 12.0f, 0.0f, 0.5f, 10.0f, 0.25f, 1.0f, 1.0f}},          // colour half in
        {31.5f, {2.575f, 4.0f, 0.0f, 1.0f, 10.0f, 0.5f, 0.0892305f, 0.499996f}},
    };
    for (const Case& c : cases) {
        const StormUniforms u = stormUniforms(c.x);
        EXPECT_NEAR(u.layers, c.expected.layers, 1e-5f) << "x = " << c.x;
        EXPECT_NEAR(u.colorDetail, c.expected.colorDetail, 1e-4f) << "x = " << c.x;
        EXPECT_NEAR(u.variance, c.expected.variance, 1e-6f) << "x = " << c.x;
        EXPECT_NEAR(u.colorFactor, c.expected.colorFactor, 1e-6f) << "x = " << c.x;
        EXPECT_NEAR(u.blockSize, c.expected.blockSize, 1e-5f) << "x = " << c.x;
        EXPECT_NEAR(u.origin, c.expected.origin, 1e-6f) << "x = " << c.x;
        EXPECT_NEAR(u.flatness, c.expected.flatness, 1e-6f) << "x = " << c.x;
        EXPECT_NEAR(u.alpha, c.expected.alpha, 1e-6f) << "x = " << c.x;
    }
}

TEST(OutstormCurves, FadeOutEndsOneSecondBeforeTheLastBeats) {
    EXPECT_FLOAT_EQ(stormUniforms(31.0f).alpha, 0.999996f);
    // Alpha falls linearly as 32 - x after 31, so 31.5 gives 0.5 and 33 gives -1.
    EXPECT_NEAR(stormUniforms(31.999996f).alpha, 0.0f, 1e-6f);
    EXPECT_LT(stormUniforms(33.68f).alpha, -1.6f);  // not limited below
}

TEST(OutstormTiles, NoSizeBeforeTheColourArrives) {
    const TileFrame f = tileFrame(10.0f);
    EXPECT_TRUE(f.visible);
    // At x = 10 tiles are visible but have zero size: all four corners coincide.
    for (int b : {0, 7, 19}) {
        const TileQuad q = tileQuad(f, b, 1.0f, kScreenAspect);
        for (int i = 1; i < 4; ++i) {
            EXPECT_FLOAT_EQ(q.corners[i].x, q.corners[0].x) << "column " << b;
            EXPECT_FLOAT_EQ(q.corners[i].y, q.corners[0].y) << "column " << b;
        }
    }
}

// While spinning, each tile is a square of side 0.3 turned by -phi, with phi
// taking its other branch when cos(x / 2) is negative.
TEST(OutstormTiles, SpinningTilesAreTurnedSquares) {
    struct Case {
        float x, phi;
    };
    const Case cases[] = {{25.0f, 2.0f * kPi - 12.5f}, {29.0f, kPi + 14.5f}, {23.0f, 2.0f * kPi - 11.5f}};
    for (const Case& c : cases) {
        const TileFrame f = tileFrame(c.x);
        EXPECT_FLOAT_EQ(f.turnBack, 1.0f);
        EXPECT_NEAR(f.rt, 0.3f * std::cos(c.phi), 1e-5f) << "x = " << c.x;
        EXPECT_NEAR(f.gt, -0.3f * std::sin(c.phi), 1e-5f) << "x = " << c.x;
        // Aspect 1 keeps the square undistorted, so side length and right angle can be checked
        // directly.
        const TileQuad q = tileQuad(f, 3, 1.0f, 1.0f);
        const Vec3 e1 = q.corners[1] - q.corners[0];
        const Vec3 e2 = q.corners[3] - q.corners[0];
        // Edge length 0.3 and perpendicular edges confirm a square.
        EXPECT_NEAR(std::sqrt(dot(e1, e1)), 0.3f, 1e-5f);
        EXPECT_NEAR(dot(e1, e2), 0.0f, 1e-5f);
    }
}

TEST(OutstormTiles, TilesTurnBackUprightAndThenVanish) {
    struct Case {
        float x;
        bool visible;
        float turnBack;
    };
    // turnBack falls from 1 to 0 between about 30.3 and 31.5, after which tiles are hidden.
    const Case cases[] = {
        {30.3f, true, 1.0f},
        {31.2f, true, 0.42345f},
        {31.37f, true, 0.09647f},
        {31.5f, false, 0.0f},
        {33.6f, false, 0.0f},
    };
    for (const Case& c : cases) {
        const TileFrame f = tileFrame(c.x);
        EXPECT_EQ(f.visible, c.visible) << "x = " << c.x;
        if (c.visible) {
            EXPECT_NEAR(f.turnBack, c.turnBack, 2e-4f) << "x = " << c.x;
        }
    }
    // Partly turned back at 31.2: the edge leans less than the full spin would.
    const TileFrame f = tileFrame(31.2f);
    const float phi = kPi + 15.6f;  // cos(15.6) < 0
    EXPECT_NEAR(f.gt, -std::sin(phi) * 0.42345f * 0.3f, 1e-4f);
    // rt blends cos(phi) toward 1 as turnBack drops: turnBack = 1 gives the full spin and 0 gives
    // an upright width of 0.3.
    EXPECT_NEAR(f.rt, ((std::cos(phi) - 1.0f) * 0.42345f + 1.0f) * 0.3f, 1e-4f);
}

// The x remainder keeps the dividend's sign, so negative dividends put the
// tile left of the screen instead of wrapping it round to the right.
TEST(OutstormTiles, RemainderKeepsTheDividendsSign) {
    // A zero-initialised frame with only visible set shows each column's base placement with no
    // spin.
    TileFrame still{};
    still.visible = true;
    struct Case {
        int column;
        float sx;
    };
    const Case cases[] = {{0, -3.0f}, {1, -2.5f}, {9, -2.5f}, {10, -2.0f}, {15, 0.5f}, {19, -1.5f}};
    for (const Case& c : cases) {
        // Adding 200 keeps the dividend positive, so the y remainder always lies in [0, 1.5)
        // before the -0.25 shift.
        const float expectedSy = std::fmod(0.5f * std::sin(2.3f * static_cast<float>(c.column)) + 0.4f + 200.0f, 1.5f) - 0.25f;
        const TileQuad q = tileQuad(still, c.column, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(q.corners[0].x, c.sx) << "column " << c.column;
        EXPECT_NEAR(q.corners[0].y, expectedSy, 1e-5f) << "column " << c.column;
    }
}

TEST(OutstormTiles, LowerHalfMirrorsTheUpperHalf) {
    for (float x : {20.5f, 24.0f, 28.7f, 31.0f}) {
        const TileFrame f = tileFrame(x);
        for (int b = 0; b < kTileColumns; ++b) {
            const TileQuad upper = tileQuad(f, b, 1.0f, kScreenAspect);
            const TileQuad lower = tileQuad(f, b, -1.0f, kScreenAspect);
            // Upper tiles stay in [-0.25, 1.25), the range the y remainder allows.
            EXPECT_GE(upper.corners[0].y, -0.25f);
            EXPECT_LT(upper.corners[0].y, 1.25f);
            for (int i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ(lower.corners[i].x, upper.corners[i].x);
                EXPECT_FLOAT_EQ(lower.corners[i].y, -upper.corners[i].y);
            }
        }
    }
}

TEST(OutstormGreetings, OneLineEveryThreeBeats) {
    struct Case {
        float x;
        int line;
    };
    // Lines advance every 1.25 from x = 20: 21.25 gives 1 and 25 gives 4. The result is -1 before
    // 20 and from 32.42 on.
    const Case cases[] = {{19.99f, -1}, {20.0f, 0}, {21.0f, 0}, {21.25f, 1}, {25.0f, 4},
                          {32.4f, 9},   {32.42f, -1}, {5.0f, -1}, {33.6f, -1}};
    for (const Case& c : cases) EXPECT_EQ(greetingLine(c.x), c.line) << "x = " << c.x;
}

TEST(OutstormGreetings, LinesAreBandsFromTheTop) {
    const GreetingRows first = greetingRows(greetingLine(21.0f));
    EXPECT_FLOAT_EQ(first.top, 0.0f);
    EXPECT_FLOAT_EQ(first.bottom, 0.09375f);
    const GreetingRows fifth = greetingRows(greetingLine(25.0f));
    EXPECT_FLOAT_EQ(fifth.top, 0.375f);
    EXPECT_FLOAT_EQ(fifth.bottom, 0.46875f);
    EXPECT_FLOAT_EQ(greetingRows(9).bottom, 0.9375f);  // the last sixteenth is never shown
}
