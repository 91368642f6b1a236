/*
 * A single-file program source becomes a linked GL program. FileBuffer reads the file whole
 * through readSmallFile, splitShaderSource cuts the text at the fragment marker in place, and
 * buildProgram compiles both stages and links them, deleting everything on the first failure.
 * ShaderProgram runs these steps at load time and ends the program on any failure. A registry
 * records every live ShaderProgram so that reloading can find them. uniform looks up locations and
 * counts each new missing name once.
 */
#include "runtime/shader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/fatal.h"
#include "runtime/loading.h"
#include "runtime/small_file.h"

namespace {
const char kFragmentMarker[] = "//__FRAGMENT_SHADER__";
// This marker has no trailing underscores, so any text starting with it matches, with or without
// them.
const char kGeometryMarker[] = "//__GEOMETRY_SHADER";

const char* stageWord(GLenum stage) {
    switch (stage) {
    case GL_VERTEX_SHADER: return "vertex";
    case GL_FRAGMENT_SHADER: return "fragment";
    case GL_GEOMETRY_SHADER: return "geometry";
    default: return "??";
    }
}
}  // namespace

FileBuffer::FileBuffer(const char* path) : data(nullptr), size(0) {
    std::string text;
    // readSmallFile checks the kind and length before reading, so no more than
    // kMaxProgramFileBytes is ever read.
    const SmallFileRead read = readSmallFile(path, kMaxProgramFileBytes, text);
    switch (read.status) {
    case SmallFileRead::kOk: break;
    // A folder or a pipe is no text file; opening a pipe would even wait for
    // a writer for ever.
    case SmallFileRead::kNotRegular:
    case SmallFileRead::kReadFailed:
        fatalFileError(path, "%s\n", describeSmallFileRead(read, kMaxProgramFileBytes).c_str());
    case SmallFileRead::kOpenFailed: fatalFileError(path, "open failed: %s\n", std::strerror(read.error));
    case SmallFileRead::kTooLarge:
        fatalFileError(path, "File too large: %lld bytes, at most %lld\n", read.length, kMaxProgramFileBytes);
    }
    // The limit keeps size within an int.
    size = static_cast<int>(text.size()) + 1;
    // size includes the terminator from c_str, so data ends in a NUL; a 10-byte file gives size
    // 11.
    data = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
    if (data) std::memcpy(data, text.c_str(), static_cast<size_t>(size));
}

FileBuffer::~FileBuffer() { std::free(data); }

ShaderSources splitShaderSource(char* text) {
    // The geometry check comes first, so a file with both markers reports the geometry status.
    if (std::strstr(text, kGeometryMarker)) return {ShaderSources::kGeometryMarker, nullptr, nullptr};
    char* marker = std::strstr(text, kFragmentMarker);
    if (!marker) return {ShaderSources::kNoFragmentMarker, nullptr, nullptr};
    *marker = '\0';
    // sizeof counts the array's terminating NUL, hence the minus one.
    return {ShaderSources::kOk, text, marker + (sizeof kFragmentMarker - 1)};
}

namespace {
// The driver's log of a shader or a program: GL reads the two alike, through
// a pair of calls for each.
template <typename GetLength, typename GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the string terminated even if the driver reports length 0 and
    // writes nothing.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    getLog(object, length, nullptr, text.data());
    return text.data();
}

bool compileStage(GLuint shader, const char* source, GLenum stage, std::string& log) {
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE) return true;
    log = std::string("Error compiling ") + stageWord(stage) + " shader:\n" +
          infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    return false;
}

bool linkStages(GLuint program, std::string& log) {
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_TRUE) return true;
    log = std::string("Error linking program:\n") + infoLog(program, glGetProgramiv, glGetProgramInfoLog);
    return false;
}
}  // namespace

bool buildProgram(const std::string& text, BuiltProgram& built, std::string& log) {
    // This is a private copy because splitShaderSource writes a NUL into the text.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    const ShaderSources sources = splitShaderSource(buffer.data());
    if (sources.status == ShaderSources::kGeometryMarker) {
        log = "No Geometry Shader support yet, poo.";
        return false;
    }
    if (sources.status == ShaderSources::kNoFragmentMarker) {
        log = "No Fragment Shader found";
        return false;
    }
    built.program = glCreateProgram();
    built.vertex = glCreateShader(GL_VERTEX_SHADER);
    built.fragment = glCreateShader(GL_FRAGMENT_SHADER);
    glAttachShader(built.program, built.vertex);
    glAttachShader(built.program, built.fragment);
    // The && chain stops at the first failure, so log holds only that step's message and later
    // stages are neither compiled nor linked.
    if (compileStage(built.vertex, sources.vertex, GL_VERTEX_SHADER, log) &&
        compileStage(built.fragment, sources.fragment, GL_FRAGMENT_SHADER, log) && linkStages(built.program, log)) {
        return true;
    }
    // Both shaders and the program go together; zeroing built afterwards leaves the caller no
    // stale names.
    deleteProgram(built);
    built = BuiltProgram{};
    return false;
}

void deleteProgram(const BuiltProgram& built) {
    glDeleteShader(built.vertex);
    glDeleteShader(built.fragment);
    glDeleteProgram(built.program);
}

namespace {
std::vector<ShaderProgram*>& programRegistry() {
    // It is a function-local static, so it exists before any ShaderProgram constructed during
    // static initialisation registers itself.
    static std::vector<ShaderProgram*> programs;
    return programs;
}
}  // namespace

const std::vector<ShaderProgram*>& shaderPrograms() { return programRegistry(); }

ShaderProgram::ShaderProgram(const char* path) : path(path) {
    // The program is registered before loading, so construction order decides its place in
    // shaderPrograms.
    programRegistry().push_back(this);
    reportLoadProgress();
    FileBuffer file(path);
    if (!file.data) std::abort();
    BuiltProgram built;
    std::string log;
    if (!buildProgram(file.data, built, log)) fatalFileError(path, "%s\n", log.c_str());
    program = built.program;
    vertexShader = built.vertex;
    fragmentShader = built.fragment;
}

ShaderProgram::~ShaderProgram() {
    std::vector<ShaderProgram*>& programs = programRegistry();
    // Erase-remove drops every entry equal to this and keeps the others in order.
    programs.erase(std::remove(programs.begin(), programs.end(), this), programs.end());
}

GLint ShaderProgram::uniform(const char* name) {
    const GLint location = glGetUniformLocation(program, name);
    if (location >= 0) return location;
    // Only a newly missing name counts, so the per-frame path stays free of
    // allocation once each name has been asked for.
    if (missingUniforms.find(name) == missingUniforms.end()) {
        missingUniforms.emplace(name);
        reportLoadProgress();
    }
    // The result is still -1 here, which glUniform calls ignore, so a missing uniform does nothing
    // at draw time.
    return location;
}
