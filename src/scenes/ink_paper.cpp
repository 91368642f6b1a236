#include "scenes/ink_paper.h"

#include "runtime/draw.h"
#include "runtime/gl.h"
#include "runtime/render_target.h"
#include "scenes/ink_blot.h"
#include "runtime/shader.h"

namespace {
struct PaperCopy {
    RenderTarget* pixels = nullptr;
    // What the copy was taken from; framebuffer -1 while there is none. The
    // program too: a live shader reload gives the paper a new one.
    GLint framebuffer = -1;
    GLuint program = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    float alpha = 0.0f;
};

ShaderProgram* paperProgram;
PaperCopy copies[2];  // the screen, the shared screen target

bool sameViewport(const GLint a[4], const GLint b[4]) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

void shadePaper(float alpha) {
    ShaderProgram* p = paperProgram;
    glUseProgram(p->program);
    glUniformMatrix2fv(p->uniform("u_papermat"), 1, GL_FALSE, kPaperMatrix);
    glUniform4f(p->uniform("u_color"), 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1f(p->uniform("u_offset"), 0.81f);
    glUniform1f(p->uniform("u_scale"), 1.585f);
    glUniform1f(p->uniform("u_alpha"), alpha);
    drawQuad({-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f});
    glUseProgram(0);
}

// Copies the viewport's rectangle between the bound framebuffer and the copy,
// pixel for pixel (same size, nearest), then binds the framebuffer again.
void blit(const PaperCopy& c, GLint framebuffer, const GLint v[4], bool toCopy) {
    const GLuint copy = c.pixels->framebuffer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, toCopy ? static_cast<GLuint>(framebuffer) : copy);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toCopy ? copy : static_cast<GLuint>(framebuffer));
    if (toCopy) {
        glBlitFramebuffer(v[0], v[1], v[0] + v[2], v[1] + v[3], 0, 0, v[2], v[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        glBlitFramebuffer(0, 0, v[2], v[3], v[0], v[1], v[0] + v[2], v[1] + v[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}
}  // namespace

void makeInkPaper(ShaderProgram* program, int width, int height) {
    paperProgram = program;
    for (PaperCopy& c : copies) c.pixels = new RenderTarget(width, height, GL_RGBA8, false);
}

void drawInkPaper(float alpha, bool intoScreenTarget) {
    PaperCopy& c = copies[intoScreenTarget ? 1 : 0];
    GLint framebuffer = 0;
    GLint v[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, v);
    if (framebuffer == c.framebuffer && sameViewport(v, c.viewport) && alpha == c.alpha &&
        paperProgram->program == c.program) {
        blit(c, framebuffer, v, false);
        return;
    }
    shadePaper(alpha);
    if (v[2] > c.pixels->width || v[3] > c.pixels->height) return;
    blit(c, framebuffer, v, true);
    c.framebuffer = framebuffer;
    c.program = paperProgram->program;
    for (int i = 0; i < 4; ++i) c.viewport[i] = v[i];
    c.alpha = alpha;
}
