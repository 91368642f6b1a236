// Long-term spectrum of a stretch of audio (FFTW), its levels in bands and
// its tilt: how fast the level falls per octave from bass to treble.
#pragma once

#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

// Mean power per FFT bin over Hann windows overlapping by half, both
// channels averaged. Power is in full-scale units: a full-scale sine puts
// a total of 0.5 into the bins around its frequency.
struct Spectrum {
  double binHz = 0.0;
  std::vector<double> power;
};

Spectrum averageSpectrum(const StereoBuffer& audio, double from, double to, int size);

// Total power of the bins whose centre lies in [lowHz, highHz), in dB.
double bandPowerDb(const Spectrum& spectrum, double lowHz, double highHz);

struct BandLevel {
  double centreHz;
  double db;
};

// Third-octave bands (centres 1 kHz * 2^(k/3)) with centres in [fromHz, toHz].
std::vector<BandLevel> thirdOctaveLevels(const Spectrum& spectrum, double fromHz, double toHz);

// The straight line through band levels against log2 frequency.
struct Tilt {
  double dbPerOctave = 0.0;
  double dbAt1kHz = 0.0;
  double at(double hz) const;
};

Tilt fitTilt(const std::vector<BandLevel>& bands);

// Level of [lowHz, highHz) per third of an octave, against the tilt line
// at the band's geometric centre: 0 for a band that follows the line.
double levelAgainstTiltDb(const Spectrum& spectrum, const Tilt& tilt, double lowHz, double highHz);

}  // namespace veldmarch::music
