// The chord chart and the bar map of the Veldmarch song, in A minor.
#include <vector>

#include "song.h"

namespace veldmarch::music {

namespace {

// Roots sit in the bass register; the voicings move by step between
// neighbouring chords so the pads glide rather than jump.
const Chord kAm9{"Am9", 33, {57, 60, 64, 67, 71}};
const Chord kFmaj9{"Fmaj9", 29, {53, 57, 60, 64, 67}};
const Chord kCadd9{"Cadd9", 36, {55, 60, 62, 64, 67}};
const Chord kG6{"G6", 31, {55, 59, 62, 64, 67}};
const Chord kE7{"E7", 28, {56, 59, 62, 64, 68}};
const Chord kDm9{"Dm9", 38, {53, 57, 60, 62, 64}};
const Chord kEm7{"Em7", 40, {55, 59, 62, 64, 71}};
const Chord kBbmaj7{"Bbmaj7", 34, {53, 57, 58, 62, 65}};
// The wall's last phrase lifts a minor third: iv VI VII of C minor, whose
// Bb turns into the Neapolitan of A minor and falls through E7 back home.
const Chord kFm9{"Fm9", 29, {56, 60, 63, 65, 67}};
const Chord kAbmaj9{"Abmaj9", 32, {56, 60, 63, 67, 70}};
const Chord kBb6{"Bb6", 34, {58, 62, 65, 67, 70}};

const std::vector<Chord> kMain{kAm9, kFmaj9, kCadd9, kG6};   // i VI III VII
const std::vector<Chord> kDrift{kFmaj9, kG6, kEm7, kAm9};    // VI VII v i
const std::vector<Chord> kStorm{kAm9, kG6, kFmaj9, kG6};     // i VII VI VII
const std::vector<Chord> kLift{kDm9, kFmaj9, kG6, kAm9};     // iv VI VII i
const std::vector<Chord> kTurn{kBbmaj7, kFmaj9, kEm7, kCadd9};  // bII VI v III
const std::vector<Chord> kHome{kFm9, kAbmaj9, kBb6, kE7};    // iv VI VII of C minor, then V of A minor

}  // namespace

// Plain 4/4, except that the storm's first downbeat is moved one beat later
// to land on the impact at 113 s (the bar before it gets a fifth beat, a
// breath of silence), and the storm's last bar is cut to three beats so the
// lead-in starts on the global grid again at beat 332.
BarMap veldmarchBars() { return BarMap({{0, 0.0}, {68, 273.0}, {83, 332.0}}); }

ChordChart veldmarchChords() {
  ChordChart c;
  c.set(0, kAm9);  // memories
  c.set(3, kFmaj9);
  c.set(5, kG6);
  progression(c, 7, kMain, 2);
  progression(c, 15, kMain, 2);  // machine
  progression(c, 23, kMain, 2);
  c.set(31, kFmaj9);
  c.set(33, kG6);
  c.set(35, kE7);
  progression(c, 36, kMain, 2);  // park
  c.set(44, kDm9);
  c.set(46, kE7);
  progression(c, 48, kDrift, 2);  // ink: E7 resolves deceptively to F
  progression(c, 56, kDrift, 2);
  c.set(64, kFmaj9);  // rocket
  c.set(66, kG6);
  progression(c, 68, kStorm, 2);  // storm
  c.set(76, kAm9);
  c.set(78, kDm9);
  c.set(80, kCadd9);
  c.set(82, kE7);
  c.set(83, kFmaj9);  // lead-in
  c.set(84, kG6);
  progression(c, 85, kLift, 1);  // the wall, a new turn each phrase
  progression(c, 89, kTurn, 1);
  progression(c, 93, kHome, 1);
  c.set(97, kAm9);
  c.set(98, kFmaj9);
  c.set(99, kG6);
  c.set(100, kAm9);  // last hit of the wall, then the shards
  c.set(101, kFmaj9);
  c.set(102, kG6);
  c.set(103, kE7);
  c.set(104, kAm9);
  progression(c, 105, kMain, 2);  // grill
  c.set(112, kE7);  // the last cadence: V, then i
  c.set(113, kAm9);
  return c;
}

}  // namespace veldmarch::music
