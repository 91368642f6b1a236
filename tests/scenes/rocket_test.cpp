#include <gtest/gtest.h>

#include <cmath>

#include "scenes/rocket_motion.h"
#include "runtime/screen.h"

namespace {
constexpr float kTolerance = 2e-5f;

void expectMatrix(const Mat4& actual, const float (&expected)[16], float tolerance) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected[i], tolerance) << "element " << i;
}

// Band y of a clip-space point: inverts the 2-D part of the wipe transform.
float bandY(const Mat4& wipe, float cx, float cy) {
    const float a = wipe.at(0, 0), b = wipe.at(1, 0), c = wipe.at(0, 1), d = wipe.at(1, 1);
    const float px = cx - wipe.at(3, 0), py = cy - wipe.at(3, 1);
    return (a * py - c * px) / (a * d - b * c);
}
}  // namespace

TEST(RocketMotion, ProjectionIsTheFortyFiveDegreeFrustum) {
    const Mat4 p = rocketProjection(kScreenAspect);
    const float expected[16] = {1.3579951f, 0, 0, 0, 0, 2.4142137f, 0, 0, 0, 0, -1.0010005f, -1, 0, 0, -1.0005002f, 0};
    expectMatrix(p, expected, kTolerance);
}

TEST(RocketMotion, ModelViewAtThreeSeconds) {
    const float expected[16] = {-0.315673f, 0.923402f, -0.218355f, 0, -0.480826f, 0.0427183f, 0.875775f, 0,
                                0.81802f,   0.381449f, 0.430511f,  0, -2.23799f,  -1.08221f,  -2.59488f, 1};
    expectMatrix(rocketModelView(3.0f), expected, 1e-4f);
}

TEST(RocketMotion, RocketPassesTheScreenCentreAtFiveSeconds) {
    const Vec4 p = transform(rocketModelView(5.0f), {0, 0, 0, 1});
    EXPECT_NEAR(p.x, 0.363f, 1e-3f);
    EXPECT_NEAR(p.y, 0.131f, 1e-3f);
    EXPECT_NEAR(p.z, -1.317f, 1e-3f);
}

// The rocket stays on its circle of radius 60 around the orbit centre, so
// its distance to the rolled centre never changes; it crosses the near plane at 6.42 s.
TEST(RocketMotion, OrbitKeepsItsRadiusAndCrossesTheNearPlane) {
    const Vec3 centre = {23.345f, -0.035f, -56.75f};
    for (float x : {0.0f, 2.0f, 4.5f, 7.0f}) {
        const Vec4 p = transform(rocketModelView(x), {0, 0, 0, 1});
        // Undo the 25 degree roll before measuring against the centre.
        const float c = std::cos(25.0f * 0.017453292f), s = std::sin(25.0f * 0.017453292f);
        const Vec3 unrolled = {c * p.x + s * p.y, -s * p.x + c * p.y, p.z};
        const Vec3 d = unrolled - centre;
        EXPECT_NEAR(std::sqrt(dot(d, d)), 60.0f, 2e-3f) << "x = " << x;
    }
    EXPECT_LT(transform(rocketModelView(6.40f), {0, 0, 0, 1}).z, -0.5f);
    EXPECT_GT(transform(rocketModelView(6.44f), {0, 0, 0, 1}).z, -0.5f);
}

TEST(RocketMotion, WipeTransformAtThreeSeconds) {
    const float expected[16] = {1.18001f, -2.92063f, 0, 0, 0.927184f, 0.374607f, 0, 0,
                                0,        0,         1, 0, -2.41329f, -0.975031f, 0.98f, 1};
    expectMatrix(rocketWipe(3.0f, 0.98f), expected, 1e-4f);
}

