// Levels, panning, sends and sidechain per track, the master automation,
// and the song put together.
#include "scenes/schedule.h"

#include "song.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

// The music ends with the show; the file runs half a second on.
constexpr double kEndSeconds = kShowEnd;
constexpr double kLengthSeconds = kShowEnd + 0.5;

// A breath of silence before a drop: out in 8 ms, back in 1.5 ms exactly on
// the downbeat, so the drop starts from nothing.
void silence(std::vector<GainPoint>& points, double fromBeat, double toBeat) {
  points.push_back({beatToSeconds(fromBeat) - 0.008, 1.0});
  points.push_back({beatToSeconds(fromBeat), 0.0});
  points.push_back({beatToSeconds(toBeat), 0.0});
  points.push_back({beatToSeconds(toBeat) + 0.0015, 1.0});
}

}  // namespace

const char* trackName(Track t) {
  static const char* const kNames[kTrackCount] = {"kick", "snare", "clap", "hat",  "open hat",
                                                  "tick", "bass",  "pad",  "stab", "arp",
                                                  "lead", "keys",  "riser", "impact", "zap"};
  return kNames[index(t)];
}

std::array<TrackMix, kTrackCount> veldmarchDesk() {
  //        instrument  gain   pan   delay  reverb duck  drum bus
  return {{{kick, 0.8f, 0.0f, 0.0f, 0.02f, 0.0f, true},
           {snare, 0.6f, 0.0f, 0.05f, 0.3f, 0.0f, true},
           {clap, 0.9f, 0.0f, 0.0f, 0.22f, 0.0f, true},
           {hat, 0.55f, 0.0f, 0.0f, 0.05f, 0.0f, false},
           {hat, 0.45f, 0.15f, 0.0f, 0.08f, 0.3f, false},
           {tick, 1.2f, 0.0f, 0.25f, 0.12f, 0.0f, false},
           {bass, 0.85f, 0.0f, 0.0f, 0.0f, 0.8f, false},
           {pad, 0.65f, 0.0f, 0.05f, 0.35f, 0.55f, false},
           {stab, 1.6f, 0.0f, 0.15f, 0.25f, 0.5f, false},
           {pluck, 1.25f, 0.0f, 0.35f, 0.25f, 0.35f, false},
           {lead, 1.2f, 0.0f, 0.25f, 0.3f, 0.25f, false},
           {keys, 1.5f, 0.0f, 0.3f, 0.45f, 0.2f, false},
           {riser, 0.4f, 0.0f, 0.0f, 0.3f, 0.0f, false},
           {impact, 0.7f, 0.0f, 0.0f, 0.35f, 0.0f, false},
           {zap, 1.2f, 0.0f, 0.3f, 0.25f, 0.0f, false}}};
}

std::vector<DesignedSilence> veldmarchSilences() { return {{"storm", 272.0, 273.0}, {"wall", 339.5, 340.0}}; }

std::vector<GainPoint> veldmarchMasterGain() {
  std::vector<GainPoint> points{{0.0, 1.0}};
  for (const DesignedSilence& s : veldmarchSilences()) silence(points, s.fromBeat, s.toBeat);
  // No fade at the end: the last chord and hit ring out on their own.
  return points;
}

const Song& veldmarchSong() {
  static const Song song{veldmarchBars(),       veldmarchChords(), veldmarchSections(), kEndSeconds,
                         kLengthSeconds,        veldmarchDesk(),   veldmarchMasterGain()};
  return song;
}

}  // namespace veldmarch::music
