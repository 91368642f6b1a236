/*
 * Checks RenderTarget: a bind switches the framebuffer and viewport to the target, and an unbind
 * restores what that target's bind saved, one saved state per target. Depth is attached only when
 * asked for, and sizes below one pixel are raised to 1 by 1.
 */
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "runtime/render_target.h"

namespace {

GLint boundFramebuffer() {
    // -1 is never a framebuffer name, so a query that writes nothing fails the checks.
    GLint fb = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    return fb;
}

std::array<GLint, 4> viewport() {
    std::array<GLint, 4> v{};
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

TEST(RenderTarget, NestedBindsRestoreTheOuterTargetAndThenTheWindow) {
    clearGlErrors();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(10, 20, 300, 150);
    RenderTarget a(64, 32, GL_RGBA8, true);
    RenderTarget b(16, 8, GL_R8, false);
    a.bind();
    // Each bind sets the viewport to its own target's full size; each unbind puts back the
    // framebuffer and viewport its bind saved, so the window's 10, 20, 300, 150 comes back only
    // after the outer unbind.
    b.bind();
    EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(b.framebuffer));
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 16, 8}));
    b.unbind();
    EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(a.framebuffer));
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 64, 32}));
    a.unbind();
    EXPECT_EQ(boundFramebuffer(), 0);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{10, 20, 300, 150}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(RenderTarget, BindingTwiceLeavesTheTargetBoundAfterOneUnbind) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    RenderTarget a(8, 8, GL_RGBA8, false);
    a.bind();
    a.bind();
    // The second bind saved a itself, so this unbind binds a again.
    a.unbind();
    EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(a.framebuffer));
    a.unbind();  // the first bind's save was overwritten: it stays
    EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(a.framebuffer));
    // Rebinds the window so later tests start from its framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST(RenderTarget, DepthIsOptionalAndTheTextureHoldsWhatWasDrawn) {
    RenderTarget plain(8, 8, GL_RGBA8, false);
    RenderTarget deep(8, 8, GL_RGBA8, true);
    EXPECT_EQ(plain.depthBuffer, 0u);
    EXPECT_FALSE(plain.hasDepth);
    EXPECT_NE(deep.depthBuffer, 0u);
    deep.bind();
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    deep.unbind();
    std::array<unsigned char, 8 * 8 * 4> texels{};
    glBindTexture(GL_TEXTURE_2D, deep.texture);
    // After the unbind, the cleared green is read from the colour texture: byte 0, red, is 0 and
    // byte 1, green, is 255.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[1], 255);
    EXPECT_EQ(texels[0], 0);
}

// A letterbox thinner than a pixel asks for an empty target; GL refuses
// textures and viewports of zero size, so the target keeps at least one pixel.
TEST(RenderTarget, IsNeverSmallerThanOnePixel) {
    clearGlErrors();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::array<int, 2> sizes[] = {{1, 0}, {0, 1}, {0, 0}};
    for (const auto& [w, h] : sizes) {
        // Covers 1x0, 0x1 and 0x0, each with depth, and each must bind as 1 by 1 and leave no GL
        // error.
        RenderTarget t(w, h, GL_RGBA8, true);
        EXPECT_EQ(t.width, 1) << w << "x" << h;
        EXPECT_EQ(t.height, 1) << w << "x" << h;
        t.bind();
        EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 1, 1}));
        t.unbind();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << w << "x" << h;
    }
}

}  // namespace
