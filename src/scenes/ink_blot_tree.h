// The ink blot's tree of spots, without GL: the settings record, the nodes,
// the seeded generation, where each spot lands at a given growth and time,
// and the two matrices that place the mask and its overlay on the screen.
//
// Units: positions and sizes are normalised device units of the target the
// spots are drawn into; angles in the settings are degrees, times seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/math3d.h"

struct InkBlotSettings {
    int seed;
    int maxDepth;
    int minChildren;
    int maxChildren;
    float rootSize;
    float sizeDecay;
    float rootLength;
    float lengthDecay;
    float rootFactor;
    float factorDecay;
    float sectorSpread;
    float wobbleRadius;
    float wobbleFlatness;
    float orbitSpeedMin;
    float orbitSpeedMax;
    float pulseAmplitude;
    float pulseSpeedMin;
    float pulseSpeedMax;
    float treeX;
    float treeY;
    float treeAngle;
    float overlayScale;
    float overlayAngle;
    float shrink;
    int overlayIndex;
    float posX;
    float posY;
    float size;
    float angle;
};

struct InkNode {
    Vec2 dir;
    float length;
    float factor;
    float size;
    Vec2 wobbleSin;
    Vec2 wobbleCos;
    float orbitSpeed;
    float pulseSpeed;
    float pulseAmplitude;
    std::vector<int> children;  // indices into the tree's node store, in creation order
};

// Every node of one blot in creation order: the root first, then depth-first
// pre-order. Children refer to nodes by index, which stays valid as the
// store grows.
struct InkTree {
    std::vector<InkNode> nodes;
};

// Seeds the shared generator with settings.seed and grows the tree. The
// draws happen in a fixed order, so the same settings always give the same
// tree and leave the shared generator in the same state.
InkTree generateInkTree(const InkBlotSettings& settings);

// One spot as drawn: centre, side of its square, and its pulse value.
struct InkSpot {
    Vec2 center;
    float side;
    float factor;
};
InkSpot inkSpot(const InkNode& node, float growth, Vec2 parent, float time);

// translate(treeX, treeY) * rotate(treeAngle about (0, 0, -1)).
Mat4 inkTreeMatrix(const InkBlotSettings& settings);
// The unit quad to the blot's rectangle on a 16:9 screen: 2 * size wide,
// size high, turned by angle, centred at (posX, posY), then squeezed by
// inverseAspect horizontally.
Mat4 inkPlacementMatrix(const InkBlotSettings& settings, float inverseAspect);

// Column-major 2 x 2.
struct Mat2 {
    float m[4];
};
// Maps the quad's centred texture coordinate to the overlay image's, so the
// image keeps its own aspect (width / height) whatever the quad's shape.
Mat2 inkOverlayMatrix(const InkBlotSettings& settings, float overlayAspect);

// The growth at which the blot is drawn when its overlay weight is o.
float inkShrunkGrowth(float shrink, float growth, float overlay);
