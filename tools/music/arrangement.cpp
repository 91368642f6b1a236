// The arrangement: one section per stretch of the picture, each listing
// what the tracks play there. Bars are absolute (bar 0 starts the song; see
// veldmarchBars for where each bar falls); a part plays from the first
// sixteenth at or after its section's start up to the section's end.
#include <utility>
#include <vector>

#include "scenes/schedule.h"

#include "melodies.h"
#include "patterns.h"
#include "song.h"

namespace veldmarch::music {

namespace {

using T = Track;
namespace pt = patterns;
namespace md = melodies;

// Each section starts where a scene starts or ends in the show's schedule.
constexpr double startOf(SceneId id) { return scheduled(id).start; }
constexpr double endOf(SceneId id) { return scheduled(id).end; }

Pattern riserNote() { return sustain(noteNumber("A3")); }

// Photographs drifting like memories: a pad opening slowly, a music box,
// then the theme on soft keys.
Section memories() {
  return {"memories", startOf(SceneId::Pictures), {
      Part(T::Pad, pt::heldChord()).level(0.42f, 0.56f).tone(0.1f, 0.35f),
      Part(T::Keys, pt::musicBox()).transpose(12).level(0.25f, 0.35f).tone(0.75f).spread(0.3f).bars(2, 7),
      Part(T::Keys, md::theme()).anchor(7).level(0.4f).tone(0.35f).bars(7, 15),
      Part(T::Bass, pt::heldRoot()).level(0.25f).tone(0.05f).bars(7, 15).runsInto(15),
      // Runs past the picture's cut to the bar line, straight into the machine's first hit.
      Part(T::Riser, riserNote()).level(0.9f).tone(0.3f).bars(13, 15).runsInto(15),
  }};
}

// The machine panel and its cog: clockwork ticks and a four-on-the-floor
// that gathers hats, claps and a staccato arpeggio, then rolls into the park.
Section machine() {
  return {"machine", startOf(SceneId::Forever), {
      Part(T::Impact, pt::downbeat()).level(1.0f).tone(0.8f).bars(15, 16),
      Part(T::Kick, pt::downbeat()).level(0.8f).tone(1.0f).bars(15, 16),
      Part(T::Kick, pt::fourOnTheFloor()).level(0.4f, 0.55f).tone(0.25f).bars(15, 35),
      Part(T::Tick, pt::clockwork()).transpose(36).level(0.3f, 0.5f).spread(0.4f),
      Part(T::Bass, pt::offbeatBass()).level(0.75f).tone(0.1f, 0.45f).bars(15, 36),
      Part(T::Pad, pt::heldChord()).level(0.7f, 0.6f).tone(0.3f, 0.5f),
      Part(T::Hat, pt::offbeatHats()).level(0.6f).tone(0.2f).bars(19, 36),
      Part(T::Clap, pt::backbeat()).level(0.8f).bars(23, 35),
      Part(T::Arp, pt::machineArp()).transpose(12).level(0.45f, 0.65f).tone(0.15f, 0.7f).spread(0.35f).bars(23, 36),
      Part(T::OpenHat, pt::openOffbeats()).level(0.5f).tone(0.6f).bars(27, 35),
      Part(T::Snare, pt::rollEighths()).level(0.3f, 0.6f).bars(31, 35),
      Part(T::Snare, pt::rollSixteenths()).level(0.45f, 0.7f).bars(35, 36),
      Part(T::Riser, riserNote()).level(0.4f).tone(1.0f).bars(31, 36),
  }};
}

// Flight through the night park: kick and bass flowing together in 3-3-2
// under a half-time clap, and the theme on the lead.
Section park() {
  return {"park", endOf(SceneId::Forever), {
      Part(T::Impact, pt::downbeat()).level(1.0f).tone(0.9f).bars(36, 37),
      Part(T::Kick, pt::downbeat()).level(1.0f).tone(1.0f).bars(36, 37),
      Part(T::Kick, pt::flowingKick()).level(0.41f).tone(0.35f),
      Part(T::Clap, pt::halfTime()).level(0.59f),
      Part(T::Hat, pt::sixteenthHats()).level(0.5f).tone(0.3f).spread(0.25f),
      Part(T::Bass, pt::flowingBass()).level(0.41f).tone(0.4f),
      Part(T::Pad, pt::heldChord()).level(0.4f).tone(0.5f),
      Part(T::Arp, pt::flowingArp()).transpose(12).level(0.35f).tone(0.4f).spread(0.4f),
      Part(T::Lead, md::theme()).anchor(36).level(0.44f).tone(0.45f),
  }};
}

// Ink starts to bloom while the park is still in view: the drums leave and
// the theme ends over a softer bed.
Section dusk() {
  return {"dusk", startOf(SceneId::Ink), {
      // The section starts on the last sixteenth of bar 41.
      Part(T::Stab, pt::lastSixteenthChord()).level(0.7f).tone(0.25f).spread(0.8f).bars(41, 42),
      Part(T::Lead, md::theme()).anchor(36).level(0.6f).tone(0.3f).bars(36, 44),
      Part(T::Pad, pt::heldChord()).level(0.55f).tone(0.45f, 0.3f),
      Part(T::Bass, pt::heldRoot()).level(0.45f).tone(0.25f, 0.1f),
      Part(T::Arp, pt::flowingArp()).transpose(12).level(0.4f, 0.25f).tone(0.45f, 0.25f).spread(0.4f),
      Part(T::Keys, pt::slowArp()).transpose(12).level(0.4f).tone(0.5f).spread(0.3f).bars(44, 48),
  }};
}

// Ink blots on paper: no drums, an airy pad and a slow tune on the keys.
Section ink() {
  return {"ink", endOf(SceneId::Park), {
      Part(T::Pad, pt::heldChord()).level(0.42f).tone(0.55f, 0.6f),
      Part(T::Keys, md::inkLine()).anchor(48).level(0.6f).tone(0.25f),
      Part(T::Arp, pt::slowArp()).transpose(12).level(0.22f).tone(0.3f).spread(0.5f).bars(52, 64),
      Part(T::Bass, pt::heldRoot()).level(0.35f).tone(0.05f).bars(56, 64),
      Part(T::Hat, pt::shaker()).level(0.25f, 0.4f).tone(0.1f).spread(0.3f).bars(56, 64),
  }};
}

// The rocket tears the paper away: a launch boom, a riser over a
// tightening roll, then a beat of silence before the impact.
Section rocket() {
  return {"rocket", startOf(SceneId::Rocket), {
      Part(T::Impact, pt::launch()).level(0.9f).tone(1.0f).bars(64, 65),
      Part(T::Kick, pt::launch()).level(0.6f).tone(1.0f).bars(64, 65),
      Part(T::Riser, riserNote()).level(0.45f).tone(1.0f),
      Part(T::Snare, pt::rollEighths()).level(0.22f, 0.34f).bars(64, 66),
      Part(T::Snare, pt::rollSixteenths()).level(0.34f, 0.49f).bars(66, 68),
      Part(T::Kick, pt::fourOnTheFloor()).level(0.36f).tone(0.3f).bars(64, 66),
      Part(T::Kick, pt::kickEighths()).level(0.36f, 0.45f).tone(0.4f).bars(66, 68),
      Part(T::Pad, pt::heldChord()).level(0.45f).tone(0.3f, 0.8f),
      Part(T::Bass, pt::drivingBass()).level(0.5f, 0.62f).tone(0.2f, 0.6f),
  }};
}

// The storm of shapes and greetings: everything at full tilt, the theme over
// i-VII-VI-VII and then its answer over a rolling bass.
Section storm() {
  return {"storm", endOf(SceneId::Rocket), {
      Part(T::Impact, pt::downbeat()).level(1.0f).tone(1.0f).bars(68, 69),
      Part(T::Kick, pt::fourOnTheFloor()).level(0.52f).tone(0.55f),
      Part(T::Clap, pt::backbeat()).level(0.69f).tone(0.3f),
      Part(T::Snare, pt::ghostSnare()).level(0.36f).tone(0.2f).bars(68, 76),
      Part(T::Snare, pt::fill()).level(0.36f).tone(0.4f).bars(75, 76),
      Part(T::Hat, pt::sixteenthHats()).level(0.4f).tone(0.3f).spread(0.25f),
      Part(T::OpenHat, pt::openOffbeats()).level(0.4f).tone(0.6f),
      Part(T::Bass, pt::rollingBass()).level(0.58f).tone(0.5f),
      Part(T::Pad, pt::heldChord()).level(0.36f).tone(0.6f),
      Part(T::Arp, pt::stormArp()).transpose(12).level(0.28f).tone(0.65f).spread(0.35f),
      Part(T::Lead, md::stormTheme()).anchor(68).level(0.52f).tone(0.6f).bars(68, 76),
      Part(T::Stab, pt::lastChord()).level(0.64f).tone(0.8f).bars(68, 69),
      Part(T::Lead, md::stormAnswer()).anchor(76).level(0.69f).tone(0.65f).bars(76, 83),
      Part(T::Stab, pt::offbeatStabs()).level(0.36f).tone(0.5f).bars(76, 83),
      Part(T::Impact, pt::downbeat()).level(0.48f).tone(0.3f).bars(76, 77),
  }};
}

// Eight beats of lead-in to the wall: no kick, a roll and a riser, and half
// a beat of silence before the first hit.
Section leadIn() {
  return {"lead-in", startOf(SceneId::Cubewall), {
      Part(T::Snare, pt::rollSixteenths()).level(0.5f, 1.0f),
      Part(T::Riser, riserNote()).level(0.9f).tone(1.0f),
      Part(T::Pad, pt::heldChord()).level(0.6f, 0.75f).tone(0.5f, 1.0f),
      Part(T::Lead, md::climb()).anchor(83).level(0.6f).tone(0.7f),
  }};
}

// The groove the lasers cut in over: a wide bed of dotted stabs, sixteenth
// hats and a high arpeggio (the wall itself is arranged bar by bar below).
std::vector<Part> wallGroove() {
  return {
      Part(T::Hat, pt::sixteenthHats()).level(0.5f).tone(0.4f).spread(1.0f),
      Part(T::OpenHat, pt::openOffbeats()).level(0.15f).tone(0.5f).spread(0.8f),
      Part(T::Stab, pt::liftStabs()).level(0.3f).tone(0.5f, 0.8f).spread(1.0f),
      Part(T::Pad, pt::heldChord()).level(0.4f).tone(0.6f, 1.0f),
      Part(T::Arp, pt::wallArp()).transpose(24).level(0.4f).tone(0.6f, 1.0f).spread(1.0f),
  };
}

// The kick on every beat for the cubes, choked to a tight thump with little
// drive so that the bass and the chords speak between the beats and every
// bar keeps its own colour. Only the first downbeat booms out after the
// silence; the drummer's figure changes with the phrase: half time for the
// answer and the break, ghost notes pushing the build, a gallop into the lift.
void wallKick(Section& s) {
  auto kick = [&s](Pattern figure, float level, float ring, int from, int to) {
    s.parts.push_back(Part(T::Kick, std::move(figure)).level(level).tone(1.0f).ring(ring).bars(from, to));
  };
  kick(pt::downbeat(), 1.3f, 1.0f, 85, 86);
  kick(pt::kickAfterDownbeat(), 1.3f, 0.25f, 85, 86);
  kick(pt::fourOnTheFloor(), 1.3f, 0.25f, 86, 89);
  kick(pt::halfTimeBoom(), 1.3f, 0.8f, 89, 91);
  kick(pt::halfTimeThump(), 0.9f, 0.3f, 89, 91);
  kick(pt::fourOnTheFloor(), 1.3f, 0.25f, 91, 92);
  kick(pt::kickGhosts(), 1.3f, 0.25f, 92, 93);
  kick(pt::kickGallop(), 1.3f, 0.25f, 93, 94);
  kick(pt::fourOnTheFloor(), 1.3f, 0.25f, 94, 96);
  kick(pt::halfTimeBoom(), 1.3f, 0.8f, 96, 97);
  kick(pt::halfTimeThump(), 0.9f, 0.3f, 96, 97);
  kick(pt::fourOnTheFloor(), 1.3f, 0.25f, 97, 99);
}

// What runs through the whole wall besides the kick: chords struck with
// the beat, a pad fanned out across the stereo field whose filter opens
// over each phrase, and the hits that start the first and the third phrase.
void wallFrame(Section& s) {
  // Chords struck with every beat, but not where the floor drops to half
  // time, in the build or in the break.
  for (auto [from, to] : {std::pair{85, 89}, {91, 92}, {93, 96}, {97, 99}}) {
    s.parts.push_back(Part(T::Stab, pt::beatChords()).level(1.6f).tone(0.6f).spread(0.6f).bars(from, to));
  }
  s.parts.push_back(Part(T::Impact, pt::downbeat()).level(1.15f).tone(0.8f).bars(85, 86));
  s.parts.push_back(Part(T::Impact, pt::downbeat()).level(0.9f).tone(0.6f).bars(93, 94));
  s.parts.push_back(Part(T::Pad, pt::heldChord()).level(0.77f).tone(0.5f, 1.0f).spread(0.9f).bars(85, 89));
  s.parts.push_back(Part(T::Pad, pt::heldChord()).level(0.91f).tone(0.15f, 0.9f).spread(0.9f).bars(89, 93));
  s.parts.push_back(Part(T::Pad, pt::heldChord()).level(0.77f).tone(0.7f, 1.0f).spread(0.9f).bars(93, 99));
}

// First phrase, iv-VI-VII-i: the hook on a gated lead over the full groove,
// the bass moving from offbeats to octave jumps, a pushed clap and a fill
// into the second phrase.
void wallHook(Section& s) {
  s.parts.push_back(Part(T::Lead, md::hook()).anchor(85).level(0.41f).tone(0.85f).gate(pt::trancegate()).bars(85, 89));
  s.parts.push_back(Part(T::Hat, pt::sixteenthHats()).level(0.92f).tone(0.6f).spread(0.8f).bars(85, 89));
  s.parts.push_back(Part(T::OpenHat, pt::openOffbeats()).level(0.14f).tone(0.5f).spread(0.8f).bars(85, 89));
  s.parts.push_back(Part(T::Stab, pt::liftStabs()).level(0.35f).tone(0.5f, 0.8f).spread(1.0f).bars(85, 89));
  s.parts.push_back(Part(T::Arp, pt::wallArp()).transpose(24).level(0.46f).tone(0.6f, 1.0f).spread(1.0f).bars(85, 89));
  s.parts.push_back(Part(T::Clap, pt::backbeat()).level(1.15f).tone(0.35f).bars(85, 88));
  s.parts.push_back(Part(T::Clap, pt::pushedBackbeat()).level(1.15f).tone(0.35f).bars(88, 89));
  s.parts.push_back(Part(T::Bass, pt::offbeatBass()).level(0.46f).tone(0.6f).bars(85, 87));
  s.parts.push_back(Part(T::Bass, pt::octaveBass()).level(0.46f).tone(0.65f).bars(87, 89));
  s.parts.push_back(Part(T::Snare, pt::fill()).level(0.92f).tone(0.4f).bars(88, 89));
}

// Second phrase, bII-VI-v-III: the floor drops to half time under dark held
// chords and a skittering top, the hook is answered on the gated lead over
// the counter-line plucked on the arpeggio synth; then clockwork, hats, a
// snare run and stuttering chords brighten, and the bass leaves the build
// to a roll and a riser.
void wallAnswer(Section& s) {
  s.parts.push_back(Part(T::Lead, md::hookAnswer()).anchor(89).level(0.36f).tone(0.5f, 0.95f).gate(pt::trancegate()).bars(89, 93));
  // The counter-line answers the tune, leaving the second bar to it alone.
  s.parts.push_back(Part(T::Arp, md::counterLine()).anchor(89).level(0.69f).tone(0.6f).spread(0.9f).bars(89, 90));
  s.parts.push_back(Part(T::Arp, md::counterLine()).anchor(89).level(0.69f).tone(0.6f).spread(0.9f).bars(91, 93));
  s.parts.push_back(Part(T::Clap, pt::halfTime()).level(1.15f).tone(0.7f).bars(89, 91));
  s.parts.push_back(Part(T::Clap, pt::backbeat()).level(1.15f).tone(0.35f).bars(91, 92));
  s.parts.push_back(Part(T::Hat, pt::shaker()).level(0.69f).tone(0.3f).spread(0.8f).bars(89, 91));
  s.parts.push_back(Part(T::OpenHat, pt::skitterHats()).level(0.58f).tone(0.6f).spread(0.6f).bars(89, 91));
  s.parts.push_back(Part(T::Bass, pt::heldRoot()).level(0.48f).tone(0.3f, 0.5f).bars(90, 91));
  s.parts.push_back(Part(T::Bass, pt::offbeatBass()).level(0.46f).tone(0.5f).bars(91, 92));
  s.parts.push_back(Part(T::Tick, pt::clockwork()).transpose(36).level(0.46f, 0.69f).spread(0.8f).bars(91, 93));
  s.parts.push_back(Part(T::Hat, pt::sixteenthHats()).level(0.69f, 1.04f).tone(0.5f, 0.9f).spread(0.8f).bars(91, 93));
  s.parts.push_back(Part(T::OpenHat, pt::openOffbeats()).level(0.23f, 0.35f).tone(0.7f).spread(0.8f).bars(91, 93));
  s.parts.push_back(Part(T::Stab, pt::stutterStabs()).level(0.21f, 0.32f).tone(0.3f, 0.8f).spread(1.0f).bars(91, 93));
  s.parts.push_back(Part(T::Snare, pt::snareRun()).level(0.58f).tone(0.4f).bars(91, 92));
  s.parts.push_back(Part(T::Snare, pt::rollSixteenths()).level(0.46f, 0.92f).tone(0.4f).bars(92, 93));
  s.parts.push_back(Part(T::Riser, riserNote()).level(0.58f).tone(1.0f).bars(92, 93));
}

// Third phrase: the hook lifted a minor third (iv-VI-VII of C minor) over
// stuttering chords, bright hats, the counter-line and a falling arpeggio,
// the bass rolling in the middle bar. The Bb turns Neapolitan; on the E7 the
// groove breaks off to half time under a long fill while the tune falls to
// the G sharp.
void wallLift(Section& s) {
  s.parts.push_back(Part(T::Lead, md::hook()).anchor(85).transpose(3).level(0.41f).tone(0.9f).gate(pt::trancegate()).bars(93, 96));
  s.parts.push_back(Part(T::Lead, md::wallPeak()).anchor(96).level(0.48f).tone(0.95f).gate(pt::trancegate()).bars(96, 97));
  s.parts.push_back(Part(T::Arp, md::counterLine()).anchor(93).transpose(3).level(0.69f).tone(0.8f).spread(0.8f).bars(93, 96));
  s.parts.push_back(Part(T::Arp, md::counterLine()).anchor(93).level(0.69f).tone(0.8f).spread(0.8f).bars(96, 97));
  s.parts.push_back(Part(T::Hat, pt::sixteenthHats()).level(1.15f).tone(0.9f).spread(0.8f).bars(93, 96));
  s.parts.push_back(Part(T::OpenHat, pt::openOffbeats()).level(0.29f).tone(0.8f).spread(0.8f).bars(93, 96));
  s.parts.push_back(Part(T::Stab, pt::stutterStabs()).level(0.21f).tone(0.7f, 0.9f).spread(1.0f).bars(93, 96));
  s.parts.push_back(Part(T::Arp, pt::cascadeArp()).transpose(12).level(0.52f).tone(0.7f).spread(1.0f).bars(93, 96));
  s.parts.push_back(Part(T::Clap, pt::backbeat()).level(1.15f).tone(0.35f).bars(93, 95));
  s.parts.push_back(Part(T::Clap, pt::halfTime()).level(1.15f).tone(0.6f).bars(95, 96));
  s.parts.push_back(Part(T::Bass, pt::octaveBass()).level(0.46f).tone(0.55f).bars(93, 94));
  s.parts.push_back(Part(T::Bass, pt::rollingBass()).level(0.46f).tone(0.55f).bars(94, 95));
  s.parts.push_back(Part(T::Bass, pt::octaveBass()).level(0.46f).tone(0.55f).bars(95, 96));
  s.parts.push_back(Part(T::Snare, pt::longFill()).level(0.92f).tone(0.4f).bars(96, 97));
}

// Home: the hook's opening once more over A minor, landing on the A the
// lasers take over, the groove under a closing filter with no hats and the
// clap in half time, so that the lasers' open hats and backbeat lift it again.
void wallHome(Section& s) {
  s.parts.push_back(Part(T::Lead, md::wallPeak()).anchor(96).level(0.48f).tone(0.75f).gate(pt::trancegate()).bars(97, 99));
  s.parts.push_back(Part(T::Bass, pt::drivingBass()).level(0.44f).tone(0.5f).bars(97, 99));
  s.parts.push_back(Part(T::Stab, pt::liftStabs()).level(0.35f).tone(0.7f, 0.4f).spread(1.0f).bars(97, 99));
  s.parts.push_back(Part(T::Arp, pt::cascadeArp()).transpose(12).level(0.46f).tone(0.6f, 0.3f).spread(1.0f).bars(97, 99));
  s.parts.push_back(Part(T::Clap, pt::halfTime()).level(1.15f).tone(0.6f).bars(97, 99));
}

// The climax: thirteen bars and the downbeat of the fourteenth, in three
// phrases that each move on (see the three above), over a kick on every beat
// for the cubes.
Section wall() {
  Section s{"wall", endOf(SceneId::Outstorm), {}};
  wallKick(s);
  wallFrame(s);
  wallHook(s);
  wallAnswer(s);
  wallLift(s);
  wallHome(s);
  return s;
}

// Lasers cut in over the wall with a crash and zaps; the wall's last hit
// lands on the tonic, and a snare roll and a riser run on into the shatter.
Section lasers() {
  Section s{"lasers", startOf(SceneId::Lazor), {}};
  for (Part& part : wallGroove()) {
    if (part.track == T::Hat) part.level(0.8f).tone(0.9f);  // the hats open up with the lasers
    s.parts.push_back(part);
  }
  s.parts.push_back(Part(T::Kick, pt::fourOnTheFloor()).level(1.0f).tone(1.0f));
  s.parts.push_back(Part(T::Clap, pt::backbeat()).level(1.0f).tone(0.35f));
  s.parts.push_back(Part(T::Bass, pt::offbeatBass()).level(0.42f).tone(0.6f));
  s.parts.push_back(Part(T::Lead, md::laserLine()).anchor(98).level(0.85f).tone(0.8f));
  s.parts.push_back(Part(T::Zap, pt::laserBursts()).transpose(40).level(1.0f).spread(0.6f));
  s.parts.push_back(Part(T::Impact, pt::secondBeat()).level(1.0f).tone(0.8f).bars(98, 99));
  s.parts.push_back(Part(T::Kick, pt::secondBeat()).level(0.9f).tone(1.0f).bars(98, 99));
  s.parts.push_back(Part(T::Stab, pt::lastChord()).level(1.0f).tone(0.9f).spread(0.6f).bars(98, 99));
  s.parts.push_back(Part(T::Impact, pt::downbeat()).level(0.7f).tone(0.4f).bars(100, 101));
  s.parts.push_back(Part(T::Snare, pt::rollSixteenths()).level(0.3f, 0.6f).bars(99, 100));
  return s;
}

// The picture breaks into shards: a crash on the break, the kick is gone,
// a half-time snare, and stuttering chords whose filter closes as it all
// comes apart.
Section shards() {
  return {"shards", endOf(SceneId::Cubewall), {
      // The section starts on the second sixteenth of bar 100.
      Part(T::Impact, pt::launch()).level(1.0f).tone(0.2f).bars(100, 101),
      Part(T::Stab, pt::shatter()).level(0.8f).tone(0.9f).bars(100, 101),
      Part(T::Snare, pt::halfTime()).level(0.9f).tone(1.0f),
      Part(T::Hat, pt::offbeatHats()).level(0.4f).tone(0.3f).spread(0.3f),
      Part(T::Stab, pt::shards()).level(0.55f, 0.45f).tone(0.8f, 0.3f).bars(101, 105),
      Part(T::Bass, pt::heldRoot()).level(0.5f, 0.35f).tone(0.3f, 0.1f),
      Part(T::Pad, pt::heldChord()).level(0.6f).tone(0.6f, 0.3f),
      Part(T::Zap, pt::laserSparks()).transpose(40).level(0.7f, 0.5f).spread(0.7f),
  }};
}

// Back at the grill, smoke and last words: the theme once more on the keys,
// a cadence through E7, and a last A minor struck once and left to ring out.
Section grill() {
  return {"grill", startOf(SceneId::End), {
      Part(T::Pad, pt::heldChord()).level(0.45f, 0.4f).tone(0.4f, 0.25f).bars(0, 112),
      Part(T::Pad, pt::chordForThreeBeats()).level(0.4f).tone(0.25f).bars(112, 113),
      Part(T::Keys, md::outroTheme()).anchor(105).level(0.65f).tone(0.3f).bars(105, 114),
      Part(T::Bass, pt::heldRoot()).level(0.4f, 0.3f).tone(0.1f).bars(0, 112),
      Part(T::Bass, pt::rootForThreeBeats()).level(0.3f).tone(0.1f).bars(112, 113),
      Part(T::Arp, pt::slowArp()).transpose(12).level(0.3f, 0.15f).tone(0.3f, 0.15f).spread(0.5f).bars(105, 112),
      // The last A minor, struck after a beat's breath.
      Part(T::Pad, pt::lastChord()).level(0.6f).tone(0.35f).bars(113, 114),
      Part(T::Stab, pt::lastChord()).level(0.6f).tone(0.4f).spread(0.8f).bars(113, 114),
      Part(T::Bass, pt::lastRoot()).level(0.45f).tone(0.1f).bars(113, 114),
      Part(T::Impact, pt::downbeat()).level(0.8f).tone(0.4f).bars(113, 114),
  }};
}

}  // namespace

std::vector<Section> veldmarchSections() {
  return {memories(), machine(), park(), dusk(), ink(), rocket(), storm(),
          leadIn(), wall(), lasers(), shards(), grill()};
}

}  // namespace veldmarch::music
