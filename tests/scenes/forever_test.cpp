/*
 * Checks the timing and view curves of the scene whose length comes from its timeline window.
 * These are beat marks; a zoom that opens close on the cog, eases out to rest on the panel and
 * closes in again; and a pan weight that picks the view centre. It also checks the cog's turning
 * and the mesh's placement, the end fades of panel and cog, and the text panel's wipe offsets.
 * foreverView combines an inverse aspect, a zoom and a centre, and the tests feed the zoom and pan
 * curves the same time.
 */
#include <gtest/gtest.h>

#include "scenes/forever_layout.h"
#include "runtime/screen.h"
#include "scenes/timeline.h"

namespace {

// Curves are checked against the span the timeline gives this scene, not a fixed number.
const float kDuration = sceneWindow(SceneId::Forever).end - sceneWindow(SceneId::Forever).start;

Vec4 apply(const Mat4& m, float x, float y) { return transform(m, {x, y, 0.0f, 1.0f}); }

TEST(ForeverCurves, BeatMarksAndDuration) {
    // The three marks are 12, 10 and 28 times the same step of about 0.4137931 s.
    EXPECT_FLOAT_EQ(foreverT12(), 4.9655175f);
    EXPECT_FLOAT_EQ(foreverT10(), 4.1379313f);
    EXPECT_FLOAT_EQ(foreverT28(), 11.586207f);
    EXPECT_NEAR(kDuration, 34.886208f, 1e-5);
}

TEST(ForeverCurves, ZoomAndPanAtEightAndAHalf) {
    EXPECT_NEAR(foreverZoom(8.5f, kDuration), 1.9759617f, 2e-6);
    EXPECT_NEAR(foreverPanWeight(8.5f, kDuration), 0.2380796f, 2e-6);
}

TEST(ForeverCurves, ZoomAndPanOverTheScene) {
    struct Case {
        float x, zoom, pan;
    };
    // Zoom holds at 7.6923079 with no pan until about 5 s and falls to 1 with the pan complete by
    // 9.2 s. It rests there past 30.8 s, then rises again near the end while the pan weight
    // returns to 0.
    const Case cases[] = {
        {0.0001f, 7.6923079f, 0.0f}, {4.9f, 7.6923079f, 0.0f}, {7.8f, 3.10814f, 0.0f},
        {9.2f, 1.0f, 1.0f},          {20.0f, 1.0f, 1.0f},      {30.8f, 1.0f, 1.0f},
        {34.0f, 6.4562f, 0.0f},      {34.8f, 13.4287f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(foreverZoom(c.x, kDuration), c.zoom, 1e-4);
        EXPECT_NEAR(foreverPanWeight(c.x, kDuration), c.pan, 1e-6);
    }
}

TEST(ForeverView, OpensOnTheCogAndRestsOnThePanel) {
    const Mat4 opening = foreverView(kScreenInverseAspect, foreverZoom(0.0001f, kDuration), foreverViewCentre(0.0f));
    const Vec4 cog = apply(opening, kCogPosition.x, kCogPosition.y);
    EXPECT_NEAR(cog.x, 0.0f, 1e-6);
    EXPECT_NEAR(cog.y, 0.0f, 1e-6);
    const Vec4 above = apply(opening, kCogPosition.x, kCogPosition.y + 0.1f);
    // A point 0.1 above the cog lands at 0.1 × 7.6923079 = 0.76923079, so at the opening zoom the
    // y scale equals the zoom.
    EXPECT_NEAR(above.y, 0.76923079f, 1e-5);

    const float x = 20.0f;
    const Mat4 rest = foreverView(kScreenInverseAspect, foreverZoom(x, kDuration),
                                  foreverViewCentre(foreverPanWeight(x, kDuration)));
    // At rest the panel's half width maps to 0.75 and the screen aspect maps to 1 on x, while y =
    // 1 stays on the top edge.
    const Vec4 corner = apply(rest, kPanelHalfWidth, 1.0f);
    EXPECT_NEAR(corner.x, 0.75f, 1e-6);
    EXPECT_NEAR(corner.y, 1.0f, 1e-6);
    const Vec4 bar = apply(rest, kScreenAspect, -1.0f);
    EXPECT_NEAR(bar.x, 1.0f, 1e-6);
}

TEST(ForeverView, CogTurnsCounterClockwiseAtEightyDegreesPerSecond) {
    // With inverse aspect 1, zoom 1 and centre at the origin, the view returns scene positions
    // unchanged, so the cog and mesh positions can be read off directly.
    const Mat4 view = foreverView(1.0f, 1.0f, {0.0f, 0.0f, 0.0f});
    // After the time it takes to turn 90 degrees, the cog's local (1, 0) points straight above the
    // cog, one cog scale away.
    const Vec4 tip = apply(foreverCogMatrix(view, 90.0f / kCogDegreesPerSecond), 1.0f, 0.0f);
    EXPECT_NEAR(tip.x, kCogPosition.x, 1e-5);
    EXPECT_NEAR(tip.y, kCogPosition.y + kCogScale, 1e-5);
    const Vec4 mesh = apply(foreverFarnstellMatrix(view), 1.0f, 1.0f);
    EXPECT_NEAR(mesh.x, kFarnstellPosition.x + kFarnstellScale, 1e-6);
    EXPECT_NEAR(mesh.y, kFarnstellPosition.y + kFarnstellScale, 1e-6);
}

TEST(ForeverFades, PanelThenCog) {
    struct Case {
        float x, panel, cog;
    };
    // The panel fades linearly over the second from D - 2 to D - 1, giving 0.5 at D - 1.5. The cog
    // is still 0.9641 at 34 s and reaches 0 exactly at D.
    const Case cases[] = {
        {20.0f, 1.0f, 1.0f}, {kDuration - 2.0f, 1.0f, 1.0f}, {kDuration - 1.5f, 0.5f, 1.0f},
        {34.0f, 0.0f, 0.9641f}, {34.8f, 0.0f, 0.0210f}, {kDuration, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(foreverPanelFade(c.x, kDuration), c.panel, 1e-4);
        EXPECT_NEAR(foreverCogFade(c.x, kDuration), c.cog, 1e-4);
    }
}

TEST(ForeverText, OffsetsAndColumns) {
    struct Case {
        float x;
        bool visible;
        float u, v, column;
    };
    const float t28 = foreverT28();
    const Case cases[] = {
        {0.0001f, true, 1.5f, 0.75f, -0.5f},         // before the first cycle: masked
        {12.0f, true, 0.1724148f, 0.75f, 0.0f},      // wiping in
        {t28 + 5.0f, true, 1.0f, 0.5f, 0.0f},        // shown
        {t28 + 9.0f, true, 0.0f, 0.5f, 0.0f},        // wiping out
        {t28 + 9.75f, true, 1.0f, 0.75f, 0.0f},      // hidden again
        {t28 + 10.5f, true, -0.5f, 0.75f, 0.5f},      // second cycle wipes in
        {31.0f, true, -1.327583f, 0.5f, 0.5f},       // second cycle wiping out
        {31.6f, false, 0.0f, 0.0f, 0.0f},            // no more text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const TextPanel p = foreverTextPanel(c.x);
        EXPECT_EQ(p.visible, c.visible);
        // Offsets are compared only while the text is shown.
        if (!c.visible) continue;
        EXPECT_NEAR(p.offsetU, c.u, 2e-5);
        EXPECT_FLOAT_EQ(p.offsetV, c.v);
        EXPECT_FLOAT_EQ(p.column, c.column);
    }
}

}  // namespace
