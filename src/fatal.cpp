/*
 * Reports errors the program cannot recover from: fatalError formats a message, writes it to
 * stderr, shows it through showFatalMessage and exits with status 1. checkGlError turns a pending
 * GL error into such a call, naming the code through glErrorName.
 */
#include "fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "gl.h"
#include "platform.h"

void fatalError(const char* format, ...) {
    char message[1000];
    va_list args;
    va_start(args, format);
    // A longer message is cut at 999 characters and still ends in a terminator.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fputs(message, stderr);
    std::fflush(stderr);
    showFatalMessage(message);
    std::exit(1);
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
    GLenum code = glGetError();
    if (code != GL_NO_ERROR) {
        fatalError("%s:%d:GL error %d (%s)\n", source, line, static_cast<int>(code), glErrorName(code));
    }
}
