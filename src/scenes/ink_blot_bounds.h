// Where a blot can change the picture, without GL. Most of the blot's quad is
// bare paper that the combine program discards; bounding the spots lets the
// composite skip those pixels with a scissor box instead of shading them.
//
// Units: tree bounds are in the tree's own units (before the tree matrix),
// mask bounds in texture coordinates of the mask (0..1), the scissor box in
// window pixels of the viewport the composite draws into.
#pragma once

#include "runtime/math3d.h"
#include "scenes/ink_blot_tree.h"

struct InkRect {
    float x0, y0, x1, y1;  // empty while x0 > x1
};

// The empty rectangle, +infinity to -infinity on both axes: the first point
// or spot it is widened by, or a union with it, gives the other's bounds.
InkRect emptyInkRect();
// Widens r to hold the spot's square.
void includeSpot(InkRect& r, const InkSpot& spot);
// The union of two rectangles.
InkRect unionOf(const InkRect& a, const InkRect& b);

// The mask texels the spots inside treeBounds can have written, as texture
// coordinates, widened by the texels a linear fetch reaches; an axis that
// comes close to the mask's border spans the whole mask, so a fetch that
// wraps round is covered too.
InkRect inkMaskBounds(const InkRect& treeBounds, const Mat4& treeMatrix, int maskSize);

// The texture coordinates at which the overlay image (through overlay
// matrix m) lies inside its unit square; empty for a singular m.
InkRect inkOverlayBounds(const Mat2& m);

struct ScissorBox {
    int x, y, width, height;
};
// The pixels of the viewport (x, y, width, height) that the unit quad,
// placed by placement, covers where its texture coordinates lie in uvBounds,
// grown by two pixels; width and height are 0 when nothing is covered.
ScissorBox inkCompositeScissor(const InkRect& uvBounds, const Mat4& placement, const int viewport[4]);

// How far the blob image's ink reaches from the image's centre, as a fraction
// of its side, counting the texel past the last inked one that a linear fetch
// blends in: every fetch farther out reads texels of 0 only, so a spot adds
// nothing to the mask there. The shipped image is held to it by a test.
constexpr float kInkBlobReach = 0.513f;

// The part of within (window pixels of the viewport x, y, width, height) that
// one spot, placed by treeMatrix, can add to: the box round the blob's round
// ink, grown by two pixels for rasterisation and rounding; the corners of the
// spot's square beyond it add 0. Width and height are 0 for a spot whose
// factor adds nothing (its opacity clamps to 0) and for a box outside within.
ScissorBox inkSpotBox(const InkSpot& spot, const Mat4& treeMatrix, const int viewport[4], const ScissorBox& within);

// The part of the mask (maskSize texels square) the composite can read: the
// unit quad, placed by placement, may reach past the edges of the screen, and
// mask texels that land off screen are never sampled, so spots need not be
// added up there. A box in the mask's pixels, grown by two texels for linear
// fetches and rounding; the whole mask when placement is not affine.
// Pure: the unit quad is cut by the screen's four sides in quad units.
ScissorBox inkVisibleMaskBox(const Mat4& placement, int maskSize);
