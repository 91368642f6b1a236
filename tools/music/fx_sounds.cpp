// Transition sounds: risers into the big moments, impacts on them, and the
// laser zaps.
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace veldmarch::music {

// Noise swept upwards through a band-pass over the whole held length, with
// a rising saw siren when tone is up. It stops a few milliseconds after the
// gate so that the moment it leads to starts clean.
void riser(const Voice& v, const Canvas& c) {
  const float tone = v.toneStart;
  const double length = static_cast<double>(std::max<long long>(v.gate, 1));
  const long long fade = kMusicRate / 100;
  Noise noiseL(v.seed), noiseR(v.seed * 2654435761u + 1u);
  Svf bandL, bandR, sirenFilter;
  Saw siren(midiToHz(v.pitch), 0.0f);
  sirenFilter.set(3000.0, 0.7);
  for (long long n = 0; n < v.gate + fade && !c.pastEnd(v.start + n); ++n) {
    double x = std::min(1.0, n / length);
    if (n % kControlInterval == 0) {
      double cutoff = (400.0 + 1800.0 * (1.0 - tone)) * std::pow(14.0 - 6.0 * (1.0 - tone), x);
      bandL.set(cutoff, 0.9 + 2.0 * x * tone);
      bandR.set(cutoff * 1.05, 0.9 + 2.0 * x * tone);
      siren.setFrequency(midiToHz(v.pitch + 24.0 * x * x));
    }
    float tail = n < v.gate ? 1.0f : 1.0f - static_cast<float>(n - v.gate) / fade;
    float amp = static_cast<float>(tone > 0.5f ? x * x : x * x * x) * tail * v.velocity;
    float s = 0.3f * tone * sirenFilter.lowpass(siren.next());
    Svf::Out l = bandL.process(noiseL.next()), r = bandR.process(noiseR.next());
    c.add(v.start + n, 0.5f * amp * (l.band + 0.4f * l.high + s), 0.5f * amp * (r.band + 0.4f * r.high + s));
  }
}

// A wide crash of filtered noise, with a falling sub boom underneath when
// tone is up.
void impact(const Voice& v, const Canvas& c) {
  const float tone = v.toneStart;
  Noise noiseL(v.seed), noiseR(v.seed * 2246822519u + 7u);
  Svf crashL, crashR;
  crashL.set(5200.0, 0.8);
  crashR.set(5600.0, 0.8);
  Sine boom;
  Hit boomEnv(0.002, 2.2), crashEnv(0.0008, 2.8);
  float boomSweep = 1.0f;
  const float sweep = std::exp(-1.0f / (0.22f * kMusicRate));
  for (long long n = 0; !(boomEnv.finished() && crashEnv.finished()); ++n) {
    if (c.pastEnd(v.start + n)) break;
    boomSweep *= sweep;
    float b = 0.9f * tone * boomEnv.next() * boom.next(30.0 + 42.0 * boomSweep);
    float e = 0.3f * crashEnv.next();
    Svf::Out l = crashL.process(noiseL.next()), r = crashR.process(noiseR.next());
    c.add(v.start + n, v.velocity * (b + e * (l.high + 0.5f * l.band)),
          v.velocity * (b + e * (r.high + 0.5f * r.band)));
  }
}

// A bright tone diving several octaves in a fraction of a second.
void zap(const Voice& v, const Canvas& c) {
  const double hz = midiToHz(v.pitch);
  Sine carrier, modulator;
  Hit env(0.0005, 0.32);
  float dive = 1.0f;
  const float fall = std::exp(-1.0f / (0.045f * kMusicRate));
  float l = 0.0f, r = 0.0f;
  panGains(v.pan, l, r);
  for (long long n = 0; !env.finished() && !c.pastEnd(v.start + n); ++n) {
    dive *= fall;
    double f = 90.0 + hz * dive;
    float x = 0.3f * v.velocity * env.next() * carrier.next(f, 0.35f * modulator.next(f * 0.5));
    c.add(v.start + n, x * l, x * r);
  }
}

}  // namespace veldmarch::music
