/*
 * Each notice is formatted into one line of at most 999 characters, cutting longer text, and
 * written to stderr at once. kept collects soft warnings under keptMutex until showKeptWarnings
 * hands them over in one box.
 */
#include "runtime/viewer_notice.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "runtime/platform.h"

namespace {
constexpr size_t kLineSize = 1000;

std::mutex keptMutex;
std::string kept;

std::string formatted(const char* format, va_list args) {
    char line[kLineSize];
    std::vsnprintf(line, sizeof line, format, args);
    return line;
}

void writeLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
}  // namespace

int usageError(const char* program, const std::string& reason, const char* usage) {
    const std::string text = std::string(program) + ": " + reason + "\n" + usage;
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    showWhereNoConsole(kNoticeTitle, text.c_str());
    return 2;
}

void setUpFailure(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    writeLine(line);
    showWhereNoConsole(kErrorTitle, line.c_str());
}

void softWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    writeLine(line);
    // When stderr already reaches the viewer, keeping the line would show it twice.
    if (stderrReachesViewer()) return;
    const std::lock_guard<std::mutex> lock(keptMutex);
    kept += line + "\n";
}

void showKeptWarnings() {
    std::string text;
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        // Swapping under the lock empties kept and lets the box be shown without holding the lock,
        // so warnings from other threads never wait on the viewer.
        text.swap(kept);
    }
    if (!text.empty()) showWhereNoConsole(kNoticeTitle, text.c_str());
}
