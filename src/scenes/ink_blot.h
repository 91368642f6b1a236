// An ink blot on screen: a grown tree of soft spots accumulated into a
// single-channel mask, then laid over the current framebuffer as ink on
// paper, with a text image rising inside it.
#pragma once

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
    InkRect renderTree(float time, float growth) const;
    // Renders the mask into blotTarget and lays it over the framebuffer
    // that was bound before.
    void composite(float time, float growth, float overlay) const;

    InkBlotSettings settings;
    InkTree tree;
    Texture* overlayTexture;

private:
    // What the walk over the tree carries: where u_factor goes, the
    // rectangle the spots cover so far, the scissor box of the whole target
    // and whether the last spot was shut out by an empty one.
    struct SpotPass {
        GLint factorLocation;
        InkRect bounds;
        GLint viewport[4];
        bool shut;
    };
    void drawNode(int index, float growth, Vec2 parent, float time, SpotPass& pass) const;
};
