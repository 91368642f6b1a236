// The capture tool's stopwatch: milliseconds on the monotonic clock, for the
// loading time, the benchmark's frames and the progress line.
#pragma once

#include <chrono>

inline double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
