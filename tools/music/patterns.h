// The grooves of the song: drum, bass, chord and arpeggio patterns.
#pragma once

#include "pattern.h"

namespace veldmarch::music::patterns {

// Kick
inline Pattern fourOnTheFloor() { return drums("X...X...X...X..."); }
inline Pattern flowingKick() { return drums("X..X..X.X..X..X."); }
inline Pattern kickEighths() { return drums("X.x.X.x.X.x.X.x."); }
inline Pattern kickAfterDownbeat() { return drums("....X...X...X..."); }
inline Pattern kickGhosts() { return drums("X..oX..oX.ooX..."); }  // four on the floor, ghost notes pushing it on
inline Pattern kickGallop() { return drums("X..oX..oX..oX..o"); }  // a ghost note leading into every beat
inline Pattern halfTimeBoom() { return drums("X.......X......."); }   // with halfTimeThump(): a kick on every beat
inline Pattern halfTimeThump() { return drums("....X.......X..."); }  // that leans on one and three

// Snare and clap
inline Pattern backbeat() { return drums("....X.......X..."); }
inline Pattern halfTime() { return drums("........X......."); }
inline Pattern rollEighths() { return drums("x.x.x.x.x.x.x.x."); }
inline Pattern rollSixteenths() { return drums("xoxoxoxoXoxoXxXx"); }
inline Pattern ghostSnare() { return drums(".......o.o.....o"); }
inline Pattern fill() { return drums("............xxXX"); }  // the last beat of a phrase
inline Pattern longFill() { return drums("........xoxoXxXX"); }  // the last two beats of a section
inline Pattern pushedBackbeat() { return drums("....X.......X.x."); }  // a pickup into the next bar
inline Pattern snareRun() { return drums("..o...o...x.xxXX"); }  // ghost notes gathering into a fill

// Hats, clockwork, one-shots
inline Pattern offbeatHats() { return drums("..x...x...x...x."); }
inline Pattern sixteenthHats() { return drums("oxXxoxXxoxXxoxXo"); }
inline Pattern shaker() { return drums("oxoooxoooxoooxox"); }
inline Pattern skitterHats() { return drums("o.x.o.xxo.x.oxxx"); }  // over a half-time floor
inline Pattern trancegate() { return drums("X.xX.xX.X.xX.xX."); }  // chops a held lead into sixteenths
inline Pattern openOffbeats() { return drums("..X...X...X...X."); }
inline Pattern clockwork() { return drums("XoxoxoxoXoxoxoxx"); }
inline Pattern downbeat() { return drums("X..............."); }
inline Pattern launch() { return drums(".X.............."); }  // a sixteenth late: the rocket's cut
inline Pattern secondBeat() { return drums("....X..........."); }
inline Pattern laserBursts() { return drums("X..x..X.x..x..X."); }
inline Pattern laserSparks() { return drums("X.......x...X..."); }

// Bass
inline Pattern heldRoot() { return chordSteps("r---------------"); }
inline Pattern lastRoot() { return chordSteps("R-------........"); }
inline Pattern rootForThreeBeats() { return chordSteps("r-----------...."); }  // a beat's breath before the next
inline Pattern offbeatBass() { return chordSteps("..R...R...R...R."); }
inline Pattern rollingBass() { return chordSteps(".RRR.RRR.RRR.ROR"); }
inline Pattern flowingBass() { return chordSteps("R--R--R-O--R--R-"); }
inline Pattern drivingBass() { return chordSteps("R.R.R.R.R.R.R.O."); }
inline Pattern octaveBass() { return chordSteps("..R...O...R...O."); }

// Chords
inline Pattern heldChord() { return chordSteps("c---------------"); }
inline Pattern offbeatStabs() { return chordSteps("..C...C...C...C."); }
inline Pattern beatChords() { return chordSteps("C...C...C...C..."); }  // struck with the kick
inline Pattern liftStabs() { return chordSteps("C--C--C--C--C-C-"); }
inline Pattern lastChord() { return chordSteps("C-------........"); }
inline Pattern shards() { return chordSteps("C-.C.CC.C.C.CC.C"); }
inline Pattern stutterStabs() { return chordSteps(".CC.CC.C.CC.C.CC"); }  // sixteenth chops around the kick
inline Pattern shatter() { return chordSteps(".C-------......."); }  // a sixteenth late, like launch()
inline Pattern lastSixteenthChord() { return chordSteps("...............C"); }
inline Pattern chordForThreeBeats() { return chordSteps("c-----------...."); }

// Arpeggios (chord tones counted upwards, wrapping into the next octave)
inline Pattern musicBox() { return chordSteps("0...2...4...3...|1...3...5...4..."); }
inline Pattern machineArp() { return chordSteps("0.2.0.3.0.2.0.4."); }
inline Pattern flowingArp() { return chordSteps("0.2.4.5.3.2.4.6."); }
inline Pattern stormArp() { return chordSteps("0123432101234321"); }
inline Pattern slowArp() { return chordSteps("0..2..4.3..2..1."); }
inline Pattern wallArp() { return chordSteps("0.2.4.2.1.3.4.3."); }
inline Pattern cascadeArp() { return chordSteps("6.4.2.5.3.1.4.2."); }

}  // namespace veldmarch::music::patterns
