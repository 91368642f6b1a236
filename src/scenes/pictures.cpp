// The opening: photographs drift left to right over a night-blue backdrop,
// each with a soft drop shadow, while pairs of lit lines swing through the
// foreground. Everything is recomputed from the local time every frame.
#include <cstdio>

#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/mesh.h"
#include "scenes/pictures_layout.h"
#include "scenes/scenes.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {

// A photograph: its texture and the proportions it is drawn with.
class Picture : public Texture {
public:
    explicit Picture(const char* path) : Texture(path, 0, kTexturePowerOfTwo) {
        const PictureScale fit = pictureScale(width, height);
        scaleX = fit.x;
        scaleY = fit.y;
    }
    float scaleX;
    float scaleY;
};

// File-level state, made once by the constructor and kept until exit.
Texture* shadowTexture = nullptr;
Picture* pictures[kPictureCount] = {};
Mesh* lines[kLineMeshCount] = {};
ShaderProgram* backShader = nullptr;
ShaderProgram* pictureShader = nullptr;
ShaderProgram* shadowShader = nullptr;
ShaderProgram* lineShader = nullptr;

const Vec3 kLightPosition{-2.0f, -6.0f, 6.0f};

// The unit quad as client-side arrays; rows are not flipped at load, so
// texture row 0 (the image's top) goes to the top corners.
const float kQuadPositions[12] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
const float kQuadUvs[8] = {0, 1, 1, 1, 1, 0, 0, 0};

void drawPictureQuad() {
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, 0, kQuadPositions);
    glEnableVertexAttribArray(kSlotTexCoord);
    glVertexAttribPointer(kSlotTexCoord, 2, GL_FLOAT, GL_FALSE, 0, kQuadUvs);
    glDrawArrays(GL_QUADS, 0, 4);
    glDisableVertexAttribArray(kSlotPosition);
    glDisableVertexAttribArray(kSlotTexCoord);
}

void bindTexture(GLuint id) {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
}

void drawPicture(const Picture& picture, float size, float angle, float px, float py, float pz, bool shadow) {
    // An image that could not be read has no proportions: nothing to draw.
    if (picture.id == 0) return;
    const Mat4 m = pictureTransform(screen.inverseAspect, {picture.scaleX, picture.scaleY}, size, angle, px, py, pz,
                                    shadow);
    if (!shadow) {
        glUseProgram(pictureShader->program);
        bindTexture(picture.id);
        glUniform1i(pictureShader->uniform("tex"), 0);
        glUniformMatrix4fv(pictureShader->uniform("u_matrix"), 1, GL_FALSE, m.m);
        drawPictureQuad();
    } else {
        glUseProgram(shadowShader->program);
        bindTexture(shadowTexture->id);
        glUniform1i(shadowShader->uniform("tex"), 0);
        glUniformMatrix4fv(shadowShader->uniform("u_matrix"), 1, GL_FALSE, m.m);
        glUniform1f(shadowShader->uniform("u_factor"), 0.5f);
        glUniform1f(shadowShader->uniform("u_offset"), 0.0f);
        glUniform3f(shadowShader->uniform("u_color"), 0.0f, 0.0f, 0.0f);
        setBlendMode(kBlendAlpha);
        drawPictureQuad();
        setBlendMode(kBlendOff);
    }
    glUseProgram(0);
}

void drawLine(int index, float phase, float yOffset, float alpha) {
    const LineSwing swing = lineSwing(phase);
    const Mat4 projection = linePerspective(screen.aspect);
    const Mat4 modelView = lineModelView(swing, yOffset);
    const Mat4 matrix = projection * modelView;
    glUseProgram(lineShader->program);
    glUniformMatrix4fv(lineShader->uniform("u_matrix"), 1, GL_FALSE, matrix.m);
    glUniformMatrix4fv(lineShader->uniform("u_modelview"), 1, GL_FALSE, modelView.m);
    glUniformMatrix4fv(lineShader->uniform("u_projection"), 1, GL_FALSE, projection.m);
    glUniform3f(lineShader->uniform("u_lightpos"), kLightPosition.x, kLightPosition.y, kLightPosition.z);
    glUniform1f(lineShader->uniform("u_alpha"), alpha);
    lines[index]->drawGroup(0);
    glUseProgram(0);
}

void drawLines(float x) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    setBlendMode(kBlendAlpha);
    const LinePair pair = linePairAt(x);
    if (pair.visible) {
        drawLine(pair.first, pair.phase, 0.07f, pair.alpha);
        drawLine(pair.first + 1, pair.phase + 0.1f, -0.07f, pair.alpha);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    setBlendMode(kBlendOff);
}

void drawBackdrop(const PicturesFrame& f) {
    glUseProgram(backShader->program);
    glUniform4f(backShader->uniform("u_color1"), 0.6953125f * f.a, 0.90625f * f.a, 0.984375f * f.a, f.a);
    glUniform4f(backShader->uniform("u_color2"), 0.1015625f * f.b, 0.6015625f * f.b, 0.8359375f * f.b, f.b);
    drawQuad({-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f});
    glUseProgram(0);
}

// Pass 0 draws the photographs nearest first with depth writes; pass 1 the
// shadows without, each just behind its own photograph, so a shadow shows
// only over photographs further back.
void drawPhotographs(const PicturesFrame& f) {
    for (int pass = 0; pass < 2; ++pass) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(pass == 0 ? GL_TRUE : GL_FALSE);
        for (int d = kPlacementCount - 1; d >= 0; --d) {
            Placement p{};
            if (!placePicture(d, f.x, f.k, p)) continue;
            drawPicture(*pictures[p.picture], p.size, p.angle, p.px, p.py, p.pz, pass == 1);
        }
    }
}

}  // namespace

PicturesScene::PicturesScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    shadowTexture = new Texture("data/pics/shadow.jpeg", 1, kTexturePowerOfTwo);
    char path[100];
    for (unsigned k = 0; k < kPictureCount; ++k) {
        std::snprintf(path, sizeof path, "data/pics/%u.jpeg", k + 1);
        pictures[k] = new Picture(path);
    }
    for (unsigned k = 0; k < kLineMeshCount; ++k) {
        std::snprintf(path, sizeof path, "data/pics/line%u.obj", k + 1);
        lines[k] = new Mesh(path, 0.15f, true, false);
    }
    backShader = new ShaderProgram("data/glsl/pic_back.glsl");
    pictureShader = new ShaderProgram("data/glsl/flat+t.glsl");
    shadowShader = new ShaderProgram("data/glsl/alpha_tex.glsl");
    lineShader = new ShaderProgram("data/glsl/phong+c.glsl");
}

void PicturesScene::draw(float t) {
    const PicturesFrame f = picturesFrame(t);
    if (picturesBackdropVisible(f.x)) drawBackdrop(f);
    drawPhotographs(f);
    drawLines(f.x);
}
