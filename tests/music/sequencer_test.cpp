// Turning parts into notes: grid, section edges, ties, ramps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pattern.h"
#include "sequencer.h"
#include "song.h"

namespace veldmarch::music {
namespace {

// Tones are pitch numbers on the scale where the gate test's A4 is 69. Each tone list starts at
// its lowest tone, which the arpeggio test counts indexes from.
const Chord kAm{"Am", 33, {57, 60, 64}};
const Chord kF{"F", 29, {53, 57, 60}};

// 4/4 from beat 0; Am for bars 0-1, F from bar 2.
Song smallSong(std::vector<Section> sections = {}) {
  // Chords are keyed by bar. With the single anchor at beat 0, F takes over at beat 8, so a chord
  // tied from beat 0 lasts 8 beats.
  ChordChart chords;
  chords.set(0, kAm);
  chords.set(2, kF);
  return Song{BarMap({{0, 0.0}}), chords, std::move(sections), 60.0, 60.0, veldmarchDesk(), {}};
}

// Collects note starts in order so a whole result can be compared against one expected vector.
std::vector<double> onsets(const std::vector<Note>& notes) {
  std::vector<double> beats;
  for (const Note& n : notes) beats.push_back(n.beat);
  return beats;
}

TEST(PlayPart, StartsOnTheFirstSixteenthAtOrAfterTheStart) {
  const Song song = smallSong();
  const Part part(Track::Hat, drums("XXXXXXXXXXXXXXXX"));
  const struct {
    double from;
    double firstNote;
  } cases[] = {{4.0, 4.0}, {4.01, 4.25}, {4.25, 4.25}, {4.26, 4.5}, {3.9, 4.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    std::vector<Note> notes = playPart(song, part, c.from, 8.0);
    ASSERT_FALSE(notes.empty());
    EXPECT_DOUBLE_EQ(notes.front().beat, c.firstNote);
    EXPECT_DOUBLE_EQ(notes.back().beat, 7.75);
  }
}

TEST(PlayPart, NotesHeldAtTheEndAreCutOnTheNextSixteenth) {
  const Song song = smallSong();
  // The range ends at 6.3, which is not on the grid. The held note is extended to the next
  // sixteenth, 6.5, rather than cut short at 6.25, and it is flagged cutAtEnd.
  std::vector<Note> notes = playPart(song, Part(Track::Riser, sustain(57)), 0.0, 6.3);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_DOUBLE_EQ(notes[0].beat, 0.0);
  EXPECT_DOUBLE_EQ(notes[0].length, 6.5);
  EXPECT_TRUE(notes[0].cutAtEnd);
}

TEST(PlayPart, ANoteStruckBeforeTheStartIsMovedOnlyIfABeatOfItRemains) {
  const Song song = smallSong();
  // One strike at step 0 of each bar, held for all sixteen steps (four beats).
  const Part part(Track::Bass, chordSteps("R---------------"));
  // From 1.1 the next step is 1.25, and 2.75 beats of the bar-0 note remain. It is moved there and
  // flagged cutAtStart.
  std::vector<Note> moved = playPart(song, part, 1.1, 8.0);
  ASSERT_EQ(onsets(moved), (std::vector<double>{1.25, 4.0}));
  EXPECT_DOUBLE_EQ(moved[0].length, 2.75);
  EXPECT_TRUE(moved[0].cutAtStart);
  // From 3.3 the next step is 3.5. Only half a beat remains, so the bar-0 note is dropped and bar
  // 1's strike at 4.0 is first.
  EXPECT_EQ(onsets(playPart(song, part, 3.3, 8.0)), (std::vector<double>{4.0}));
}

TEST(PlayPart, TiedChordsSoundUntilTheChordChanges) {
  const Song song = smallSong();
  std::vector<Note> notes = playPart(song, Part(Track::Pad, chordSteps("c---------------")), 0.0, 12.0);
  // The three Am tones are struck once at beat 0 and held across the bar line to beat 8. The three
  // F tones then run from 8 to the range end at 12.
  ASSERT_EQ(notes.size(), 6u);
  for (const Note& n : notes) {
    bool am = n.beat == 0.0;
    EXPECT_DOUBLE_EQ(n.length, am ? 8.0 : 4.0);
    const auto& tones = am ? kAm.tones : kF.tones;
    EXPECT_NE(std::find(tones.begin(), tones.end(), static_cast<int>(n.pitch)), tones.end());
  }
}

TEST(PlayPart, ChordToneIndexesClimbIntoTheNextOctave) {
  const Song song = smallSong();
  // Indexes past the last tone wrap up an octave. Index 3 is 57+12, index 6 is 57+24, and
  // transpose(12) adds 12 more, so 69 and 93 come first and last.
  std::vector<Note> notes = playPart(song, Part(Track::Arp, chordSteps("0123456.........")).transpose(12), 0.0, 4.0);
  std::vector<double> pitches;
  for (const Note& n : notes) pitches.push_back(n.pitch);
  EXPECT_EQ(pitches, (std::vector<double>{69, 72, 76, 81, 84, 88, 93}));
}

TEST(PlayPart, LevelAndToneRampAcrossThePart) {
  const Song song = smallSong();
  // Four kicks a bar over four bars gives 16 notes. Level and tone move linearly with beat/16: at
  // beat 8 velocity is 0.6 and toneStart is 0.5.
  const Part part = Part(Track::Kick, drums("X...X...X...X...")).level(0.2f, 1.0f).tone(1.0f, 0.0f);
  std::vector<Note> notes = playPart(song, part, 0.0, 16.0);
  ASSERT_EQ(notes.size(), 16u);
  for (const Note& n : notes) {
    SCOPED_TRACE(n.beat);
    EXPECT_NEAR(n.velocity, 0.2 + 0.8 * n.beat / 16.0, 1e-5);
    EXPECT_NEAR(n.toneStart, 1.0 - n.beat / 16.0, 1e-5);
  }
}

TEST(PlayPart, OnlyNotesMarkedToGlideSlideAndSpreadNotesAlternateSides) {
  const Song song = smallSong();
  // C5 follows A4 legato but is not marked; G5 is marked and slides from E5;
  // the marked B4 follows a rest, so there is nothing to slide from.
  const Part part = Part(Track::Lead, melody("A4 - C5 - . . E5 - ~G5 . . ~B4 . . . .")).spread(0.5f);
  std::vector<Note> notes = playPart(song, part, 0.0, 4.0);
  ASSERT_EQ(notes.size(), 5u);
  // A glideFrom of -1 means no glide. Only G5, the fourth note, slides, and 76 is E5's pitch.
  const double glides[] = {-1.0, -1.0, -1.0, 76.0, -1.0};
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_DOUBLE_EQ(notes[i].glideFrom, glides[i]) << i;
    // Pan alternates by note order, starting on the left.
    EXPECT_FLOAT_EQ(notes[i].pan, i % 2 ? 0.5f : -0.5f) << i;
  }
}

TEST(PlayPart, AGateChopsHeldNotesButLeavesTheTunesOwnAttacks) {
  const Song song = smallSong();
  // A held A4, then C5 struck on a step where the gate rests, then a rest
  // in the tune that the gate must not fill.
  const Part part = Part(Track::Lead, melody("A4 - - - - - - - C5 - - - . . . ."))
                        .level(0.5f)
                        .gate(drums("X.x.X-....o.X.X."));
  const struct {
    double beat, length;
    int pitch;
    float velocity;
  } expected[] = {{0.0, 0.25, 69, 0.5f},  {0.5, 0.25, 69, 0.35f}, {1.0, 0.5, 69, 0.5f},
                  {2.0, 0.25, 72, 0.5f},  {2.5, 0.25, 72, 0.2f}};
  std::vector<Note> notes = playPart(song, part, 0.0, 4.0);
  ASSERT_EQ(notes.size(), std::size(expected));
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(notes[i].beat, expected[i].beat);
    EXPECT_DOUBLE_EQ(notes[i].length, expected[i].length);
    EXPECT_DOUBLE_EQ(notes[i].pitch, expected[i].pitch);
    EXPECT_FLOAT_EQ(notes[i].velocity, expected[i].velocity);
  }
}

TEST(Sequence, AChordHeldThroughASectionChangeIsNotStruckAgain) {
  const Part pad(Track::Pad, chordSteps("c---------------"));
  // Beat 2.6 converted to seconds at 60/145 s per beat, so section b begins inside bar 0 while Am
  // still holds.
  const double cut = 2.6 * 60.0 / 145.0;  // mid-bar, mid-chord
  const Song song = smallSong({{"a", 0.0, {pad}}, {"b", cut, {pad}}});
  const Score score = sequence(song);
  const std::vector<Note>& notes = score[static_cast<size_t>(index(Track::Pad))];
  ASSERT_FALSE(notes.empty());
  for (const Note& n : notes) {
    if (n.beat == 0.0) {
      EXPECT_DOUBLE_EQ(n.length, 8.0) << n.pitch;
    }
  }
  // Exactly three strikes at beat 0, the Am tones, each lasting to beat 8. Section b did not
  // restrike them at its cut.
  EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const Note& n) { return n.beat == 0.0; }), 3);
}

