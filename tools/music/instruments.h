// The instruments. Each renders one note, from its first sample to the end
// of its release, adding into a stereo canvas. A note's "tone" runs from
// toneStart to toneEnd over its held length; what tone means (brightness,
// hardness, length) is documented per instrument.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace veldmarch::music {

struct Voice {
  long long start = 0;       // first sample of the note
  long long gate = 0;        // samples the key is held
  double pitch = 60.0;       // MIDI note number
  double glideFrom = -1.0;   // MIDI note to slide from; negative for none
  float velocity = 1.0f;
  float toneStart = 0.5f;
  float toneEnd = 0.5f;
  float pan = 0.0f;          // -1 left .. +1 right
  float ring = 1.0f;         // how long a drum rings against its natural length
  uint32_t seed = 1;
};

// A window of the song's timeline; voices write only the samples inside it.
struct Canvas {
  float* left;
  float* right;
  long long first;  // song sample at index 0
  long long size;

  void add(long long sample, float l, float r) const {
    long long i = sample - first;
    if (i >= 0 && i < size) {
      left[i] += l;
      right[i] += r;
    }
  }
  bool pastEnd(long long sample) const { return sample >= first + size; }
};

using Instrument = void (*)(const Voice&, const Canvas&);

// No instrument sounds longer than this after its key is let go, so a
// render of an excerpt can skip notes released longer ago than that.
constexpr double kLongestRingSeconds = 5.0;

// Equal-power pan gains for a position in [-1, 1], unity in the centre.
inline void panGains(float pan, float& left, float& right) {
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  left = std::cos(angle) * 1.41421356f;
  right = std::sin(angle) * 1.41421356f;
}

// Drums (drums.cpp)
void kick(const Voice&, const Canvas&);     // tone: 0 round and short .. 1 hard, driven, long; ring below 1: choked, less driven
void snare(const Voice&, const Canvas&);    // tone: 0 tight .. 1 long noisy tail
void clap(const Voice&, const Canvas&);     // tone: 0 dry .. 1 longer tail
void hat(const Voice&, const Canvas&);      // tone: 0 closed and dull .. 1 open and bright
void tick(const Voice&, const Canvas&);     // clockwork tick; pitch sets its colour

// Pitched synths (synths.cpp, leads.cpp)
void bass(const Voice&, const Canvas&);     // tone: filter cutoff
void pad(const Voice&, const Canvas&);      // tone: filter cutoff
void stab(const Voice&, const Canvas&);     // tone: filter cutoff of the chord stab
void pluck(const Voice&, const Canvas&);    // tone: brightness and length of the pluck
void lead(const Voice&, const Canvas&);     // tone: filter cutoff
void keys(const Voice&, const Canvas&);     // tone: 0 electric piano .. 1 bell

// Effects sounds (fx_sounds.cpp)
void riser(const Voice&, const Canvas&);    // tone: 0 soft swell .. 1 full riser with siren
void impact(const Voice&, const Canvas&);   // tone: 0 cymbal only .. 1 cymbal with sub boom
void zap(const Voice&, const Canvas&);      // laser zap falling from the note's pitch

}  // namespace veldmarch::music
