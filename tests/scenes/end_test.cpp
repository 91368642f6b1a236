/*
 * Checks the maths of the closing shot. It builds a path of points from a seed and checks an eye
 * that runs through them, scaled by 0.1, over a given duration. It also checks a perspective
 * projection, a smoke sprite that picks cells of an 8 by 4 atlas at 24 frames a second, the
 * smoke's placement, and the matrices and fade of the closing overlays. The path fixture rebuilds
 * from kEndPathSeed before each test, because buildEndPath advances the generator state it is
 * handed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/end_shot.h"

namespace {
void expectVec(const Vec3& a, const Vec3& e, float tolerance) {
    EXPECT_NEAR(a.x, e.x, tolerance);
    EXPECT_NEAR(a.y, e.y, tolerance);
    EXPECT_NEAR(a.z, e.z, tolerance);
}

class EndPathTest : public testing::Test {
protected:
    void SetUp() override {
        state = kEndPathSeed;
        buildEndPath(state, path);
    }
    uint32_t state = 0;
    EndPath path;
};

TEST_F(EndPathTest, FirstPointEyeAndTheGeneratorStateItLeaves) {
    expectVec(path.points[0], {65.078018f, 11.502206f, 23.720604f}, 2e-5f);
    // A time just above zero puts the eye on the first point scaled by 0.1, so 65.078018 becomes
    // 6.5078018.
    expectVec(endEye(path, 1e-6f, 20.0f), {6.5078018f, 1.1502206f, 2.3720604f}, 2e-6f);
    // This is the generator state after building, the value the next draw from the same state
    // would start from.
    EXPECT_EQ(state, 1875329420u);
}

TEST_F(EndPathTest, PointsStayWithinOneUnitOfTheCentre) {
    for (const Vec3& p : path.points) {
        EXPECT_LE(std::fabs(p.x - 64.41f), 1.0f);
        EXPECT_LE(std::fabs(p.y - 11.34f), 1.0f);
        EXPECT_LE(std::fabs(p.z - 24.0f), 1.0f);
    }
}

TEST_F(EndPathTest, EyePassesThroughThePointsAtEqualSteps) {
    // With 9 as the divisor each step is one segment, so at t = 20k / 9 with a 20 s duration the
    // eye sits exactly on point k; the last point is checked separately below.
    for (int k = 0; k < kEndPathPoints - 1; ++k) {
        const Vec3 p = path.points[k];
        expectVec(endEye(path, 20.0f * static_cast<float>(k) / 9.0f, 20.0f), {p.x * 0.1f, p.y * 0.1f, p.z * 0.1f}, 2e-5f);
    }
    // Halfway between the first two points.
    const Vec3 a = path.points[0], b = path.points[1];
    expectVec(endEye(path, 10.0f / 9.0f, 20.0f),
              {(a.x + b.x) * 0.05f, (a.y + b.y) * 0.05f, (a.z + b.z) * 0.05f}, 2e-5f);
    // The last segment runs to the last point; the end itself stays on it.
    const Vec3 last = path.points[9];
    // Just short of the end the eye is within 1e-3 of the last point, and at exactly the duration
    // it stays on it rather than running past.
    expectVec(endEye(path, 19.9999f, 20.0f), {last.x * 0.1f, last.y * 0.1f, last.z * 0.1f}, 1e-3f);
    expectVec(endEye(path, 20.0f, 20.0f), {last.x * 0.1f, last.y * 0.1f, last.z * 0.1f}, 2e-5f);
}

TEST(EndProjection, FortyFiveDegreesNearHalfFarThousand) {
    const Mat4 p = endProjection(1.7777778f);
    // Half of the 45 degree field of view is 0.39269909 rad, so at the near distance 0.5 the top
    // edge lies tan of that times 0.5 above the axis; the right edge is that times the 16:9
    // aspect.
    const float top = std::tan(0.39269909f) * 0.5f;
    // The near plane's top edge lands on the top of the screen, its right edge
    // on the right; near and far map to depth -1 and 1.
    const Vec4 topEdge = transform(p, {0.0f, top, -0.5f, 1.0f});
    EXPECT_NEAR(topEdge.y / topEdge.w, 1.0f, 1e-5f);
    const Vec4 rightEdge = transform(p, {top * 1.7777778f, 0.0f, -0.5f, 1.0f});
    EXPECT_NEAR(rightEdge.x / rightEdge.w, 1.0f, 1e-5f);
    EXPECT_NEAR(topEdge.z / topEdge.w, -1.0f, 1e-5f);
    const Vec4 far = transform(p, {0.0f, 0.0f, -1000.0f, 1.0f});
    EXPECT_NEAR(far.z / far.w, 1.0f, 1e-5f);
    // In the column-major layout, m[11] = -1 and m[15] = 0 give w = -z, so the divide by w
    // produces perspective.
    EXPECT_EQ(p.m[11], -1.0f);
    EXPECT_EQ(p.m[15], 0.0f);
}

TEST(EndSmoke, AtlasCellsAtTwentyFourFramesASecond) {
    const struct {
        float x;
        int frame, column, row;
    } cases[] = {
        {0.0f, 0, 0, 0}, {0.1f, 2, 2, 0}, {0.3334f, 8, 0, 1}, {1.0f, 24, 0, 3}, {1.3f, 31, 7, 3},
        {1.3334f, 32, 0, 0}, {2.0f, 48, 0, 2},
    };
    // Frame is floor(x × 24) and keeps counting while the cell wraps every 32 frames. So 1.3 s
    // gives frame 31, column 7, row 3, and 2.0 s gives frame 48, which wraps to cell 16, column 0,
    // row 2. Times like 0.3334 sit just past a frame boundary.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const AtlasCell cell = smokeCell(c.x);
        EXPECT_EQ(cell.frame, c.frame);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
        // Each cell is 0.125 wide and 0.25 tall; tex0 takes v at row + 1 and tex1 at row, so the v
        // pair is swapped against the u pair.
        EXPECT_FLOAT_EQ(cell.tex0.x, 0.125f * c.column);
        EXPECT_FLOAT_EQ(cell.tex0.y, 0.25f * (c.row + 1));
        EXPECT_FLOAT_EQ(cell.tex1.x, 0.125f * (c.column + 1));
        EXPECT_FLOAT_EQ(cell.tex1.y, 0.25f * c.row);
    }
}

TEST(EndSmoke, StandsAtItsPlaceTurnedTowardsTheCamera) {
    const Mat4 m = endSmokeModel();
    const Vec4 centre = transform(m, {0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(centre.x, 0.099f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.379f, 1e-6f);
    EXPECT_NEAR(centre.z, 0.057f, 1e-6f);
    // The top edge is 1.19 / 2 above the centre; the right edge half of 0.5
    // away, turned 69 degrees about y.
    const Vec4 top = transform(m, {0.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_NEAR(top.y - centre.y, 0.595f, 1e-6f);
    const Vec4 right = transform(m, {0.5f, 0.0f, 0.0f, 1.0f});
    // Turning 69 degrees about y moves the half width 0.25 to x = 0.25 cos 69° and z = -0.25 sin
    // 69°.
    EXPECT_NEAR(right.x - centre.x, 0.25f * std::cos(69.0f * 0.017453292f), 1e-6f);
    EXPECT_NEAR(right.z - centre.z, -0.25f * std::sin(69.0f * 0.017453292f), 1e-6f);
}

TEST(EndOverlays, FadeInFromFiveToSix) {
    const struct {
        float x, a;
    } cases[] = {{0.001f, 0.0f}, {5.0f, 0.0f}, {5.5f, 0.5f}, {6.0f, 1.0f}, {19.9f, 1.0f}};
    // The fade is zero until 5 s and linear up to 1 at 6 s, so 5.5 s gives 0.5; it then holds at
    // 1.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(overlayFade(c.x), c.a) << c.x;
}

TEST(EndOverlays, EmblemMatrixForAnImageOfAspectTwo) {
    // The x scale 1.125 is the height 0.5625 times the aspect 2, against a y scale of 1. This is
    // the same ratio the end-text test checks.
    const float expected[16] = {1.125f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.2027313f, 0.4354030f, 0, 1};
    const Mat4 m = emblemMatrix(0.5f, 0.5625f, 2.0f);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], expected[i], 1e-6f) << i;
}

// On a 16:9 screen the closing words keep their image's shape and only
// bob within a few thousandths of their place.
TEST(EndOverlays, EndTextKeepsItsShapeAndBobsAroundItsCentre) {
    const float h = 0.5625f, aspect = 3.0f;
    float lowest = 1.0f, highest = -1.0f;
    for (int i = 0; i < 200; ++i) {
        const float x = 0.1f * static_cast<float>(i);
        const Mat4 m = endTextMatrix(x, h, aspect);
        // The x scale divided by h and by the y scale must give the aspect at every sampled time,
        // so the text keeps its shape.
        EXPECT_NEAR(m.m[0] / h / m.m[5], aspect, 1e-5f) << x;
        EXPECT_NEAR(m.m[5], 0.58f, 1e-6f) << x;
        EXPECT_LE(std::fabs(m.m[12] / h - 0.32f), 0.003f + 1e-6f) << x;
        EXPECT_LE(std::fabs(m.m[13] + 0.39f), 0.003f + 1e-6f) << x;
        lowest = std::fmin(lowest, m.m[13]);
        highest = std::fmax(highest, m.m[13]);
    }
    // A spread above 0.005 shows the vertical offset really moves rather than sitting fixed at
    // -0.39.
    EXPECT_GT(highest - lowest, 0.005f);
}
}  // namespace
