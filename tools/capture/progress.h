// The progress of a long capture: frames done, frames per second and the
// time left, on one line.
#pragma once

#include <cstddef>

// "120 / 1930 frames, 24.0 fps, 75 s left" into out (at most size bytes);
// the rate and time left read "--" until a frame has taken measurable time.
void formatProgress(char* out, size_t size, size_t done, size_t total, double elapsedSeconds);

// Whether the frame numbered done (1 .. total) gets a progress line. A
// terminal gets every frame, the line rewritten in place; a file or a pipe
// gets a line each time another tenth of the frames is done.
bool progressLineDue(size_t done, size_t total, bool terminal);
