// Drum voices: all synthesized from sines and filtered noise.
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace veldmarch::music {

// A sine whose pitch drops fast from a knock to a low body, driven harder
// for the harder variants, with a short noise click on top.
void kick(const Voice& v, const Canvas& c) {
  const float tone = v.toneStart;
  // The body settles on A1, the key's root, so it never beats against the bass.
  const double startHz = 150.0 + 160.0 * tone, endHz = 55.0;
  const float sweep = std::exp(-1.0f / ((0.032f - 0.008f * tone) * kMusicRate));
  // The ring sets the body's length. A choked kick (ring below 1) keeps its
  // knock and most of its sub but is driven less: a tight thump that stops
  // booming through the sixteenths and leaves the bars' harmony to the
  // chords rather than to its own overtones.
  const float fall = fallCoefficient((0.45 + 0.15 * tone) * v.ring);
  const long long attack = kMusicRate / 1000, hold = static_cast<long long>((0.015 + 0.015 * tone) * kMusicRate);
  const float drive = 1.2f + 2.6f * tone * std::min(1.0f, v.ring), makeup = 1.0f / saturate(drive);
  Sine body;
  Noise noise(v.seed);
  OnePole clickFilter;
  clickFilter.set(1800.0);
  Hit clickEnv(0.001, 0.02);
  const float clickLevel = 0.12f + 0.1f * tone;
  // The harder kicks carry a clean sub an octave and a third under the
  // body (C1, the relative major's root, which sits in every chord of the
  // key but the dominant), felt more than heard.
  Sine sub;
  // Choking shortens the sub far less than the body, so the tight kick
  // still carries the floor.
  Hit subEnv(0.004, 0.35 * std::sqrt(std::max(v.ring, 0.35f)));
  const float subLevel = 0.55f * tone * tone;
  float sweepLevel = 1.0f, amp = 0.0f;
  for (long long n = 0; amp > 1e-4f || n < hold || (subLevel > 0.0f && !subEnv.finished()); ++n) {
    if (c.pastEnd(v.start + n)) break;
    amp = n < attack ? static_cast<float>(n) / attack : (n < hold ? 1.0f : amp * fall);
    sweepLevel *= sweep;
    // Shaping the sine before the envelope adds the harmonics of a driven
    // kick without flattening its decay.
    float x = amp * makeup * saturate(drive * body.next(endHz + (startHz - endHz) * sweepLevel));
    x += subLevel * subEnv.next() * sub.next(32.7);
    x += clickLevel * clickEnv.next() * clickFilter.highpass(noise.next());
    x *= v.velocity;
    c.add(v.start + n, x, x);
  }
}

// A pitched body plus a band of noise for the wires.
void snare(const Voice& v, const Canvas& c) {
  const float tone = v.toneStart;
  Sine body;
  Noise noise(v.seed);
  Svf wires;
  wires.set(2600.0 + 1500.0 * tone, 0.6);
  Hit bodyEnv(0.0005, 0.22), noiseEnv(0.0008, 0.28 + 0.9 * tone);
  float bodySweep = 1.0f;
  const float sweep = std::exp(-1.0f / (0.012f * kMusicRate));
  for (long long n = 0; !(bodyEnv.finished() && noiseEnv.finished()); ++n) {
    if (c.pastEnd(v.start + n)) break;
    bodySweep *= sweep;
    float tonePart = 0.55f * bodyEnv.next() * body.next(185.0 + 90.0 * bodySweep);
    Svf::Out w = wires.process(noise.next());
    float noisePart = 0.75f * noiseEnv.next() * (w.high + 0.8f * w.band);
    float x = v.velocity * (tonePart + noisePart);
    c.add(v.start + n, x, x);
  }
}

// Three quick bursts of band-passed noise, then a short room tail.
void clap(const Voice& v, const Canvas& c) {
  Noise noise(v.seed);
  Svf band;
  band.set(1250.0, 1.1);
  const double spacing = 0.0105, burstTau = 0.0045, tailStart = 0.032, attack = 0.001;
  const double tailTau = (0.22 + 0.45 * v.toneStart) / 9.21;
  const long long length = static_cast<long long>((tailStart + tailTau * 9.21) * kMusicRate);
  for (long long n = 0; n < length && !c.pastEnd(v.start + n); ++n) {
    double t = static_cast<double>(n) / kMusicRate;
    double env = 0.0;
    for (int k = 0; k < 3; ++k) {
      double since = t - k * spacing;
      if (since >= 0.0) env = std::max(env, std::min(1.0, since / attack) * std::exp(-since / burstTau));
    }
    if (t >= tailStart) env = std::max(env, 0.7 * std::exp(-(t - tailStart) / tailTau));
    float x = v.velocity * static_cast<float>(env) * 2.2f * band.bandpass(noise.next());
    c.add(v.start + n, x, x);
  }
}

// High-passed noise with a resonant band on top for metal.
void hat(const Voice& v, const Canvas& c) {
  const float tone = v.toneStart;
  Noise noise(v.seed);
  Svf body, shine;
  body.set(toneToHz(tone, 5500.0, 8000.0), 0.7);
  shine.set(10500.0, 2.5);
  Hit env(0.0004, 0.07 + 0.6 * tone * tone);
  float l = 0.0f, r = 0.0f;
  panGains(v.pan, l, r);
  for (long long n = 0; !env.finished() && !c.pastEnd(v.start + n); ++n) {
    float s = noise.next();
    float x = v.velocity * env.next() * (0.6f * body.highpass(s) + 0.35f * shine.bandpass(s));
    c.add(v.start + n, x * l, x * r);
  }
}

// Clockwork: a very short, inharmonic FM ping.
void tick(const Voice& v, const Canvas& c) {
  const double hz = midiToHz(v.pitch);
  Sine carrier, modulator;
  Hit env(0.001, 0.06), index(0.0001, 0.03);
  float l = 0.0f, r = 0.0f;
  panGains(v.pan, l, r);
  for (long long n = 0; !env.finished() && !c.pastEnd(v.start + n); ++n) {
    float mod = 0.6f * index.next() * modulator.next(hz * 1.47);
    float x = 0.5f * v.velocity * env.next() * carrier.next(hz, mod);
    c.add(v.start + n, x * l, x * r);
  }
}

}  // namespace veldmarch::music
