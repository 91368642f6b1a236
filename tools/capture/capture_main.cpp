// veldmarch-capture: renders any moment of the show off screen, as PNG
// frames, as a video at a fixed frame rate, or as a benchmark.
#include "gl.h"
#include <GLFW/glfw3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "options.h"
#include "platform.h"
#include "scene.h"
#include "screen.h"
#include "session.h"
#include "shader_watch.h"
#include "stats.h"
#include "video.h"

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void progress(size_t done, size_t total) {
    if (done % 60 == 0 || done == total) std::fprintf(stderr, "\r%zu / %zu frames", done, total);
    if (done == total) std::fputc('\n', stderr);
}

bool saveFrame(const CaptureSession& session, const std::string& path) {
    std::vector<unsigned char> rgb;
    session.readPixels(rgb);
    if (!path.empty() && path.back() != '/') {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent);
    }
    if (writeFramePng(path.c_str(), session.width(), session.height(), rgb)) return true;
    std::fprintf(stderr, "veldmarch-capture: cannot write %s\n", path.c_str());
    return false;
}

int captureTimes(CaptureSession& session, const CaptureOptions& o) {
    for (const std::string& text : o.at) {
        session.clear();
        session.render(std::stod(text));
        if (!saveFrame(session, framePath(o.out, text, o.at.size() == 1))) return 1;
    }
    return 0;
}

int captureRange(CaptureSession& session, const CaptureOptions& o) {
    const std::vector<double> times = rangeTimes(o.from, o.to, o.fps);
    VideoEncoder* video = nullptr;
    if (!o.video.empty()) {
        video = new VideoEncoder(o.video, session.width(), session.height(), o.fps, o.from, o.to - o.from);
        if (!video->ok()) {
            std::fprintf(stderr, "veldmarch-capture: cannot start ffmpeg\n");
            return 1;
        }
    }
    std::vector<unsigned char> rgb;
    char name[32];
    for (size_t i = 0; i < times.size(); ++i) {
        session.render(times[i]);
        if (video) {
            session.readPixels(rgb);
            if (!video->write(rgb.data(), rgb.size())) break;
        } else {
            std::snprintf(name, sizeof name, "frame%06zu", i);
            if (!saveFrame(session, framePath(o.out, name, false))) return 1;
        }
        progress(i + 1, times.size());
    }
    if (video && !video->finish()) {
        std::fprintf(stderr, "veldmarch-capture: ffmpeg failed\n");
        return 1;
    }
    return 0;
}

int bench(CaptureSession& session, const CaptureOptions& o) {
    std::vector<SceneTimes> scenes;
    for (Scene** s = screen.scenes; *s; ++s) scenes.push_back({(*s)->name, {}});
    const std::vector<double> times = rangeTimes(o.from, o.to, o.fps);
    for (size_t i = 0; i < times.size(); ++i) {
        const double started = nowMs();
        session.render(times[i]);
        glFinish();  // count the GPU's work, as a swap would
        const double ms = nowMs() - started;
        for (size_t k = 0; k < scenes.size(); ++k) {
            if (screen.scenes[k]->active) scenes[k].frameMs.push_back(ms);
        }
        progress(i + 1, times.size());
    }
    std::fputs(benchTable(scenes, session.loadingMs()).c_str(), stdout);
    if (o.json.empty()) return 0;
    FILE* file = std::fopen(o.json.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "veldmarch-capture: cannot write %s\n", o.json.c_str());
        return 1;
    }
    std::fputs(benchJson(scenes, session.loadingMs()).c_str(), file);
    std::fclose(file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CaptureOptions options;
    std::string error;
    if (!parseCaptureOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "veldmarch-capture: %s\n%s", error.c_str(), kCaptureUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kCaptureUsage, stdout);
        return 0;
    }
    // Unattended: fatal errors go to stderr only, and a dead ffmpeg is an error, not a signal.
    setFatalMessageBoxEnabled(false);
    std::signal(SIGPIPE, SIG_IGN);
    CaptureSession session(options.width, options.height);
    if (options.watch) startShaderWatch();
    int result = 0;
    if (options.bench) result = bench(session, options);
    else if (options.range) result = captureRange(session, options);
    else result = captureTimes(session, options);
    std::fflush(stdout);
    endProcessNow(result);
}
