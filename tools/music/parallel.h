// Runs independent jobs on a few threads. Each job writes only its own
// output, so the result never depends on which thread ran what.
#pragma once

#include <functional>

namespace veldmarch::music {

void parallelFor(int jobs, int threads, const std::function<void(int)>& job);

// Denormal floats in decaying filter and reverb states cost a hundred times
// a normal multiply; flushing them to zero changes nothing audible.
void flushDenormals();

}  // namespace veldmarch::music
