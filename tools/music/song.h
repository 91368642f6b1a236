// The shape of a song: tracks, the parts they play in each section, and the
// mixing desk. The Veldmarch song itself is filled in by arrangement.cpp,
// harmony_chart.cpp and mixing_desk.cpp.
#pragma once

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bar_map.h"
#include "harmony.h"
#include "instruments.h"
#include "pattern.h"

namespace veldmarch::music {

enum class Track { Kick, Snare, Clap, Hat, OpenHat, Tick, Bass, Pad, Stab, Arp, Lead, Keys, Riser, Impact, Zap, Count };
constexpr int kTrackCount = static_cast<int>(Track::Count);

inline int index(Track t) { return static_cast<int>(t); }
const char* trackName(Track t);

// A pattern played by one track inside a section. Level and tone ramp
// linearly across the part's span, which is how sections build or fade.
struct Part {
  Part(Track t, Pattern p) : track(t), pattern(std::move(p)) {}

  Part& level(float v) { return level(v, v); }
  Part& level(float from, float to) { levelFrom = from, levelTo = to; return *this; }
  Part& tone(float v) { return tone(v, v); }
  Part& tone(float from, float to) { toneFrom = from, toneTo = to; return *this; }
  Part& bars(int from, int to) { fromBar = from, toBar = to; return *this; }
  Part& anchor(int bar) { anchorBar = bar; return *this; }
  Part& transpose(int semitones) { shift = semitones; return *this; }
  Part& spread(float pan) { panSpread = pan; return *this; }
  // How long a drum rings against its natural length: a kick choked to a
  // thump (below 1) or left to boom (above 1).
  Part& ring(float scale) { ringScale = scale; return *this; }
  // Keeps playing past the section's end until this bar starts: a riser
  // that runs into the first hit of the next section.
  Part& runsInto(int bar) { intoBar = bar; return *this; }
  // Chops held notes to a drum rhythm: where the rhythm rests the note is
  // let go, where it strikes a note still held in the tune is struck again
  // at that step's accent (a trance gate written into the score).
  Part& gate(Pattern rhythm) { gateRhythm = std::move(rhythm); return *this; }

  Track track;
  Pattern pattern;
  float levelFrom = 1.0f, levelTo = 1.0f;
  float toneFrom = 0.5f, toneTo = 0.5f;
  int fromBar = 0, toBar = INT_MAX / 8;  // absolute bars, end exclusive
  int anchorBar = 0;                     // bar in which the pattern's first bar plays
  int shift = 0;
  float panSpread = 0.0f;                // successive notes alternate left and right
  float ringScale = 1.0f;
  int intoBar = -1;                      // negative: stops at the section's end
  std::optional<Pattern> gateRhythm;     // anchored like the pattern
};

// A stretch of the song that goes with one stretch of the picture. It runs
// from its start to the next section's start (the last one to Song::end).
struct Section {
  std::string name;
  double start;  // seconds
  std::vector<Part> parts;
};

struct TrackMix {
  Instrument instrument;
  float gain;
  float pan;
  float delaySend;
  float reverbSend;
  float duck;  // how far the kick pushes this track down, 0..1
  bool drumBus;  // summed with the other drums and soft-clipped before the mix
};

struct GainPoint {
  double seconds;
  double gain;
};

// A breath of silence the master cuts before a drop, in beats.
struct DesignedSilence {
  const char* before;  // the section it clears the way for
  double fromBeat, toBeat;
};

struct Song {
  BarMap bars;
  ChordChart chords;
  std::vector<Section> sections;
  double end;     // seconds; the last section ends here (its last chord may ring on)
  double length;  // seconds of audio, a little past the end
  std::array<TrackMix, kTrackCount> mix;
  std::vector<GainPoint> masterGain;  // piecewise linear over the whole song

  double sectionEnd(size_t i) const { return i + 1 < sections.size() ? sections[i + 1].start : end; }
};

// The pieces of the Veldmarch song, and the song put together.
BarMap veldmarchBars();
ChordChart veldmarchChords();
std::vector<Section> veldmarchSections();
std::array<TrackMix, kTrackCount> veldmarchDesk();
// The silences before the drops: the master gain cuts them, and they are
// the only holes at a scene cut that are meant.
std::vector<DesignedSilence> veldmarchSilences();
std::vector<GainPoint> veldmarchMasterGain();
const Song& veldmarchSong();

}  // namespace veldmarch::music
