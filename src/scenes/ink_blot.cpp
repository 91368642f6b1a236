#include "scenes/ink_blot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/render_target.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"

InkShared inkShared = {};

namespace {
// Worked out in double once, before anything runs.
const float kCos15 = static_cast<float>(std::cos(0.2617993950843811));
const float kSin15 = static_cast<float>(std::sin(0.2617993950843811));

// The spots of the tree being drawn, four vertices each, in drawing order:
// one client-side array that every spot's draw takes its four vertices from,
// so the attribute arrays are set up once per tree rather than once per spot.
// Sized at load for the largest tree; the texture corners, the same for
// every spot, are written then too.
struct SpotArrays {
    std::vector<float> positions;  // 12 floats a spot
    std::vector<float> uvs;        // 8 floats a spot
    std::vector<Vec2> centers;
    std::vector<float> factors;
    std::vector<ScissorBox> boxes;  // the mask pixels each spot can add to
} spots;

void makeRoomForSpots(size_t count) {
    if (spots.centers.size() >= count) return;
    const QuadVertices unit = quadVertices({}, {}, {}, {}, {0.0f, 0.0f}, {1.0f, 1.0f});
    spots.uvs.clear();
    for (size_t i = 0; i < count; ++i) spots.uvs.insert(spots.uvs.end(), unit.uvs, unit.uvs + 8);
    spots.positions.resize(count * 12);
    spots.centers.resize(count);
    spots.factors.resize(count);
    spots.boxes.resize(count);
}

std::vector<int> parentsOf(const InkTree& tree) {
    std::vector<int> parents(tree.nodes.size(), 0);
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        for (int child : tree.nodes[i].children) parents[static_cast<size_t>(child)] = static_cast<int>(i);
    }
    return parents;
}
}  // namespace

const float kPaperMatrix[4] = {kCos15, -kSin15, kSin15, kCos15};

InkBlot::InkBlot(const InkBlotSettings& s)
    : settings(s),
      tree(generateInkTree(s)),
      overlayTexture(inkShared.textures[s.overlayIndex < kInkBlobTexture ? s.overlayIndex : kInkBlobTexture]),
      parents(parentsOf(tree)) {
    makeRoomForSpots(tree.nodes.size());
}

// The nodes are stored depth-first in pre-order, the order the spots are
// drawn in, and a parent comes before its children: one pass in store order
// places every spot from its parent's centre.
InkRect InkBlot::placeSpots(float time, float growth, const Mat4& matrix, const int viewport[4],
                           const ScissorBox& within) const {
    InkRect bounds = emptyInkRect();
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        const Vec2 parent = i == 0 ? Vec2{0.0f, 0.0f} : spots.centers[static_cast<size_t>(parents[i])];
        const InkSpot spot = inkSpot(tree.nodes[i], growth, parent, time);
        // A spot whose pulse has taken its factor to zero or below adds nothing.
        if (spot.factor > 0.0f) includeSpot(bounds, spot);
        const float h = spot.side / 2.0f;
        const Vec2 c = spot.center;
        const QuadVertices quad = quadVertices({c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x - h, c.y + h},
                                               {c.x + h, c.y + h}, {0.0f, 0.0f}, {1.0f, 1.0f});
        std::copy(quad.positions, quad.positions + 12, &spots.positions[i * 12]);
        spots.centers[i] = c;
        spots.factors[i] = spot.factor;
        spots.boxes[i] = inkSpotBox(spot, matrix, viewport, within);
    }
    return bounds;
}

void InkBlot::drawSpots(GLint factorLocation) const {
    glEnable(GL_SCISSOR_TEST);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, 0, spots.positions.data());
    glEnableVertexAttribArray(kSlotTexCoord);
    glVertexAttribPointer(kSlotTexCoord, 2, GL_FLOAT, GL_FALSE, 0, spots.uvs.data());
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        // Only the pixels the spot can change are shaded: none for a spot
        // that adds nothing, and not the corners of its square beyond the
        // blob's round ink. The draw itself stays.
        const ScissorBox& b = spots.boxes[i];
        glScissor(b.x, b.y, b.width, b.height);
        glUniform1f(factorLocation, spots.factors[i]);
        glDrawArrays(GL_QUADS, static_cast<GLint>(i * 4), 4);
    }
    glDisableVertexAttribArray(kSlotPosition);
    glDisableVertexAttribArray(kSlotTexCoord);
    glDisable(GL_SCISSOR_TEST);
}

InkRect InkBlot::renderTree(float time, float growth, const ScissorBox* within) const {
    setBlendMode(kBlendAdd);
    ShaderProgram* p = inkShared.blobProgram;
    const Mat4 m = inkTreeMatrix(settings);
    glUseProgram(p->program);
    glUniform3f(p->uniform("u_color"), 1.0f, 1.0f, 1.0f);
    glUniform1f(p->uniform("u_offset"), 0.0f);
    glUniformMatrix4fv(p->uniform("u_matrix"), 1, GL_FALSE, m.m);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, inkShared.textures[kInkBlobTexture]->id);
    glUniform1i(p->uniform("tex"), 0);
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    const InkRect bounds = placeSpots(time, growth, m, v, within ? *within : ScissorBox{v[0], v[1], v[2], v[3]});
    // u_factor is looked up once per tree rather than once per spot.
    drawSpots(p->uniform("u_factor"));
    glUseProgram(0);
    setBlendMode(kBlendOff);
    return bounds;
}

void InkBlot::composite(float time, float growth, float overlay) const {
    const float shrunk = inkShrunkGrowth(settings.shrink, growth, overlay);
    RenderTarget* target = inkShared.blotTarget;
    target->bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const Mat4 placement = inkPlacementMatrix(settings, screen.inverseAspect);
    const ScissorBox visible = inkVisibleMaskBox(placement, target->width);
    const InkRect treeBounds = renderTree(time, shrunk, &visible);
    target->unbind();

    const Mat2 ovl = inkOverlayMatrix(settings, overlayTexture->aspect);
    setBlendMode(kBlendAlpha);
    ShaderProgram* p = inkShared.combineProgram;
    glUseProgram(p->program);
    target->bindTexture(GL_TEXTURE0, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glUniform1i(p->uniform("fBlot"), 0);
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, overlayTexture->id);
    glUniform1i(p->uniform("tOverlay"), 1);
    glUniform1f(p->uniform("u_paperscale"), 0.2f);
    glUniform1f(p->uniform("u_blotscale"), 1.0f);
    glUniform1f(p->uniform("u_ovlscale"), overlay);
    glUniform1f(p->uniform("u_black"), 0.52f);
    glUniform1f(p->uniform("u_white"), 0.54f);
    glUniformMatrix4fv(p->uniform("u_matrix"), 1, GL_FALSE, placement.m);
    glUniformMatrix2fv(p->uniform("u_papermat"), 1, GL_FALSE, kPaperMatrix);
    glUniformMatrix2fv(p->uniform("u_ovlmat"), 1, GL_FALSE, ovl.m);
    // The combine program discards every pixel where the mask is near empty
    // and the words are not shown, which is most of a large blot's quad: the
    // scissor box leaves those out before they are shaded.
    InkRect shown = inkMaskBounds(treeBounds, inkTreeMatrix(settings), target->width);
    if (overlay > 0.0f) shown = unionOf(shown, inkOverlayBounds(ovl));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const ScissorBox box = inkCompositeScissor(shown, placement, viewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    drawUnitQuad();
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    setBlendMode(kBlendOff);
    // Unit 1 is left active; the next blot and the time line select unit 0 again.
}
