/*
 * Tests the lazor laser. laserFrame(x) gives each frame's curves: intensity, grey, the stroke
 * parameter p, its capped copy c, a done flag and the time. planLaserFrame fills a LaserPlan with
 * beam and spot draws for each of kLaserLines and with burn marks. laserPoint and laserTarget map
 * a parameter onto a line. burnSegments lists the passes already cut. beamQuad, burnQuad and
 * spotQuad build quads scaled into device coordinates. Which draws appear and what colour they
 * take depends on whether the strokes are done.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/lazor_laser.h"

namespace {
// kNoScale leaves scene coordinates alone, while kScreenScale multiplies x by 0.5625 = 9/16.
constexpr Vec2 kNoScale = {1.0f, 1.0f};
constexpr Vec2 kScreenScale = {0.5625f, 1.0f};

void expectPoint(Vec2 actual, Vec2 expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectColor(Vec4 actual, Vec4 expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

struct FrameCase {
    float x;
    float intensity, grey, p, c;
    bool done;
};

TEST(LazorFrame, CurvesOverTheSceneWindow) {
    const FrameCase cases[] = {
        {1.0f, 0.3f, 0.0f, -0.6f, -0.6f, false},
        {3.0f, 0.9f, 0.0f, 0.0f, 0.0f, false},
        {6.3333f, 1.0f, 0.0f, 0.99999f, 0.99999f, false},
        {6.34f, 1.0f, 0.0f, 1.002f, 1.0f, true},
        {12.0f, 1.0f, 0.0f, 2.7f, 1.0f, true},
        {18.0f, 1.0f, 0.0f, 4.5f, 1.0f, true},
        {19.4f, 1.0f, 0.7f, 4.92f, 1.0f, true},
    };
    // The cases fit p = 0.3 * (x - 3): x = 12 gives 2.7 and 6.34 gives 1.002. c follows p but
    // stops at 1, and done turns true once p passes 1. Intensity is 0.3 * x up to 1, so x = 1
    // gives 0.3.
    for (const FrameCase& k : cases) {
        SCOPED_TRACE(k.x);
        const LaserFrame f = laserFrame(k.x);
        EXPECT_NEAR(f.intensity, k.intensity, 1e-6f);
        EXPECT_NEAR(f.grey, k.grey, 1e-5f);
        EXPECT_NEAR(f.p, k.p, 1e-5f);
        EXPECT_NEAR(f.c, k.c, 1e-5f);
        EXPECT_EQ(f.done, k.done);
        EXPECT_FLOAT_EQ(f.time, k.x - 3.0f);
    }
}

TEST(LazorPlan, TrailAtOneSecondIsDimAndRunsBackwardsFromTheStrokeStart) {
    LaserPlan plan;
    planLaserFrame(1.0f, kNoScale, plan);
    const LaserDraw& trail = plan.lasers[0];
    EXPECT_EQ(trail.kind, LaserDrawKind::kBeam);
    expectColor(trail.color, {0.0063529f, 0.0081f, 0.0076235f, 0.0081f}, 1e-7f);
    EXPECT_EQ(trail.intensity.x, 0.5f);
    EXPECT_EQ(trail.intensity.y, 1.0f);
    // p = -0.6: the trail's far end lies below the start of line 0.
    const LaserLine& l = kLaserLines[0];
    const Vec2 end = laserPoint(l, -0.6f);
    // Corners 2 and 3 form the far end of a beam quad, so their midpoint is where the trail ends.
    expectPoint({0.5f * (trail.quad.corners[2].x + trail.quad.corners[3].x),
                 0.5f * (trail.quad.corners[2].y + trail.quad.corners[3].y)},
                end);
    EXPECT_LT(end.y, l.y0);
}

// Per line: trail, beam and spot at the target, beam and spot at the foot,
// and once the strokes are complete a spot at the stroke's end.
TEST(LazorPlan, DrawOrderBeforeAndAfterTheStrokesComplete) {
    using K = LaserDrawKind;
    const K tracing[] = {K::kBeam, K::kBeam, K::kSpot, K::kBeam, K::kSpot};
    const K cutting[] = {K::kBeam, K::kBeam, K::kSpot, K::kBeam, K::kSpot, K::kSpot};
    LaserPlan plan;
    planLaserFrame(6.3333f, kScreenScale, plan);
    // Three lines at five draws each give 15 while still tracing; from 6.34 a sixth spot per line
    // gives 18.
    ASSERT_EQ(plan.laserCount, 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(plan.lasers[i].kind, tracing[i % 5]) << i;
    planLaserFrame(6.34f, kScreenScale, plan);
    ASSERT_EQ(plan.laserCount, 18);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(plan.lasers[i].kind, cutting[i % 6]) << i;
}

TEST(LazorPlan, ColoursTurnRedWhenTheStrokesComplete) {
    struct ColourCase {
        float x;
        int draw;  // index within line 0's draws
        Vec4 color;
        Vec2 intensity;
    };
    // Colours are scaled by 1/128, so a component of 255 becomes about 1.99, above 1.
    const float k = 1.0f / 128.0f;
    // Before the strokes complete (x = 5), draws 1 to 4 use the blue-green values. Once done (x =
    // 12), they switch to 250, 6, 50, and draw 4's alpha rises from 64 to 255. The new draw 5
    // keeps the earlier spot colour. The trail keeps its colour, but its intensity y rises from 1
    // to 8.
    const ColourCase cases[] = {
        {5.0f, 0, {200.0f / 255.0f, 1.0f, 240.0f / 255.0f, 1.0f}, {0.5f, 1.0f}},
        {5.0f, 1, {50 * k, 128 * k, 240 * k, 255 * k}, {2.0f, 0.5f}},
        {5.0f, 2, {200 * k, 255 * k, 240 * k, 255 * k}, {1.0f, 1.0f}},
        {5.0f, 3, {50 * k, 128 * k, 240 * k, 32 * k}, {2.0f, 0.5f}},
        {5.0f, 4, {200 * k, 255 * k, 240 * k, 64 * k}, {1.0f, 1.0f}},
        {12.0f, 0, {200.0f / 255.0f, 1.0f, 240.0f / 255.0f, 1.0f}, {0.5f, 8.0f}},
        {12.0f, 1, {250 * k, 6 * k, 50 * k, 255 * k}, {2.0f, 0.5f}},
        {12.0f, 2, {250 * k, 6 * k, 50 * k, 255 * k}, {1.0f, 1.0f}},
        {12.0f, 3, {250 * k, 6 * k, 50 * k, 32 * k}, {2.0f, 0.5f}},
        {12.0f, 4, {250 * k, 6 * k, 50 * k, 255 * k}, {1.0f, 1.0f}},
        {12.0f, 5, {200 * k, 255 * k, 240 * k, 255 * k}, {1.0f, 1.0f}},
        // Fading in: everything scales with I = 0.6.
        {2.0f, 1, {0.6f * 50 * k, 0.6f * 128 * k, 0.6f * 240 * k, 0.6f * 255 * k}, {2.0f, 0.5f}},
    };
    LaserPlan plan;
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " draw " << c.draw);
        planLaserFrame(c.x, kScreenScale, plan);
        expectColor(plan.lasers[c.draw].color, c.color, 1e-5f);
        EXPECT_EQ(plan.lasers[c.draw].intensity.x, c.intensity.x);
        EXPECT_EQ(plan.lasers[c.draw].intensity.y, c.intensity.y);
    }
}

TEST(LazorPlan, FootBeamAimsAtTheLowerStrokeEnd) {
    LaserPlan plan;
    planLaserFrame(12.0f, kNoScale, plan);
    for (int j = 0; j < kLaserLineCount; ++j) {
        const LaserLine& l = kLaserLines[j];
        // With six draws per line after completion, draw j * 6 + 3 is line j's foot beam.
        const LaserQuad& foot = plan.lasers[j * 6 + 3].quad;
        const float footY = 0.5f * (foot.corners[2].y + foot.corners[3].y);
        // The foot beam ends at the lower of the line's two end heights.
        EXPECT_NEAR(footY, std::fmin(l.y0, l.y1), 1e-5f) << j;
    }
}

TEST(LazorTarget, WrapsAboveTheTopEdgeOnly) {
    const LaserLine up = {0.0f, 0.0f, 0.0f, 1.0f, {0.0f, 0.0f}};
    const struct {
        float p, y;
    } cases[] = {{1.0f, 1.0f}, {1.5f, -0.5f}, {3.5f, -0.5f}, {2.25f, 0.25f}, {-3.0f, -3.0f}, {0.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(laserTarget(up, c.p).y, c.y) << c.p;
}

TEST(LazorBurns, SixMarksAtTwelveSeconds) {
    LaserPlan plan;
    planLaserFrame(12.0f, kScreenScale, plan);
    // At p = 2.7 each of the three lines has two burn segments, hence six.
    EXPECT_EQ(plan.burnCount, 6);
    for (int i = 0; i < plan.burnCount; ++i) {
        EXPECT_EQ(plan.burns[i].kind, LaserDrawKind::kBurn);
        // The red stroke colour 250, 6, 50, 255 scaled by 1/128.
        expectColor(plan.burns[i].color, {1.953125f, 0.046875f, 0.390625f, 1.9921875f});
        EXPECT_EQ(plan.burns[i].intensity.x, 2.0f);
        EXPECT_EQ(plan.burns[i].intensity.y, 0.5f);
    }
}

TEST(LazorBurns, AnotherPassBeginsWhereTheLineReachesTheNextBottom) {
    // The third pass of each line starts at these parameters.
    const float thirdPass[kLaserLineCount] = {3.8f, 3.625f, 3.8666667f};
    LaserSegment segments[kMaxBurnsPerLine];
    for (int j = 0; j < kLaserLineCount; ++j) {
        EXPECT_EQ(burnSegments(kLaserLines[j], thirdPass[j] - 0.001f, segments), 2) << j;
        EXPECT_EQ(burnSegments(kLaserLines[j], thirdPass[j] + 0.001f, segments), 3) << j;
    }
    EXPECT_EQ(burnSegments(kLaserLines[0], 0.5f, segments), 0);
}

TEST(LazorBurns, SegmentsOfLineZeroAtTwelveSeconds) {
    LaserSegment s[kMaxBurnsPerLine];
    ASSERT_EQ(burnSegments(kLaserLines[0], 2.7f, s), 2);
    // First extra pass: from just before it enters at the bottom, shifted down
    // by 2, to where the laser is (10 % past the top is still ahead).
    expectPoint(s[0].from, {-0.488f, -1.17f}, 1e-5f);
    expectPoint(s[0].to, {0.52f, 1.35f}, 1e-5f);
    // Second pass, shifted by 4, ends at the beam's target.
    expectPoint(s[1].from, {0.232f, -1.37f}, 1e-5f);
    expectPoint(s[1].to, laserTarget(kLaserLines[0], 2.7f), 1e-5f);
    // Once the laser is well past, the first pass ends 10 % beyond the top.
    ASSERT_EQ(burnSegments(kLaserLines[0], 4.5f, s), 3);
    const float qB = 1.1f * 3.7f / 1.5f;
    expectPoint(s[0].to, {-1.1f + qB * 0.6f, -0.7f + qB * 1.5f - 2.0f}, 1e-5f);
}

TEST(LazorQuads, BeamAndBurnShapes) {
    LaserQuad beam, burn;
    ASSERT_TRUE(beamQuad({0.0f, 0.0f}, {0.0f, 1.0f}, kScreenScale, beam));
    ASSERT_TRUE(burnQuad({0.0f, 0.0f}, {0.0f, 1.0f}, kScreenScale, burn));
    // The half-width in x: 0.05 scaled by kScreenScale.
    const float w = 0.05f * 0.5625f;
    // A beam starts half a width behind its start and ends flush at its end.
    const Vec2 beamCorners[4] = {{w, -0.05f}, {-w, -0.05f}, {w, 1.0f}, {-w, 1.0f}};
    // A burn sticks out half a width at both ends.
    const Vec2 burnCorners[4] = {{-w, -0.05f}, {w, -0.05f}, {-w, 1.05f}, {w, 1.05f}};
    for (int i = 0; i < 4; ++i) {
        expectPoint(beam.corners[i], beamCorners[i]);
        expectPoint(burn.corners[i], burnCorners[i]);
    }
    expectPoint(beam.tex0, {0.0f, 0.0f});
    expectPoint(beam.tex1, {1.0f, 10.5f}, 1e-5f);
    expectPoint(burn.tex0, {0.0f, 2.1f}, 1e-5f);
    expectPoint(burn.tex1, {1.0f, 0.0f});
}

TEST(LazorQuads, ZeroLengthSegmentsDrawNothing) {
    LaserQuad q;
    EXPECT_FALSE(beamQuad({0.3f, 0.2f}, {0.3f, 0.2f}, kNoScale, q));
    EXPECT_FALSE(burnQuad({0.3f, 0.2f}, {0.3f, 0.2f}, kNoScale, q));
    // At x = 3 the trails have no length yet: only the beams and spots remain.
    LaserPlan plan;
    planLaserFrame(3.0f, kNoScale, plan);
    // p = 0 here: three lines at four draws each once the zero-length trails are dropped.
    EXPECT_EQ(plan.laserCount, 12);
    for (int i = 0; i < plan.laserCount; ++i) {
        // Every draw kept must have finite corners.
        for (const Vec2& c : plan.lasers[i].quad.corners) EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
    }
}

TEST(LazorQuads, SpotIsASquareTurnedWithItsPosition) {
    const struct {
        Vec2 centre;
        float size;
    } cases[] = {{{0.0f, 0.0f}, 0.1f}, {{1.0f, 0.1f}, 0.2f}, {{-0.5f, 0.7f}, 0.05f}, {{1.6f, -0.9f}, 0.1f}};
    for (const auto& c : cases) {
        const LaserQuad q = spotQuad(c.size, c.centre, kNoScale);
        // The spot's turn depends on its centre: theta = 0.1 * x - y.
        const float theta = 0.1f * c.centre.x - c.centre.y;
        // p0 and p3 are opposite corners; p0 sits at angle -theta - 45 degrees.
        const float r = c.size * std::sqrt(2.0f);
        const float a = -theta - 0.7853982f;
        expectPoint(q.corners[0], {c.centre.x + r * std::cos(a), c.centre.y + r * std::sin(a)}, 1e-5f);
        for (const Vec2& p : q.corners) EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), r, 1e-5f);
        expectPoint({0.5f * (q.corners[0].x + q.corners[3].x), 0.5f * (q.corners[0].y + q.corners[3].y)}, c.centre);
        expectPoint(q.tex0, {0.0f, 1.0f});
        expectPoint(q.tex1, {1.0f, 0.0f});
    }
    // Scaled into device coordinates component by component.
    const LaserQuad s = spotQuad(0.1f, {1.0f, 0.1f}, kScreenScale);
    // Centre (1, 0.1) gives theta = 0, so corner 0 sits at -45 degrees, at (1.1, 0.0). Then x is
    // scaled by 0.5625.
    expectPoint(s.corners[0], {0.5625f * 1.1f, -0.1f + 0.1f});
}
}  // namespace
