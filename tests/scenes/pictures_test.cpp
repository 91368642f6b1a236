/*
 * Checks the layout maths of the pictures scene against fixed numbers. It covers the per-moment
 * frame (clock x, swell k, backdrop values a and b), the stream of placements gathered back to
 * front by drawnAt, and the photograph and shadow matrices. It also covers the aspect-keeping
 * picture scale and the pair of swinging lines with their perspective. The frame's clock runs one
 * second behind the time passed in: at 8 s, x is 7, so the line tests call linePairAt(7) for the
 * moment the picture tests call 8.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/pictures_layout.h"
#include "runtime/screen.h"

namespace {

// Applying a matrix to the homogeneous origin (0,0,0,1) yields its translation column, which is
// where the model's centre lands.
Vec4 origin(const Mat4& m) { return transform(m, {0.0f, 0.0f, 0.0f, 1.0f}); }

struct Drawn {
    int d;
    Placement p;
};

// The placements of one pass, in the order the scene draws them.
std::vector<Drawn> drawnAt(float t) {
    const PicturesFrame f = picturesFrame(t);
    std::vector<Drawn> out;
    // Indices run from the last placement down to 0, so the highest index comes first, and any
    // index placePicture rejects at this moment is left out.
    for (int d = kPlacementCount - 1; d >= 0; --d) {
        Placement p{};
        if (placePicture(d, f.x, f.k, p)) out.push_back({d, p});
    }
    return out;
}

TEST(PicturesFrame, ClockSwellAndBackdrop) {
    const PicturesFrame f = picturesFrame(8.0f);
    // At 8 s the clock reads 7 and the swell is about 0.57; the swell reaches exactly 1 by 13.85
    // s.
    EXPECT_FLOAT_EQ(f.x, 7.0f);
    EXPECT_NEAR(f.k, 0.5700, 1e-4);
    EXPECT_FLOAT_EQ(picturesFrame(2.0f).a, 0.5f);
    EXPECT_FLOAT_EQ(picturesFrame(2.0f).b, 1.0f);
    EXPECT_FLOAT_EQ(picturesFrame(13.85f).k, 1.0f);
    // The backdrop is still shown for the clock value at 25.6 s and gone by 25.7 s.
    EXPECT_TRUE(picturesBackdropVisible(picturesFrame(25.6f).x));
    EXPECT_FALSE(picturesBackdropVisible(picturesFrame(25.7f).x));
}

TEST(PicturesStream, SixPhotographsAtEightSecondsInDrawOrder) {
    const std::vector<Drawn> drawn = drawnAt(8.0f);
    // Both arrays are in draw order, so indices fall from 139 to 38, while m values need not be
    // ordered.
    const int expectedD[] = {139, 134, 110, 67, 43, 38};
    const int expectedM[] = {461, 1866, 1390, 933, 457, 1862};
    ASSERT_EQ(drawn.size(), 6u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].d, expectedD[i]);
        EXPECT_EQ(drawn[i].p.m, expectedM[i]);
        // Picture numbers count down from 5 to 0, one per drawn placement, which a viewer sees as
        // files 6 to 1.
        EXPECT_EQ(drawn[i].p.picture + 1, 6 - static_cast<int>(i));  // file numbers 6 down to 1
    }
}

TEST(PicturesStream, FirstPhotographAndShadowTranslations) {
    const Placement p = drawnAt(8.0f).front().p;
    // The same fit pictureScale returns for a 640 by 480 image.
    const PictureScale fit{1.0f, 0.75f};
    const Vec4 photo =
        origin(pictureTransform(kScreenInverseAspect, fit, p.size, p.angle, p.px, p.py, p.pz, false));
    // Only the last flag differs: the shadow's origin moves about 0.026 right, 0.032 down and very
    // slightly deeper than the photograph's.
    const Vec4 shadow = origin(pictureTransform(kScreenInverseAspect, fit, p.size, p.angle, p.px, p.py, p.pz, true));
    EXPECT_NEAR(photo.x, 0.939374, 2e-6);
    EXPECT_NEAR(photo.y, 0.96875, 2e-6);
    EXPECT_NEAR(photo.z, 0.98861, 2e-6);
    EXPECT_NEAR(shadow.x, 0.965045, 2e-6);
    EXPECT_NEAR(shadow.y, 0.936803, 2e-6);
    EXPECT_NEAR(shadow.z, 0.988615, 2e-6);
}

TEST(PicturesStream, NothingAtTheVeryStartAndTheStreamGrows) {
    // At 0.01 s no placement is drawn, and later moments draw strictly more.
    EXPECT_TRUE(drawnAt(0.01f).empty());
    EXPECT_LT(drawnAt(14.0f).size(), drawnAt(20.0f).size());
    EXPECT_LT(drawnAt(20.0f).size(), drawnAt(26.0f).size());
}

TEST(PicturesStream, PlacementsStayInsideTheirRanges) {
    for (float t : {3.0f, 8.0f, 14.0f, 20.0f, 26.5f}) {
        for (const Drawn& entry : drawnAt(t)) {
            const Placement& p = entry.p;
            SCOPED_TRACE(entry.d);
            EXPECT_GE(p.px, -3.0f);
            EXPECT_LE(p.px, 3.0f);
            EXPECT_GE(p.py, -1.0f);
            EXPECT_LT(p.py, 1.0f);
            EXPECT_GT(p.size, 0.001f);
            EXPECT_LE(p.size, 0.5f);
            EXPECT_LE(std::fabs(p.angle), 0.107f);
            // Each placement's picture follows its m value modulo the picture count.
            EXPECT_EQ(p.picture, p.m % kPictureCount);
        }
    }
}

// Each shadow must lie behind its own photograph yet in front of the next
// placement further back, whatever the rounding of the small depth steps.
TEST(PicturesStream, ShadowDepthSitsBetweenNeighbours) {
    const PictureScale fit{1.0f, 1.0f};
    for (int d = 1; d < kPlacementCount; ++d) {
        // pz mirrors the 1e-5 depth step per index: for d = 1, pz is 0.98999, and the neighbour at
        // d - 1 sits at 0.99, so the shadow's z must fall strictly between them.
        const float pz = 0.99f - 1e-5f * static_cast<float>(d);
        const float behind = 0.99f - 1e-5f * static_cast<float>(d - 1);
        const float z = origin(pictureTransform(kScreenInverseAspect, fit, 0.3f, 0.0f, 0.0f, 0.0f, pz, true)).z;
        ASSERT_GT(z, pz) << d;
        ASSERT_LT(z, behind) << d;
    }
}

TEST(PicturesTransform, TurnsCounterClockwiseAndFlattens) {
    // An angle of about a quarter turn, a fit of 1 by 0.5, size 0.5 and position (0.25, 0, 0.5),
    // with aspect 1 so only the fit and size scale the axes.
    const Mat4 m = pictureTransform(1.0f, {1.0f, 0.5f}, 0.5f, 1.5707964f, 0.25f, 0.0f, 0.5f, false);
    // The point (1,0) turns onto +y and is scaled by 0.5, landing at (0.25, 0.5).
    const Vec4 right = transform(m, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(right.x, 0.25f, 1e-6);
    EXPECT_NEAR(right.y, 0.5f, 1e-6);
    // The point (0,1) turns onto -x with length 0.5 times 0.5, giving x = 0.25 - 0.25; its input z
    // of 1 is dropped, so z stays at pz.
    const Vec4 top = transform(m, {0.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(top.x, 0.25f - 0.25f, 1e-6);
    EXPECT_NEAR(top.y, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(top.z, 0.5f);
}

TEST(PicturesTransform, ScaleKeepsProportions) {
    struct Case {
        int w, h;
        float x, y;
    };
    // The longer side becomes 1 and the shorter keeps its ratio: for example, 1024 by 576 gives
    // 576/1024 = 0.5625. A 0 by 0 image yields zeros.
    const Case cases[] = {{640, 480, 1.0f, 0.75f}, {480, 640, 0.75f, 1.0f}, {512, 512, 1.0f, 1.0f},
                          {1024, 576, 1.0f, 0.5625f}, {0, 0, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        const PictureScale s = pictureScale(c.w, c.h);
        EXPECT_FLOAT_EQ(s.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.y, c.y) << c.w << "x" << c.h;
    }
}

TEST(PicturesLines, PairAtEightSeconds) {
    const LinePair pair = linePairAt(7.0f);
    ASSERT_TRUE(pair.visible);
    EXPECT_EQ(pair.first, 0);
    EXPECT_FLOAT_EQ(pair.phase, 2.0f);
    EXPECT_FLOAT_EQ(pair.alpha, 1.0f);
    const LineSwing first = lineSwing(pair.phase);
    // The second line of the pair uses a phase 0.1 later, so it swings slightly out of step with
    // the first.
    EXPECT_NEAR(first.depth, -1.43528f, 1e-5);
    EXPECT_NEAR(first.turnDegrees, 25.98f, 5e-3);
    const LineSwing second = lineSwing(pair.phase + 0.1f);
    EXPECT_NEAR(second.depth, -1.09333f, 1e-5);
    // The model-view puts the line's origin at the given height and at the swing depth.
    const Vec4 at = origin(lineModelView(second, -0.07f));
    EXPECT_FLOAT_EQ(at.y, -0.07f);
    EXPECT_FLOAT_EQ(at.z, second.depth);
}

TEST(PicturesLines, SegmentsAndFades) {
    struct Case {
        float x;
        bool visible;
        int first;
        float alpha;
    };
    const Case cases[] = {
        {5.0f, false, 0, 0.0f},   {5.25f, true, 0, 0.5f},  {8.0f, true, 0, 1.0f},   {10.75f, true, 0, 0.5f},
        {11.5f, true, 0, 0.0f},   {12.25f, true, 2, 0.5f}, {17.0f, true, 2, 1.0f},  {19.5f, true, 4, 1.0f},
        {24.0f, true, 4, 1.0f},   {25.6f, true, 4, 0.0f},  {26.0f, false, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const LinePair pair = linePairAt(c.x);
        EXPECT_EQ(pair.visible, c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(pair.first, c.first);
        EXPECT_NEAR(pair.alpha, c.alpha, 1e-5);
    }
}

TEST(PicturesLines, SwingReachesBothDepthsOncePerSecondAndAHalf) {
    // Depth starts at -5, reaches -1 at 0.75 and is back at -5 after 1.5, one full swing.
    EXPECT_NEAR(lineSwing(0.0f).depth, -5.0f, 1e-5);
    EXPECT_NEAR(lineSwing(0.75f).depth, -1.0f, 1e-5);
    EXPECT_NEAR(lineSwing(1.5f).depth, -5.0f, 1e-4);
}

TEST(PicturesLines, PerspectiveMapsNearAndFarPlanes) {
    const Mat4 p = linePerspective(kScreenAspect);
    // Points on the near plane (z -0.5) and the far plane (z -15) must map to depths -1 and 1
    // after the divide by w.
    const Vec4 nearPoint = transform(p, {0.0f, 0.0f, -0.5f, 1.0f});
    const Vec4 farPoint = transform(p, {0.0f, 0.0f, -15.0f, 1.0f});
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-5);
    // 2.4142137 is the cotangent of 22.5 degrees, a 45 degree vertical field of view. The
    // horizontal term is this divided by the aspect, and element (2,3) of -1 makes w equal -z.
    EXPECT_NEAR(p.at(1, 1), 2.4142137f, 1e-6);
    EXPECT_NEAR(p.at(0, 0) * kScreenAspect, p.at(1, 1), 1e-6);
    EXPECT_FLOAT_EQ(p.at(2, 3), -1.0f);
}

}  // namespace
