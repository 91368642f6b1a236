// The photographs' stream and the swinging lines of the opening scene, as
// numbers only: every value the draw needs, computed from the local time,
// without GL. Single precision unless a comment names a double step.
#pragma once

#include "runtime/math3d.h"

constexpr int kPictureCount = 19;
constexpr int kPlacementCount = 1900;
constexpr int kLineMeshCount = 6;

// Per-frame values: backdrop brightness a (top colour) and b (bottom colour),
// the stream's clock x = t - 1 and the swell k that grows the photographs.
struct PicturesFrame {
    float a;
    float b;
    float x;
    float k;
};
PicturesFrame picturesFrame(float t);

// The backdrop is drawn until the scene hands the background to the next one.
bool picturesBackdropVisible(float x);

// One photograph of the stream: which image, how big, where and how tilted.
struct Placement {
    int m;        // the placement's shuffled index, 0..1899
    int picture;  // image index, 0..18
    float size;   // half-size of the longer side
    float angle;  // radians, counter-clockwise
    float px, py, pz;
};
// Placement d (0..1899) at clock x and swell k; false when it is not drawn
// (not born yet, too small, or off the sides).
bool placePicture(int d, float x, float k, Placement& out);

// The longer side is 1, the other keeps the image's proportions.
struct PictureScale {
    float x;
    float y;
};
PictureScale pictureScale(int width, int height);

// The clip-space transform of a photograph (shadow false) or of its shadow.
Mat4 pictureTransform(float inverseAspect, PictureScale fit, float size, float angle, float px, float py, float pz,
                      bool shadow);

// The pair of lines that belongs to clock x: meshes first and first + 1, the
// segment's phase (seconds into the 7 s segment) and the common opacity.
struct LinePair {
    bool visible;
    int first;
    float phase;
    float alpha;
};
LinePair linePairAt(float x);

// One line's swing at a phase: angle theta, depth and the turn about y.
struct LineSwing {
    float theta;
    float depth;
    float turnDegrees;
};
LineSwing lineSwing(float phase);

// The lines' perspective (45 degrees vertical, near 0.5, far 15) and model-view.
Mat4 linePerspective(float aspect);
Mat4 lineModelView(const LineSwing& swing, float yOffset);
