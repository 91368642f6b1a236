/*
 * Parses text patterns into Step vectors and wraps them in Pattern, which accepts only whole
 * 16-step bars. drums and chordSteps share parseChars, which drops spacing, turns '.' and '-' into
 * rests and holds, and passes every other character to a style mapper that throws on unknown ones.
 * melody instead splits the text on whitespace and reads note names through noteNumber.
 */
#include "pattern.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace veldmarch::music {

namespace {

const Step kRest{};
const Step kHold{StepKind::Hold};

Step onStep(PitchKind pitch, int value, float velocity = 1.0f, bool tie = false) {
  return Step{StepKind::On, pitch, value, velocity, tie};
}

// Newlines are skipped too, so patterns may span lines.
bool skipped(char ch) { return ch == ' ' || ch == '|' || ch == '\n'; }

// Returns whether it consumed the character, so callers try it before the style mapper.
bool restOrHold(char ch, std::vector<Step>& out) {
  if (ch == '.') out.push_back(kRest);
  else if (ch == '-') out.push_back(kHold);
  else return false;
  return true;
}

Step chordStep(char ch) {
  switch (ch) {
    case 'R': return onStep(PitchKind::Root, 0);
    case 'O': return onStep(PitchKind::Octave, 0);
    case 'r': return onStep(PitchKind::Root, 0, 1.0f, true);
    case 'C': return onStep(PitchKind::Chord, 0);
    case 'c': return onStep(PitchKind::Chord, 0, 1.0f, true);
    default: break;
  }
  // A digit becomes a chord-tone index from 0 to 9.
  if (ch >= '0' && ch <= '9') return onStep(PitchKind::ChordTone, ch - '0');
  throw std::invalid_argument(std::string("unknown chord step '") + ch + "'");
}

Step drumStep(char ch) {
  switch (ch) {
    // The three hits differ only in velocity: 1.0, 0.7 and 0.4.
    case 'X': return onStep(PitchKind::Fixed, 0, 1.0f);
    case 'x': return onStep(PitchKind::Fixed, 0, 0.7f);
    case 'o': return onStep(PitchKind::Fixed, 0, 0.4f);
    default: throw std::invalid_argument(std::string("unknown drum step '") + ch + "'");
  }
}

template <typename StepFn>
std::vector<Step> parseChars(const char* text, StepFn toStep) {
  std::vector<Step> steps;
  for (const char* p = text; *p; ++p) {
    if (skipped(*p) || restOrHold(*p, steps)) continue;
    steps.push_back(toStep(*p));
  }
  return steps;
}

}  // namespace

Pattern::Pattern(std::vector<Step> steps) : steps_(std::move(steps)) {
  // Twenty steps throw here, as does an empty pattern.
  if (steps_.empty() || steps_.size() % 16 != 0) {
    throw std::invalid_argument("a pattern must be a whole number of 16-step bars");
  }
}

const Step& Pattern::at(int bar, int step) const {
  // The double modulo wraps negative bars: with 2 bars, bar -1 gives ((-1 % 2) + 2) % 2 = 1.
  int b = ((bar % bars()) + bars()) % bars();
  // step % 16 makes step 17 read step 1 of the bar.
  return steps_[static_cast<size_t>(b * 16 + step % 16)];
}

int noteNumber(const char* name) {
  static const int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::string s(name);
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') throw std::invalid_argument("bad note " + s);
  int note = kOffsets[s[0] - 'A'];
  size_t i = 1;
  // At most one sharp or flat is read.
  if (s[i] == '#') ++note, ++i;
  else if (s[i] == 'b') --note, ++i;
  // Exactly one octave digit must end the name, so "C10" and "C#" throw.
  if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) {
    throw std::invalid_argument("bad note " + s);
  }
  // 12 × (octave + 1) + offset: "A4" gives 12 × 5 + 9 = 69.
  return 12 * (s[i] - '0' + 1) + note;
}

Pattern drums(const char* text) { return Pattern(parseChars(text, drumStep)); }

Pattern chordSteps(const char* text) { return Pattern(parseChars(text, chordStep)); }

Pattern melody(const char* text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|" || (token.size() == 1 && restOrHold(token[0], steps))) continue;
    // A bare "~" is not a glide; it reaches noteNumber as "~" and throws.
    const bool glide = token.size() > 1 && token[0] == '~';
    Step step = onStep(PitchKind::Absolute, noteNumber(token.c_str() + (glide ? 1 : 0)));
    step.glide = glide;
    steps.push_back(step);
  }
  return Pattern(std::move(steps));
}

Pattern sustain(int midiNote) {
  std::vector<Step> steps(16, kHold);
  // The opening note is tied, so each repeat of the bar keeps the same note sounding instead of
  // striking it again.
  steps[0] = onStep(PitchKind::Absolute, midiNote, 1.0f, true);
  return Pattern(std::move(steps));
}

}  // namespace veldmarch::music
