// The park scene: a flight through a small night-time park with a barbecue,
// ending above the table where an ink blot lies. In the last ten seconds the
// blot shows the ink scene's picture, and in the last eighth of a second its
// vertices slide to the screen so the picture unfolds to full screen.
#include <vector>

#include "runtime/draw.h"
#include "runtime/fatal.h"
#include "runtime/gl.h"
#include "runtime/mesh.h"
#include "runtime/render_target.h"
#include "scenes/park_flight.h"
#include "scenes/scenes.h"
#include "scenes/textured_set.h"
#include "runtime/screen.h"
#include "runtime/shader.h"
#include "runtime/texture.h"
#include "scenes/timeline.h"

namespace {

constexpr int kParkGroups = 5;
const char* const kGroupTextures[kParkGroups] = {"data/park/skybox.jpg", "data/park/kasten_innen.jpg",
                                                 "data/park/tonne.jpg", "data/park/fleisch.jpg",
                                                 "data/park/grill.jpg"};

Mesh* parkMesh;
Mesh* blotMesh;
Mesh* cameraPath;
Mesh* lookPath;
Texture* groupTextures[kParkGroups];
ShaderProgram* litProgram;
ShaderProgram* texturedProgram;
ShaderProgram* clipProgram;
ShaderProgram* groupPrograms[kParkGroups];
// Sized from the blot mesh at load, so the morph never writes past it.
std::vector<Vec4> morphBuffer;

// A path or blot file without any point would leave nothing to sample.
void requireGroup(const Mesh* mesh, const char* path) {
    if (mesh->groups.empty()) fatalError("%s holds no points\n", path);
}

Vec3 pathSample(const Mesh* path, float u) {
    const MeshGroup& g = path->groups[0];
    return samplePath(path->positions, g.first, g.count, u);
}

// Turns the blot's texture coordinates round and sizes the morph buffer to it.
void prepareBlot() {
    if (blotMesh->uvs.empty()) fatalError("data/park/inkblot.obj has no texture coordinates\n");
    const MeshGroup& g = blotMesh->groups[0];
    for (int j = 0; j < g.count; ++j) {
        Vec2& uv = blotMesh->uvs[static_cast<size_t>(g.first + j)];
        uv = {1.0f - uv.x, 1.0f - uv.y};
    }
    morphBuffer.assign(static_cast<size_t>(g.count), Vec4{0.0f, 0.0f, 0.0f, 0.0f});
}

void setCamera(ShaderProgram* p, const Mat4& matrix, const Mat4& view, const Mat4& projection) {
    glUniformMatrix4fv(p->uniform("u_matrix"), 1, GL_FALSE, matrix.m);
    glUniformMatrix4fv(p->uniform("u_modelview"), 1, GL_FALSE, view.m);
    glUniformMatrix4fv(p->uniform("u_projection"), 1, GL_FALSE, projection.m);
}

void drawBlot(float x, float d, const Mat4& view, const Mat4& projection) {
    setBlendMode(kBlendAlpha);
    glUseProgram(clipProgram->program);
    setCamera(clipProgram, Mat4(1.0f), view, projection);
    screenTarget->bindTexture(GL_TEXTURE0, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glUniform1i(clipProgram->uniform("tex"), 0);
    const float w = parkMorphWeight(x, d);
    const Mat4 m = projection * view;
    const MeshGroup& g = blotMesh->groups[0];
    for (Vec4& v : morphBuffer) v = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int j = 0; j < g.count; ++j) {
        const size_t src = static_cast<size_t>(g.first + j);
        morphBuffer[static_cast<size_t>(j)] = parkMorphVertex(m, blotMesh->positions[src], blotMesh->uvs[src], w);
    }
    drawVertexArrays(GL_TRIANGLES, morphBuffer.data(), nullptr, &blotMesh->uvs[static_cast<size_t>(g.first)],
                     nullptr, g.count, 1, 4);
    glUseProgram(0);
    setBlendMode(kBlendOff);
}

}  // namespace

ParkScene::ParkScene(const SceneWindow& window) : Scene(window.name, window.start, window.end) {
    parkMesh = new Mesh("data/park/park.obj", kParkMeshScale, false, true);
    blotMesh = new Mesh("data/park/inkblot.obj", kParkMeshScale, false, false);
    cameraPath = new Mesh("data/park/campath.obj", kParkMeshScale, false, false);
    lookPath = new Mesh("data/park/lookpath.obj", kParkMeshScale, false, false);
    for (int i = 0; i < kParkGroups; ++i) groupTextures[i] = textureByPath(kGroupTextures[i]);
    litProgram = new ShaderProgram("data/glsl/phong+t.glsl");
    texturedProgram = new ShaderProgram("data/glsl/flat+t.glsl");
    clipProgram = new ShaderProgram("data/glsl/flat4+t.glsl");
    for (ShaderProgram*& p : groupPrograms) p = texturedProgram;
    if (parkMesh->groups.size() < static_cast<size_t>(kParkGroups)) {
        fatalError("data/park/park.obj has %d material groups, the park needs %d\n",
                   static_cast<int>(parkMesh->groups.size()), kParkGroups);
    }
    requireGroup(blotMesh, "data/park/inkblot.obj");
    requireGroup(cameraPath, "data/park/campath.obj");
    requireGroup(lookPath, "data/park/lookpath.obj");
    prepareBlot();
}

void ParkScene::draw(float x) {
    // 1. Timing.
    const float d = end - start;
    const float u = x / d;
    const float p = parkFlightWeight(x, d);
    // 2. Projection.
    const Mat4 projection = parkProjection(parkFieldOfView(p), screen.aspect);
    // 3-6. Camera from the two paths, blended into the final pose.
    const ParkPose pose = parkPose(pathSample(cameraPath, u), pathSample(lookPath, u), p);
    const Mat4 view = parkView(pose);
    // 7. The park, one material group at a time.
    drawTexturedGroups(*parkMesh, groupPrograms, groupTextures, kParkGroups, projection, view);
    // 8. The blot with the ink picture, unfolding at the very end.
    if (parkShowsBlot(x, d)) drawBlot(x, d, view, projection);
    // 9.
    glDisable(GL_DEPTH_TEST);
}
