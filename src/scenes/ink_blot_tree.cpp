/*
 * Grows each blot's tree by reseeding the shared generator from the settings' seed and taking
 * draws in a fixed order, so one seed always yields the same tree. Nodes are appended depth-first
 * in pre-order, each parent before its children, which is the order the blot later places and
 * draws its spots in. inkSpot turns a node into a spot at a given time and growth, and the matrix
 * helpers place the tree, the blot's quad and its overlay.
 */
#include "scenes/ink_blot_tree.h"

#include <cmath>

#include "runtime/random.h"

namespace {

// One draw of the shared generator scaled to 0..1.
float unitDraw() { return static_cast<float>(nextRandom()) / 32767.0f; }

// Creation draws, in this order: two wobble radii, the ellipse factor, the
// orbit (below the root level only: a sign draw then a speed draw), the
// pulse speed and the pulse amplitude.
InkNode makeNode(const InkBlotSettings& s, int depth, float length, float factor, float dx, float dy,
                 float size) {
    InkNode n{};
    n.dir = {dx, dy};
    n.length = length;
    n.factor = factor;
    n.size = size;
    const float r1 = unitDraw() * s.wobbleRadius;
    const float r2 = unitDraw() * s.wobbleRadius;
    const float k = unitDraw() * (1.0f - s.wobbleFlatness) + s.wobbleFlatness;
    // The sine and cosine terms trace a closed loop as the orbit phase turns; k, between
    // wobbleFlatness and 1, flattens its cosine half.
    n.wobbleSin = {r2, r1};
    n.wobbleCos = {r1 * k, -r2 * k};
    n.orbitSpeed = 0.0f;
    if (depth != 0) {
        // A nonnegative draw gives a sign of -1, 0 or +1; with 0 the node keeps still.
        const int sign = nextRandom() % 3 - 1;
        const float m = unitDraw() * (s.orbitSpeedMax - s.orbitSpeedMin) + s.orbitSpeedMin;
        n.orbitSpeed = m * static_cast<float>(sign);
    }
    n.pulseSpeed = unitDraw() * (s.pulseSpeedMax - s.pulseSpeedMin) + s.pulseSpeedMin;
    n.pulseAmplitude = unitDraw() * s.pulseAmplitude;
    return n;
}

struct Budgets {
    float length;
    float size;
    float factor;
};

void grow(const InkBlotSettings& s, InkTree& tree, int depth, int parent, float from, float to, Budgets b) {
    // The count is drawn even when the depth limit stops the growth here.
    const int v = nextRandom();
    // The range widens with depth: minChildren 2, maxChildren 3 at depth 1 gives range 3, so 2 to
    // 4 children.
    const int range = s.maxChildren + depth - s.minChildren + 1;
    // A record with maxChildren far below minChildren would make the range
    // empty; such a node simply gets minChildren children.
    const int count = s.minChildren + (range > 0 ? v % range : 0);
    const float step = (to - from) / static_cast<float>(count);
    // Returning after the count draw keeps later draws aligned, so the seed gives the same tree.
    if (depth == s.maxDepth || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * step + from;
        // The angle is jittered within half a step of the slot's centre: 4 children over 0..2π
        // give step π/2, and child 1 is centred at 3π/4.
        const float alpha = unitDraw() * step - step / 2.0f + centre;
        const float fb = b.factor, lb = b.length, sb = b.size;
        const float factor = unitDraw() * (fb - s.factorDecay * fb) + s.factorDecay * fb;
        // Length falls between lengthDecay and 1 / lengthDecay times the parent's budget, so it
        // can exceed the budget.
        const float length = unitDraw() * (lb / s.lengthDecay - s.lengthDecay * lb) + s.lengthDecay * lb;
        // Size falls between sizeDecay squared and 1 times the budget.
        const float sizeFloor = s.sizeDecay * s.sizeDecay * sb;
        const float size = unitDraw() * (sb - sizeFloor) + sizeFloor;
        const float ca = static_cast<float>(std::cos(static_cast<double>(alpha)));
        const float sa = static_cast<float>(std::sin(static_cast<double>(alpha)));
        // Children of the root are made at depth 0, so they do not orbit.
        tree.nodes.push_back(makeNode(s, depth, length, factor, ca, sa, size));
        const int child = static_cast<int>(tree.nodes.size()) - 1;
        tree.nodes[static_cast<size_t>(parent)].children.push_back(child);
        // The child's sector spans 2 sectorSpread steps around its slot, overlapping its siblings'
        // sectors when sectorSpread exceeds 0.5.
        const float lo = (static_cast<float>(i) + 0.5f - s.sectorSpread) * step + from;
        const float hi = (static_cast<float>(i) + 0.5f + s.sectorSpread) * step + from;
        grow(s, tree, depth + 1, child, lo, hi,
             {s.lengthDecay * lb, s.sizeDecay * sb, s.factorDecay * fb});
    }
}

}  // namespace

