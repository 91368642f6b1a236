/*
 * Masters a mix in place: a 12 Hz high-pass, a presence lift, then up to eight passes of gain,
 * soft peak shaping and the limiter until the integrated loudness is within 0.03 LU of the target.
 * Each pass starts afresh from the filtered mix into a separate buffer, which replaces the mix at
 * the end. A mix that measures silent is left filtered but ungained, with a default report.
 */
#include "master.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters.h"
#include "loudness_curve.h"
#include "true_peak.h"

namespace veldmarch::music {

namespace {

void removeSubsonics(StereoBuffer& audio) {
  OnePole l, r;
  l.set(12.0);
  r.set(12.0);
  for (size_t i = 0; i < audio.frames(); ++i) {
    audio.left[i] = l.highpass(audio.left[i]);
    audio.right[i] = r.highpass(audio.right[i]);
  }
}

void liftPresence(StereoBuffer& audio, double hz, double db) {
  // The high-passed part is added back scaled by the linear gain minus one, so content above hz
  // ends near the full gain while lower content stays at unity.
  const float extra = static_cast<float>(fromDb(db) - 1.0);
  OnePole l, r;
  l.set(hz);
  r.set(hz);
  for (size_t i = 0; i < audio.frames(); ++i) {
    audio.left[i] += extra * l.highpass(audio.left[i]);
    audio.right[i] += extra * r.highpass(audio.right[i]);
  }
}

float shapePeak(float x, float knee, float ceiling) {
  const float a = std::abs(x);
  if (a <= knee) return x;
  // The curve has slope 1 at the knee, so it joins without a kink; tanh stays below 1, so the
  // output approaches the ceiling but never reaches it.
  const float shaped = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
  return x < 0.0f ? -shaped : shaped;
}

void shapePeaks(StereoBuffer& audio, double kneeDb, double ceilingDb) {
  const float knee = static_cast<float>(fromDb(kneeDb)), ceiling = static_cast<float>(fromDb(ceilingDb));
  for (size_t i = 0; i < audio.frames(); ++i) {
    audio.left[i] = shapePeak(audio.left[i], knee, ceiling);
    audio.right[i] = shapePeak(audio.right[i], knee, ceiling);
  }
}

double seconds(const StereoBuffer& audio) { return static_cast<double>(audio.frames()) / kMusicRate; }

// Reuses the output's storage from pass to pass.
void scaleInto(StereoBuffer& out, const StereoBuffer& audio, double db) {
  out.left = audio.left;
  out.right = audio.right;
  const float g = static_cast<float>(fromDb(db));
  for (size_t i = 0; i < out.frames(); ++i) {
    out.left[i] *= g;
    out.right[i] *= g;
  }
}

}  // namespace

// Limiting lowers the loudness, the more so the harder it works, so gain
// and limiter are applied again, each time stepping along the measured
// slope of loudness against gain, until the result lands on the target.
MasterReport master(StereoBuffer& mix, const MasterSettings& settings) {
  removeSubsonics(mix);
  liftPresence(mix, settings.presenceHz, settings.presenceDb);
  MasterReport report;
  const double measured = integratedLufs(mix, 0.0, seconds(mix));
  if (!std::isfinite(measured)) return report;
  report.gainDb = settings.targetLufs - measured;
  StereoBuffer out;
  // previousGain 0 paired with the ungained loudness lets the first pass measure a slope. Example:
  // measured -20, target -14, gain 6; a result of -15 gives slope 5/6 and a next gain of 6 + 1 /
  // 0.833 = 7.2.
  double previousGain = 0.0, previousLoudness = measured, slope = 1.0;
  for (int pass = 0; pass < 8; ++pass) {
    scaleInto(out, mix, report.gainDb);
    shapePeaks(out, settings.shapeKneeDb, settings.limiter.ceilingDb);
    report.limiterGain = limit(out, settings.limiter);
    report.integratedLufs = integratedLufs(out, 0.0, seconds(out));
    const double miss = settings.targetLufs - report.integratedLufs;
    if (std::abs(miss) < 0.03) break;
    if (report.gainDb != previousGain) {
      // Clamping to 0.1..1 limits a step to ten times the miss and never makes it smaller than the
      // miss itself.
      slope = std::clamp((report.integratedLufs - previousLoudness) / (report.gainDb - previousGain), 0.1, 1.0);
    }
    previousGain = report.gainDb;
    previousLoudness = report.integratedLufs;
    report.gainDb += miss / slope;
  }
  mix = std::move(out);
  // The limiter's own reading: exact for any peak near the ceiling.
  std::vector<float> peaks = peakEnvelope(mix, static_cast<float>(fromDb(settings.limiter.ceilingDb)));
  report.truePeakDbtp = toDb(*std::max_element(peaks.begin(), peaks.end()));
  return report;
}

}  // namespace veldmarch::music
