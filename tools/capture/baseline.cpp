/*
 * Times an empty frame in its own render target. It clears, reads the colour back into a buffer
 * sized at construction, unbinds, and returns the elapsed wall time in milliseconds.
 */
#include "baseline.h"

#include <chrono>

#include "runtime/gl.h"
#include "runtime/render_target.h"

BaselineFrame::BaselineFrame(int width, int height)
    : target_(new RenderTarget(width, height, GL_RGBA8, true)),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {}

double BaselineFrame::measure() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    target_->bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Packing at 1 keeps each read row at exactly width*4 bytes, matching the size of pixels_.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target_->width, target_->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    target_->unbind();
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}
