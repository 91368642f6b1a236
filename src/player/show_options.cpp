/*
 * Parses the show's command line in one pass over argv. Bare flags are tried first, then the four
 * options that consume the next argument, and each value is checked before it is stored in
 * ShowOptions. --start and --scene write the same field and may appear only once between them,
 * which startGiven tracks. Parsing stops at the first error, and fields set before it stay as they
 * are.
 */
#include "player/show_options.h"

#include <cmath>
#include <cstring>

#include "player/option_values.h"
#include "scenes/timeline.h"

std::string showUsage() {
    const std::string scene = "  --scene NAME     begin where a scene begins: ";
    // The index where each description above starts: two spaces plus a 17-character option field.
    // It is handed to sceneNames together with the length of the --scene prefix.
    const size_t valueColumn = 19;
    return "usage: veldmarch [--window [--size WxH]] [--monitor N] [--start SECONDS | --scene NAME]\n"
           "                 [--loop] [--no-vsync] [--watch] [--help] [--version]\n"
           "  --window         a window (1280x720 unless --size) instead of fullscreen\n"
           "  --size WxH       the window's size in pixels (with --window)\n"
           "  --monitor N      the monitor to use, 0 being the primary one\n"
           "  --start SECONDS  begin at this music time\n" +
           scene + sceneNames(scene.size(), valueColumn) + "\n" +
           "  --loop           start again at the end instead of exiting\n"
           "  --no-vsync       draw as fast as possible instead of once per display refresh\n"
           "  --watch          reload programs in data/glsl/ when their files change\n"
           "Keys: Escape quit, Space pause, 1-9 scenes, Left/Right 1 s, Up/Down 10 s, F1 overlay.\n";
}

const char* const kShowVersion = "veldmarch 1.0\n";

namespace {
bool parseSeconds(const char* text, float& seconds) {
    double value = 0.0;
    // Refuses negatives and any time at or past kShowEndTime. With an end of, say, 180 s, 179.9
    // passes and 180 fails.
    if (!parseNumber(text, value) || value < 0.0 || value >= static_cast<double>(kShowEndTime)) return false;
    seconds = static_cast<float>(value);
    return true;
}

bool parseSceneStart(const char* name, float& seconds) {
    const SceneWindow* scene = findScene(name);
    // An unknown scene name leaves seconds untouched and makes the option fail.
    if (scene) seconds = scene->start;
    return scene != nullptr;
}

bool parseIndex(const char* text, int& index) {
    long n = 0;
    if (!parseCount(text, 63, n)) return false;
    index = static_cast<int>(n);
    return true;
}

// The options that take a value, and how each stores it.
bool parseValue(const char* name, const char* value, ShowOptions& o, bool& startGiven) {
    if (!std::strcmp(name, "--size")) return parseSize(value, o.width, o.height);
    if (!std::strcmp(name, "--monitor")) return parseIndex(value, o.monitor);
    const bool start = !std::strcmp(name, "--start"), scene = !std::strcmp(name, "--scene");
    if (!start && !scene) return false;
    // Set before the value is checked, so even a bad --start counts as the one place to begin,
    // though parsing stops on it anyway.
    startGiven = true;
    // Both options write o.start; --scene takes the scene's start time from the schedule.
    return start ? parseSeconds(value, o.start) : parseSceneStart(value, o.start);
}

// Must list the same options that parseValue handles; one listed only here would be reported as a
// bad value.
bool takesValue(const char* name) {
    return !std::strcmp(name, "--size") || !std::strcmp(name, "--monitor") || !std::strcmp(name, "--start") ||
           !std::strcmp(name, "--scene");
}

bool parseFlag(const char* name, ShowOptions& o) {
    if (!std::strcmp(name, "--window")) o.windowed = true;
    else if (!std::strcmp(name, "--loop")) o.loop = true;
    else if (!std::strcmp(name, "--no-vsync")) o.vsync = false;
    else if (!std::strcmp(name, "--watch")) o.watch = true;
    else if (!std::strcmp(name, "--help") || !std::strcmp(name, "-h")) o.help = true;
    else if (!std::strcmp(name, "--version")) o.version = true;
    else return false;
    return true;
}
}  // namespace

bool parseShowOptions(int argc, const char* const* argv, ShowOptions& o, std::string& error) {
    bool startGiven = false;
    bool sizeGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        // Flags are tried first, so a flag name is never read as an option that wants a value.
        if (parseFlag(name, o)) continue;
        if (!takesValue(name)) {
            error = std::string("unknown option ") + name;
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string("missing value for ") + name;
            return false;
        }
        // The next argument is taken as the value whatever it looks like, and the loop index moves
        // past it.
        const char* value = argv[++i];
        // Checked before the value is parsed, so a second --start or --scene is refused whichever
        // came first.
        if (startGiven && (!std::strcmp(name, "--start") || !std::strcmp(name, "--scene"))) {
            error = "give one place to begin: --start or --scene, once";
            return false;
        }
        if (!parseValue(name, value, o, startGiven)) {
            error = std::string("bad value for ") + name + ": " + value;
            return false;
        }
        sizeGiven = sizeGiven || !std::strcmp(name, "--size");
    }
    // Checked only after every argument, so "--size 800x600 --window" is accepted in either order.
    if (sizeGiven && !o.windowed) {
        error = "--size needs --window: fullscreen uses the desktop's mode";
        return false;
    }
    return true;
}