InkTree generateInkTree(const InkBlotSettings& s) {
    InkTree tree;
    randomState = static_cast<uint32_t>(s.seed);
    tree.nodes.push_back(makeNode(s, 0, s.rootLength, s.rootFactor, 0.0f, 0.0f, s.rootSize));
    // A full turn of 2π for the root's children.
    grow(s, tree, 0, 0, 0.0f, 6.2831855f, {s.rootLength, s.rootSize, s.rootFactor});
    return tree;
}

InkSpot inkSpot(const InkNode& node, float growth, Vec2 parent, float time) {
    // Growth 0 keeps 60% of the length, and growth 1 the whole of it.
    const float reach = (0.4f * growth + 0.6f) * node.length;
    const double phi = static_cast<double>(node.orbitSpeed * time);
    const float sp = static_cast<float>(std::sin(phi));
    const float cp = static_cast<float>(std::cos(phi));
    const Vec2 q = {parent.x + node.dir.x * reach + node.wobbleSin.x * sp + node.wobbleCos.x * cp,
                    parent.y + node.dir.y * reach + node.wobbleSin.y * sp + node.wobbleCos.y * cp};
    const float pulse = static_cast<float>(std::sin(static_cast<double>(node.pulseSpeed * time)));
    // The pulse can take the factor to zero or below, and the bounds code counts such a spot as
    // adding nothing.
    return {q, node.size * growth, pulse * node.pulseAmplitude + node.factor * growth};
}

Mat4 inkTreeMatrix(const InkBlotSettings& s) {
    return rotate(translate(Mat4(1.0f), {s.treeX, s.treeY, 0.0f}), s.treeAngle, {0.0f, 0.0f, -1.0f});
}

Mat4 inkPlacementMatrix(const InkBlotSettings& s, float inverseAspect) {
    Mat4 m = scale(Mat4(1.0f), {inverseAspect, 1.0f, 1.0f});
    m = translate(m, {s.posX, s.posY, 0.0f});
    m = rotate(m, s.angle, {0.0f, 0.0f, 1.0f});
    return scale(m, {2.0f * s.size, s.size, 1.0f});
}

Mat2 inkOverlayMatrix(const InkBlotSettings& s, float overlayAspect) {
    const float theta = s.overlayAngle * 3.1415927f / 180.0f;
    const float c = static_cast<float>(std::cos(static_cast<double>(theta)));
    const float sn = static_cast<float>(std::sin(static_cast<double>(theta)));
    const float os = s.overlayScale;
    const float a = overlayAspect;
    return {{c / os, a * sn / os, 0.5f * sn / os, -0.5f * a * c / os}};
}

// Overlay 0 leaves growth as it is, and overlay 1 scales it by shrink: shrink 0.5, overlay 0.5 and
// growth 1 give 0.75.
float inkShrunkGrowth(float shrink, float growth, float overlay) {
    return ((shrink - 1.0f) * overlay + 1.0f) * growth;
}
