/*
 * Tests the shattered picture of the lazor scene. buildShards fills a ShardTable of outline
 * points, and shardVertices turns one shard's range of it into positions and texture coordinates.
 * shardAxis draws a rotation axis from a random state it advances. shardMatrix combines a shard
 * index, shardClock(x) and that axis into a projection that falls and turns. The tests fix the
 * table values and check that the shards tile both screen and picture. They also fix the axis
 * sequence from seed 1234, the rest matrix at x = 10 and the fall times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/random.h"
#include "scenes/lazor_shatter.h"

namespace {
// Half-width of the scene: outlines run over x in [-A, A] and y in [-1, 1], and u = (x / A + 1) /
// 2 maps x onto 0..1.
constexpr float A = 1.7777778f;

class ShardTest : public testing::Test {
protected:
    // Each test gets a freshly built table from the fixture.
    void SetUp() override { buildShards(table); }
    ShardTable table;
};

TEST_F(ShardTest, TableOfTwentyOutlinePoints) {
    const Vec2 expected[20] = {
        {-1.7777778f, -1.0f}, {-0.625f, -1.0f},     {-1.7777777f, 0.84444427f}, {-0.625f, -1.0f},
        {-0.42f, -1.0f},      {0.38f, 1.0f},        {-1.7777778f, 1.0f},        {-1.7777777f, 0.84444427f},
        {-0.42f, -1.0f},      {0.38f, -1.0f},       {1.18f, 1.0f},              {0.38f, 1.0f},
        {0.38f, -1.0f},       {1.18f, -1.0f},       {1.7777778f, 0.49444437f},  {1.7777778f, 1.0f},
        {1.18f, 1.0f},        {1.18f, -1.0f},       {1.7777778f, -1.0f},        {1.7777778f, 0.49444437f},
    };
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(table.points[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(table.points[i].y, expected[i].y) << i;
    }
    // Evaluated back from the cut's height, entry 2 lands one step inside -A.
    EXPECT_EQ(table.points[2].x, std::nextafter(-A, 0.0f));
    EXPECT_EQ(table.points[0].x, -A);
    // Only the first 20 entries are filled; the remainder of the table must stay at zero.
    for (int i = 20; i < kShardTableSize; ++i) {
        EXPECT_EQ(table.points[i].x, 0.0f) << i;
        EXPECT_EQ(table.points[i].y, 0.0f) << i;
    }
}

// Shoelace formula; fabs makes the result independent of winding. Unit square
// (0,0),(1,0),(1,1),(0,1): the terms sum to 2, so the area is 1.
float polygonArea(const Vec2* p, int n) {
    float twice = 0.0f;
    for (int i = 0; i < n; ++i) twice += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return 0.5f * std::fabs(twice);
}

// The five outlines cover the screen exactly once, and so do their texture
// coordinates the picture.
TEST_F(ShardTest, ShardsTileTheScreenAndThePicture) {
    float screenArea = 0.0f, pictureArea = 0.0f;
    for (int i = 0; i < kShardCount; ++i) {
        ShardVertices v;
        const int n = shardVertices(table, i, v);
        // Each shard must produce exactly the vertex count recorded in its kShardRanges entry.
        ASSERT_EQ(n, kShardRanges[i].count);
        Vec2 outline[kMaxShardVertices];
        for (int k = 0; k < n; ++k) {
            outline[k] = {v.positions[k].x, v.positions[k].y};
            EXPECT_EQ(v.positions[k].z, 0.0f);
            EXPECT_NEAR(v.uvs[k].x, (v.positions[k].x / A + 1.0f) / 2.0f, 1e-6f);
            EXPECT_NEAR(v.uvs[k].y, (v.positions[k].y + 1.0f) / 2.0f, 1e-6f);
        }
        screenArea += polygonArea(outline, n);
        pictureArea += polygonArea(v.uvs, n);
    }
    // The screen is 2A by 2, so the summed area is 4A, and the texture coordinates cover the unit
    // square, area 1.
    EXPECT_NEAR(screenArea, 4.0f * A, 1e-4f);
    EXPECT_NEAR(pictureArea, 1.0f, 1e-5f);
}

TEST(ShardAxes, FiveAxesFromTheFixedSeed) {
    const Vec3 expected[kShardCount] = {
        {5.40553f, -5.921995f, -1.0f}, {-9.731529f, -3.173864f, -1.0f}, {7.646809f, -1.127781f, -1.0f},
        {-6.741234f, -4.541337f, 1.0f}, {-6.206732f, 2.063845f, -1.0f},
    };
    // Each shardAxis call advances this state, so the five expected axes come in call order.
    uint32_t state = 1234;
    for (const Vec3& e : expected) {
        const Vec3 axis = shardAxis(state);
        EXPECT_NEAR(axis.x, e.x, 1e-5f);
        EXPECT_NEAR(axis.y, e.y, 1e-5f);
        // z is compared exactly because it is always plus or minus 1.
        EXPECT_EQ(axis.z, e.z);
    }
    // Twenty draws in all: the state continues exactly there.
    uint32_t again = 1234;
    // Four draws per axis: five axes leave the state exactly where twenty nextRandomFrom calls do.
    for (int i = 0; i < 4 * kShardCount; ++i) nextRandomFrom(again);
    EXPECT_EQ(state, again);
}

TEST(ShardMatrix, AtRestEveryShardSitsOnItsOwnPixels) {
    const float rest[16] = {1.78402f, 0, 0, 0, 0, 3.17159f, 0, 0, 0, 0, -1.0202f, -1, 0, 0, 3.03365f, 3.17159f};
    // At x = 10 no shard has started to fall, so every shard's matrix equals this same rest matrix
    // whatever its axis.
    EXPECT_NEAR(shardViewDistance(), -3.1715944f, 1e-6f);
    uint32_t state = 1234;
    for (int i = 0; i < kShardCount; ++i) {
        const Mat4 m = shardMatrix(i, shardClock(10.0f), shardAxis(state));
        for (int e = 0; e < 16; ++e) EXPECT_NEAR(m.m[e], rest[e], 1e-4f) << "shard " << i << " element " << e;
        // A scene point lands on device coordinates (x / A, y).
        for (const Vec2 p : {Vec2{-A, -1.0f}, Vec2{0.38f, 1.0f}, Vec2{1.2f, 0.3f}}) {
            const Vec4 clip = transform(m, {p.x, p.y, 0.0f, 1.0f});
            EXPECT_NEAR(clip.x / clip.w, p.x / A, 2e-6f);
            EXPECT_NEAR(clip.y / clip.w, p.y, 2e-6f);
        }
    }
}

TEST(ShardFall, TimesAfterTheFallBase) {
    const struct {
        float x;
        float tt[kShardCount];
    } cases[] = {
        {10.0f, {0, 0, 0, 0, 0}},
        {12.0f, {1.195f, 0, 0, 0, 1.575f}},
        {15.98f, {5.175f, 0, 0.485f, 0.355f, 5.555f}},
        {16.0f, {5.195f, 0.015f, 0.505f, 0.375f, 5.575f}},
    };
    // Fall times start at 0 and then grow one to one with x. Shard 0 gains 3.98 between 12 and
    // 15.98, and every nonzero time gains 0.02 from 15.98 to 16. Shard 1 begins just before 16.
    for (const auto& c : cases) {
        for (int i = 0; i < kShardCount; ++i) EXPECT_NEAR(shardFallTime(i, shardClock(c.x)), c.tt[i], 1e-4f) << c.x << " " << i;
    }
    // By x = 18 every shard has dropped more than 4 units.
    for (int i = 0; i < kShardCount; ++i) {
        const float tt = shardFallTime(i, shardClock(18.0f));
        // The drop is tt squared, as the pivot test shows, so tt * tt > 4 means more than 4 units.
        EXPECT_GT(tt * tt, 4.0f) << i;
    }
}

TEST(ShardMatrix, AFallingShardDropsWithTheSquareOfTimeAndTurnsAboutItsPivot) {
    uint32_t state = 1234;
    const Vec3 axis = shardAxis(state);
    const float clock = shardClock(12.0f);
    const float tt = shardFallTime(0, clock);
    const Mat4 m = shardMatrix(0, clock, axis);
    // The pivot only falls; it does not turn.
    const Vec4 pivot = transform(m, {-0.8f, -0.8f, 0.0f, 1.0f});
    // A pure drop: the pivot lowered by tt squared, placed at the view distance and then
    // projected.
    const Vec4 expected = transform(shardProjection(), {-0.8f, -0.8f - tt * tt, shardViewDistance(), 1.0f});
    EXPECT_NEAR(pivot.x, expected.x, 1e-5f);
    EXPECT_NEAR(pivot.y, expected.y, 1e-5f);
    EXPECT_NEAR(pivot.w, expected.w, 1e-5f);
    // Any other point has turned away from where a pure drop would put it.
    const Vec4 corner = transform(m, {-A, -1.0f, 0.0f, 1.0f});
    const Vec4 dropped = transform(shardProjection(), {-A, -1.0f - tt * tt, shardViewDistance(), 1.0f});
    // Compared in device x after the divide by w, so a turned corner differs from the pure drop by
    // more than 0.01.
    EXPECT_GT(std::fabs(corner.x / corner.w - dropped.x / dropped.w), 0.01f);
}
}  // namespace
