#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/draw.h"
#include "scenes/ink_blot_bounds.h"
#include "scenes/ink_blot_tree.h"
#include "scenes/ink_schedule.h"

namespace {

bool inside(const InkRect& r, float u, float v) { return u >= r.x0 && u <= r.x1 && v >= r.y0 && v <= r.y1; }

// Every spot of the tree at (time, growth) with its parent's position, as the
// blot draws them, widening bounds; calls each(spot) for each.
template <typename Each>
void walk(const InkTree& tree, int index, float growth, Vec2 parent, float time, InkRect& bounds, Each each) {
    const InkSpot spot = inkSpot(tree.nodes[static_cast<size_t>(index)], growth, parent, time);
    includeSpot(bounds, spot);
    each(spot);
    for (int child : tree.nodes[static_cast<size_t>(index)].children) {
        walk(tree, child, growth, spot.center, time, bounds, each);
    }
}

// The mask texture coordinate of a tree point.
Vec2 maskUv(const Mat4& m, float x, float y) {
    return {((m.m[0] * x + m.m[4] * y + m.m[12]) + 1.0f) * 0.5f, ((m.m[1] * x + m.m[5] * y + m.m[13]) + 1.0f) * 0.5f};
}

// Whatever a spot writes into the mask lies inside the bounds: every corner
// of every spot, for every blot, at growths and times across its life.
TEST(InkBlotBounds, EverySpotCornerLiesInsideTheMaskBounds) {
    for (int k = 0; k < kInkBlotCount; ++k) {
        const InkBlotSettings& s = kInkBlotSettings[k];
        const InkTree tree = generateInkTree(s);
        const Mat4 m = inkTreeMatrix(s);
        for (float growth : {0.05f, 0.5f, 1.0f}) {
            for (float time : {0.3f, 2.7f, 6.1f}) {
                InkRect treeBounds = emptyInkRect();
                std::vector<InkSpot> spots;
                walk(tree, 0, growth, {0.0f, 0.0f}, time, treeBounds, [&](const InkSpot& sp) { spots.push_back(sp); });
                const InkRect mask = inkMaskBounds(treeBounds, m, 1024);
                for (const InkSpot& sp : spots) {
                    const float h = sp.side / 2.0f;
                    for (float dx : {-h, h}) {
                        for (float dy : {-h, h}) {
                            // A corner off the mask writes up to the mask's edge.
                            const Vec2 uv = maskUv(m, sp.center.x + dx, sp.center.y + dy);
                            const float u = std::fmin(std::fmax(uv.x, 0.0f), 1.0f);
                            const float v = std::fmin(std::fmax(uv.y, 0.0f), 1.0f);
                            EXPECT_TRUE(inside(mask, u, v)) << "blot " << k << " growth " << growth << " time " << time;
                        }
                    }
                }
            }
        }
    }
}

bool same(const InkRect& a, const InkRect& b) { return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1; }

// The empty rectangle takes no special case: widened by a spot it is the
// spot's square, in a union it is the other side, wherever that lies (far
// from the origin, or on the negative side, where a finite "empty" of
// x0 > x1 would leak its own numbers into the result).
TEST(InkBlotBounds, TheEmptyRectangleGivesWayToWhatItMeets) {
    const InkRect empty = emptyInkRect();
    EXPECT_GT(empty.x0, empty.x1);
    EXPECT_GT(empty.y0, empty.y1);
    const InkSpot spots[] = {{{0.0f, 0.0f}, 0.5f, 1.0f}, {{-3.0f, -2.0f}, 0.25f, 1.0f}, {{5.0f, 7.0f}, 1.0f, 1.0f}};
    for (const InkSpot& spot : spots) {
        const float h = spot.side / 2.0f;
        const InkRect square = {spot.center.x - h, spot.center.y - h, spot.center.x + h, spot.center.y + h};
        InkRect widened = emptyInkRect();
        includeSpot(widened, spot);
        EXPECT_TRUE(same(widened, square)) << "spot at " << spot.center.x << ", " << spot.center.y;
        EXPECT_TRUE(same(unionOf(empty, square), square)) << spot.center.x;
        EXPECT_TRUE(same(unionOf(square, empty), square)) << spot.center.x;
    }
    const InkRect none = unionOf(empty, empty);
    EXPECT_GT(none.x0, none.x1) << "two empty rectangles make an empty one";
}

TEST(InkBlotBounds, MaskBoundsNearTheBorderSpanTheMaskForWrappedFetches) {
    struct Case {
        InkRect tree;
        bool wholeX, wholeY;
    };
    const Mat4 identity(1.0f);
    const Case cases[] = {
        {{-0.2f, -0.1f, 0.3f, 0.4f}, false, false},
        {{-1.0f, -0.1f, 0.3f, 0.4f}, true, false},   // touches the left edge
        {{-0.2f, 0.5f, 0.3f, 1.5f}, false, true},    // runs off the top
        {{-0.2f, -0.1f, 0.999f, 0.4f}, true, false}, // within the fetch margin of the right edge
    };
    for (const Case& c : cases) {
        const InkRect r = inkMaskBounds(c.tree, identity, 1024);
        EXPECT_EQ(r.x0 < 0.0f && r.x1 > 1.0f, c.wholeX) << c.tree.x0 << " " << c.tree.x1;
        EXPECT_EQ(r.y0 < 0.0f && r.y1 > 1.0f, c.wholeY) << c.tree.y0 << " " << c.tree.y1;
        if (!c.wholeX) {
            EXPECT_NEAR(r.x0, (c.tree.x0 + 1.0f) / 2.0f - 2.0f / 1024.0f, 1e-6f);
            EXPECT_NEAR(r.x1, (c.tree.x1 + 1.0f) / 2.0f + 2.0f / 1024.0f, 1e-6f);
        }
    }
    const InkRect none = inkMaskBounds(emptyInkRect(), identity, 1024);
    EXPECT_GT(none.x0, none.x1) << "no spots, nothing on the mask";
}

// The shader shows the words where m (uv - 0.5) + 0.5 lies in the unit
// square: every such uv of a fine grid must be inside the bounds.
TEST(InkBlotBounds, OverlayBoundsHoldEveryTexelTheWordsShowAt) {
    for (int k = 0; k < kInkBlotCount; ++k) {
        const Mat2 m = inkOverlayMatrix(kInkBlotSettings[k], 2.4f);
        const InkRect r = inkOverlayBounds(m);
        int shown = 0;
        for (int i = 0; i <= 200; ++i) {
            for (int j = 0; j <= 200; ++j) {
                const float u = -0.5f + 2.0f * static_cast<float>(i) / 200.0f;
                const float v = -0.5f + 2.0f * static_cast<float>(j) / 200.0f;
                const float ox = m.m[0] * (u - 0.5f) + m.m[2] * (v - 0.5f) + 0.5f;
                const float oy = m.m[1] * (u - 0.5f) + m.m[3] * (v - 0.5f) + 0.5f;
                if (ox < 0.0f || ox > 1.0f || oy < 0.0f || oy > 1.0f) continue;
                ++shown;
                EXPECT_TRUE(inside(r, u, v)) << "blot " << k << " at " << u << ", " << v;
            }
        }
        EXPECT_GT(shown, 0) << "blot " << k << " shows its words somewhere";
    }
    EXPECT_GT(inkOverlayBounds(Mat2{{0.0f, 0.0f, 0.0f, 0.0f}}).x0, inkOverlayBounds(Mat2{{0.0f, 0.0f, 0.0f, 0.0f}}).x1);
}

TEST(InkBlotBounds, ScissorBoxCoversThePlacedRectangleWithinTheViewport) {
    // The unit quad scaled by 2 fills the viewport exactly.
    Mat4 fill(1.0f);
    fill.m[0] = 2.0f;
    fill.m[5] = 2.0f;
    const int letterbox[4] = {0, 40, 1280, 720};
    struct Case {
        InkRect uv;
        ScissorBox box;
    };
    const Case cases[] = {
        {{-0.1f, -0.1f, 1.1f, 1.1f}, {0, 40, 1280, 720}},          // clamped to the viewport
        {{0.25f, 0.25f, 0.75f, 0.75f}, {317, 218, 646, 364}},      // the middle, two pixels wider
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0, 40, 1, 3}},                 // a point in the corner
        {emptyInkRect(), {0, 40, 0, 0}},                           // empty: nothing
    };
    for (const Case& c : cases) {
        const ScissorBox b = inkCompositeScissor(c.uv, fill, letterbox);
        EXPECT_EQ(b.x, c.box.x) << c.uv.x0;
        EXPECT_EQ(b.y, c.box.y) << c.uv.x0;
        EXPECT_EQ(b.width, c.box.width) << c.uv.x0;
        EXPECT_EQ(b.height, c.box.height) << c.uv.x0;
    }
}

