/*
 * Formats a progress line from the frames done and the seconds spent, and picks which frames print
 * one.
 */
#include "progress.h"

#include <cmath>
#include <cstdio>

void formatProgress(char* out, size_t size, size_t done, size_t total, double elapsedSeconds) {
    if (done == 0 || !(elapsedSeconds > 0.0)) {
        std::snprintf(out, size, "%zu / %zu frames, -- fps, -- left", done, total);
        return;
    }
    const double fps = static_cast<double>(done) / elapsedSeconds;
    // The time left assumes the average rate so far holds: 120 of 1930 frames in 5 s is 24 fps, so
    // 1810 / 24 = 75.4, rounded up to 76 s.
    const double left = static_cast<double>(total - done) / fps;
    std::snprintf(out, size, "%zu / %zu frames, %.1f fps, %.0f s left", done, total, fps, std::ceil(left));
}

bool progressLineDue(size_t done, size_t total, bool terminal) {
    if (done == 0 || done > total) return false;
    if (terminal) return true;
    // The tenth reached at this frame differs from the one before it.
    return done * 10 / total != (done - 1) * 10 / total;
}
