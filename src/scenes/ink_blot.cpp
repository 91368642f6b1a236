#include "scenes/ink_blot.h"

#include <cmath>

#include "draw.h"
#include "gl.h"
#include "render_target.h"
#include "screen.h"
#include "shader.h"
#include "texture.h"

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

void InkBlot::drawNode(int index, float growth, Vec2 parent, float time, GLint factorLocation) const {
    const InkNode& node = tree.nodes[static_cast<size_t>(index)];
    const InkSpot spot = inkSpot(node, growth, parent, time);
    glUniform1f(factorLocation, spot.factor);
    const float h = spot.side / 2.0f;
    const Vec2 c = spot.center;
    drawQuad({c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {0.0f, 0.0f},
             {1.0f, 1.0f});
    for (int child : node.children) drawNode(child, growth, spot.center, time, factorLocation);
}

void InkBlot::renderTree(float time, float growth) const {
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
    // Looked up once per tree rather than once per spot.
    drawNode(0, growth, {0.0f, 0.0f}, time, p->uniform("u_factor"));
    glUseProgram(0);
    setBlendMode(kBlendOff);
}

void InkBlot::composite(float time, float growth, float overlay) const {
    const float shrunk = inkShrunkGrowth(settings.shrink, growth, overlay);
    RenderTarget* target = inkShared.blotTarget;
    target->bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    renderTree(time, shrunk);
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
    drawUnitQuad();
    glUseProgram(0);
    setBlendMode(kBlendOff);
    // Unit 1 is left active; the next blot and the time line select unit 0 again.
}
