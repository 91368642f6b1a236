// The panel: a grey plate with black side bars, a coloured emblem under a
// turning cog, and a text panel wiped in and out, all through one 2-D view
// that opens on the cog, pulls back to the plate and dives into the cog at
// the end while everything else fades.
#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/mesh.h"
#include "scenes/forever_layout.h"
#include "scenes/scenes.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {

// File-level state, made once by the constructor and kept until exit.
Texture* textTexture = nullptr;
Mesh* cogMesh = nullptr;
Mesh* farnstellMesh = nullptr;
ShaderProgram* textShader = nullptr;
ShaderProgram* flatShaderOwn = nullptr;
ShaderProgram* colorShader = nullptr;

void useFlat(const Mat4& matrix, float grey, float alpha) {
    glUseProgram(flatShaderOwn->program);
    glUniformMatrix4fv(flatShaderOwn->uniform("u_matrix"), 1, GL_FALSE, matrix.m);
    glUniform4f(flatShaderOwn->uniform("u_color"), grey, grey, grey, alpha);
}

void drawPanel(const Mat4& view, float fade) {
    useFlat(view, kPanelGrey, fade);
    const float w = kPanelHalfWidth;
    drawQuad({-w, -1.0f}, {w, -1.0f}, {-w, 2.0f}, {w, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    glUseProgram(0);
}

void drawFarnstell(const Mat4& view, float fade) {
    const Mat4 matrix = foreverFarnstellMatrix(view);
    glUseProgram(colorShader->program);
    glUniform1f(colorShader->uniform("u_alpha"), fade);
    glUniformMatrix4fv(colorShader->uniform("u_matrix"), 1, GL_FALSE, matrix.m);
    farnstellMesh->drawGroup(0);
    glUseProgram(0);
}

void drawBars(const Mat4& view, float fade) {
    useFlat(view, 0.0f, fade);
    const float w = kPanelHalfWidth;
    const float a = screen.aspect;
    drawQuad({-a, -1.0f}, {-w, -1.0f}, {-a, 2.0f}, {-w, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    drawQuad({w, -1.0f}, {a, -1.0f}, {w, 2.0f}, {a, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    glUseProgram(0);
}

void drawCog(const Mat4& view, float x, float fade) {
    useFlat(foreverCogMatrix(view, x), kPanelGrey, fade);
    cogMesh->drawGroup(0);
    glUseProgram(0);
}

// Leaves blending on when the text is over for good; the next update resets it.
void drawTextPanel(const Mat4& view, float x) {
    const TextPanel panel = foreverTextPanel(x);
    if (!panel.visible) return;
    glUseProgram(textShader->program);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textTexture->id);
    glUniform1i(textShader->uniform("tex"), 0);
    glUniformMatrix4fv(textShader->uniform("u_matrix"), 1, GL_FALSE, view.m);
    glUniform2f(textShader->uniform("u_texOffset"), panel.offsetU, panel.offsetV);
    // Crisp letters when zoomed, and the reveal mask's edge columns held beyond 0..1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    const float c = panel.column;
    drawQuad({-1.0f, -0.65f}, {1.0f, -0.65f}, {-1.0f, 0.35f}, {1.0f, 0.35f}, {c, 0.25f}, {c + 0.5f, 0.0f});
    glDisable(GL_BLEND);
    glUseProgram(0);
}

}  // namespace

ForeverScene::ForeverScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    textTexture = new Texture("data/forever/text.png", 0, 0);
    cogMesh = new Mesh("data/forever/cog.obj", 0.27f, true, false);
    farnstellMesh = new Mesh("data/forever/farnstell.obj", 0.3f, true, false);
    textShader = new ShaderProgram("data/glsl/forever_text.glsl");
    flatShaderOwn = new ShaderProgram("data/glsl/flat.glsl");
    colorShader = new ShaderProgram("data/glsl/flat+c.glsl");
}

void ForeverScene::draw(float x) {
    const float d = end - start;
    const float zoom = foreverZoom(x, d);
    const Vec3 centre = foreverViewCentre(foreverPanWeight(x, d));
    const Mat4 view = foreverView(screen.inverseAspect, zoom, centre);
    const float panelFade = foreverPanelFade(x, d);
    const float cogFade = foreverCogFade(x, d);
    setBlendMode(kBlendAlpha);
    drawPanel(view, panelFade);
    drawFarnstell(view, panelFade);
    drawBars(view, panelFade);
    drawCog(view, x, cogFade);
    drawTextPanel(view, x);
}
