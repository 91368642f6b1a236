// The beat wall: a line of pixel lettering built from cubes that pulse and
// sparkle with the music, mirrored in a translucent floor and seen through a
// scratched pane. It fades in over the previous scene for eight beats, then
// renders into screenTarget and shows it through the scratch filter, with
// the credits along the bottom.
#include <algorithm>
#include <vector>

#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/image_prefetch.h"
#include "audio/music.h"
#include "runtime/render_target.h"
#include "scenes/cubewall_layout.h"
#include "scenes/scenes.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

// ---- State, in the order the constructor creates it -----------------------

namespace {
ShaderProgram* cubeProgram;
ShaderProgram* floorProgram;
ShaderProgram* floorClearProgram;
ShaderProgram* scratchProgram;
ShaderProgram* creditsProgram;
CubewallWall wall;  // empty when text.png is missing
std::vector<float>* randomTable;
Texture* scratchTexture;
Texture* creditsTexture;
RenderTarget* target;
Vec4* positionBatch;
Vec4* colorBatch;

// A 200 x 200 square in the plane y = 0, drawn as a fan.
const float kFloor[4][3] = {{-100, 0, 100}, {100, 0, 100}, {100, 0, -100}, {-100, 0, -100}};
// The four sides and the +z face of the cube from -1 to 1 as one strip; the
// wall is only ever seen from the front, so the back face is left out.
const float kCube[13][3] = {
    {-1, 1, -1}, {-1, 1, 1}, {-1, -1, -1}, {-1, -1, 1}, {1, -1, -1}, {1, -1, 1}, {1, 1, -1},
    {1, 1, 1},   {-1, 1, -1}, {-1, 1, 1},  {1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
};

// ---- Loading ----------------------------------------------------------------

// The wall image is read on the processor: the cubes' layout and colours come
// from its pixels. Without it the wall stays empty and the rest still draws.
void loadWall() {
    const DecodedImage image = decodeImage("data/cubewall/text.png", 4);
    unsigned char* pixels = image.pixels;
    const int width = pixels ? image.width : 0;
    const int height = pixels ? image.height : 0;
    randomTable = new std::vector<float>(cubewallRandomTable(width * height));
    wall = {pixels, randomTable->data(), width, height};
}

// ---- Drawing ----------------------------------------------------------------

void setMatrix(ShaderProgram* program, const Mat4& pv) {
    glUniformMatrix4fv(program->uniform("u_matrix"), 1, GL_FALSE, pv.m);
}

void drawFloorFan() { drawVertexArrays(GL_TRIANGLE_FAN, kFloor, nullptr, nullptr, nullptr, 4, 1, 3); }

void clearFrame(const CubewallFrame& frame) {
    setBlendMode(kBlendOff);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    const Vec4 c = cubewallClearColor(frame.clear);
    glClearColor(c.x, c.y, c.z, c.w);
    glClear(frame.direct ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void drawFloorClear(const CubewallFrame& frame, const Mat4& pv) {
    glUseProgram(floorClearProgram->program);
    setBlendMode(kBlendAlpha);
    glUniform1f(floorClearProgram->uniform("u_fade"), frame.fade);
    setMatrix(floorClearProgram, pv);
    drawFloorFan();
    glUseProgram(0);
}

// Draws the first n batch entries; one instance goes as a plain draw.
void flushCubes(int n) {
    const CubewallDraw kind = cubewallDrawFor(n);
    if (kind == CubewallDraw::kNone) return;
    glUniform4fv(cubeProgram->uniform("u_posScale"), n, &positionBatch[0].x);
    glUniform4fv(cubeProgram->uniform("u_color"), n, &colorBatch[0].x);
    // drawVertexArrays draws a single instance without instancing.
    drawVertexArrays(GL_TRIANGLE_STRIP, kCube, nullptr, nullptr, nullptr, 13, kind == CubewallDraw::kPlain ? 1 : n, 3);
}

void drawCubes(const CubewallFrame& frame, const Mat4& pv, float beatNow) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    setBlendMode(kBlendOff);
    glUseProgram(cubeProgram->program);
    glUniform3f(cubeProgram->uniform("u_eye"), frame.eye.x, 0.5f, frame.eye.z);
    setMatrix(cubeProgram, pv);
    if (wall.pixels) buildCubewall(wall, frame, beatNow, positionBatch, colorBatch, flushCubes);
    glUseProgram(0);
}

void drawFloor(const CubewallFrame& frame, const Mat4& pv) {
    glUseProgram(floorProgram->program);
    setBlendMode(kBlendAlpha);
    glUniform3f(floorProgram->uniform("u_eye"), frame.eye.x, 0.5f, frame.eye.z);
    setMatrix(floorProgram, pv);
    glUniform1f(floorProgram->uniform("u_fade"), frame.fade);
    drawFloorFan();
    glUseProgram(0);
}

void bindTexture(GLenum unit, GLuint id) {
    glActiveTexture(unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
}

// The rendered view through the scratched pane. The view's rows run bottom
// up, so its quad takes the texture rectangle upside down and the program
// turns it back; the mirrored wrap keeps distorted reads near the edges
// inside the picture.
void drawScratchPass(const CubewallFrame& frame) {
    target->unbind();
    setBlendMode(kBlendOff);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(scratchProgram->program);
    target->bindTexture(GL_TEXTURE0, GL_NEAREST, GL_MIRRORED_REPEAT);
    glUniform1i(scratchProgram->uniform("src"), 0);
    bindTexture(GL_TEXTURE1, scratchTexture->id);
    glUniform1i(scratchProgram->uniform("tex"), 1);
    glUniform1f(scratchProgram->uniform("u_fade"), frame.clear);
    drawQuad({-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 1}, {1, 0});
    glUseProgram(0);
}

void drawCredits(const CubewallFrame& frame) {
    const CubewallCredits credits = cubewallCredits(frame.x);
    glUseProgram(creditsProgram->program);
    bindTexture(GL_TEXTURE0, creditsTexture->id);
    glUniform1i(creditsProgram->uniform("tex"), 0);
    glUniform1f(creditsProgram->uniform("fade"), credits.fade);
    drawQuad({-1, -0.8815f}, {1, -0.8815f}, {-1, -0.763f}, {1, -0.763f}, credits.uvBottom, credits.uvTop);
    glUseProgram(0);
}
}  // namespace

// ---- The scene ----------------------------------------------------------------

CubewallScene::CubewallScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    cubeProgram = new ShaderProgram("data/glsl/cubewall_cube.glsl");
    floorProgram = new ShaderProgram("data/glsl/cubewall_floor.glsl");
    floorClearProgram = new ShaderProgram("data/glsl/cubewall_floorClear.glsl");
    scratchProgram = new ShaderProgram("data/glsl/cubewall_kratzer.glsl");
    creditsProgram = new ShaderProgram("data/glsl/cubewall_credits.glsl");
    loadWall();
    scratchTexture = new Texture("data/cubewall/kratzer.png", 0, 0);
    creditsTexture = new Texture("data/cubewall/credits.png", 0, 0);
    target = screenTarget;
    const size_t batch = static_cast<size_t>(std::max(wall.width * wall.height, kCubewallBatch));
    positionBatch = new Vec4[batch]();
    colorBatch = new Vec4[batch]();
}

void CubewallScene::draw(float t) {
    const float beatNow = beat();
    const CubewallFrame frame = cubewallFrame(t, beatNow, end - start, wall.width);
    if (!frame.direct) target->bind();
    clearFrame(frame);
    const Mat4 pv = cubewallCamera(frame, screen.aspect);
    drawFloorClear(frame, pv);
    drawCubes(frame, pv, beatNow);
    drawFloor(frame, pv);
    if (!frame.direct) drawScratchPass(frame);
    glDisable(GL_DEPTH_TEST);
    setBlendMode(kBlendAlpha);
    glDisable(GL_CULL_FACE);
    if (!frame.direct) drawCredits(frame);
}