TEST(Sequence, ASectionStartsOnTheSixteenthNearestItsCut) {
  // A cut a few milliseconds after a downbeat keeps the downbeat; one nearer
  // the next sixteenth starts there. The section before stops at the same step.
  const double step = 60.0 / 145.0 / 4.0;
  const struct {
    double cutSeconds;
    double firstStep;
  } cases[] = {
      {4 * 4 * step + 0.034, 4.0},  // 34 ms late: the downbeat still plays
      {4 * 4 * step - 0.02, 4.0},   // 20 ms early
      {4 * 4 * step + 0.6 * step, 4.25},
      {4 * 4 * step + 0.45 * step, 4.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cutSeconds);
    const Part hats(Track::Hat, drums("XXXXXXXXXXXXXXXX"));
    const Song song = smallSong({{"a", 0.0, {hats}}, {"b", c.cutSeconds, {Part(Track::Kick, drums("XXXXXXXXXXXXXXXX"))}}});
    const Score score = sequence(song);
    const std::vector<Note>& kicks = score[static_cast<size_t>(index(Track::Kick))];
    const std::vector<Note>& before = score[static_cast<size_t>(index(Track::Hat))];
    ASSERT_FALSE(kicks.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_DOUBLE_EQ(kicks.front().beat, c.firstStep);
    // The hats of section a end one sixteenth before the kicks of section b start, so the two
    // sections never overlap on the grid.
    EXPECT_DOUBLE_EQ(before.back().beat, c.firstStep - 0.25);
  }
}

TEST(Sequence, APartThatRunsIntoTheNextBarOutlastsItsSection) {
  const Part riser = Part(Track::Riser, sustain(57)).bars(0, 2);
  // Beat 7.4 is nearer 7.5 than 7.25, so section b starts at 7.5. That is where the riser stops
  // unless it runs into bar 2, which begins at beat 8.
  const double cut = 7.4 * 60.0 / 145.0;  // a little before bar 2
  for (bool runs : {false, true}) {
    Part p = riser;
    if (runs) p.runsInto(2);
    const Song song = smallSong({{"a", 0.0, {p}}, {"b", cut, {}}});
    const Score score = sequence(song);
    const std::vector<Note>& notes = score[static_cast<size_t>(index(Track::Riser))];
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0].beat + notes[0].length, runs ? 8.0 : 7.5) << (runs ? "runs into bar 2" : "stops at the cut");
  }
}

}  // namespace
}  // namespace veldmarch::music
