// The text notation of patterns.
#include <gtest/gtest.h>

#include <stdexcept>

#include "pattern.h"

namespace veldmarch::music {
namespace {

TEST(PatternText, NoteNamesBecomeMidiNumbers) {
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"A4", 69}, {"C4", 60}, {"C#5", 73}, {"Bb3", 58}, {"E1", 28}, {"G#5", 80}, {"B0", 23}};
  // Octaves are counted with C4 = 60 and A4 = 69. A sharp adds one and a flat takes one away, so
  // C#5 = 73 and Bb3 = 58.
  for (const auto& c : cases) EXPECT_EQ(noteNumber(c.name), c.midi) << c.name;
}

TEST(PatternText, RejectsWhatIsNotANote) {
  // These cases are, in order: empty text, an unknown letter, a missing octave, lower case, a
  // two-digit octave, trailing text, and a double sharp.
  for (const char* bad : {"", "H4", "A", "A#", "a4", "A10", "A4x", "C##4"}) {
    EXPECT_THROW(noteNumber(bad), std::invalid_argument) << bad;
  }
}

TEST(PatternText, DrumStepsCarryTheirAccent) {
  // X, x and o are hits at 1.0, 0.7 and 0.4; '.' is a rest and '-' holds. Spaces only group the
  // text and take no step, so step 15 is the final '.'.
  const Pattern p = drums("X.x- o... .... ....");
  const struct {
    int step;
    StepKind kind;
    float velocity;
  } cases[] = {{0, StepKind::On, 1.0f}, {1, StepKind::Rest, 1.0f}, {2, StepKind::On, 0.7f},
               {3, StepKind::Hold, 1.0f}, {4, StepKind::On, 0.4f}, {15, StepKind::Rest, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(p.at(0, c.step).kind, c.kind);
    if (c.kind == StepKind::On) {
      EXPECT_FLOAT_EQ(p.at(0, c.step).velocity, c.velocity);
    }
  }
}

TEST(PatternText, ChordStepsNameWhatToPlay) {
  // The steps are R root, O octave, C chord, a digit for the chord tone with that value, then a
  // rest and dashes. Lower case c and r are the same pitches tied over.
  const Pattern p = chordSteps("ROCcr0 9.--------");
  const struct {
    int step;
    PitchKind pitch;
    int value;
    bool tie;
  } cases[] = {{0, PitchKind::Root, 0, false},  {1, PitchKind::Octave, 0, false}, {2, PitchKind::Chord, 0, false},
               {3, PitchKind::Chord, 0, true},  {4, PitchKind::Root, 0, true},    {5, PitchKind::ChordTone, 0, false},
               {6, PitchKind::ChordTone, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const Step& s = p.at(0, c.step);
    EXPECT_EQ(s.kind, StepKind::On);
    EXPECT_EQ(s.pitch, c.pitch);
    EXPECT_EQ(s.value, c.value);
    EXPECT_EQ(s.tie, c.tie);
  }
}

TEST(PatternText, MelodyTokensAreNotesHoldsAndRests) {
  // Tokens are separated by spaces, and '|' takes no step, so the first '-' after it is step 4. A
  // '~' before a note marks a glide into it. Nine dashes fill steps 6 to 14, and the closing '.'
  // is step 15.
  const Pattern p = melody("E5 - . C#4 | - ~D4 - - - - - - - - - .");
  EXPECT_EQ(p.bars(), 1);
  EXPECT_EQ(p.at(0, 0).value, 76);
  EXPECT_EQ(p.at(0, 0).pitch, PitchKind::Absolute);
  EXPECT_EQ(p.at(0, 1).kind, StepKind::Hold);
  EXPECT_EQ(p.at(0, 2).kind, StepKind::Rest);
  EXPECT_EQ(p.at(0, 3).value, 61);
  EXPECT_FALSE(p.at(0, 3).glide);
  EXPECT_EQ(p.at(0, 5).value, 62);
  EXPECT_TRUE(p.at(0, 5).glide);
  EXPECT_EQ(p.at(0, 15).kind, StepKind::Rest);
}

TEST(PatternText, OnlyWholeBarsAndKnownSymbolsAreAccepted) {
  // Each of these fails a different rule: four steps, seventeen steps, an unknown drum symbol, an
  // x in chord text, four melody tokens, and a '~' with no note after it.
  EXPECT_THROW(drums("X..."), std::invalid_argument);
  EXPECT_THROW(drums("X...X...X...X...X"), std::invalid_argument);
  EXPECT_THROW(drums("X...X...X...X..Q"), std::invalid_argument);
  EXPECT_THROW(chordSteps("R...R...R...R..x"), std::invalid_argument);
  EXPECT_THROW(melody("A4 - - -"), std::invalid_argument);
  EXPECT_THROW(melody("~ - - - - - - - - - - - - - - -"), std::invalid_argument);
}

TEST(PatternLoop, BarsRepeatAndLongBarsStartTheirPatternAgain) {
  const Pattern p = drums("X............... ....X...........");
  EXPECT_EQ(p.bars(), 2);
  EXPECT_EQ(p.at(0, 0).kind, StepKind::On);
  EXPECT_EQ(p.at(1, 4).kind, StepKind::On);
  // Bars wrap around the pattern's length in both directions, so bar 2 reads bar 0 and bar -1
  // reads bar 1.
  EXPECT_EQ(p.at(2, 0).kind, StepKind::On);   // third bar is the first again
  EXPECT_EQ(p.at(-1, 4).kind, StepKind::On);  // bars before the anchor count backwards
  // Steps wrap at 16, so step 16 reads step 0 and step 20 reads step 4.
  EXPECT_EQ(p.at(0, 16).kind, StepKind::On);  // step 16 of a five-beat bar
  EXPECT_EQ(p.at(1, 20).kind, StepKind::On);
}

TEST(PatternLoop, SustainTiesItsNoteFromBarToBar) {
  // Only step 0 strikes the note, tied over from the bar before. Steps 1 to 15 hold it, in every
  // bar.
  const Pattern p = sustain(57);
  EXPECT_EQ(p.at(0, 0).kind, StepKind::On);
  EXPECT_TRUE(p.at(0, 0).tie);
  EXPECT_EQ(p.at(0, 0).value, 57);
  for (int s = 1; s < 16; ++s) EXPECT_EQ(p.at(3, s).kind, StepKind::Hold);
}

}  // namespace
}  // namespace veldmarch::music
