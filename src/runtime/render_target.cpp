/*
 * Each target's texture, optional depth renderbuffer and framebuffer are made once in the
 * constructor; bind and unbind bracket drawing into it, and bindTexture exposes the result for
 * sampling. bind saves the framebuffer binding in previousFramebuffer and pushes the viewport on
 * the attribute stack, so calls must pair bind then unbind and must not nest on the same target,
 * which would overwrite the saved binding.
 */
#include "runtime/render_target.h"

#include <algorithm>

#include "runtime/fatal.h"

// Scenes such as the beat wall copy this pointer in their constructors, so it must be set before
// they are constructed.
RenderTarget* screenTarget = nullptr;

// GL has no textures or renderbuffers of zero size: a target asked for with
// no pixels (a picture thinner than a pixel) still gets one.
RenderTarget::RenderTarget(int width_, int height_, GLenum internalFormat, bool withDepth)
    : framebuffer(0), texture(0), depthBuffer(0), width(std::max(width_, 1)), height(std::max(height_, 1)),
      hasDepth(withDepth), previousFramebuffer(0) {
    // One immutable level is complete for sampling without further settings.
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, width, height);
    // Binding 0 afterwards keeps the new texture off whatever unit is active.
    glBindTexture(GL_TEXTURE_2D, 0);
    CHECK_GL("m.a.r.l");
    if (withDepth) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        CHECK_GL("m.a.r.l");
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (withDepth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    // Restoring framebuffer 0 keeps drawing on the default framebuffer until bind is called.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CHECK_GL("m.a.r.l");
}

void RenderTarget::bind() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glPushAttrib(GL_VIEWPORT_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::unbind() {
    glPopAttrib();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
}

void RenderTarget::bindTexture(GLenum unit, GLint filter, GLint wrap) const {
    glActiveTexture(unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
