// The closing shot as numbers: the drifting camera, the projection, the
// smoke sprite's placement and animation frame, and the two bobbing
// overlays. Pure computation; the end scene does the drawing.
#pragma once

#include <cstdint>

#include "runtime/math3d.h"

constexpr int kEndPathPoints = 10;
constexpr uint32_t kEndPathSeed = 625734;

// Ten points within one mesh unit of the path centre, from three draws each
// (z, y, x in that order) of the given generator state.
struct EndPath {
    Vec3 points[kEndPathPoints];
};
void buildEndPath(uint32_t& state, EndPath& path);

// 45 degrees vertical, near 0.5, far 1000, for the screen's aspect.
Mat4 endProjection(float aspect);
// The eye at local time x of a scene lasting duration: through the points at
// equal time steps, scaled from mesh units into the scene.
Vec3 endEye(const EndPath& path, float x, float duration);
Mat4 endView(const Vec3& eye);

// The smoke sprite's model matrix: placed, turned 69 degrees, sized.
Mat4 endSmokeModel();
// The atlas cell of the smoke at local time x: 8 columns by 4 rows at 24
// frames per second, looping. tex0 is the cell's lower left corner as drawQuad
// takes it, tex1 its upper right.
struct AtlasCell {
    int frame, column, row;
    Vec2 tex0, tex1;
};
AtlasCell smokeCell(float x);

// Overlays fade in from x = 5 to x = 6.
float overlayFade(float x);
// The overlays' matrices for an image of the given aspect (width / height),
// squeezed by inverseAspect so the image keeps its shape on screen.
Mat4 emblemMatrix(float x, float inverseAspect, float imageAspect);
Mat4 endTextMatrix(float x, float inverseAspect, float imageAspect);