// When the fire line and the mask edge (band y -0.555) cross the screen's corners.
TEST(RocketMotion, FireLineCrossesTheScreenOnTime) {
    struct Case {
        float x, cornerX, cornerY, bandY;
    };
    const Case cases[] = {
        {3.23f, -1, -1, 1.0f},     // the band's far edge reaches the lower left corner
        {3.98f, -1, -1, 0.0f},     // the fire line reaches it
        {4.40f, -1, -1, -0.555f},  // the uncovered region starts to grow
        {5.90f, 1, 1, 0.0f},       // the fire line leaves at the upper right
        {6.30f, 1, 1, -0.555f},    // the uncovered region fills the screen
        {6.62f, 1, 1, -1.0f},      // the band has gone
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(bandY(rocketWipe(c.x, 0.0f), c.cornerX, c.cornerY), c.bandY, 0.01f) << "x = " << c.x;
    }
}

TEST(RocketMotion, WipeKeepsItsDepth) {
    for (float depth : {0.97f, 0.98f}) {
        const Vec4 p = transform(rocketWipe(5.0f, depth), {0.3f, -0.7f, 0.0f, 1.0f});
        EXPECT_FLOAT_EQ(p.z, depth);
    }
}

TEST(RocketMotion, FlameCornersAtThreeSeconds) {
    const FlameQuad q = rocketFlameQuad(rocketModelView(3.0f));
    const Vec3 expected[4] = {{-1.72651f, -1.62379f, -2.48295f},
                              {-2.32409f, -0.342274f, -2.48295f},
                              {-3.96013f, -1.10517f, -3.34397f},
                              {-3.36255f, -2.38669f, -3.34397f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corners[i].x, expected[i].x, 2e-4f) << "corner " << i;
        EXPECT_NEAR(q.corners[i].y, expected[i].y, 2e-4f) << "corner " << i;
        EXPECT_NEAR(q.corners[i].z, expected[i].z, 2e-4f) << "corner " << i;
    }
}

// The flame is 1.414 wide across the screen, whatever the rocket's heading.
TEST(RocketMotion, FlameFacesTheViewer) {
    for (float x : {0.5f, 3.0f, 5.5f}) {
        const FlameQuad q = rocketFlameQuad(rocketModelView(x));
        const Vec3 across = q.corners[1] - q.corners[0];
        EXPECT_NEAR(across.z, 0.0f, 1e-5f);
        EXPECT_NEAR(std::sqrt(dot(across, across)), 1.414f, 1e-4f);
        const Vec3 along = q.corners[3] - q.corners[0];
        EXPECT_NEAR(dot(across, along), 0.0f, 1e-4f) << "x = " << x;
    }
}

TEST(RocketMotion, AnimationFramesAtTwentyFourPerSecond) {
    struct Case {
        float x;
        int index, column, row;
        float uLeft, vBottom;
    };
    const Case cases[] = {
        {0.0f, 0, 0, 0, 0.0f, 0.0f},
        {0.04f, 0, 0, 0, 0.0f, 0.0f},           // 0.96 of a frame
        {0.3f, 7, 7, 0, 0.875f, 0.0f},          // 7.2: last column of the bottom row
        {0.34f, 8, 0, 1, 0.0f, 0.25f},          // 8.16: next row up
        {1.3f, 31, 7, 3, 0.875f, 0.75f},        // 31.2: the last frame
        {1.34f, 32, 0, 0, 0.0f, 0.0f},          // the sheet starts over after 4/3 s
        {3.0f, 72, 0, 1, 0.0f, 0.25f},
        {6.99f, 167, 7, 0, 0.875f, 0.0f},
    };
    for (const Case& c : cases) {
        const SheetFrame f = rocketSheetFrame(c.x);
        EXPECT_EQ(f.index, c.index) << "x = " << c.x;
        EXPECT_EQ(f.column, c.column) << "x = " << c.x;
        EXPECT_EQ(f.row, c.row) << "x = " << c.x;
        EXPECT_FLOAT_EQ(f.uLeft, c.uLeft) << "x = " << c.x;
        EXPECT_FLOAT_EQ(f.uRight, c.uLeft + 0.125f) << "x = " << c.x;
        EXPECT_FLOAT_EQ(f.vBottom, c.vBottom) << "x = " << c.x;
        EXPECT_FLOAT_EQ(f.vTop, c.vBottom + 0.25f) << "x = " << c.x;
    }
}
