// Three lasers trace long strokes into the shared picture, turn red and cut
// on along their lines, wrapping over the top edge and leaving burn marks;
// the picture is laid over the screen as five shards that later fall away.
#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/math3d.h"
#include "runtime/random.h"
#include "runtime/render_target.h"
#include "scenes/lazor_laser.h"
#include "scenes/lazor_shatter.h"
#include "scenes/scenes.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {
ShaderProgram* laserProgram = nullptr;
ShaderProgram* compositeProgram = nullptr;
ShaderProgram* burnProgram = nullptr;
Texture* beamTexture = nullptr;
Texture* burnTexture = nullptr;
Texture* spotTexture = nullptr;
Texture* noiseTexture = nullptr;
ShardTable shards;
// Rebuilt from x every frame; file-level so the frame path never allocates.
LaserPlan plan;

void drawLaserQuad(const LaserQuad& q) { drawQuad(q.corners[0], q.corners[1], q.corners[2], q.corners[3], q.tex0, q.tex1); }

void setLook(ShaderProgram& program, const LaserDraw& d) {
    glUniform4f(program.uniform("color"), d.color.x, d.color.y, d.color.z, d.color.w);
    glUniform2f(program.uniform("intensity"), d.intensity.x, d.intensity.y);
}

// Unit 0 with the given texture, clamped along both axes.
void bindClamped(ShaderProgram& program, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glUniform1i(program.uniform("tex"), 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void drawBeam(const LaserDraw& d) {
    glUseProgram(laserProgram->program);
    bindClamped(*laserProgram, *beamTexture);
    setLook(*laserProgram, d);
    drawLaserQuad(d.quad);
}

void drawBurn(const LaserDraw& d) {
    glUseProgram(burnProgram->program);
    bindClamped(*burnProgram, *burnTexture);
    setLook(*burnProgram, d);
    drawLaserQuad(d.quad);
}

void drawSpot(const LaserDraw& d) {
    glUseProgram(laserProgram->program);
    setLook(*laserProgram, d);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, spotTexture->id);
    glUniform1i(laserProgram->uniform("tex"), 0);
    drawLaserQuad(d.quad);
}

// Unit 1 carries the noise both programs breathe with; unit 0 is left active.
void bindNoise(ShaderProgram& program) {
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, noiseTexture->id);
    glUniform1i(program.uniform("noise"), 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glActiveTexture(GL_TEXTURE0);
}

void drawLasers() {
    glUseProgram(laserProgram->program);
    bindNoise(*laserProgram);
    glUniform1f(laserProgram->uniform("time"), plan.frame.time);
    for (int i = 0; i < plan.laserCount; ++i) {
        const LaserDraw& d = plan.lasers[i];
        if (d.kind == LaserDrawKind::kSpot) {
            drawSpot(d);
        } else {
            drawBeam(d);
        }
    }
}

void drawBurnMarks() {
    glUseProgram(0);
    setBlendMode(kBlendPremultiplied);
    glUseProgram(burnProgram->program);
    bindNoise(*burnProgram);
    glUniform1f(burnProgram->uniform("u_alpha"), 1.0f);
    // The embers flicker on the same clock as the beams.
    glUniform1f(burnProgram->uniform("time"), plan.frame.time);
    const Mat4 identity(1.0f);
    glUniformMatrix4fv(burnProgram->uniform("u_matrix"), 1, GL_FALSE, identity.m);
    for (int i = 0; i < plan.burnCount; ++i) drawBurn(plan.burns[i]);
}

void drawShard(int shard) {
    ShardVertices v;
    const int count = shardVertices(shards, shard, v);
    drawVertexArrays(GL_TRIANGLE_FAN, v.positions, nullptr, v.uvs, nullptr, count, 1, 3);
}

// The picture in screenTarget, laid over the screen as five shards.
void drawShards(float x, float opacity) {
    setBlendMode(kBlendAlpha);
    glUseProgram(compositeProgram->program);
    glUniform1f(compositeProgram->uniform("u_alpha"), opacity);
    screenTarget->bindTexture(GL_TEXTURE0, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glUniform1i(compositeProgram->uniform("tex"), 0);
    const float clock = shardClock(x);
    // The axes come from the shared generator, reseeded every frame so they
    // never change; whoever draws next continues after the twentieth draw.
    randomState = 1234;
    for (int i = 0; i < kShardCount; ++i) {
        const Mat4 m = shardMatrix(i, clock, shardAxis(randomState));
        glUniformMatrix4fv(compositeProgram->uniform("u_matrix"), 1, GL_FALSE, m.m);
        drawShard(i);
    }
    glUseProgram(0);
}
}  // namespace

LazorScene::LazorScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    buildShards(shards);
    laserProgram = new ShaderProgram("data/glsl/lazor.glsl");
    compositeProgram = new ShaderProgram("data/glsl/flat+t.glsl");
    burnProgram = new ShaderProgram("data/glsl/lazor_burn.glsl");
    beamTexture = new Texture("data/lazor/beam.png", 0, 0);
    burnTexture = new Texture("data/lazor/burn.png", 0, 0);
    spotTexture = new Texture("data/lazor/spot.png", 0, 0);
    noiseTexture = new Texture("data/lazor/noise.png", 0, 0);
}

void LazorScene::draw(float x) {
    // 1. Fade-in and additive light.
    planLaserFrame(x, {screen.inverseAspect, 1.0f}, plan);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    setBlendMode(kBlendAdd);
    // 2. The picture starts black and greys out once every shard has gone.
    screenTarget->bind();
    const float d = plan.frame.grey;
    glClearColor(d, d, d, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // 3-5. Trails, beams and spots.
    drawLasers();
    // 6. Burn marks along every pass of the cuts after the first.
    drawBurnMarks();
    // 7.
    glUseProgram(0);
    screenTarget->unbind();
    // 8.
    drawShards(x, plan.frame.intensity);
}
