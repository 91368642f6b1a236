/*
 * Flushes stdout and replaces result with 1, plus a stderr line, when any write failed.
 */
#include "player/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int checkedStdout(const char* program, int result) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return result;
    std::fprintf(stderr, "%s: cannot write to the standard output: %s\n", program, std::strerror(errno));
    return 1;
}
