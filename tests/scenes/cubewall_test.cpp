/*
 * Checks a wall of cubes built from an RGBA image, frame by frame. cubewallFrame turns scene-local
 * time, absolute beat and wall width into one frame's state: draw mode, fade, clear fraction,
 * camera slot and pose, built columns, shrink and x. buildCubewall reads a non-owning CubewallWall
 * view and makes two entries per opaque pixel, one with its y mirrored. It writes them into
 * caller-supplied position and colour buffers of kCubewallBatch entries and flushes each batch
 * through a callback. Each pixel's random value comes from a per-pixel table built without
 * touching the global randomState. Separate free functions give the projection, camera, draw call
 * per flush size and the credit band's row and fade.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/music.h"
#include "runtime/random.h"
#include "scenes/cubewall_layout.h"
#include "scenes/timeline.h"

namespace {
// The scene window bounds, in music seconds. Frames are given time relative to kStart but beats on
// the global grid.
const float kStart = sceneWindow(SceneId::Cubewall).start;
const float kDuration = sceneWindow(SceneId::Cubewall).end - kStart;

float localTime(float musicTime) { return musicTime - kStart; }
// An absolute beat, not one counted from the scene start. That is why later tests pass beats like
// 340 and 400 directly.
float beatAt(float musicTime) { return musicTime / kBeatSeconds; }

CubewallFrame frameAt(float musicTime, int wallWidth = 100) {
    return cubewallFrame(localTime(musicTime), beatAt(musicTime), kDuration, wallWidth);
}

// A wall image of one colour, with its own random table.
struct TestWall {
    TestWall(int w, int h, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
        : pixels(static_cast<size_t>(w * h) * 4), random(cubewallRandomTable(w * h)), width(w), height(h) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = a;
        }
    }
    // The view points into this object's vectors, so it is valid only while this TestWall lives
    // and its vectors are not resized.
    CubewallWall view() const { return {pixels.data(), random.data(), width, height}; }
    std::vector<unsigned char> pixels;
    std::vector<float> random;
    int width;
    int height;
};

// Every flush as it arrives: its size and a copy of its entries.
struct Recorder {
    std::vector<int> sizes;
    std::vector<Vec4> positions;
    std::vector<Vec4> colors;
};

Recorder build(const CubewallWall& wall, const CubewallFrame& frame, float beat) {
    Recorder r;
    // buildCubewall refills these same buffers for every batch. The callback must copy the first n
    // entries before it returns, or the next batch overwrites them.
    std::vector<Vec4> positions(kCubewallBatch), colors(kCubewallBatch);
    buildCubewall(wall, frame, beat, positions.data(), colors.data(), [&](int n) {
        r.sizes.push_back(n);
        r.positions.insert(r.positions.end(), positions.begin(), positions.begin() + n);
        r.colors.insert(r.colors.end(), colors.begin(), colors.begin() + n);
    });
    return r;
}

void expectVec4(const Vec4& actual, const Vec4& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}
}  // namespace

TEST(CubewallRandom, StartsLikeTheSharedRecurrenceFromOne) {
    const std::vector<float> table = cubewallRandomTable(5);
    // The table's first entries are these integers divided by 32767.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    ASSERT_EQ(table.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(table[i], expected[i] / 32767.0f) << i;
}

TEST(CubewallRandom, LeavesTheSharedGeneratorAloneAndIgnoresIt) {
    randomState = 99;
    nextRandom();
    const uint32_t before = randomState;
    const std::vector<float> table = cubewallRandomTable(3);
    EXPECT_EQ(randomState, before);
    EXPECT_FLOAT_EQ(table[0], 41 / 32767.0f);
    // randomState is global, so it is set back to 1 for the tests that run after this one.
    randomState = 1;
}

TEST(CubewallFrame, ModeFadeClearAndCameraAtKeyTimes) {
    struct Case {
        float musicTime;
        bool direct;
        float fade;
        Vec4 clear;
        int slot;
        Vec3 eye;
        float targetY;
        float fov;
    };
    // The background colour at a clear fraction of 1. At 139 s the clear fraction is 0, which
    // gives opaque black in direct mode.
    const Vec4 fullClear = {0.21875f, 0.234375f, 0.1953125f, 1.0f};
    const Case cases[] = {
        {139.0f, true, 0.4424162f, {0, 0, 0, 1}, 0, {-1.5f, 0.5f, 2.95f}, -0.2338404f, 39.857594f},
        {150.3f, false, 1.0f, fullClear, 1, {-1.5f, 0.5f, 1.0f}, 0.4810977f, 35.726715f},
        {155.0f, false, 1.0f, fullClear, 2, {1.5f, 0.5f, 2.1108029f}, 0.5481960f, 31.393064f},
        {165.5f, false, 1.0f, fullClear, 3, {1.5f, 0.5f, 1.0f}, 0.3842303f, 22.103497f},
        {165.55f, false, 1.0f, fullClear, 4, {-1.5f, 0.5f, 5.3341212f}, 0.3833274f, 22.072916f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicTime);
        const CubewallFrame f = frameAt(c.musicTime);
        EXPECT_EQ(f.direct, c.direct);
        EXPECT_NEAR(f.fade, c.fade, 1e-6f);
        expectVec4(cubewallClearColor(f.clear), c.clear, 1e-7f);
        EXPECT_EQ(f.cameraSlot, c.slot);
        EXPECT_NEAR(f.eye.x, c.eye.x, 1e-6f);
        EXPECT_NEAR(f.eye.y, c.eye.y, 1e-6f);
        EXPECT_NEAR(f.eye.z, c.eye.z, 2e-6f);
        EXPECT_EQ(f.target.x, 0.0f);
        EXPECT_NEAR(f.target.y, c.targetY, 1e-6f);
        EXPECT_EQ(f.target.z, 0.0f);
        EXPECT_NEAR(f.fovDegrees, c.fov, 1e-4f);
    }
}

TEST(CubewallFrame, FadeIsNegativeAtTheVeryStartAndTheBackgroundFadesInAfterTheLeadIn) {
    // At local time 0.1 the fade is still below zero. Half a second past the lead-in, drawing is
    // no longer direct and the clear fraction is one half.
    EXPECT_LT(cubewallFrame(0.1f, 332.0f, kDuration, 10).fade, 0.0f);
    const CubewallFrame halfway = cubewallFrame(kCubewallLeadIn + 0.5f, 341.0f, kDuration, 10);
    EXPECT_FALSE(halfway.direct);
    EXPECT_NEAR(halfway.clear, 0.5f, 1e-5f);
}

TEST(CubewallFrame, ColumnsBuildAtThirtyPerSecondUpToTheWidth) {
    struct Case {
        float t;
        int width;
        int columns;
    };
    // Columns equal floor(30·t), capped at the width. For example, 2.55 s gives 76.5, which
    // becomes 76, and 0.02 s gives 0. A zero width always gives zero.
    const Case cases[] = {{0.02f, 500, 0}, {1.0f, 500, 30}, {2.55f, 500, 76}, {20.0f, 500, 500}, {5.0f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(cubewallFrame(c.t, 340.0f, kDuration, c.width).columns, c.columns) << c.t << " " << c.width;
    }
}

TEST(CubewallFrame, CubesShrinkAwayInTheSecondBeforeTheLastMoments) {
    struct Case {
        float x;
        float dim;
    };
    // x is local time minus the lead-in. Cubes are full size at 9.6, half at 23.72 and gone by
    // 24.81.
    const Case cases[] = {{9.6f, 1.0f}, {23.720703f, 0.5f}, {24.810355f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(cubewallFrame(c.x + kCubewallLeadIn, 380.0f, kDuration, 10).dim, c.dim, 1e-5f) << c.x;
    }
}

TEST(CubewallCamera, ProjectionSpansNearToFarAndTheFieldOfView) {
    const float fov = 36.0f;
    const Mat4 p = cubewallProjection(fov, 1.7777778f);
    const Vec4 nearPoint = transform(p, {0, 0, -0.001f, 1});
    const Vec4 farPoint = transform(p, {0, 0, -100.0f, 1});
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
    // A point at this half-height lands on the top edge, so the field of view is vertical and x is
    // widened by the aspect ratio.
    const float d = 5.0f, half = std::tan(fov * 3.14159265f / 360.0f) * d;
    const Vec4 corner = transform(p, {half * 1.7777778f, half, -d, 1});
    EXPECT_NEAR(corner.x / corner.w, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y / corner.w, 1.0f, 1e-5f);
    // This entry equals -2·near·far/(far−near) with near 0.001 and far 100, that is -0.2/99.999.
    EXPECT_FLOAT_EQ(p.at(3, 2), -0.0020000201f);
}

TEST(CubewallCamera, LooksAtItsTargetFromTheEye) {
    for (float musicTime : {139.0f, 150.3f, 160.0f}) {
        const CubewallFrame f = frameAt(musicTime);
        const Mat4 pv = cubewallCamera(f, 1.7777778f);
        const Vec4 centre = transform(pv, {f.target.x, f.target.y, f.target.z, 1});
        EXPECT_NEAR(centre.x / centre.w, 0.0f, 1e-5f) << musicTime;
        EXPECT_NEAR(centre.y / centre.w, 0.0f, 1e-5f) << musicTime;
        EXPECT_GT(centre.w, 0.0f) << musicTime;
    }
}

TEST(CubewallCubes, FirstTwoInstancesOfASixByThreeWall) {
    const TestWall wall(6, 3, 200, 100, 50, 255);
    const Recorder r = build(wall.view(), frameAt(150.3f, wall.width), beatAt(150.3f));
    // A 6×3 wall has 18 cubes, each giving a pair of entries, so there are 36.
    ASSERT_EQ(r.positions.size(), 36u);
    expectVec4(r.positions[0], {-4.74673f, 0.05f, -0.435033f, 1.06667f}, 2e-5f);
    // The colour keeps the pixel's 200:100:50 ratio. Its mirrored twin repeats it exactly.
    expectVec4(r.colors[0], {0.969909f, 0.484954f, 0.242477f, 1.23663f}, 2e-5f);
    expectVec4(r.positions[1], {-4.74673f, -0.05f, -0.435033f, 1.06667f}, 2e-5f);
    expectVec4(r.colors[1], r.colors[0], 0.0f);
}

TEST(CubewallCubes, ColumnsOuterRowsInnerFromTheBottom) {
    const TestWall wall(4, 3, 255, 255, 255, 255);
    const CubewallFrame frame = frameAt(150.3f, wall.width);
    const Recorder r = build(wall.view(), frame, beatAt(150.3f));
    ASSERT_EQ(r.positions.size(), 24u);
    const float cell = 4.0f;
    for (int k = 0; k < 12; ++k) {
        // Columns are outer and rows inner, with row 0 at the bottom. Each cube is followed by its
        // mirrored entry with y negated.
        const int column = k / 3, row = k % 3;
        EXPECT_NEAR(r.positions[2 * k].y, row * cell + 0.05f, 1e-5f) << k;
        EXPECT_NEAR(r.positions[2 * k].x - r.positions[0].x, column * cell, 1e-4f) << k;
        EXPECT_FLOAT_EQ(r.positions[2 * k + 1].y, -r.positions[2 * k].y) << k;
    }
}

TEST(CubewallCubes, ColourIsPremultipliedByItsOwnOpacity) {
    const TestWall wall(3, 2, 200, 100, 40, 128);
    const Recorder r = build(wall.view(), frameAt(150.3f, wall.width), beatAt(150.3f));
    ASSERT_FALSE(r.colors.empty());
    for (const Vec4& c : r.colors) {
        // Dividing by w removes the pulse factor. What remains is each channel times alpha over
        // 255², for example 200·128/65025.
        EXPECT_NEAR(c.x / c.w, 200 * 128 / 65025.0f, 1e-5f);
        EXPECT_NEAR(c.y / c.w, 100 * 128 / 65025.0f, 1e-5f);
        EXPECT_NEAR(c.z / c.w, 40 * 128 / 65025.0f, 1e-5f);
    }
}

TEST(CubewallCubes, TransparentPixelsMakeNoCubesAndUnbuiltColumnsNone) {
    TestWall wall(5, 2, 255, 255, 255, 255);
    wall.pixels[3] = 0;        // top row, column 0
    wall.pixels[4 * 7 + 3] = 0;  // bottom row, column 2
    struct Case {
        float t;
        size_t instances;
    };
    // At 0.02 s no column is built. Just past 2/30 s two columns are built, giving four pixels
    // minus the one transparent one, or 3 cubes and 6 entries. At 1 s all five columns show 8
    // opaque pixels, or 16 entries.
    const Case cases[] = {{0.02f, 0}, {2.0f / 30.0f + 0.001f, 6}, {1.0f, 16}};
    for (const Case& c : cases) {
        const Recorder r = build(wall.view(), cubewallFrame(c.t, 340.0f, kDuration, wall.width), 340.0f);
        EXPECT_EQ(r.positions.size(), c.instances) << c.t;
    }
}

TEST(CubewallCubes, PulseDipsAndPushesOnTheBeatAndSettles) {
    const TestWall wall(1, 1, 255, 255, 255, 255);
    const float rnd = wall.random[0];  // 41 / 32767: far from one half
    struct Case {
        float beat;
        float m;
    };
    // With the random value r near 0, the dip 1 − 2(r − 0.5)² is about one half. Over the beat,
    // the multiplier returns linearly to 1: at half a beat the dip is halved.
    const float dip = 1.0f - 2.0f * (rnd - 0.5f) * (rnd - 0.5f);
    const Case cases[] = {
        {400.0f, dip},
        {400.5f, 1.0f - (1.0f - dip) * 0.5f},
        {400.999f, 1.0f - (1.0f - dip) * 0.001f},
    };
    for (const Case& c : cases) {
        CubewallCube cube;
        ASSERT_TRUE(cubewallCube(wall.view(), 0, 0, 10.0f, c.beat, 1.0f, cube));
        // The glow factor 1 + 10·r¹⁰ is nearly 1 for this r. A random value of 1 would give 11.
        const float g = 1.0f + 10.0f * std::pow(rnd, 10.0f);
        EXPECT_NEAR(cube.color.w, c.m * g, 1e-5f) << c.beat;
        EXPECT_GT(cube.posScale.z, 0.0f) << "a low random value pushes the cube out";
    }
}

// One marked random entry flashes exactly the column group whose sparkle
// index lands on it; four beats later the flash has moved one group left,
// and the index wraps around the end of the table.
TEST(CubewallCubes, SparkleMovesOneGroupLeftEveryFourBeatsAndWraps) {
    TestWall wall(6, 3, 255, 255, 255, 255);
    // With every random value at 0.5 the dip is 1, so unflashed cubes sit at 1 + 10/1024.
    for (float& v : wall.random) v = 0.5f;  // no pulse anywhere
    wall.random[4] = 1.0f;                  // the top row's fifth pixel flashes its group
    struct Case {
        float beat;
        int firstFlashingColumn;
    };
    const Case cases[] = {{60.0f, 3}, {64.0f, 0}};
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (i == 4 && j == 2) continue;  // its own random value pulses
                CubewallCube cube;
                ASSERT_TRUE(cubewallCube(wall.view(), i, j, 5.0f, c.beat, 1.0f, cube));
                // The flash covers three columns of the middle row. It moves from columns 3–5 at
                // beat 60 to columns 0–2 at beat 64.
                const bool flashing = j == 1 && i >= c.firstFlashingColumn && i < c.firstFlashingColumn + 3;
                const float quiet = 1.0f + 10.0f / 1024.0f;  // 0.5 to the tenth
                EXPECT_FLOAT_EQ(cube.color.w, flashing ? 11.0f : quiet) << c.beat << " " << i << "," << j;
            }
        }
    }
}

TEST(CubewallBatching, FullBatchesOf510ThenTheRemainder) {
    struct Case {
        int width;
        int height;
        std::vector<int> sizes;
    };
    // Batches hold 510 entries, or 255 cubes. 85×3 fills exactly one batch and is still followed
    // by an empty flush. A 0×0 wall flushes once with 0. 200×3 gives 1200 entries, split as 510,
    // 510 and 180.
    const Case cases[] = {
        {0, 0, {0}},
        {6, 3, {36}},
        {85, 3, {510, 0}},
        {100, 3, {510, 90}},
        {200, 3, {510, 510, 180}},
    };
    for (const Case& c : cases) {
        const TestWall wall(c.width, c.height, 255, 255, 255, 255);
        // At local time 20, 600 columns are built, which is more than any width here, so the whole
        // wall is built.
        const Recorder r = build(wall.view(), cubewallFrame(20.0f, 380.0f, kDuration, c.width), 380.0f);
        EXPECT_EQ(r.sizes, c.sizes) << c.width << "x" << c.height;
    }
}

TEST(CubewallBatching, SecondBatchContinuesWhereTheFirstStopped) {
    const TestWall wall(100, 3, 255, 255, 255, 255);
    const CubewallFrame frame = cubewallFrame(20.0f, 380.0f, kDuration, wall.width);
    const Recorder r = build(wall.view(), frame, 380.0f);
    ASSERT_EQ(r.positions.size(), 600u);
    // Entry 510 is the 256th cube: column 85, bottom row.
    CubewallCube cube;
    // Cube 255 counted from zero falls in column 255/3 = 85, row 0. Passing the frame's own x and
    // dim must reproduce the batched entry exactly.
    ASSERT_TRUE(cubewallCube(wall.view(), 85, 0, frame.x, 380.0f, frame.dim, cube));
    expectVec4(r.positions[510], cube.posScale, 0.0f);
    expectVec4(r.colors[510], cube.color, 0.0f);
}

TEST(CubewallBatching, DrawCallForEachFlushSize) {
    struct Case {
        int n;
        CubewallDraw kind;
    };
    // No draw for an empty flush, a plain draw for a single entry, and an instanced draw from two
    // entries up.
    const Case cases[] = {{0, CubewallDraw::kNone}, {1, CubewallDraw::kPlain}, {2, CubewallDraw::kInstanced},
                          {510, CubewallDraw::kInstanced}};
    for (const Case& c : cases) EXPECT_EQ(cubewallDrawFor(c.n), c.kind) << c.n;
}

TEST(CubewallCredits, RowAndFadeAlongTheBottomBand) {
    struct Case {
        float x;
        double row;
        float fade;
    };
    // Row -1 at x = 2 lies before the credit rows. The texture holds three rows, so each row's v
    // runs from row/3 at the top to (row+1)/3 at the bottom, while u runs from 0 at uvBottom to 1
    // at uvTop.
    const Case cases[] = {
        {9.6103554f, 0.0, 1.536357f},
        {24.810352f, 2.0, 1.698772f},
        {2.0f, -1.0, 2.0f * (1.0f - 2.0f * 3.0f / 21.910355f)},
        {11.4f, 1.0, 2.0f * ((7.4f * 3.0f / 21.910355f) - 1.0f)},
    };
    for (const Case& c : cases) {
        const CubewallCredits credits = cubewallCredits(c.x);
        EXPECT_EQ(credits.row, c.row) << c.x;
        EXPECT_NEAR(credits.fade, c.fade, 2e-5f) << c.x;
        EXPECT_NEAR(credits.uvBottom.y, (c.row + 1) / 3.0, 1e-6) << c.x;
        EXPECT_NEAR(credits.uvTop.y, c.row / 3.0, 1e-6) << c.x;
        EXPECT_EQ(credits.uvBottom.x, 0.0f);
        EXPECT_EQ(credits.uvTop.x, 1.0f);
    }
}
