// The storm: a full-screen procedural picture whose shape parameters follow
// the music, a field of spinning tiles mirrored about the middle of the
// screen, and the greetings, one line every three beats.
#include "runtime/draw.h"
#include "runtime/gl.h"
#include "scenes/outstorm_curves.h"
#include "scenes/scenes.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {
// The storm program, greetings program and greetings texture are created once by the constructor
// and never released; draw expects them to exist.
ShaderProgram* stormProgram = nullptr;
ShaderProgram* greetingsProgram = nullptr;
Texture* greetingsTexture = nullptr;
// Six tile images are loaded; the field shows the first.
Texture* tileTextures[6] = {};

// Draws the background opaquely, with blending, culling and depth testing off, so it overwrites
// the whole frame before the tiles and greeting blend over it. Every parameter is recomputed from
// x by stormUniforms.
void drawBackground(float x) {
    setBlendMode(kBlendOff);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(stormProgram->program);
    const StormUniforms u = stormUniforms(x);
    glUniform2f(stormProgram->uniform("resolution"), static_cast<float>(screen.width),
                static_cast<float>(screen.height));
    glUniform1f(stormProgram->uniform("time"), x);
    glUniform1f(stormProgram->uniform("layers"), u.layers);
    glUniform1f(stormProgram->uniform("colorDetail"), u.colorDetail);
    glUniform1f(stormProgram->uniform("variance"), u.variance);
    glUniform1f(stormProgram->uniform("colorFactor"), u.colorFactor);
    glUniform1f(stormProgram->uniform("blockSize"), u.blockSize);
    glUniform1f(stormProgram->uniform("origin"), u.origin);
    glUniform1f(stormProgram->uniform("flatness"), u.flatness);
    glUniform1f(stormProgram->uniform("alpha"), u.alpha);
    drawQuad({-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f});
    glUseProgram(0);
}

// Pixel images stay crisp when scaled up.
void bindNearest(GLuint id) {
    // Sets the greetings program's "tex" uniform, so the greetings program must already be in use;
    // draw binds it before drawing the tiles. Nearest filtering is stored on the bound texture and
    // stays set until draw resets it.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
    glUniform1i(greetingsProgram->uniform("tex"), 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The tile quads reach beyond their own half of the screen, so the scissor rectangle limits each
// copy to its half: the lower half when mirror is negative, the upper half otherwise.
void drawTileHalf(const TileFrame& frame, float mirror) {
    static const Vec2 kCorners[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    const int half = screen.height / 2;
    glScissor(screen.offsetX, mirror < 0.0f ? screen.offsetY : screen.offsetY + half, screen.width, half);
    for (int b = 0; b < kTileColumns; ++b) {
        bindNearest(tileTextures[0]->id);
        const TileQuad quad = tileQuad(frame, b, mirror, screen.aspect);
        // All columns use the same four texture corners, so each tile shows the whole first image
        // whatever shape tileQuad gives it.
        drawVertexArrays(GL_QUADS, quad.corners, nullptr, kCorners, nullptr, 4, 1, 3);
    }
}

// The lower half repeats the upper half upside down.
void drawTiles(float x) {
    const TileFrame frame = tileFrame(x);
    // When the tiles are hidden, scissor testing is never switched on.
    if (!frame.visible) return;
    glEnable(GL_SCISSOR_TEST);
    drawTileHalf(frame, -1.0f);
    drawTileHalf(frame, 1.0f);
    glDisable(GL_SCISSOR_TEST);
}

void drawGreeting(float x) {
    const int line = greetingLine(x);
    // Before x = 20 and after the tenth line, greetingLine returns -1 and nothing is drawn.
    if (line < 0) return;
    bindNearest(greetingsTexture->id);
    const float i = 1.0f / screen.aspect;
    const GreetingRows rows = greetingRows(line);
    drawQuad({-i, -0.375f}, {i, -0.375f}, {-i, 0.375f}, {i, 0.375f}, {0.0f, rows.bottom}, {1.0f, rows.top});
}
}  // namespace

OutstormScene::OutstormScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    stormProgram = new ShaderProgram("data/glsl/outstorm.glsl");
    greetingsProgram = new ShaderProgram("data/glsl/greetings.glsl");
    greetingsTexture = new Texture("data/outstorm/greetings.png", 0, 0);
    // The paths differ only in the digit, the fifth character from the end.
    char path[] = "data/outstorm/w1.png";
    // sizeof counts the terminating zero, giving 21, so the digit is at index 15. Incrementing it
    // walks the paths from w1.png to w6.png.
    const size_t digit = sizeof path - 1 - 5;
    for (Texture*& tile : tileTextures) {
        tile = new Texture(path, 0, 0);
        ++path[digit];
    }
}

// The order matters: background first, then the greetings program, which bindNearest depends on,
// then tiles and greeting with alpha blending.
void OutstormScene::draw(float x) {
    drawBackground(x);
    glDisable(GL_DEPTH_TEST);
    setBlendMode(kBlendAlpha);
    glDisable(GL_CULL_FACE);
    glUseProgram(greetingsProgram->program);
    glUniform1f(greetingsProgram->uniform("fade"), 1.0f);
    drawTiles(x);
    drawGreeting(x);
    glActiveTexture(GL_TEXTURE0);
    // Linear filtering is restored only on the texture bound to unit 0 at this point.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glUseProgram(0);
}