// The composite samples the mask only where its quad lands on the screen:
// every texel a linear fetch reads there lies in the visible box, for each
// blot's placement on a 16:9 screen; blot 6, whose mask reaches well past
// the top of the screen, adds up its spots in less than the whole mask.
TEST(InkBlotBounds, VisibleMaskBoxHoldsEveryTexelTheScreenSamples) {
    constexpr int kMask = 1024;
    for (int k = 0; k < kInkBlotCount; ++k) {
        const Mat4 placement = inkPlacementMatrix(kInkBlotSettings[k], 0.5625f);
        const ScissorBox box = inkVisibleMaskBox(placement, kMask);
        const float* m = placement.m;
        for (int i = 0; i <= 400; ++i) {
            for (int j = 0; j <= 400; ++j) {
                // A point of the unit quad, its texture coordinate as drawUnitQuad gives it.
                const float qx = static_cast<float>(i) / 400.0f - 0.5f, qy = static_cast<float>(j) / 400.0f - 0.5f;
                const float px = m[0] * qx + m[4] * qy + m[12], py = m[1] * qx + m[5] * qy + m[13];
                if (std::fabs(px) >= 1.0f || std::fabs(py) >= 1.0f) continue;
                const Vec2 uv = unitQuadUv({qx, qy});
                const float u = uv.x, v = uv.y;
                // The texels a linear fetch at (u, v) reads, clamped to the edge.
                const int tx = static_cast<int>(std::floor(u * kMask - 0.5f)), ty = static_cast<int>(std::floor(v * kMask - 0.5f));
                const auto edge = [](int t) { return std::min(std::max(t, 0), kMask - 1); };
                for (int x : {edge(tx), edge(tx + 1)}) {
                    for (int y : {edge(ty), edge(ty + 1)}) {
                        ASSERT_TRUE(x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height)
                            << "blot " << k << " texel " << x << ", " << y;
                    }
                }
            }
        }
        if (k == 6) {
            EXPECT_LT(box.height, kMask) << "blot 6 skips the mask above the screen";
        }
    }
}

