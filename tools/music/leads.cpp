// Melodic voices: arpeggio pluck, lead and FM keys.
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace veldmarch::music {

// Saw and narrow pulse with a fast closing filter: the arpeggio.
void pluck(const Voice& v, const Canvas& c) {
  const double hz = midiToHz(v.pitch);
  const float tone = v.toneStart;
  Noise rnd(v.seed);
  Saw saw(hz, rnd.uniform01());
  Pulse pulse(hz * 1.003, rnd.uniform01(), 0.3f);
  Svf filter;
  Hit filterEnv(0.0005, 0.12 + 0.45 * tone);
  Adsr amp(0.001, 0.4 + 0.5 * tone, 0.0f, 0.08);
  const double peakHz = toneToHz(tone, 1800.0, 12000.0);
  float l = 0.0f, r = 0.0f;
  panGains(v.pan, l, r);
  for (long long n = 0; !amp.finished() && !c.pastEnd(v.start + n); ++n) {
    if (n == v.gate) amp.noteOff();
    float e = filterEnv.next();
    if (n % kControlInterval == 0) filter.set(180.0 + peakHz * e, 1.1);
    float x = 0.3f * v.velocity * amp.next() * filter.lowpass(saw.next() + 0.6f * pulse.next());
    c.add(v.start + n, x * l, x * r);
  }
}

// Two detuned saws and a sub-octave pulse, sliding between legato notes and
// growing a vibrato on long ones.
void lead(const Voice& v, const Canvas& c) {
  Noise rnd(v.seed);
  Saw a(0.0, rnd.uniform01()), b(0.0, rnd.uniform01());
  Pulse low(0.0, rnd.uniform01(), 0.5f);
  Sine vibrato;
  Svf filterL, filterR;
  Adsr amp(0.008, 0.6, 0.78, 0.25);
  const double cutoff = toneToHz(v.toneStart, 1300.0, 11000.0);
  filterL.set(cutoff, 0.8);
  filterR.set(cutoff, 0.8);
  const double glide = v.glideFrom >= 0.0 ? v.glideFrom - v.pitch : 0.0;
  for (long long n = 0; !amp.finished() && !c.pastEnd(v.start + n); ++n) {
    if (n == v.gate) amp.noteOff();
    if (n % kControlInterval == 0) {
      double t = static_cast<double>(n) / kMusicRate;
      double depth = 0.16 * std::clamp((t - 0.22) / 0.35, 0.0, 1.0);
      double pitch = v.pitch + glide * std::exp(-t / 0.03) +
                     depth * vibrato.next(5.3 * kControlInterval);
      double hz = midiToHz(pitch);
      a.setFrequency(hz * 0.996);
      b.setFrequency(hz * 1.004);
      low.setFrequency(hz * 0.5);
    }
    float sa = a.next(), sb = b.next(), sl = 0.35f * low.next();
    float g = 0.2f * v.velocity * amp.next();
    c.add(v.start + n, g * filterL.lowpass(sa + 0.6f * sb + sl), g * filterR.lowpass(sb + 0.6f * sa + sl));
  }
}

// Two-operator FM: a ratio 1 pair for the electric piano, a ratio 3.5 pair
// for the bell, blended by tone. The brightness dies away like a struck key.
void keys(const Voice& v, const Canvas& c) {
  const double hz = midiToHz(v.pitch);
  const float bell = v.toneStart;
  Sine pianoCarrier, pianoMod, bellCarrier, bellMod, chorus;
  Hit pianoIndex(0.0005, 1.2), bellIndex(0.0005, 0.9);
  Adsr amp(0.002, 3.0, 0.0f, 0.6);
  float l = 0.0f, r = 0.0f;
  panGains(v.pan, l, r);
  for (long long n = 0; !amp.finished() && !c.pastEnd(v.start + n); ++n) {
    if (n == v.gate) amp.noteOff();
    float piano = pianoCarrier.next(hz, (0.25f + 0.7f * pianoIndex.next()) * pianoMod.next(hz));
    float ring = bellCarrier.next(hz, 0.8f * bellIndex.next() * bellMod.next(hz * 3.5));
    float shimmer = 0.25f * chorus.next(hz * 2.003);
    float x = 0.28f * v.velocity * amp.next() * ((1.0f - bell) * piano + bell * ring + shimmer);
    c.add(v.start + n, x * l, x * r);
  }
}

}  // namespace veldmarch::music
