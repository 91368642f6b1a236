// What a program prints on its standard output must arrive: help and version
// texts, the capture tool's frame times and tables. A write to a full disk or
// a closed pipe only fails at the flush, so the flush decides the exit code.
#pragma once

// Flushes stdout. When everything printed on it arrived, returns result;
// otherwise says "PROGRAM: cannot write to the standard output: REASON" on
// stderr and returns 1.
int checkedStdout(const char* program, int result);
