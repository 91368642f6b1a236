// Bass, pad and chord stab: the harmonic bed of the song.
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace veldmarch::music {

namespace {

float toneAt(const Voice& v, long long n) {
  if (v.gate <= 0) return v.toneStart;
  float x = std::min(1.0f, static_cast<float>(n) / static_cast<float>(v.gate));
  return v.toneStart + (v.toneEnd - v.toneStart) * x;
}

double detuned(double hz, double semitones) { return hz * std::pow(2.0, semitones / 12.0); }

}  // namespace

// Saw through a plucked lowpass over a clean sine sub, lightly saturated.
void bass(const Voice& v, const Canvas& c) {
  const double hz = midiToHz(v.pitch);
  Saw saw(hz, 0.0f);
  Sine sub;
  Svf filter;
  Adsr amp(0.003, 0.6, 0.8, 0.05);
  Hit filterEnv(0.0005, 0.22);
  float envValue = 0.0f;
  for (long long n = 0; !amp.finished() && !c.pastEnd(v.start + n); ++n) {
    if (n == v.gate) amp.noteOff();
    envValue = filterEnv.next();
    if (n % kControlInterval == 0) {
      filter.set(toneToHz(toneAt(v, n), 110.0, 2600.0) * (1.0 + 2.5 * envValue), 0.9);
    }
    float x = 0.55f * filter.lowpass(saw.next()) + 0.6f * sub.next(hz);
    x = v.velocity * amp.next() * saturate(1.4f * x);
    c.add(v.start + n, x, x);
  }
}

// Three slightly detuned saws spread left, centre and right under a slowly
// breathing lowpass: the warm bed under most of the song. A panned note
// leans its whole spread to that side (a part's spread fans a chord out).
void pad(const Voice& v, const Canvas& c) {
  const double hz = midiToHz(v.pitch);
  Noise rnd(v.seed);
  Saw left(detuned(hz, -0.11), rnd.uniform01()), mid(hz, rnd.uniform01()),
      right(detuned(hz, 0.12), rnd.uniform01());
  Sine lfo(rnd.uniform01());
  Svf filterL, filterR;
  Adsr amp(0.55, 2.5, 0.85, 1.6);
  float gl = 1.0f, gr = 1.0f;
  if (v.pan != 0.0f) panGains(v.pan, gl, gr);
  for (long long n = 0; !amp.finished() && !c.pastEnd(v.start + n); ++n) {
    if (n == v.gate) amp.noteOff();
    if (n % kControlInterval == 0) {
      double breathe = 1.0 + 0.12 * lfo.next(0.23 * kControlInterval);
      double cutoff = toneToHz(toneAt(v, n), 260.0, 7000.0) * breathe;
      filterL.set(cutoff, 0.7);
      filterR.set(cutoff, 0.7);
    }
    float m = 0.7f * mid.next();
    float a = 0.22f * v.velocity * amp.next();
    c.add(v.start + n, gl * a * filterL.lowpass(left.next() + m), gr * a * filterR.lowpass(right.next() + m));
  }
}

// Five-saw chord stab with a snappy filter envelope.
void stab(const Voice& v, const Canvas& c) {
  static constexpr double kDetune[5] = {-0.19, -0.08, 0.0, 0.09, 0.2};
  static constexpr float kPan[5] = {-0.9f, -0.4f, 0.0f, 0.4f, 0.9f};
  const double hz = midiToHz(v.pitch);
  Noise rnd(v.seed);
  Saw saws[5];
  float gl[5], gr[5];
  for (int i = 0; i < 5; ++i) {
    saws[i] = Saw(detuned(hz, kDetune[i]), rnd.uniform01());
    panGains(kPan[i], gl[i], gr[i]);
  }
  Svf filterL, filterR;
  Adsr amp(0.002, 0.4, 0.35, 0.12);
  Hit filterEnv(0.0005, 0.35);
  for (long long n = 0; !amp.finished() && !c.pastEnd(v.start + n); ++n) {
    if (n == v.gate) amp.noteOff();
    float e = filterEnv.next();
    if (n % kControlInterval == 0) {
      double cutoff = toneToHz(toneAt(v, n), 350.0, 7500.0) * (0.5 + 1.5 * e);
      filterL.set(cutoff, 0.8);
      filterR.set(cutoff, 0.8);
    }
    float l = 0.0f, r = 0.0f;
    for (int i = 0; i < 5; ++i) {
      float s = saws[i].next();
      l += gl[i] * s;
      r += gr[i] * s;
    }
    float a = 0.12f * v.velocity * amp.next();
    c.add(v.start + n, a * filterL.lowpass(l), a * filterR.lowpass(r));
  }
}

}  // namespace veldmarch::music
