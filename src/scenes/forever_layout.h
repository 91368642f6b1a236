// The panel scene's time curves as numbers only: zoom, pan, view transform,
// fades and the text panel's reveal offsets, computed from the local time x
// and the scene's duration d, without GL. Single precision unless a comment
// names a double step.
#pragma once

#include "runtime/math3d.h"

constexpr Vec3 kCogPosition{-0.668f, 0.679f, 0.0f};
constexpr float kCogScale = 1.23f;
constexpr float kCogDegreesPerSecond = 80.0f;
constexpr Vec3 kFarnstellPosition{-1.34f, 0.46f, 0.0f};
constexpr float kFarnstellScale = 1.2f;
constexpr float kPanelGrey = 0.7421875f;  // 190 / 256
constexpr float kPanelHalfWidth = 1.3333334f;

// The beat marks of the scene: 12, 10 and 28 beats.
float foreverT12();
float foreverT10();
float foreverT28();

// Zoom: opens at 7.69 on the cog, eases to 1, dives to 40 in the last 4 s.
float foreverZoom(float x, float d);
// Pan weight: 0 keeps the cog centred, 1 centres the whole panel.
float foreverPanWeight(float x, float d);
Vec3 foreverViewCentre(float k);
// G = scale(h s, s, 1) * translate(-centre); h is the screen's inverse aspect.
Mat4 foreverView(float inverseAspect, float zoom, const Vec3& centre);
// Panel, mesh and bars fade out over d - 2 .. d - 1; the cog over d - 1 .. d.
float foreverPanelFade(float x, float d);
float foreverCogFade(float x, float d);

// The cog's model transform inside the view.
Mat4 foreverCogMatrix(const Mat4& view, float x);
Mat4 foreverFarnstellMatrix(const Mat4& view);

// The text panel at x: whether it is drawn, the reveal offset handed to the
// shader and the texture column (the half of the text image) it shows.
struct TextPanel {
    bool visible;
    float offsetU;
    float offsetV;
    float column;
};
TextPanel foreverTextPanel(float x);