// A linear fetch at a texture position reads the texels whose centres lie
// less than one texel away on each axis. Every texel of the shipped blob
// image that holds ink must lie so far inside the reach that no fetch
// beyond it reads one.
TEST(InkBlotBounds, BlobImageInkLiesWithinItsReach) {
    const std::string path = std::string(VELDMARCH_BUILT_DATA) + "/ink/blob.png";
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = SOIL_load_image(path.c_str(), &w, &h, &channels, 1);
    ASSERT_NE(pixels, nullptr) << path;
    ASSERT_EQ(w, h) << "the blob's reach is a fraction of a square image's side";
    double farthest = 0.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (pixels[y * w + x] == 0) continue;
            const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
            farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy) + std::sqrt(2.0));
        }
    }
    SOIL_free_image_data(pixels);
    EXPECT_GT(farthest, 0.0) << "the blob holds ink";
    EXPECT_LE(farthest, kInkBlobReach * w) << "ink " << farthest << " texels from the centre";
}

// The spot boxes leave out only pixels where the blob adds nothing: every
// pixel whose centre the spot's square covers within the blob's reach lies
// in the box, for spots of each blot's turn, on the mask and in a viewport
// that does not start at 0.
TEST(InkBlotBounds, SpotBoxHoldsEveryPixelTheBlobCanInk) {
    struct Viewport {
        int v[4];
    };
    const Viewport viewports[] = {{{0, 0, 1024, 1024}}, {{7, 40, 1280, 720}}};
    const InkSpot spots[] = {{{0.1f, -0.2f}, 0.3f, 0.6f}, {{-0.02f, 0.04f}, 0.05f, 1.3f}, {{0.0f, 0.0f}, 1.1f, 0.2f}};
    for (int k = 0; k < kInkBlotCount; ++k) {
        const Mat4 m = inkTreeMatrix(kInkBlotSettings[k]);
        for (const Viewport& vp : viewports) {
            const int* v = vp.v;
            const ScissorBox whole = {v[0], v[1], v[2], v[3]};
            for (const InkSpot& spot : spots) {
                const ScissorBox b = inkSpotBox(spot, m, v, whole);
                // The pixels round the turned square, which it cannot leave.
                const Vec2 c = maskUv(m, spot.center.x, spot.center.y);
                const float r = spot.side * 0.75f / 2.0f;  // in texture units of the viewport
                const auto lo = [](float uv, int o, int n) { return std::max(o, o + static_cast<int>(uv * n)); };
                const auto hi = [](float uv, int o, int n) { return std::min(o + n, o + static_cast<int>(uv * n) + 1); };
                int inked = 0;
                for (int py = lo(c.y - r, v[1], v[3]); py < hi(c.y + r, v[1], v[3]); ++py) {
                    for (int px = lo(c.x - r, v[0], v[2]); px < hi(c.x + r, v[0], v[2]); ++px) {
                        // The pixel centre in device units, back to the tree's by
                        // the turn's transpose, then to the spot's texture position.
                        const float nx = (static_cast<float>(px - v[0]) + 0.5f) / static_cast<float>(v[2]) * 2.0f - 1.0f - m.m[12];
                        const float ny = (static_cast<float>(py - v[1]) + 0.5f) / static_cast<float>(v[3]) * 2.0f - 1.0f - m.m[13];
                        const float dx = m.m[0] * nx + m.m[1] * ny - spot.center.x;
                        const float dy = m.m[4] * nx + m.m[5] * ny - spot.center.y;
                        if (std::fabs(dx) > spot.side / 2.0f || std::fabs(dy) > spot.side / 2.0f) continue;
                        const float u = dx / spot.side * (1.0f - 2.0f * kQuadUvPull);
                        const float t = dy / spot.side * (1.0f + 2.0f * kQuadUvPull);
                        if (std::sqrt(u * u + t * t) > kInkBlobReach) continue;
                        ++inked;
                        ASSERT_TRUE(px >= b.x && px < b.x + b.width && py >= b.y && py < b.y + b.height)
                            << "blot " << k << " spot side " << spot.side << " pixel " << px << ", " << py;
                    }
                }
                EXPECT_GT(inked, 0) << "blot " << k << " spot side " << spot.side;
            }
        }
    }
}

