/*
 * Checks the seeded ink trees of the nine blot records and the matrices that place a blot.
 * generateInkTree seeds the shared randomState itself and leaves it at a fixed value for whatever
 * draws next. Nodes are stored depth first, and each node's children are listed by index. inkSpot
 * turns a node, a growth, its parent's centre and the time into a spot's centre, side and factor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "runtime/random.h"
#include "scenes/ink_blot_tree.h"
#include "scenes/ink_schedule.h"

namespace {

// Depth of every node below the root, found by walking the children lists.
void collectDepths(const InkTree& tree, int index, int depth, std::vector<int>& depths) {
    // The recursion follows children lists from the root, so any node the caller left at -1 was
    // never reached.
    depths[static_cast<size_t>(index)] = depth;
    for (int child : tree.nodes[static_cast<size_t>(index)].children) collectDepths(tree, child, depth + 1, depths);
}

TEST(InkBlotTree, TheNineRecordsGrowTheirKnownTrees) {
    struct Case {
        int nodes;
        int rootChildren;
    };
    // These are the node count and root child count per record; a change to generation or to a
    // seed alters them.
    const Case cases[kInkBlotCount] = {{174, 5}, {134, 4}, {114, 3}, {157, 3}, {388, 3},
                                       {255, 3}, {627, 1}, {526, 3}, {20, 4}};
    for (int k = 0; k < kInkBlotCount; ++k) {
        const InkTree tree = generateInkTree(kInkBlotSettings[k]);
        EXPECT_EQ(static_cast<int>(tree.nodes.size()), cases[k].nodes) << "blot " << k;
        EXPECT_EQ(static_cast<int>(tree.nodes[0].children.size()), cases[k].rootChildren) << "blot " << k;
    }
}

TEST(InkBlotTree, GenerationLeavesTheSharedGeneratorWhereTheNextUserExpectsIt) {
    struct Case {
        int blot;
        uint32_t state;
    };
    for (const Case c : {Case{0, 3588235982u}, Case{8, 3792819514u}}) {
        randomState = 99u;  // whatever came before is replaced by the seed
        generateInkTree(kInkBlotSettings[c.blot]);
        // The value left behind must match for both a large tree and the small one, so later draws
        // from randomState stay in sequence.
        EXPECT_EQ(randomState, c.state) << "blot " << c.blot;
    }
}

TEST(InkBlotTree, NodesAreStoredDepthFirstAndStopAtTheDepthLimit) {
    const InkBlotSettings& s = kInkBlotSettings[8];
    const InkTree tree = generateInkTree(s);
    std::vector<int> depths(tree.nodes.size(), -1);
    collectDepths(tree, 0, 0, depths);
    // In pre-order the first root child is node 1, and each next child follows its predecessor's
    // subtree. Under depth limit 2 a subtree is the child plus its grandchildren, so blot 8's 20
    // nodes are the root, 4 children and 15 grandchildren.
    int expectedNext = 1;
    for (int child : tree.nodes[0].children) {
        EXPECT_EQ(child, expectedNext) << "pre-order: each root child follows its predecessor's subtree";
        const size_t grandchildren = tree.nodes[static_cast<size_t>(child)].children.size();
        EXPECT_GE(grandchildren, 3u);
        EXPECT_LE(grandchildren, 5u);
        expectedNext += 1 + static_cast<int>(grandchildren);
    }
    for (int d : depths) EXPECT_LE(d, 2) << "maxDepth 2 allows no deeper nodes";
    for (int d : depths) EXPECT_GE(d, 0) << "every stored node hangs in the tree";
}

TEST(InkBlotTree, OnlyNodesBelowTheFirstLevelOrbit) {
    for (int k = 0; k < kInkBlotCount; ++k) {
        const InkTree tree = generateInkTree(kInkBlotSettings[k]);
        std::vector<int> depths(tree.nodes.size(), -1);
        collectDepths(tree, 0, 0, depths);
        bool someOrbit = false;
        for (size_t i = 0; i < tree.nodes.size(); ++i) {
            const float speed = std::fabs(tree.nodes[i].orbitSpeed);
            // Root and first-level nodes never orbit. Deeper nodes may have zero speed, but any
            // nonzero speed lies within the record's bounds, and at least one exists per blot.
            if (depths[i] <= 1) {
                EXPECT_EQ(speed, 0.0f) << "blot " << k << " node " << i;
            }
            if (depths[i] >= 2 && speed > 0.0f) {
                someOrbit = true;
                EXPECT_GE(speed, kInkBlotSettings[k].orbitSpeedMin);
                EXPECT_LE(speed, kInkBlotSettings[k].orbitSpeedMax);
            }
        }
        EXPECT_TRUE(someOrbit) << "blot " << k;
    }
}

TEST(InkBlotTree, ChildrenDrawTheirValuesInsideTheLevelBudgets) {
    for (int k = 0; k < kInkBlotCount; ++k) {
        const InkBlotSettings& s = kInkBlotSettings[k];
        const InkTree tree = generateInkTree(s);
        // Root children lie between sizeDecay² × rootSize and rootSize in size, and between
        // factorDecay × rootFactor and rootFactor in factor. The 0.9999 and 1.0001 factors absorb
        // float rounding.
        const float sizeFloor = s.sizeDecay * s.sizeDecay * s.rootSize;
        for (int child : tree.nodes[0].children) {
            const InkNode& n = tree.nodes[static_cast<size_t>(child)];
            EXPECT_GE(n.size, sizeFloor * 0.9999f) << "blot " << k;
            EXPECT_LE(n.size, s.rootSize * 1.0001f) << "blot " << k;
            EXPECT_GE(n.factor, s.factorDecay * s.rootFactor * 0.9999f) << "blot " << k;
            EXPECT_LE(n.factor, s.rootFactor * 1.0001f) << "blot " << k;
            // Each direction must be a unit vector.
            EXPECT_NEAR(n.dir.x * n.dir.x + n.dir.y * n.dir.y, 1.0f, 1e-5f) << "blot " << k;
        }
    }
}

TEST(InkBlotTree, ARootWithoutLengthCollapsesIntoACluster) {
    const InkTree tree = generateInkTree(kInkBlotSettings[6]);
    // Blot 6's record gives every node zero length, so no node is pushed away from its parent by
    // length.
    for (const InkNode& n : tree.nodes) EXPECT_EQ(n.length, 0.0f);
}

TEST(InkSpot, BlotZerosRootAtTheShrunkGrowthSitsAtItsWobbleOffset) {
    const InkTree tree = generateInkTree(kInkBlotSettings[0]);
    // The spot's side equals this growth, and the root, which never orbits, keeps the same centre
    // at every time.
    const float g = inkShrunkGrowth(kInkBlotSettings[0].shrink, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.62f);
    for (float t : {0.0f, 3.0f, 16.5f}) {
        const InkSpot spot = inkSpot(tree.nodes[0], g, {0.0f, 0.0f}, t);
        EXPECT_FLOAT_EQ(spot.side, 0.62f);
        EXPECT_NEAR(spot.center.x, 0.0081922f, 5e-7f) << "t " << t;
        EXPECT_NEAR(spot.center.y, -0.0212939f, 5e-7f) << "t " << t;
    }
}

TEST(InkSpot, GrowthPushesOutAndScalesWhileThePulseRunsOnTime) {
    InkNode n{};
    n.dir = {0.0f, 1.0f};
    n.length = 2.0f;
    n.factor = 0.5f;
    n.size = 0.3f;
    n.wobbleSin = {0.1f, 0.0f};
    n.wobbleCos = {0.0f, 0.2f};
    n.orbitSpeed = 1.5707964f;  // a quarter turn per second
    n.pulseSpeed = 1.5707964f;
    n.pulseAmplitude = 0.25f;
    // The cases fit this rule. The centre is the parent (1, 0) plus dir × length, scaled by 0.6 at
    // growth 0 and 1 at growth 1, plus wobbleSin × sin and wobbleCos × cos of orbitSpeed × time.
    // Side is size × growth, and factor is factor × growth plus pulseAmplitude × sin(pulseSpeed ×
    // time). At t = 1 both speeds reach π/2, so the wobble moves to (0.1, 0) and the pulse adds
    // its full 0.25.
    struct Case {
        float growth, time;
        Vec2 center;
        float side, factor;
    };
    const Case cases[] = {
        {0.0f, 0.0f, {1.0f, 1.2f + 0.2f}, 0.0f, 0.0f},        // 60 % of the length, no size, no pulse
        {1.0f, 0.0f, {1.0f, 2.0f + 0.2f}, 0.3f, 0.5f},        // full length and size
        {1.0f, 1.0f, {1.0f + 0.1f, 2.0f}, 0.3f, 0.5f + 0.25f},  // a quarter orbit, pulse at its peak
    };
    for (const Case& c : cases) {
        const InkSpot s = inkSpot(n, c.growth, {1.0f, 0.0f}, c.time);
        EXPECT_NEAR(s.center.x, c.center.x, 1e-6f) << "g " << c.growth << " t " << c.time;
        EXPECT_NEAR(s.center.y, c.center.y, 1e-6f) << "g " << c.growth << " t " << c.time;
        EXPECT_NEAR(s.side, c.side, 1e-6f);
        EXPECT_NEAR(s.factor, c.factor, 1e-6f);
    }
}

TEST(InkBlotPlacement, TheUnitQuadCoversTheTurnedRectangleSqueezedForTheScreen) {
    InkBlotSettings s{};
    s.posX = 0.5f;
    s.posY = -0.25f;
    s.size = 0.4f;
    s.angle = 90.0f;
    // The 0.5625 scales x only, as the expected x values show; y stays in device units.
    const Mat4 m = inkPlacementMatrix(s, 0.5625f);
    // The quad's right edge midpoint (0.5, 0) lies size * 2 * 0.5 = 0.4 away,
    // turned to point up; the top midpoint (0, 0.5) lies 0.2 away, pointing left.
    const Vec4 right = transform(m, {0.5f, 0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(right.x, 0.5625f * 0.5f, 1e-6f);
    EXPECT_NEAR(right.y, -0.25f + 0.4f, 1e-6f);
    const Vec4 top = transform(m, {0.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_NEAR(top.x, 0.5625f * (0.5f - 0.2f), 1e-6f);
    EXPECT_NEAR(top.y, -0.25f, 1e-6f);
}

TEST(InkBlotPlacement, TheTreeTurnsClockwiseAboutItsRoot) {
    InkBlotSettings s{};
    s.treeX = 0.3f;
    s.treeY = -0.1f;
    s.treeAngle = 90.0f;
    // A 90 degree clockwise turn sends (1, 0) to (0, -1), and adding the root's position (0.3,
    // -0.1) gives (0.3, -1.1).
    const Vec4 p = transform(inkTreeMatrix(s), {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(p.x, 0.3f, 1e-6f);
    EXPECT_NEAR(p.y, -1.1f, 1e-6f);
}

TEST(InkBlotPlacement, TheOverlayMatrixIsScaleTimesRotationTimesHalfHeight) {
    const float aspects[] = {1.0f, 4.0f};
    for (int k : {0, 1, 5}) {
        for (float a : aspects) {
            const InkBlotSettings& s = kInkBlotSettings[k];
            const Mat2 m = inkOverlayMatrix(s, a);
            // The reference is computed in double, so the 1e-6 tolerance measures the float matrix
            // against a more exact value.
            const double th = s.overlayAngle * 3.14159265358979 / 180.0;
            const double c = std::cos(th), sn = std::sin(th), os = s.overlayScale;
            // diag(1/os, -a/os) * [[c, s], [-s, c]] (columns (c, -s), (s, c)) * diag(1, 0.5)
            const double expected[4] = {c / os, a * sn / os, 0.5 * sn / os, -0.5 * a * c / os};
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(m.m[i], expected[i], 1e-6) << "blot " << k << " entry " << i;
        }
    }
}

}  // namespace
