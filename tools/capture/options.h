// The capture tool's command line.
#pragma once

#include <string>
#include <vector>

struct CaptureOptions {
    std::vector<std::string> at;  // music times as given, one frame each
    int width = 1280;
    int height = 720;
    std::string out;              // a file for one frame, a folder ending in '/' for several
    bool range = false;           // --from/--to given
    double from = 0.0;
    double to = 193.0;
    double fps = 60.0;
    std::string video;            // an .mp4 to encode the range into
    bool bench = false;
    std::string json;             // bench figures as JSON
    bool watch = false;           // rebuild programs whose files in data/glsl/ change
    bool help = false;
};

// Parses argv; on a bad argument returns false with a message in error.
bool parseCaptureOptions(int argc, const char* const* argv, CaptureOptions& options, std::string& error);

extern const char* const kCaptureUsage;

// The music times of a range: from, from + 1/fps, ... while below to.
std::vector<double> rangeTimes(double from, double to, double fps);

// Where the frame for the time text goes: out itself for a single frame,
// otherwise out as a folder with "<time>.png".
std::string framePath(const std::string& out, const std::string& timeText, bool single);
