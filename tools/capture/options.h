// The capture tool's command line.
#pragma once

#include <string>
#include <vector>

#include "scenes/schedule.h"

struct CaptureOptions {
    std::vector<std::string> at;  // music times as given, one frame each
    std::vector<double> atSeconds;  // the same times read as numbers
    int width = 1280;
    int height = 720;
    std::string out;              // a file for one frame, a folder ending in '/' for several
    bool range = false;           // --from/--to or --scene given
    bool toGiven = false;         // the range's end was asked for, not the default
    double from = 0.0;
    double to = kShowEnd;
    double fps = 60.0;
    std::string scene;            // --scene: the range is that scene's window
    std::string video;            // an .mp4 to encode the range into
    bool bench = false;
    std::string json;             // bench figures as JSON
    bool watch = false;           // rebuild programs whose files in data/glsl/ change
    bool help = false;
    bool listScenes = false;      // print the schedule instead of rendering
};

// Parses argv; on a bad argument returns false with a message in error.
// Times must lie in 0 .. kLatestTime, frame rates in (0, kMostFps].
bool parseCaptureOptions(int argc, const char* const* argv, CaptureOptions& options, std::string& error);

// No track is anywhere near this long; a later time is a typing error, and
// the bound keeps every frame count and sample position in range.
constexpr double kLatestTime = 3600.0;
constexpr double kMostFps = 1000.0;

// The usage text, its scene names taken from the schedule.
std::string captureUsage();

// The schedule for scripts: "scene NAME START END" for each scene in drawing
// order, then "show 0 END"; each time the shortest text that reads back as the
// show's single-precision value.
std::string sceneListText();

// Checks the times against the latest music time the clock can reach (the
// track's length, or where the show ends on the wall clock). A range whose end
// was not given is cut to it. False with a message when a time lies beyond.
bool fitTimesToClock(CaptureOptions& options, double latest, std::string& error);

// The music times of a range: from, from + 1/fps, ... while below to.
std::vector<double> rangeTimes(double from, double to, double fps);

// Where the frame for the time text goes: out itself for a single frame,
// otherwise out as a folder with "<time>.png".
std::string framePath(const std::string& out, const std::string& timeText, bool single);

// The name of a range's frame i in its --out folder, without ".png".
std::string rangeFrameName(size_t index);

// The first file the run writes (the video, the figures or the first frame),
// to be tried before anything is rendered; empty when it writes none.
std::string firstOutputPath(const CaptureOptions& options);
