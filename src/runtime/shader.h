// GPU programs: one text file holds both stages, the fragment stage after the
// marker "//__FRAGMENT_SHADER__". Every failure ends the program with the
// driver's log.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/gl.h"

// No program file is anywhere near this long; the limit holds for loading and
// for live reloading alike.
constexpr long long kMaxProgramFileBytes = 16LL * 1024 * 1024;

// A whole file in memory followed by one NUL byte.
class FileBuffer {
public:
    // Fatal, naming the file, when it cannot be read whole: missing, not a
    // regular file, or larger than 16 MiB (no shader is).
    explicit FileBuffer(const char* path);
    ~FileBuffer();
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    char* data;  // null when the allocation failed
    int size;    // file length plus one (the length limit keeps it in range)
};

// The two stages of a single-file program, split in place.
struct ShaderSources {
    enum Status { kOk, kGeometryMarker, kNoFragmentMarker };
    Status status;
    const char* vertex;
    const char* fragment;
};
// Ends the vertex source at the marker (by writing a NUL over its first
// character); the fragment source begins right after the marker's 21
// characters, so the rest of the marker's line belongs to it.
ShaderSources splitShaderSource(char* text);

class ShaderProgram {
public:
    explicit ShaderProgram(const char* path);  // reports one loading step
    ~ShaderProgram();  // leaves the GL program alone; only forgets it in shaderPrograms
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // The uniform's location, or -1 when the program has none; the first miss
    // of each name reports one loading step.
    GLint uniform(const char* name);

    GLuint vertexShader;
    GLuint fragmentShader;
    GLuint program;
    std::set<std::string, std::less<>> missingUniforms;
    std::string path;  // the file it was built from, for reloading
};

// Every program built so far, in construction order.
const std::vector<ShaderProgram*>& shaderPrograms();

// The GL objects of one program built from its text.
struct BuiltProgram {
    GLuint program = 0;
    GLuint vertex = 0;
    GLuint fragment = 0;
};

// Compiles and links text (the whole single-file source). On failure returns
// false with the reason and the driver's log in log ("Error compiling
// fragment shader:\n" and the log, "No Fragment Shader found", ...), having
// deleted what it made. Loading ends the program with that text and the
// file's path; live reloading reports it and keeps the program in use.
bool buildProgram(const std::string& text, BuiltProgram& built, std::string& log);
// Deletes both stages and the program.
void deleteProgram(const BuiltProgram& built);
