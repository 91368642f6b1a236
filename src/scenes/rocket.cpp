// The rocket pass: a rocket flies by the camera trailing its flame while a
// band of fire sweeps across the screen. Ahead of the fire line the ink
// picture (in screenTarget) stays; behind it the frame the earlier scenes
// drew this frame shows through, because the main loop clears only depth.
#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/mesh.h"
#include "runtime/render_target.h"
#include "scenes/rocket_motion.h"
#include "scenes/scenes.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {
Mesh* rocketMesh = nullptr;
Texture* rocketTexture = nullptr;
ShaderProgram* litProgram = nullptr;
Texture* flameTexture = nullptr;
ShaderProgram* flatProgram = nullptr;  // the scene's own: its u_alpha stays at the shader's default
Texture* fireTexture = nullptr;

constexpr float kMaskEdge = -0.555f;  // band y behind which the earlier frame is uncovered

void bindTexture(GLuint id, GLint texUniform) {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
    glUniform1i(texUniform, 0);
}

void setLinearFilters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void drawRocket(const Mat4& projection, const Mat4& modelView) {
    glUseProgram(litProgram->program);
    glUniformMatrix4fv(litProgram->uniform("u_projection"), 1, GL_FALSE, projection.m);
    glUniformMatrix4fv(litProgram->uniform("u_modelview"), 1, GL_FALSE, modelView.m);
    glUniform3f(litProgram->uniform("u_lightpos"), -0.6f, 0.5f, 0.5f);
    glUniform1f(litProgram->uniform("u_alpha"), 1.0f);
    bindTexture(rocketTexture->id, litProgram->uniform("tex"));
    rocketMesh->drawGroup(0);
    glUseProgram(0);
}

// Depth only: everything well behind the fire line gets a depth the backdrop
// cannot pass, so the earlier scenes' colour stays there.
void drawDepthMask(float x) {
    glUseProgram(flatProgram->program);
    const Mat4 wipe = rocketWipe(x, 0.98f);
    glUniformMatrix4fv(flatProgram->uniform("u_matrix"), 1, GL_FALSE, wipe.m);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawQuad({-10.0f, -100.0f}, {10.0f, -100.0f}, {-10.0f, kMaskEdge}, {10.0f, kMaskEdge}, {0.0f, 0.0f},
             {0.0f, 0.0f});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The ink picture, opaque, wherever neither mask nor rocket is nearer.
void drawBackdrop() {
    const Mat4 place = translate(Mat4(1.0f), {0.0f, 0.0f, 0.99f});
    glUniformMatrix4fv(flatProgram->uniform("u_matrix"), 1, GL_FALSE, place.m);
    screenTarget->bindTexture(GL_TEXTURE0, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glUniform1i(flatProgram->uniform("tex"), 0);
    drawQuad({-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    glUseProgram(0);
}

void drawFireBand(float x, const SheetFrame& f) {
    glUseProgram(flatProgram->program);
    const Mat4 wipe = rocketWipe(x, 0.97f);
    glUniformMatrix4fv(flatProgram->uniform("u_matrix"), 1, GL_FALSE, wipe.m);
    bindTexture(fireTexture->id, flatProgram->uniform("tex"));
    setLinearFilters();
    drawQuad({-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {f.uLeft, f.vBottom}, {f.uRight, f.vTop});
    glUseProgram(0);
}

void drawFlame(const Mat4& projection, const Mat4& modelView, const SheetFrame& f) {
    const FlameQuad quad = rocketFlameQuad(modelView);
    const Vec2 uvs[4] = {{f.uLeft, f.vBottom}, {f.uRight, f.vBottom}, {f.uRight, f.vTop}, {f.uLeft, f.vTop}};
    glUseProgram(flatProgram->program);
    glUniformMatrix4fv(flatProgram->uniform("u_matrix"), 1, GL_FALSE, projection.m);
    bindTexture(flameTexture->id, flatProgram->uniform("tex"));
    setLinearFilters();
    drawVertexArrays(GL_QUADS, quad.corners, nullptr, uvs, nullptr, 4, 1, 3);
    glUseProgram(0);
}
}  // namespace

RocketScene::RocketScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    rocketMesh = new Mesh("data/rocket/rocket.obj", 0.3f, true, false);
    rocketTexture = new Texture("data/rocket/rocket.png", 0, kTextureInvertY);
    litProgram = new ShaderProgram("data/glsl/phong+t.glsl");
    flameTexture = new Texture("data/rocket/antrieb.png", 0, kTextureInvertY);
    flatProgram = new ShaderProgram("data/glsl/flat+t.glsl");
    fireTexture = new Texture("data/rocket/fireanim.png", 0, kTextureInvertY);
}

void RocketScene::draw(float x) {
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Mat4 projection = rocketProjection(screen.aspect);
    const Mat4 modelView = rocketModelView(x);
    setBlendMode(kBlendOff);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    drawRocket(projection, modelView);
    drawDepthMask(x);
    drawBackdrop();
    const SheetFrame frame = rocketSheetFrame(x);
    setBlendMode(kBlendAlpha);
    drawFireBand(x, frame);
    drawFlame(projection, modelView, frame);
    glDisable(GL_DEPTH_TEST);
    setBlendMode(kBlendOff);
}
