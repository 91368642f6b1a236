/*
 * Keeps one entry per program file with its stamp and every program built from it.
 * startShaderWatch groups the programs by path; pollShaderWatch compares each file's stamp and
 * rebuilds all of a changed file's programs from one read of its text. lastError holds the last
 * rebuild's outcome.
 */
#include "shader_watch.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shader.h"
#include "shader_reload.h"

namespace {
struct WatchedFile {
    std::string path;
    FileStamp stamp;
    std::vector<ShaderProgram*> programs;  // several scenes may load the same file
};

bool watching = false;
std::vector<WatchedFile> files;
char lastError[2048] = "";

WatchedFile& fileFor(const std::string& path) {
    for (WatchedFile& f : files) {
        if (f.path == path) return f;
    }
    // A new file starts with its current stamp, so the first poll sees no change. The returned
    // reference is used at once, as a later push_back may move the entries.
    files.push_back({path, fileStamp(path.c_str()), {}});
    return files.back();
}

bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

void report(const WatchedFile& file, const std::string& log) {
    // snprintf cuts a long driver log at 2047 characters.
    std::snprintf(lastError, sizeof lastError, "%s: %s", file.path.c_str(), log.c_str());
    std::fprintf(stderr, "%s\n", lastError);
}

void rebuild(const WatchedFile& file) {
    std::string text;
    if (!readText(file.path, text)) return report(file, "cannot read the file");
    std::string log;
    for (ShaderProgram* program : file.programs) {
        // Stops at the first program that fails; those before it are already rebuilt.
        if (!reloadShaderProgram(*program, text, log)) return report(file, log);
    }
    // A rebuild that works clears the error.
    lastError[0] = '\0';
    std::fprintf(stderr, "%s: reloaded\n", file.path.c_str());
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
        // A stamp with seconds below zero is not stored, so an unreadable file is tried again next
        // poll; after a failed rebuild the new stamp is kept, so only a further edit retries.
        if (now.seconds < 0 || now == file.stamp) continue;
        file.stamp = now;
        rebuild(file);
    }
}

const char* shaderWatchError() { return lastError; }
