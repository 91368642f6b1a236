/*
 * Hands out job indices from one shared atomic counter to the calling thread and up to threads - 1
 * helpers. Each worker sets flush-to-zero first, because that mode belongs to each thread.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__SSE__) || defined(__x86_64__)
#include <pmmintrin.h>
#include <xmmintrin.h>
#endif

namespace veldmarch::music {

void flushDenormals() {
#if defined(__SSE__) || defined(__x86_64__)
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
  _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
#endif
}

void parallelFor(int jobs, int threads, const std::function<void(int)>& job) {
  std::atomic<int> next{0};
  auto worker = [&] {
    flushDenormals();
    // next++ gives each index to exactly one worker; a worker stops at its first index past jobs.
    for (int i = next++; i < jobs; i = next++) job(i);
  };
  std::vector<std::thread> pool;
  // The caller is itself a worker, so threads of 1 or fewer, or a single job, run everything on
  // the calling thread.
  for (int t = 1; t < std::min(threads, jobs); ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
}

}  // namespace veldmarch::music
