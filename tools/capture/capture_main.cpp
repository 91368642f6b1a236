// veldmarch-capture: renders any moment of the show off screen, as PNG
// frames, as a video at a fixed frame rate, or as a benchmark.
#include "runtime/gl.h"
#include <GLFW/glfw3.h>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "baseline.h"
#include "clock.h"
#include "options.h"
#include "output_file.h"
#include "runtime/platform.h"
#include "runtime/viewer_notice.h"
#include "progress.h"
#include "runtime/scene.h"
#include "runtime/screen.h"
#include "session.h"
#include "player/shader_watch.h"
#include "player/standard_output.h"
#include "stats.h"
#include "video.h"

namespace {

double renderingStartedMs = 0.0;

// The progress line on stderr: rewritten in place on a terminal, a line of
// its own every tenth in a log.
void progress(size_t done, size_t total) {
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    if (!progressLineDue(done, total, terminal)) return;
    char line[120];
    formatProgress(line, sizeof line, done, total, (nowMs() - renderingStartedMs) / 1000.0);
    if (terminal) std::fprintf(stderr, "\r%-60s%s", line, done == total ? "\n" : "");
    else std::fprintf(stderr, "%s\n", line);
}

// The music time as the shortest text that reads back as the same float.
std::string timeText(float t) {
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, t);
    return std::string(text, r.ptr);
}

bool cannotWrite(const std::string& error) {
    std::fprintf(stderr, "veldmarch-capture: cannot write %s\n", error.c_str());
    return false;
}

bool saveFrame(const CaptureSession& session, const std::string& path) {
    std::vector<unsigned char> rgb;
    session.readPixels(rgb);
    std::string error;
    return writePngFile(path, session.width(), session.height(), rgb, error) || cannotWrite(error);
}

int captureTimes(CaptureSession& session, const CaptureOptions& o) {
    for (size_t i = 0; i < o.at.size(); ++i) {
        const std::string& text = o.at[i];
        session.clear();
        const float drawn = session.render(o.atSeconds[i]);
        const std::string path = framePath(o.out, text, o.at.size() == 1);
        if (!saveFrame(session, path)) return 1;
        std::printf("%s at music time %s\n", path.c_str(), timeText(drawn).c_str());
    }
    return 0;
}

int captureRange(CaptureSession& session, const CaptureOptions& o, const std::string& ffmpeg) {
    const std::vector<double> times = rangeTimes(o.from, o.to, o.fps);
    std::unique_ptr<VideoEncoder> video;
    if (!o.video.empty()) {
        video = std::make_unique<VideoEncoder>(ffmpeg, o.video, session.width(), session.height(), o.fps, o.from,
                                               o.to - o.from);
        if (!video->ok()) {
            std::fprintf(stderr, "veldmarch-capture: cannot start ffmpeg\n");
            return 1;
        }
    }
    std::vector<unsigned char> rgb;
    for (size_t i = 0; i < times.size(); ++i) {
        session.render(times[i]);
        if (video) {
            session.readPixels(rgb);
            if (!video->write(rgb.data(), rgb.size())) break;
        } else if (!saveFrame(session, framePath(o.out, rangeFrameName(i), false))) {
            return 1;
        }
        progress(i + 1, times.size());
    }
    if (video && !video->finish()) {
        std::fprintf(stderr, "veldmarch-capture: ffmpeg failed\n");
        return 1;
    }
    return 0;
}

// Processor time of every thread of the process, the renderer's included.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// One baseline frame every few show frames, so the unit is measured under
// the same load as the scenes, and a few more when the range is short.
constexpr size_t kBaselineEvery = 4;
constexpr size_t kMinBaselineFrames = 16;

