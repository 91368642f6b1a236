// Fatal errors and the GL error checks.
#pragma once

// Formats a printf-style message (cut to 1000 characters), writes it to
// stderr (ending with a line break, whether or not the message has one),
// shows it in the "Error" box and exits with code 1.
[[noreturn]] void fatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// fatalError for a failure that concerns one file: the file's full path goes
// on the line after the message's first line, so the viewer can tell which
// of the show's files it was, wherever the show was started from.
[[noreturn]] void fatalFileError(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text of a GL error code, "???" for codes GL does not define.
const char* glErrorName(unsigned code);

// Reads glGetError and ends the program on any error, naming where it was
// checked. Use through CHECK_GL so the line is the check's own.
void checkGlError(const char* source, int line);

#define CHECK_GL(source) checkGlError(source, __LINE__)
