/*
 * Averages a windowed FFT over half-overlapping frames of both channels into a mean power per bin.
 * It then reads that spectrum as dB totals over frequency bands, as third-octave band levels, as a
 * least-squares tilt line through those levels, and as one band's level against that line. The
 * usual order is averageSpectrum, thirdOctaveLevels, fitTilt, then levelAgainstTiltDb with the
 * fitted tilt; bandPowerDb underlies the last two.
 */
#include "spectrum.h"

#include <algorithm>
#include <cmath>

#include "real_fft.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

// The 1e-30 floor keeps an empty or silent band finite, at -300 dB, instead of taking the
// logarithm of zero.
double toDbPower(double power) { return 10.0 * std::log10(std::max(power, 1e-30)); }

}  // namespace

Spectrum averageSpectrum(const StereoBuffer& audio, double from, double to, int size) {
  const size_t n = static_cast<size_t>(size), bins = n / 2 + 1;
  RealFft fft(n);
  const std::vector<float> window = hannWindow(n);
  double windowPower = 0.0;
  for (float w : window) windowPower += w * w;
  // Bin k sits at k * rate / size Hz; for example, a 48000 Hz rate with size 4096 puts bins 11.72
  // Hz apart.
  Spectrum spectrum{static_cast<double>(kMusicRate) / size, std::vector<double>(bins, 0.0)};
  const size_t first = clampedSample(from, audio.frames()), last = clampedSample(to, audio.frames());
  int frames = 0;
  // Frames advance by half a window, and a frame must fit wholly inside [first, last); a stretch
  // shorter than one window gives no frames and leaves every bin at zero.
  for (size_t start = first; start + n <= last; start += n / 2, ++frames) {
    for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
      for (size_t i = 0; i < n; ++i) fft.input()[i] = window[i] * (*ch)[start + i];
      fft.run();
      for (size_t k = 0; k < bins; ++k) {
        const double re = fft.output()[k][0], im = fft.output()[k][1];
        // One-sided power, scaled so the bins of a sine sum to its mean square.
        spectrum.power[k] += (k == 0 || k == n / 2 ? 1.0 : 2.0) * (re * re + im * im) / (windowPower * static_cast<double>(n));
      }
    }
  }
  if (frames > 0) {
    // Each frame added both channels, so dividing by 2 * frames gives the mean over frames and
    // channels alike.
    for (double& p : spectrum.power) p /= 2.0 * frames;
  }
  return spectrum;
}

double bandPowerDb(const Spectrum& spectrum, double lowHz, double highHz) {
  double sum = 0.0;
  for (size_t k = 0; k < spectrum.power.size(); ++k) {
    const double hz = static_cast<double>(k) * spectrum.binHz;
    // The half-open test puts a bin lying exactly on highHz into the next band, so adjacent bands
    // never count it twice.
    if (hz >= lowHz && hz < highHz) sum += spectrum.power[k];
  }
  return toDbPower(sum);
}

std::vector<BandLevel> thirdOctaveLevels(const Spectrum& spectrum, double fromHz, double toHz) {
  std::vector<BandLevel> bands;
  const double edge = std::pow(2.0, 1.0 / 6.0), twelfth = std::pow(2.0, 1.0 / 12.0);
  for (int k = -30; k <= 15; ++k) {
    // Centres span 1000 * 2^-10, about 0.98 Hz, up to 32 kHz; the 2^(1/12) slack below admits a
    // centre up to half a band outside the range, such as 99.2 Hz when fromHz is 100.
    const double centre = 1000.0 * std::pow(2.0, k / 3.0);
    // Centres run in exact thirds of an octave from 1 kHz, so "100 Hz" is 99.2 Hz.
    if (centre < fromHz / twelfth || centre > toHz * twelfth) continue;
    // Edges sit a sixth of an octave either side of the centre: the 1 kHz band covers 891 to 1122
    // Hz.
    bands.push_back({centre, bandPowerDb(spectrum, centre / edge, centre * edge)});
  }
  return bands;
}

double Tilt::at(double hz) const { return dbAt1kHz + dbPerOctave * std::log2(hz / 1000.0); }

Tilt fitTilt(const std::vector<BandLevel>& bands) {
  double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
  const double n = static_cast<double>(bands.size());
  for (const BandLevel& b : bands) {
    const double x = std::log2(b.centreHz / 1000.0);
    sx += x, sy += b.db, sxx += x * x, sxy += x * b.db;
  }
  Tilt t;
  const double denominator = n * sxx - sx * sx;
  // With fewer than two bands, or all bands at one frequency, the slope is undefined, so the zero
  // tilt is returned.
  if (bands.size() < 2 || denominator <= 0.0) return t;
  t.dbPerOctave = (n * sxy - sx * sy) / denominator;
  // Log2 of the ratio to 1 kHz is zero at 1 kHz, so the intercept of the fit is the line's level
  // there.
  t.dbAt1kHz = (sy - t.dbPerOctave * sx) / n;
  return t;
}

double levelAgainstTiltDb(const Spectrum& spectrum, const Tilt& tilt, double lowHz, double highHz) {
  const double thirds = 3.0 * std::log2(highHz / lowHz);
  // The total is brought to a per-third level: an octave holds three thirds, so it is lowered by
  // 10 * log10(3), about 4.8 dB.
  const double perThird = bandPowerDb(spectrum, lowHz, highHz) - 10.0 * std::log10(thirds);
  return perThird - tilt.at(std::sqrt(lowHz * highHz));
}

}  // namespace veldmarch::music
