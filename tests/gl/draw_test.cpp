/*
 * Checks the drawing helpers: quadVertices as plain arithmetic, and drawQuad, drawVertexArrays and
 * setBlendMode in the shared hidden context. DrawTest gives each draw a cleared 32 by 32 black
 * target and the flat shader with an identity matrix and an orange colour. It then fails the test
 * if a GL error remains after the target is unbound.
 */
#include <gtest/gtest.h>

#include "runtime/draw.h"
#include "gl_fixture.h"
#include "runtime/render_target.h"
#include "runtime/shader.h"

namespace {

TEST(QuadVertices, LoopsP0P1P3P2AndPullsTheTextureCorners) {
    // Corners come lower left, lower right, upper left, upper right; the positions return as p0,
    // p1, p3, p2 with z 0, so the four vertices go round the rectangle.
    const QuadVertices q = quadVertices({-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 1}, {1, 0});
    const float positions[12] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(q.positions[i], positions[i]) << i;
    // A top-down rectangle (t0.y > t1.y), as the splash uses: pulled inward.
    const float uvs[8] = {0.001f, 0.999f, 0.999f, 0.999f, 0.999f, 0.001f, 0.001f, 0.001f};
    // Traced for p0: t0 is (0, 1), so x rises to 0.001 and y falls to 0.999, each ending 0.001
    // inside the rectangle.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(q.uvs[i], uvs[i]) << i;
}

TEST(QuadVertices, AnEmptyTextureRectangleGetsTheBareOffsets) {
    // With t0 equal to t1, p0 still gets +0.001 in x and -0.001 in y, as in the case above, and 0
    // plus or minus the offset is exact, so plain equality holds.
    const QuadVertices q = quadVertices({0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    const float uvs[8] = {0.001f, -0.001f, -0.001f, -0.001f, -0.001f, 0.001f, 0.001f, 0.001f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(q.uvs[i], uvs[i]) << i;
}

class DrawTest : public testing::Test {
protected:
    void SetUp() override {
        clearGlErrors();
        target_ = new RenderTarget(32, 32, GL_RGBA8, false);
        target_->bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Static, so it is compiled once for every DrawTest and never deleted.
        static ShaderProgram* flat = new ShaderProgram("data/glsl/flat.glsl");
        flat_ = flat;
        glUseProgram(flat_->program);
        const Mat4 identity(1.0f);
        glUniformMatrix4fv(flat_->uniform("u_matrix"), 1, GL_FALSE, identity.m);
        glUniform4f(flat_->uniform("u_color"), 1, 0.5f, 0, 1);
    }
    void TearDown() override {
        glUseProgram(0);
        target_->unbind();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    RenderTarget* target_ = nullptr;
    ShaderProgram* flat_ = nullptr;
};

TEST_F(DrawTest, DrawQuadFillsItsCornersAndLeavesTheRest) {
    // The quad spans -1 to 0, which is rows and columns 0 to 15 of 32: (4, 4) is inside, (28, 28)
    // keeps the clear colour, and the green of 0.5 reads back as 128.
    drawQuad({-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {0, 0}, {1, 1});  // the lower left quarter
    EXPECT_EQ(readPixel(4, 4), (std::array<int, 4>{255, 128, 0, 255}));
    EXPECT_EQ(readPixel(28, 28), (std::array<int, 4>{0, 0, 0, 255}));
    GLint enabled = 1;
    glGetVertexAttribiv(kSlotTexCoord, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, 0);
}

TEST_F(DrawTest, VertexArraysDrawAndDisableTheirSlots) {
    const Vec3 triangle[3] = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}};
    const Vec4 colors[3] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    // The triangle fills the half below the diagonal from (-1, 1) to (1, -1): (2, 2) lies in it
    // and (30, 30) does not.
    drawVertexArrays(GL_TRIANGLES, triangle, nullptr, nullptr, colors, 3, 1, 3);
    EXPECT_EQ(readPixel(2, 2)[0], 255);
    EXPECT_EQ(readPixel(30, 30)[0], 0);
    for (int slot : {kSlotPosition, kSlotColor}) {
        GLint enabled = 1;
        glGetVertexAttribiv(slot, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, 0) << slot;
    }
}

TEST_F(DrawTest, ZeroInstancesDrawNothing) {
    const Vec3 triangle[3] = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}};
    // An instance count of 0 must leave the black clear untouched.
    drawVertexArrays(GL_TRIANGLES, triangle, nullptr, nullptr, nullptr, 3, 0, 3);
    EXPECT_EQ(readPixel(2, 2)[0], 0);
}

struct BlendCase {
    int mode;
    bool enabled;
    GLint src, dst;
};

class BlendModes : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendModes, SetTheBlendState) {
    setBlendMode(GetParam().mode);
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, GetParam().enabled);
    if (GetParam().enabled) {
        EXPECT_EQ(src, GetParam().src);
        EXPECT_EQ(dst, GetParam().dst);
    }
}

// Mode 1 is ordinary alpha blending, 2 swaps its factors, 3 is additive and 4 takes premultiplied
// colour.
INSTANTIATE_TEST_SUITE_P(Modes, BlendModes,
                         testing::Values(BlendCase{0, false, 0, 0},
                                         BlendCase{1, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
                                         BlendCase{2, true, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA},
                                         BlendCase{3, true, GL_SRC_ALPHA, GL_ONE},
                                         BlendCase{4, true, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));

TEST(BlendModes, AnUnknownModeLeavesTheStateAlone) {
    // The unknown 7 must keep mode 3's blend in place, and -1 further down must keep mode 0's
    // blending off.
    setBlendMode(3);
    setBlendMode(7);
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(dst, GL_ONE);
    setBlendMode(0);
    setBlendMode(-1);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

}  // namespace
