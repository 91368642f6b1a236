#include "section_sound.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "spectrum.h"
#include "timing.h"

namespace veldmarch::music {

double sideToMidAboveDb(const StereoBuffer& audio, double from, double to, double hz) {
  // Two stages: 24 dB per octave, so a loud bass an octave and a half
  // below leaves nothing that reads as mid.
  Svf mid1, mid2, side1, side2;
  for (Svf* f : {&mid1, &mid2, &side1, &side2}) f->set(hz, std::sqrt(0.5));
  double mid = 0.0, side = 0.0;
  const size_t start = clampedSample(from, audio.frames());
  for (size_t i = clampedSample(from - 1.0, audio.frames()); i < clampedSample(to, audio.frames()); ++i) {
    const float m = mid2.highpass(mid1.highpass(0.5f * (audio.left[i] + audio.right[i])));
    const float s = side2.highpass(side1.highpass(0.5f * (audio.left[i] - audio.right[i])));
    if (i >= start) mid += static_cast<double>(m) * m, side += static_cast<double>(s) * s;
  }
  return 10.0 * std::log10((side + 1e-30) / (mid + 1e-30));
}

double energyBelowDb(const StereoBuffer& audio, double from, double to, double hz) {
  const Spectrum s = averageSpectrum(audio, from, to, 32768);
  return bandPowerDb(s, 0.0, hz) - bandPowerDb(s, 0.0, 0.5 * kMusicRate + 1.0);
}

}  // namespace veldmarch::music
