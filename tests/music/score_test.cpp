// Properties of the Veldmarch score as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "sequencer.h"
#include "song.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

const std::vector<Note>& track(const Score& score, Track t) { return score[static_cast<size_t>(index(t))]; }

TEST(VeldmarchScore, EveryPartPlaysInsideItsSection) {
  const Song& song = veldmarchSong();
  for (size_t i = 0; i < song.sections.size(); ++i) {
    const double from = secondsToBeats(song.sections[i].start), to = secondsToBeats(song.sectionEnd(i));
    for (const Part& part : song.sections[i].parts) {
      for (const Note& n : playPart(song, part, from, to)) {
        SCOPED_TRACE(song.sections[i].name + " " + trackName(part.track));
        EXPECT_GE(n.beat, nextStep(from) - 1e-9);
        EXPECT_LT(n.beat, to);
        EXPECT_LE(n.beat + n.length, nextStep(to) + 1e-9);
        EXPECT_GT(n.length, 0.0);
      }
    }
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
