/*
 * Ends the program on unrecoverable errors: a message is formatted into a fixed buffer, written to
 * stderr, handed to showFatalMessage, and the process exits with code 1. File errors and GL error
 * checks both finish through fatalError.
 */
#include "runtime/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/absolute_path.h"
#include "runtime/gl.h"
#include "runtime/platform.h"

namespace {
constexpr size_t kMessageSize = 1000;

}  // namespace

void fatalError(const char* format, ...) {
    char message[kMessageSize];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a longer message to 999 characters plus the terminator, so an overlong format
    // never overruns the buffer.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fputs(message, stderr);
    const size_t length = std::strlen(message);
    if (length == 0 || message[length - 1] != '\n') std::fputc('\n', stderr);
    std::fflush(stderr);
    showFatalMessage(message);
    std::exit(1);
}

void fatalFileError(const char* path, const char* format, ...) {
    char message[kMessageSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    const std::string text = message;
    const size_t lineEnd = text.find('\n');
    // Example: "cannot read\nline two" for a.png becomes "cannot read\n<full path of a.png>\nline
    // two"; a one-line message gets its line break before the path and an empty rest after it.
    const std::string first = lineEnd == std::string::npos ? text + "\n" : text.substr(0, lineEnd + 1);
    const std::string rest = lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
    fatalError("%s%s\n%s", first.c_str(), absolutePath(path).c_str(), rest.c_str());
}

const char* glErrorName(unsigned code) {
    switch (code) {
    case 0x0500: return "GL_INVALID_ENUM";
    case 0x0501: return "GL_INVALID_VALUE";
    case 0x0502: return "GL_INVALID_OPERATION";
    case 0x0503: return "GL_STACK_OVERFLOW";
    case 0x0504: return "GL_STACK_UNDERFLOW";
    case 0x0505: return "GL_OUT_OF_MEMORY";
    case 0x0506: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    default: return "???";
    }
}

void checkGlError(const char* source, int line) {
    // glGetError hands back one error flag per call, and fatalError never returns, so only the
    // first error found here is reported.
    GLenum code = glGetError();
    if (code != GL_NO_ERROR) {
        fatalError("%s:%d:GL error %d (%s)\n", source, line, static_cast<int>(code), glErrorName(code));
    }
}
