// The show's command line. With no options the show opens fullscreen on the
// primary monitor at the desktop's mode and plays once from the start.
#pragma once

#include <string>

#include "player/option_values.h"

struct ShowOptions {
    bool windowed = false;  // a window instead of fullscreen
    int width = 1280;       // window size, windowed only
    int height = 720;
    int monitor = -1;       // index into the monitor list; -1 = primary
    float start = 0.0f;     // music time to begin at (--start or --scene)
    bool loop = false;      // start again at the end instead of exiting
    bool vsync = true;
    bool watch = false;     // reload changed programs from data/glsl/
    bool help = false;
    bool version = false;
};

// Parses argv. On a bad option or value returns false with a one-line reason
// in error. Times are checked against the show's length: a start the show
// cannot honour (not a number, negative, at or past the end) is refused.
bool parseShowOptions(int argc, const char* const* argv, ShowOptions& options, std::string& error);

// The usage text, its scene names taken from the schedule.
std::string showUsage();
extern const char* const kShowVersion;
