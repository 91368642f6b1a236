// The closing shot: the barbecue set seen through a slowly drifting camera,
// its smoke rising as an animated sprite, and after five seconds the emblem
// and the closing words fading in on top, each bobbing gently.
#include "runtime/draw.h"
#include "runtime/fatal.h"
#include "runtime/gl.h"
#include "runtime/math3d.h"
#include "runtime/mesh.h"
#include "runtime/random.h"
#include "scenes/end_shot.h"
#include "scenes/scenes.h"
#include "scenes/textured_set.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {
constexpr int kGroupCount = 6;
const char* const kGroupTextures[kGroupCount] = {
    "data/park/tonne.jpg",        "data/park/skybox.jpg", "data/park/fleisch.jpg",
    "data/park/kasten_innen.jpg", "data/park/grill.jpg",  "data/park/boden.jpg",
};
constexpr float kSmokeAlpha = 0.385f;

Mesh* grillMesh = nullptr;
Texture* groupTextures[kGroupCount] = {};
ShaderProgram* litProgram = nullptr;  // made with the set, never drawn with here
ShaderProgram* texturedProgram = nullptr;
ShaderProgram* groupPrograms[kGroupCount] = {};
Texture* emblemTexture = nullptr;
Texture* endTextTexture = nullptr;
Texture* smokeAtlas = nullptr;

void setMatrix(ShaderProgram& program, const char* name, const Mat4& m) {
    glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, m.m);
}

void bindTexture(ShaderProgram& program, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glUniform1i(program.uniform("tex"), 0);
}

void drawSmoke(float x, const Mat4& PV) {
    ShaderProgram& program = *texturedProgram;
    glUseProgram(program.program);
    bindTexture(program, *smokeAtlas);
    setBlendMode(kBlendAlpha);
    glUniform1f(program.uniform("u_alpha"), kSmokeAlpha);
    setMatrix(program, "u_matrix", PV * endSmokeModel());
    const AtlasCell cell = smokeCell(x);
    drawQuad({-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, cell.tex0, cell.tex1);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

void drawOverlays(float x) {
    ShaderProgram& program = *texturedProgram;
    const float fade = overlayFade(x);
    setBlendMode(kBlendAlpha);
    glUseProgram(program.program);
    bindTexture(program, *emblemTexture);
    glUniform1f(program.uniform("u_alpha"), fade);
    setMatrix(program, "u_matrix", emblemMatrix(x, screen.inverseAspect, emblemTexture->aspect));
    drawUnitQuad();
    setMatrix(program, "u_matrix", endTextMatrix(x, screen.inverseAspect, endTextTexture->aspect));
    bindTexture(program, *endTextTexture);
    drawUnitQuad();
    glUseProgram(0);
    setBlendMode(kBlendOff);
}
}  // namespace

EndScene::EndScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    grillMesh = new Mesh("data/park/grill.obj", 0.1f, false, true);
    // Each group has its own texture; a set with fewer groups would be drawn
    // from group records it does not have.
    if (grillMesh->groups.size() < static_cast<size_t>(kGroupCount)) {
        fatalError("data/park/grill.obj has %d material groups, the end scene needs %d\n",
                   static_cast<int>(grillMesh->groups.size()), kGroupCount);
    }
    for (int i = 0; i < kGroupCount; ++i) groupTextures[i] = textureByPath(kGroupTextures[i]);
    litProgram = new ShaderProgram("data/glsl/phong+t.glsl");
    texturedProgram = new ShaderProgram("data/glsl/flat+t.glsl");
    for (ShaderProgram*& program : groupPrograms) program = texturedProgram;
    emblemTexture = new Texture("data/park/farnstell15.png", 0, kTextureInvertY);
    endTextTexture = new Texture("data/park/endtext.png", 0, kTextureInvertY);
    smokeAtlas = new Texture("data/park/smoketxt.png", 0, kTextureInvertY);
}

void EndScene::draw(float x) {
    // 1. The path is rebuilt from its seed every frame; the shared generator
    // is left where the thirtieth draw puts it, for whoever draws next.
    randomState = kEndPathSeed;
    EndPath path;
    buildEndPath(randomState, path);
    // 2-4. Projection, eye and view.
    const float duration = end - start;
    const Mat4 P = endProjection(screen.aspect);
    const Mat4 V = endView(endEye(path, x, duration));
    // 5-6. The set, then its smoke.
    drawTexturedGroups(*grillMesh, groupPrograms, groupTextures, kGroupCount, P, V);
    drawSmoke(x, P * V);
    // 7-10. The emblem and the closing words.
    drawOverlays(x);
}