int bench(CaptureSession& session, const CaptureOptions& o) {
    BenchFigures figures;
    for (Scene** s = screen.scenes; *s; ++s) figures.scenes.push_back({(*s)->name, {}, {}});
    BaselineFrame baseline(session.width(), session.height());
    std::vector<double> baselineMs;
    const std::vector<double> times = rangeTimes(o.from, o.to, o.fps);
    for (size_t i = 0; i < times.size(); ++i) {
        if (i % kBaselineEvery == 0) baselineMs.push_back(baseline.measure());
        const double started = nowMs();
        const double startedCpu = processCpuMs();
        session.render(times[i]);
        glFinish();  // count the GPU's work, as a swap would
        const double ms = nowMs() - started;
        const double cpuMs = processCpuMs() - startedCpu;
        for (size_t k = 0; k < figures.scenes.size(); ++k) {
            if (!screen.scenes[k]->active) continue;
            figures.scenes[k].frameMs.push_back(ms);
            figures.scenes[k].cpuMs.push_back(cpuMs);
        }
        progress(i + 1, times.size());
    }
    while (baselineMs.size() < kMinBaselineFrames) baselineMs.push_back(baseline.measure());
    figures.baselineMs = quantile(baselineMs, 0.5);
    figures.loadingMs = session.loadingMs();
    std::fputs(benchTable(figures).c_str(), stdout);
    if (o.json.empty()) return 0;
    const std::string json = benchJson(figures);
    std::string error;
    return writeOutputFile(o.json, json.data(), json.size(), error) || cannotWrite(error) ? 0 : 1;
}

// ffmpeg's path for a video run, found before anything is loaded; "" when
// the run makes no video. Not finding it ends the run, naming where it looked.
bool ffmpegFor(const CaptureOptions& o, std::string& ffmpeg) {
    if (o.video.empty()) return true;
    std::vector<std::string> lookedIn;
    ffmpeg = findFfmpeg(lookedIn);
    if (!ffmpeg.empty()) return true;
    std::fprintf(stderr, "veldmarch-capture: --video needs ffmpeg, which was not found; looked in:\n");
    for (const std::string& folder : lookedIn) std::fprintf(stderr, "  %s\n", folder.c_str());
    return false;
}

// An output path joined to the working folder when it is relative, as
// written otherwise: a final '/' (a folder for frames) stays, and a device
// name (NUL, CON) stays the device in any folder.
std::string anchored(const std::string& path) {
    const std::filesystem::path given = std::filesystem::u8path(path);
    std::error_code error;
    if (given.is_absolute()) return path;
    const std::filesystem::path working = std::filesystem::current_path(error);
    return error ? path : (working / given).u8string();
}

// The output files as the viewer named them, relative to the folder the
// tool was started in, before it moves to its executable's folder for the data.
void anchorOutputPaths(CaptureOptions& o) {
    for (std::string* path : {&o.out, &o.video, &o.json}) {
        if (!path->empty()) *path = anchored(*path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = utf8Arguments(argc, argv);
    std::vector<const char*> utf8Argv;
    for (const std::string& a : arguments) utf8Argv.push_back(a.c_str());
    utf8Argv.push_back(nullptr);
    CaptureOptions options;
    std::string error;
    if (!parseCaptureOptions(static_cast<int>(arguments.size()), utf8Argv.data(), options, error)) {
        return usageError("veldmarch-capture", error, captureUsage().c_str());
    }
    if (options.help || options.listScenes) {
        std::fputs((options.help ? captureUsage() : sceneListText()).c_str(), stdout);
        return checkedStdout("veldmarch-capture", 0);
    }
    // Unattended: fatal errors go to stderr only, and a dead ffmpeg is an error, not a signal.
    setFatalMessageBoxEnabled(false);
    ignoreBrokenPipes();
    // A path that cannot be written fails now, not after seconds of loading,
    // and so does a video without ffmpeg.
    anchorOutputPaths(options);
    const std::string output = firstOutputPath(options);
    if (!output.empty() && !checkOutputFile(output, error)) {
        cannotWrite(error);
        return 1;
    }
    std::string ffmpeg;
    if (!ffmpegFor(options, ffmpeg)) return 1;
    // The data beside the executable, as the show finds it.
    enterExecutableFolder();
    CaptureSession session(options.width, options.height);
    if (!fitTimesToClock(options, session.latestTime(), error)) {
        std::fprintf(stderr, "veldmarch-capture: %s\n", error.c_str());
        std::fflush(stderr);
        endProcessNow(2);
    }
    if (options.watch) startShaderWatch();
    renderingStartedMs = nowMs();
    int result = 0;
    if (options.bench) result = bench(session, options);
    else if (options.range) result = captureRange(session, options, ffmpeg);
    else result = captureTimes(session, options);
    endProcessNow(checkedStdout("veldmarch-capture", result));
}
