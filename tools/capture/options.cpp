/*
 * Turns the capture tool's command line into a CaptureOptions and derives each run's times and
 * file names from it. parseCaptureOptions reads the arguments left to right and range-checks each
 * time as it is read. checkCombination then turns --scene into a range, requires exactly one kind
 * of run and fills in a default --out. Once the clock's reach is known, fitTimesToClock trims or
 * rejects the times. rangeTimes, framePath, rangeFrameName and firstOutputPath turn the options
 * into frame times and paths; the last gives the path that is tried before any rendering starts.
 */
#include "options.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "player/option_values.h"
#include "scenes/timeline.h"

std::string captureUsage() {
    const std::string scenes = "Scenes: ";
    return "usage: veldmarch-capture [--size WxH] (--at SECONDS)... [--out PATH]\n"
           "       veldmarch-capture [--size WxH] (--from A --to B | --scene NAME) [--fps N] (--out DIR/ | --video FILE.mp4)\n"
           "       veldmarch-capture [--size WxH] --bench [--from A --to B | --scene NAME] [--fps N] [--json FILE]\n"
           "       veldmarch-capture --list-scenes\n"
           "Renders the show at music times off screen, exactly as it draws them. Run inside the build folder.\n" +
           scenes + sceneNames(scenes.size(), scenes.size()) + ", in any case.\n" +
           "--list-scenes prints each scene's window (\"scene NAME START END\") and the show's (\"show 0 END\").\n"
           "--watch rebuilds a program whose file in data/glsl/ changes, before the next frame.\n";
}

namespace {
// The shortest text that reads back as the same single-precision number.
std::string seconds(float t) {
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, t);
    return std::string(text, r.ptr);
}
}  // namespace

std::string sceneListText() {
    std::string text;
    for (const SceneWindow& w : kTimeline) {
        text += std::string("scene ") + w.name + " " + seconds(w.start) + " " + seconds(w.end) + "\n";
    }
    return text + "show 0 " + seconds(kShowEndTime) + "\n";
}

namespace {
// A music time: a finite number of seconds from 0 to kLatestTime.
bool checkTime(const char* option, double t, std::string& error) {
    // Written as one range test so that NaN fails too, because every comparison with NaN is false;
    // 3600 passes, while 3600.5 and infinity fail.
    if (t >= 0.0 && t <= kLatestTime) return true;
    char text[160];
    std::snprintf(text, sizeof text, "%s %g is not a music time (0 to %g s)", option, t, kLatestTime);
    error = text;
    return false;
}

bool applyScene(CaptureOptions& o, std::string& error) {
    // Scenes are applied only after every argument has been read, so range being set here means
    // --from or --to appeared anywhere on the line.
    if (o.range) {
        error = "--scene takes the place of --from and --to";
        return false;
    }
    const SceneWindow* w = findScene(o.scene.c_str());
    if (!w) {
        error = "unknown scene " + o.scene + " (" + sceneNames() + ")";
        return false;
    }
    o.range = true;
    // Marking the end as given makes fitTimesToClock report a scene that ends past the clock's
    // reach instead of quietly cutting it short.
    o.toGiven = true;
    o.from = w->start;
    o.to = w->end;
    return true;
}

// Each output option belongs to one kind of run; given to another, it would
// be silently ignored.
const char* misplacedOutput(const CaptureOptions& o) {
    // Only the first match is reported: --bench with --video gives the --video message, and
    // --bench with --out gives the --out message.
    if (!o.json.empty() && !o.bench) return "--json goes with --bench";
    if (!o.video.empty() && (o.bench || !o.range)) return "--video goes with a range (--from/--to or --scene)";
    if (!o.out.empty() && (o.bench || !o.video.empty())) return "--out goes with --at or a range of frames";
    return nullptr;
}

bool checkCombination(CaptureOptions& o, std::string& error) {
    if (o.help || o.listScenes) return true;
    if (!o.scene.empty() && !applyScene(o, error)) return false;
    // A range with --bench counts only as the bench, which may take --from/--to or --scene; --at 5
    // --from 1 counts 2 and fails, and no option at all counts 0 and fails.
    const int modes = (!o.at.empty() ? 1 : 0) + (o.bench ? 1 : 0) + (o.range && !o.bench ? 1 : 0);
    if (modes != 1) error = "choose one of --at, --from/--to, --scene or --bench";
    else if (o.range && o.to <= o.from) error = "--to must be after --from";
    else if (!(o.fps > 0.0 && o.fps <= kMostFps)) error = "--fps must be above 0 and at most 1000";
    else if (const char* misplaced = misplacedOutput(o)) error = misplaced;
    else if (o.range && !o.bench && o.video.empty() && (o.out.empty() || o.out.back() != '/'))
        error = "a range needs --video FILE.mp4 or --out DIR/";
    if (!error.empty()) return false;
    // One --at writes capture.png; in every other case frames go into the working folder, since
    // "./" ends in '/'.
    if (o.out.empty()) o.out = o.at.size() == 1 ? "capture.png" : "./";
    return true;
}
}  // namespace

