/*
 * Tests the park scene's final flight and its hand-over to the ink blot. The scene duration d
 * comes from the park's window on the timeline. parkFlightWeight(x, d) drives parkFieldOfView and
 * parkPose, and parkProjection and parkView turn those into matrices. samplePath walks a camera
 * path. parkShowsBlot and parkMorphWeight time the blot, and parkMorphVertex slides its vertices
 * from the model toward the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/park_flight.h"
#include "scenes/timeline.h"

namespace {

// The scene's duration as it recomputes it from its window.
const float kDuration = sceneWindow(SceneId::Park).end - sceneWindow(SceneId::Park).start;

TEST(ParkTiming, TheDurationComesFromTheWindowInSinglePrecision) {
    // End minus start computed in float differs from the exact difference, so the tolerance is
    // tight.
    EXPECT_NEAR(kDuration, 22.813793f, 1e-5f);
}

TEST(ParkFlight, WeightStaysZeroUntilTheLastTwentiethThenRisesToOne) {
    struct Case {
        float x, weight, tolerance;
    };
    const Case cases[] = {
        {0.001f, 0.0f, 0.0f},
        {21.67f, 0.0f, 0.0f},                                   // just before 0.95 d = 21.673103
        {0.975f * kDuration, static_cast<float>(std::pow(0.5, 1.5)), 1e-4f},  // half way through the flight
        {kDuration, 1.0f, 1e-5f},
    };
    // Weight is exactly 0 until 0.95 d. At 0.975 d, half way through the flight, it is 0.5^1.5,
    // and it reaches 1 at d.
    for (const Case& c : cases) EXPECT_NEAR(parkFlightWeight(c.x, kDuration), c.weight, c.tolerance) << "x " << c.x;
}

TEST(ParkFlight, FieldOfViewNarrowsFromFortyFiveToNineAndAHalf) {
    EXPECT_FLOAT_EQ(parkFieldOfView(0.0f), 45.0f);
    EXPECT_FLOAT_EQ(parkFieldOfView(1.0f), 9.515f);
    // The midpoint value is the plain average of 45 and 9.515, as a linear blend gives.
    EXPECT_NEAR(parkFieldOfView(0.5f), 27.2575f, 1e-4f);
}

TEST(ParkFlight, ProjectionIsThePerspectiveForNearHalfAndFarThousand) {
    const Mat4 p = parkProjection(45.0f, 1.7777778f);
    const float top = static_cast<float>(std::tan(22.5 * 3.14159265358979 / 180.0)) * 0.5f;
    EXPECT_NEAR(p.m[5], 1.0f / (2.0f * top), 1e-5f);
    EXPECT_NEAR(p.m[0], 1.0f / (2.0f * top * 1.7777778f), 1e-5f);
    // With near 0.5 and far 1000: -(1000.5)/(999.5) = -1.0010005 and -2 * 1000 * 0.5 / 999.5 =
    // -1.0005002.
    EXPECT_EQ(p.m[10], -1.0010005f);
    EXPECT_EQ(p.m[11], -1.0f);
    EXPECT_EQ(p.m[14], -1.0005002f);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 15}) EXPECT_EQ(p.m[i], 0.0f) << "element " << i;
    // A point on the near plane at the top of the view lands on the top edge.
    const Vec4 c = transform(p, {0.0f, top, -0.5f, 1.0f});
    EXPECT_NEAR(c.y / c.w, 1.0f, 1e-5f);
    EXPECT_NEAR(c.z / c.w, -1.0f, 1e-5f);
}

TEST(ParkPath, SamplesVisitPointsAtEqualStepsAndStayInsideThePath) {
    // A group that starts at index 2 of a longer list: the first two points
    // belong to someone else and must never be read.
    const std::vector<Vec3> points = {{99, 99, 99}, {99, 99, 99}, {0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {10, 20, 40}};
    struct Case {
        float u;
        Vec3 expected;
    };
    // Four points give three segments of equal parameter length 1/3, whatever their distances. u =
    // 0.5 is 1.5 segments in, the midpoint of (10,0,0) to (10,20,0). u = 0.9999 is 0.9997 of the
    // last segment, z = 39.988.
    const Case cases[] = {
        {0.0f, {0, 0, 0}},
        {1.0f / 6.0f, {5, 0, 0}},   // half way to the second point, however far it is
        {0.5f, {10, 10, 0}},
        {1.0f, {10, 20, 40}},       // k limited to n - 2, phi = 1
        {0.9999f, {10, 20, 39.988f}},
    };
    for (const Case& c : cases) {
        const Vec3 p = samplePath(points, 2, 4, c.u);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << "u " << c.u;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << "u " << c.u;
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << "u " << c.u;
    }
}

TEST(ParkPose, PathsRuleUntilTheFlightThenTheFinalPoseTakesOver) {
    const Vec3 eye = {1, 2, 3}, look = {4, 5, 6};
    // At weight 0 the pose is the given eye and look point with up along +y.
    const ParkPose start = parkPose(eye, look, 0.0f);
    EXPECT_EQ(start.eye.x, 1.0f);
    EXPECT_EQ(start.eye.z, 3.0f);
    EXPECT_EQ(start.target.y, 5.0f);
    EXPECT_EQ(start.up.x, 0.0f);
    EXPECT_EQ(start.up.y, 1.0f);
    EXPECT_EQ(start.up.z, 0.0f);
    // At weight 1 up becomes exactly (-0.47, 0, 0.92).
    const ParkPose end = parkPose(eye, look, 1.0f);
    EXPECT_NEAR(end.eye.x, -0.9710229f, 1e-6f);
    EXPECT_NEAR(end.eye.y, 1.294f, 1e-6f);
    EXPECT_NEAR(end.eye.z, 3.0271885f, 1e-6f);
    EXPECT_NEAR(end.target.x, -0.92f, 1e-6f);
    EXPECT_NEAR(end.target.y, 0.7414384f, 1e-6f);
    EXPECT_NEAR(end.target.z, 3.0600002f, 1e-6f);
    EXPECT_EQ(end.up.x, -0.47f);
    EXPECT_EQ(end.up.y, 0.0f);
    EXPECT_EQ(end.up.z, 0.92f);
}

TEST(ParkPose, TheFinalViewLooksFromTheEyeAtTheTarget) {
    const ParkPose end = parkPose({0, 0, 0}, {0, 0, 1}, 1.0f);
    const Mat4 v = parkView(end);
    // The view puts the eye at the origin and the target on the negative z axis.
    const Vec4 eye = transform(v, {end.eye.x, end.eye.y, end.eye.z, 1.0f});
    EXPECT_NEAR(eye.x, 0.0f, 1e-5f);
    EXPECT_NEAR(eye.y, 0.0f, 1e-5f);
    EXPECT_NEAR(eye.z, 0.0f, 1e-5f);
    const Vec4 target = transform(v, {end.target.x, end.target.y, end.target.z, 1.0f});
    EXPECT_NEAR(target.x, 0.0f, 1e-5f);
    EXPECT_NEAR(target.y, 0.0f, 1e-5f);
    EXPECT_LT(target.z, 0.0f);
}

TEST(ParkBlot, AppearsForTheLastTenSecondsAndMorphsInTheLastEighth) {
    struct Case {
        float x;
        bool shown;
        float weight;
    };
    // The blot shows only after d - 10, and morphing starts at d - 0.125. Half way through that
    // last eighth the weight is 0.25, and it reaches 1 at d.
    const Case cases[] = {
        {kDuration - 10.0f, false, 0.0f},
        {kDuration - 9.99f, true, 0.0f},
        {kDuration - 0.2f, true, 0.0f},
        {kDuration - 0.0625f, true, 0.25f},
        {kDuration, true, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parkShowsBlot(c.x, kDuration), c.shown) << "x " << c.x;
        EXPECT_NEAR(parkMorphWeight(c.x, kDuration), c.weight, 1e-4f) << "x " << c.x;
    }
}

TEST(ParkBlot, MorphSlidesFromTheParkToTheScreenPositionOfTheTextureCoordinate) {
    const Mat4 m = scale(translate(Mat4(1.0f), {0.5f, 0.0f, -2.0f}), {2.0f, 2.0f, 2.0f});
    const Vec3 q = {1.0f, 1.0f, 0.0f};
    const Vec2 uv = {0.75f, 0.25f};
    struct Case {
        float w;
        Vec4 expected;
    };
    // The model matrix maps q to (2.5, 2, -2) at w = 0. At w = 1 the vertex sits at uv's screen
    // position (2 * 0.75 - 1, 2 * 0.25 - 1, -1). At w = 0.25 it lies a quarter of the way between,
    // at (2.0, 1.375, -1.75).
    const Case cases[] = {
        {0.0f, {2.5f, 2.0f, -2.0f, 1.0f}},
        {1.0f, {0.5f, -0.5f, -1.0f, 1.0f}},
        {0.25f, {2.0f, 1.375f, -1.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        const Vec4 v = parkMorphVertex(m, q, uv, c.w);
        EXPECT_NEAR(v.x, c.expected.x, 1e-6f) << "w " << c.w;
        EXPECT_NEAR(v.y, c.expected.y, 1e-6f) << "w " << c.w;
        EXPECT_NEAR(v.z, c.expected.z, 1e-6f) << "w " << c.w;
        EXPECT_NEAR(v.w, c.expected.w, 1e-6f) << "w " << c.w;
    }
}

}  // namespace
