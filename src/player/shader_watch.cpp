/*
 * Keeps one record per program file, holding the stamp seen last and every program built from it.
 * startShaderWatch groups the loaded programs by path. Each poll stats every file and rebuilds
 * only the files whose stamp differs. The new stamp is stored before the rebuild, so a broken edit
 * is reported once and is not retried until the file changes again. lastError holds the newest
 * failure, and a successful rebuild empties it.
 */
#include "player/shader_watch.h"

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/shader.h"
#include "player/shader_reload.h"
#include "runtime/platform.h"
#include "runtime/small_file.h"

namespace {
struct WatchedFile {
    std::string path;
    FileStamp stamp;
    std::vector<ShaderProgram*> programs;  // several scenes may load the same file
};

bool watching = false;
std::vector<WatchedFile> files;
char lastError[2048] = "";

// Linear search by path. A path seen for the first time gets a record stamped now, so only later
// changes trigger a rebuild.
WatchedFile& fileFor(const std::string& path) {
    for (WatchedFile& f : files) {
        if (f.path == path) return f;
    }
    files.push_back({path, fileStamp(path.c_str()), {}});
    return files.back();
}

void report(const WatchedFile& file, const std::string& log) {
    // A message longer than the buffer is cut at 2047 characters, both in lastError and on stderr.
    std::snprintf(lastError, sizeof lastError, "%s: %s", file.path.c_str(), log.c_str());
    std::fprintf(stderr, "%s\n", lastError);
}

// The loader's rule holds here too: what is no longer a small regular file
// is refused before it is read, with a line that says what it is now.
void rebuild(const WatchedFile& file) {
    std::string text;
    const SmallFileRead read = readSmallFile(file.path.c_str(), kMaxProgramFileBytes, text);
    if (read.status != SmallFileRead::kOk) {
        return report(file, describeSmallFileRead(read, kMaxProgramFileBytes) + "; the last good program keeps running");
    }
    std::string log;
    if (!reloadShaderPrograms(file.programs, text, log)) return report(file, log);
    lastError[0] = '\0';
    std::fprintf(stderr, "%s: reloaded\n", file.path.c_str());
    if (!log.empty()) std::fprintf(stderr, "%s", log.c_str());
}
}  // namespace

void startShaderWatch() {
    for (ShaderProgram* program : shaderPrograms()) fileFor(program->path).programs.push_back(program);
    watching = true;
    std::fprintf(stderr, "watching %zu program files for changes\n", files.size());
}

void pollShaderWatch() {
    if (!watching) return;
    for (WatchedFile& file : files) {
        const FileStamp now = fileStamp(file.path.c_str());
        if (now == file.stamp) continue;
        file.stamp = now;
        rebuild(file);
    }
}

const char* shaderWatchError() { return lastError; }