bool parseCaptureOptions(int argc, const char* const* argv, CaptureOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // The next argument is peeked for every option, but only the branches that call needs step
        // past it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double number = 0.0;
        // Steps past the value even when it is bad and records a generic message; every caller
        // returns false at once on failure.
        auto needs = [&](bool ok) {
            if (!ok) error = std::string("bad or missing value for ") + arg;
            ++i;
            return ok;
        };
        auto time = [&](double& t) { return needs(value && parseNumber(value, t)) && checkTime(arg, t, error); };
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) o.help = true;
        else if (!std::strcmp(arg, "--bench")) o.bench = true;
        else if (!std::strcmp(arg, "--watch")) o.watch = true;
        else if (!std::strcmp(arg, "--list-scenes")) o.listScenes = true;
        else if (!std::strcmp(arg, "--at")) {
            if (!time(number)) return false;
            // The text is kept as typed, next to its number, for the frame's file name.
            o.at.push_back(value);
            o.atSeconds.push_back(number);
        }
        else if (!std::strcmp(arg, "--size")) {
            // On failure the generic message is replaced with the expected size format.
            if (!needs(value && parseSize(value, o.width, o.height))) {
                error = "--size wants WxH, each from 16 to 8192";
                return false;
            }
        }
        else if (!std::strcmp(arg, "--out")) { if (!needs(value != nullptr)) return false; o.out = value; }
        else if (!std::strcmp(arg, "--video")) { if (!needs(value != nullptr)) return false; o.video = value; }
        else if (!std::strcmp(arg, "--json")) { if (!needs(value != nullptr)) return false; o.json = value; }
        else if (!std::strcmp(arg, "--scene")) { if (!needs(value != nullptr)) return false; o.scene = value; }
        else if (!std::strcmp(arg, "--from")) { if (!time(o.from)) return false; o.range = true; }
        else if (!std::strcmp(arg, "--to")) { if (!time(o.to)) return false; o.range = o.toGiven = true; }
        else if (!std::strcmp(arg, "--fps")) { if (!needs(value && parseNumber(value, o.fps))) return false; }
        else { error = std::string("unknown argument ") + arg; return false; }
    }
    return checkCombination(o, error);
}

bool fitTimesToClock(CaptureOptions& o, double latest, std::string& error) {
    // A default end is cut first, so --from 10 on a 200 s track renders 10 to 200 instead of
    // failing.
    if (!o.toGiven && o.to > latest) o.to = latest;
    char text[200];
    for (size_t i = 0; i < o.at.size(); ++i) {
        if (o.atSeconds[i] <= latest) continue;
        std::snprintf(text, sizeof text, "--at %s is past the last music time the clock can reach, %.6g s",
                      o.at[i].c_str(), latest);
        error = text;
        return false;
    }
    if (o.range && o.to > latest) {
        std::snprintf(text, sizeof text, "the range ends at %.6g s, past the last music time the clock can reach, %.6g s",
                      o.to, latest);
        error = text;
    } else if ((o.range || o.bench) && o.to <= o.from) {
        std::snprintf(text, sizeof text, "the range starts at %.6g s, where the music is over", o.from);
        error = text;
    }
    // Success is judged by error staying empty, so error must be empty on entry.
    return error.empty();
}

std::vector<double> rangeTimes(double from, double to, double fps) {
    std::vector<double> times;
    // Each time from its index, so a long range does not drift by summing steps.
    for (long i = 0;; ++i) {
        // Example: from 0, to 0.1, fps 30 gives 0, 0.0333 and 0.0667, and stops at index 3, where
        // t equals to; to at or below from gives no times.
        const double t = from + static_cast<double>(i) / fps;
        if (t >= to) break;
        times.push_back(t);
    }
    return times;
}

std::string framePath(const std::string& out, const std::string& timeText, bool single) {
    // A single frame with out "shot.png" returns shot.png, while out "frames/" with text "12.5"
    // gives frames/12.5.png.
    if (single && (out.empty() || out.back() != '/')) return out;
    return out + timeText + ".png";
}

std::string rangeFrameName(size_t index) {
    char name[32];
    // Six padded digits keep the names sorting in frame order up to 999999; index 42 gives
    // frame000042.
    std::snprintf(name, sizeof name, "frame%06zu", index);
    return name;
}

std::string firstOutputPath(const CaptureOptions& o) {
    // Follows each run's first write: a bench writes only its JSON, empty when none was asked for;
    // a video run writes its file; a frame range writes frame000000.png in out; an --at run writes
    // its first time's frame.
    if (o.bench) return o.json;
    if (!o.video.empty()) return o.video;
    if (o.range) return framePath(o.out, rangeFrameName(0), false);
    if (o.at.empty()) return "";
    return framePath(o.out, o.at.front(), o.at.size() == 1);
}
