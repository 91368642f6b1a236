#include "melodies.h"

#include <string>

namespace veldmarch::music::melodies {

namespace {

// Each line is one bar of sixteenth steps.
const char* const kThemeOpening =
    "E5 - - E5 - - D5 - E5 - - - G5 - E5 - "
    "D5 - - C5 - - B4 - C5 - - - - - .  . "
    "C5 - - C5 - - B4 - C5 - - - E5 - C5 - "
    "A4 - - G4 - - A4 - C5 - - - - - .  . ";

const char* const kThemeClose =
    "G5 - - G5 - - E5 - G5 - - - A5 - G5 - "
    "E5 - - D5 - - C5 - D5 - - - - - .  . "
    "D5 - - D5 - - B4 - D5 - - - E5 - D5 - "
    "B4 - - C5 - - D5 - E5 - - - - - -  - ";

const char* const kAnswerOpening =
    "G5 - - G5 - - E5 - G5 - - - C6 - B5 - "
    "G5 - - E5 - - D5 - E5 - - - - - .  . "
    "D5 - - E5 - - G5 - B5 - - - A5 - G5 - ";

}  // namespace

Pattern theme() { return melody((std::string(kThemeOpening) + kThemeClose).c_str()); }

// The answer turns into a cadence: down through the E7 to its G sharp,
// which leads into the last A.
Pattern outroTheme() {
  return melody((std::string(kThemeOpening) + kAnswerOpening +
                 "B4 - - - - - D5 - E5 - - - G#4 - - - "
                 "A4 - - - - - - - - - - - - - - - ").c_str());
}

Pattern inkLine() {
  return melody(
      "E5 - - - - - F5 - G5 - - - - - -  - "
      "A5 - - - - - - - G5 - - - E5 - -  - "
      "D5 - - - - - E5 - G5 - - - - - -  - "
      "B5 - - - - - - - - - - - A5 - -  - "
      "G5 - - - - - A5 - B5 - - - - - -  - "
      "B5 - - - A5 - - - G5 - - - E5 - -  - "
      "A5 - - - - - - - - - - - - - -  - "
      "-  - - - - - - - .  . . . G5 - E5 - ");
}

// The theme's rhythm carried up through i-VII-VI-VII, climbing into the answer.
Pattern stormTheme() {
  return melody(
      "A5 - - A5 - - G5 - A5 - - - C6 - A5 - "
      "G5 - - E5 - - D5 - E5 - - - - - .  . "
      "B5 - - B5 - - A5 - B5 - - - D6 - B5 - "
      "A5 - - G5 - - D5 - G5 - - - - - .  . "
      "C6 - - C6 - - A5 - C6 - - - E6 - C6 - "
      "A5 - - G5 - - F5 - A5 - - - - - .  . "
      "B5 - - B5 - - G5 - B5 - - - D6 - B5 - "
      "A5 - - B5 - - C6 - D6 - - - ~E6 - - - ");
}

Pattern stormAnswer() {
  return melody(
      "A5 - - A5 - - G5 - A5 - - - C6 - A5 - "
      "G5 - - E5 - - D5 - E5 - - - - - .  . "
      "F5 - - F5 - - E5 - F5 - - - A5 - F5 - "
      "E5 - - D5 - - C5 - D5 - - - - - .  . "
      "E5 - - E5 - - D5 - E5 - - - G5 - E5 - "
      "G5 - - A5 - - G5 - E5 - - - D5 - C5 - "
      "B4 - - D5 - - E5 - G#5 - - - . . .  . ");
}

// Climbs through each chord and slides up into the top of the next phrase.
Pattern hook() {
  return melody(
      "D5 - - F5 - - A5 - C6 - - - A5 - - - "
      "C6 - - A5 - - F5 - A5 - - - C6 - - - "
      "D6 - - B5 - - G5 - B5 - - - D6 - ~E6 - "
      "E6 - - - - - - - C6 - - - B5 - A5 - ");
}

// The hook answered over the wall's second phrase: long falling notes, then
// a climb that slides into the lift.
Pattern hookAnswer() {
  return melody(
      "D6 - - - - - C6 - Bb5 - - - A5 - F5 - "
      "A5 - - - - - - - G5 - - - C6 - A5 - "
      "B5 - - - - - G5 - E5 - - - G5 - B5 - "
      "C6 - - - - - - - D6 - - - ~E6 - - - ");
}

// The wall's peak: down through the E7 to its G sharp, then the hook's
// opening climb once more over A minor, landing on the A the lasers take
// over.
Pattern wallPeak() {
  return melody(
      "E6 - - - D6 - - - B5 - - - G#5 - B5 - "
      "D5 - - F5 - - A5 - C6 - - - B5 - - - "
      "A5 - - - - - - - - - - - - - -  - ");
}

Pattern counterLine() {
  return melody(
      "F5 - - - - - - - E5 - - - D5 - - - "
      "C5 - - - - - - - A4 - - - C5 - - - "
      "B4 - - - - - - - D5 - - - G5 - - - "
      "E5 - - - - - - - - - - - C5 - - - ");
}

Pattern climb() {
  return melody(
      "C6 - - - - - - - - - - - - - - - "
      "D6 - - - - - - - - - - - . . . . ");
}

Pattern laserLine() {
  return melody(
      "A5 - - - - - - - C6 - - - - - - - "
      "B5 - - - - - - - D6 - - - - - - - ");
}

}  // namespace veldmarch::music::melodies