// What the boxes save: the corners of a turned square beyond the round ink,
// and everything for a spot that adds nothing or lies outside within.
TEST(InkBlotBounds, SpotBoxLeavesOutWhatAddsNothing) {
    const int mask[4] = {0, 0, 1024, 1024};
    const ScissorBox whole = {0, 0, 1024, 1024};
    const Mat4 turned = rotate(Mat4(1.0f), 45.0f, {0.0f, 0.0f, -1.0f});
    const InkSpot spot = {{0.0f, 0.0f}, 0.5f, 0.7f};
    const ScissorBox b = inkSpotBox(spot, turned, mask, whole);
    // The square turned by 45 degrees spans 0.5 * sqrt(2) device units, 362 pixels.
    EXPECT_LT(b.width, 300) << "the box is the ink's, not the turned square's";
    EXPECT_GT(b.width, 262) << "the ink spans 0.5 * 2 * 0.513 / 0.998 device units, 263 pixels";
    EXPECT_EQ(b.width, b.height);

    struct Case {
        InkSpot spot;
        ScissorBox within;
    };
    const Case empty[] = {
        {{{0.0f, 0.0f}, 0.5f, 0.0f}, whole},                   // a factor of 0 adds nothing
        {{{0.0f, 0.0f}, 0.5f, -0.3f}, whole},                  // nor does a pulse below 0
        {{{0.0f, 0.0f}, 0.5f, 0.7f}, {900, 900, 100, 100}},    // the ink does not reach within
    };
    for (const Case& c : empty) {
        const ScissorBox e = inkSpotBox(c.spot, turned, mask, c.within);
        EXPECT_EQ(e.width * e.height, 0) << "factor " << c.spot.factor << " within " << c.within.x;
    }
    const ScissorBox clipped = inkSpotBox(spot, turned, mask, {600, 0, 424, 1024});
    EXPECT_EQ(clipped.x, 600);
    EXPECT_EQ(clipped.x + clipped.width, b.x + b.width);
}

}  // namespace
