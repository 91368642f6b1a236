// Properties of the Veldmarch score as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "pattern.h"
#include "sequencer.h"
#include "song.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

const std::vector<Note>& track(const Score& score, Track t) { return score[static_cast<size_t>(index(t))]; }

TEST(VeldmarchScore, EveryPartSoundsInsideItsSection) {
  const Song& song = veldmarchSong();
  for (size_t i = 0; i < song.sections.size(); ++i) {
    const double from = sectionStartBeat(song, i), to = sectionEndBeat(song, i);
    for (const Part& part : song.sections[i].parts) {
      SCOPED_TRACE(song.sections[i].name + " " + trackName(part.track));
      // A part that runs into a later bar may ring on up to that bar line.
      const double until = part.intoBar >= 0 ? std::max(to, song.bars.barStart(part.intoBar)) : to;
      const std::vector<Note> notes = playPart(song, part, from, until);
      // A part whose bars miss its section, or whose pattern rests there, is silent.
      EXPECT_FALSE(notes.empty()) << "plays nothing";
      for (const Note& n : notes) {
        EXPECT_GE(n.beat, from - 1e-9);
        EXPECT_LT(n.beat, until);
        EXPECT_LE(n.beat + n.length, until + 1e-9);
        EXPECT_GT(n.length, 0.0);
        EXPECT_GT(n.velocity, 0.0f);
      }
    }
  }
}

// Where a section's first bar begins on its grid start, every part whose
// pattern opens with a note plays that downbeat.
TEST(VeldmarchScore, PartsThatOpenOnTheDownbeatPlayIt) {
  const Song& song = veldmarchSong();
  for (size_t i = 0; i < song.sections.size(); ++i) {
    const double from = sectionStartBeat(song, i);
    const int bar = song.bars.barAt(from);
    if (song.bars.barStart(bar) != from) continue;
    for (const Part& part : song.sections[i].parts) {
      if (part.fromBar > bar || part.toBar <= bar || part.pattern.at(bar - part.anchorBar, 0).kind != StepKind::On) continue;
      const std::vector<Note> notes = playPart(song, part, from, sectionEndBeat(song, i));
      ASSERT_FALSE(notes.empty()) << song.sections[i].name << " " << trackName(part.track);
      EXPECT_DOUBLE_EQ(notes.front().beat, from) << song.sections[i].name << " " << trackName(part.track);
    }
  }
}

TEST(VeldmarchScore, TheStormLandsWithImpactKickAndThemeOnBeat273) {
  const Score score = sequence(veldmarchSong());
  for (Track t : {Track::Impact, Track::Kick, Track::Clap, Track::Lead, Track::Bass}) {
    const auto& notes = track(score, t);
    const bool struck = std::any_of(notes.begin(), notes.end(), [](const Note& n) { return n.beat == 273.0; });
    // The clap's backbeat and the rolling bass rest on the downbeat.
    const bool expected = t != Track::Clap && t != Track::Bass;
    EXPECT_EQ(struck, expected) << trackName(t);
  }
}

TEST(VeldmarchScore, TheWallHasAKickOnEveryBeatAfterEightBeatsWithout) {
  const Score score = sequence(veldmarchSong());
  std::set<double> kicks;
  for (const Note& n : track(score, Track::Kick)) kicks.insert(n.beat);
  for (int beat = 340; beat <= 400; ++beat) EXPECT_EQ(kicks.count(beat), 1u) << "beat " << beat;
  EXPECT_EQ(std::count_if(kicks.begin(), kicks.end(), [](double b) { return b >= 332.0 && b < 340.0; }), 0);
  EXPECT_EQ(std::count_if(kicks.begin(), kicks.end(), [](double b) { return b > 400.0 && b < 418.0; }), 0);
}

TEST(VeldmarchScore, PitchedTracksStayInTheirRegisters) {
  const Score score = sequence(veldmarchSong());
  const struct {
    Track track;
    double low, high;
  } registers[] = {{Track::Bass, 26, 52}, {Track::Pad, 48, 76},  {Track::Stab, 48, 76},
                   {Track::Arp, 60, 96},  {Track::Lead, 55, 100}, {Track::Keys, 55, 96}};
  for (const auto& r : registers) {
    const auto& notes = track(score, r.track);
    ASSERT_FALSE(notes.empty()) << trackName(r.track);
    for (const Note& n : notes) {
      EXPECT_GE(n.pitch, r.low) << trackName(r.track) << " at beat " << n.beat;
      EXPECT_LE(n.pitch, r.high) << trackName(r.track) << " at beat " << n.beat;
    }
  }
}

// The tunes stay in A minor; a note outside the scale must at least belong
// to the chord under it (the G sharp of E7).
TEST(VeldmarchScore, TunesStayInKeyOrOnTheChord) {
  const Song& song = veldmarchSong();
  const Score score = sequence(song);
  const std::set<int> aMinor{9, 11, 0, 2, 4, 5, 7};
  for (Track t : {Track::Lead, Track::Keys, Track::Arp}) {
    for (const Note& n : track(score, t)) {
      int pc = static_cast<int>(n.pitch) % 12;
      if (aMinor.count(pc)) continue;
      const Chord& chord = song.chords.at(song.bars.barAt(n.beat));
      bool onChord = std::any_of(chord.tones.begin(), chord.tones.end(), [&](int tone) { return tone % 12 == pc; });
      EXPECT_TRUE(onChord) << trackName(t) << " pitch " << n.pitch << " at beat " << n.beat << " over " << chord.name;
    }
  }
}

TEST(VeldmarchScore, EveryTrackPlays) {
  const Score score = sequence(veldmarchSong());
  for (int t = 0; t < kTrackCount; ++t) {
    EXPECT_FALSE(score[static_cast<size_t>(t)].empty()) << trackName(static_cast<Track>(t));
  }
}

}  // namespace
}  // namespace veldmarch::music
