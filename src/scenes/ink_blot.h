// An ink blot on screen: a grown tree of soft spots accumulated into a
// single-channel mask, then laid over the current framebuffer as ink on
// paper, with a text image rising inside it.
#pragma once

#include <vector>

#include "runtime/gl.h"
#include "scenes/ink_blot_bounds.h"
#include "scenes/ink_blot_tree.h"

class RenderTarget;
class ShaderProgram;
class Texture;

// What every blot draws with; the ink scene creates it at load.
constexpr int kInkTextureCount = 10;  // nine text images, then the blob image
constexpr int kInkBlobTexture = 9;
struct InkShared {
    Texture* textures[kInkTextureCount];
    ShaderProgram* blobProgram;
    ShaderProgram* combineProgram;
    RenderTarget* blotTarget;
};
extern InkShared inkShared;

// cos and sin of 15 degrees as floats, column-major (c, -s, s, c).
extern const float kPaperMatrix[4];

class InkBlot {
public:
    // Takes its overlay texture from inkShared and grows its tree from the
    // seed, leaving the shared generator after the tree's last draw.
    explicit InkBlot(const InkBlotSettings& settings);

    // Draws the tree into the bound framebuffer with the spots added up;
    // returns the rectangle the spots cover, in tree units.
    // Spots are added up only inside within (in the bound framebuffer's
    // pixels), all over the viewport without it.
    InkRect renderTree(float time, float growth, const ScissorBox* within = nullptr) const;
    // Renders the mask into blotTarget and lays it over the framebuffer
    // that was bound before.
    void composite(float time, float growth, float overlay) const;

    InkBlotSettings settings;
    InkTree tree;
    Texture* overlayTexture;

private:
    // Where each spot of the tree lands at (time, growth), in drawing order,
    // and the pixels of within (in the viewport's window pixels) it can add
    // to, into the shared spot arrays; returns the rectangle the spots that
    // add ink cover, in tree units.
    InkRect placeSpots(float time, float growth, const Mat4& matrix, const int viewport[4],
                       const ScissorBox& within) const;
    void drawSpots(GLint factorLocation) const;

    // Each node's parent (the root's is 0, itself): worked out at load so the
    // spots can be placed in one pass in drawing order.
    std::vector<int> parents;
};
