// Off-screen framebuffers: one colour texture of fixed size and format,
// optionally with a depth renderbuffer.
#pragma once

#include "runtime/gl.h"

class RenderTarget {
public:
    RenderTarget(int width, int height, GLenum internalFormat, bool withDepth);

    // Makes the target the framebuffer and its full area the viewport,
    // remembering the binding and viewport current before.
    void bind();
    // Restores the binding and viewport that were current at bind.
    void unbind();
    // Binds the colour texture on a texture unit, which stays active, with the
    // given filter and wrap mode on both axes. Several scenes sample the same
    // target with different settings, so every user sets all four.
    void bindTexture(GLenum unit, GLint filter, GLint wrap) const;

    GLuint framebuffer;
    GLuint texture;
    GLuint depthBuffer;  // 0 without depth
    int width;
    int height;
    bool hasDepth;
    GLint previousFramebuffer;
};

// The shared target of the start-up viewport size, GL_RGBA8 with depth.
extern RenderTarget* screenTarget;
