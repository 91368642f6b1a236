#include "scenes/ink_blot.h"

#include <cmath>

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
}  // namespace

const float kPaperMatrix[4] = {kCos15, -kSin15, kSin15, kCos15};

InkBlot::InkBlot(const InkBlotSettings& s)
    : settings(s),
      tree(generateInkTree(s)),
      overlayTexture(inkShared.textures[s.overlayIndex < kInkBlobTexture ? s.overlayIndex : kInkBlobTexture]) {}

void InkBlot::drawNode(int index, float growth, Vec2 parent, float time, SpotPass& pass) const {
    const InkNode& node = tree.nodes[static_cast<size_t>(index)];
    const InkSpot spot = inkSpot(node, growth, parent, time);
    // A spot whose pulse has taken its factor to zero or below adds nothing
    // (its opacity clamps to 0 and the blend adds 0): an empty scissor box
    // spares shading its square, the draw itself stays.
    const bool adds = spot.factor > 0.0f;
    if (adds) includeSpot(pass.bounds, spot);
    if (adds == pass.shut) {
        pass.shut = !adds;
        const GLint* v = pass.viewport;
        glScissor(v[0], v[1], adds ? v[2] : 0, adds ? v[3] : 0);
    }
    glUniform1f(pass.factorLocation, spot.factor);
    const float h = spot.side / 2.0f;
    const Vec2 c = spot.center;
    drawQuad({c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {0.0f, 0.0f},
             {1.0f, 1.0f});
    for (int child : node.children) drawNode(child, growth, spot.center, time, pass);
}

InkRect InkBlot::renderTree(float time, float growth) const {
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
    // u_factor is looked up once per tree rather than once per spot.
    SpotPass pass{p->uniform("u_factor"), emptyInkRect(), {0, 0, 0, 0}, false};
    glGetIntegerv(GL_VIEWPORT, pass.viewport);
    glScissor(pass.viewport[0], pass.viewport[1], pass.viewport[2], pass.viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    drawNode(0, growth, {0.0f, 0.0f}, time, pass);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    setBlendMode(kBlendOff);
    return pass.bounds;
}

void InkBlot::composite(float time, float growth, float overlay) const {
    const float shrunk = inkShrunkGrowth(settings.shrink, growth, overlay);
    RenderTarget* target = inkShared.blotTarget;
    target->bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const InkRect treeBounds = renderTree(time, shrunk);
    target->unbind();

    const Mat4 placement = inkPlacementMatrix(settings, screen.inverseAspect);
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
