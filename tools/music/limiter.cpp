#include "limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "true_peak.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

// For each frame, the smallest value in [i, i + window).
std::vector<float> forwardMinimum(const std::vector<float>& x, size_t window) {
  std::vector<float> out(x.size());
  std::deque<size_t> candidates;  // indices with increasing values
  for (size_t j = x.size(); j-- > 0;) {
    while (!candidates.empty() && x[candidates.back()] >= x[j]) candidates.pop_back();
    candidates.push_back(j);
    if (candidates.front() >= j + window) candidates.pop_front();
    out[j] = x[candidates.front()];
  }
  return out;
}

}  // namespace

// Every gain value below is a mean over the look-ahead window of values
// that are each at most the required gain of any peak in that window, so
// the gain at a peak never exceeds what that peak needs.
std::vector<float> limit(StereoBuffer& audio, const LimiterSettings& settings) {
  const size_t n = audio.frames();
  const size_t window = static_cast<size_t>(settings.lookaheadSeconds * kMusicRate);
  const float ceiling = static_cast<float>(fromDb(settings.ceilingDb));
  std::vector<float> required = peakEnvelope(audio, ceiling);
  for (float& r : required) r = r > ceiling ? ceiling / r : 1.0f;
  std::vector<float> held = forwardMinimum(required, window);
  std::vector<float>& applied = required;  // no longer needed: reused for the gain the caller gets back
  const float recover = static_cast<float>(1.0 - std::exp(-1.0 / (settings.releaseSeconds * kMusicRate)));
  float gain = 1.0f;
  for (float& h : held) {
    gain = std::min(h, gain + (1.0f - gain) * recover);
    h = gain;
  }
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) {
    sum += held[i];
    if (i >= window) sum -= held[i - window];
    float g = static_cast<float>(sum / static_cast<double>(std::min(i + 1, window)));
    audio.left[i] *= g;
    audio.right[i] *= g;
    applied[i] = g;
  }
  return applied;
}

}  // namespace veldmarch::music
