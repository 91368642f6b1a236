#include <vector>

#include "effects.h"
#include "filters.h"
#include "timing.h"

namespace veldmarch::music {

void addPingPongDelay(const std::vector<float>& send, StereoBuffer& mix, const DelaySettings& settings) {
  const size_t length = static_cast<size_t>(beatToSample(settings.beats));
  std::vector<float> lineL(length, 0.0f), lineR(length, 0.0f);
  OnePole darkL, darkR, thinL, thinR;
  darkL.set(settings.darkenHz);
  darkR.set(settings.darkenHz);
  thinL.set(settings.thinHz);
  thinR.set(settings.thinHz);
  size_t pos = 0;
  for (size_t i = 0; i < send.size(); ++i) {
    float outL = lineL[pos], outR = lineR[pos];
    // The left line is fed by the send and the right echo, the right line
    // only by the left echo: every repeat swaps sides.
    lineL[pos] = thinL.highpass(darkL.lowpass(send[i] + settings.feedback * outR));
    lineR[pos] = thinR.highpass(darkR.lowpass(settings.feedback * outL));
    mix.left[i] += settings.level * outL;
    mix.right[i] += settings.level * outR;
    if (++pos == length) pos = 0;
  }
}

}  // namespace veldmarch::music
