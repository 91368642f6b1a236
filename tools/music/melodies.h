// The tunes. The theme and its answer sit on the main progression
// (Am9 Fmaj9 Cadd9 G6, two bars each); the wall has a progression, a hook
// and a counter-line of its own.
#pragma once

#include "pattern.h"

namespace veldmarch::music::melodies {

Pattern theme();           // 8 bars on the main progression
Pattern outroTheme();      // theme, answer, a cadence bar over E7 and the last A
Pattern inkLine();         // 8 bars on Fmaj9 G6 Em7 Am9, slow and airy
Pattern stormTheme();      // 8 bars on Am9 Am9 G6 G6 Fmaj9 Fmaj9 G6 G6: the theme's rhythm, higher
Pattern stormAnswer();     // 7 bars on Am9 Am9 Dm9 Dm9 Cadd9 Cadd9 E7
Pattern hook();            // 4 bars, one chord each: Dm9 Fmaj9 G6 Am9
Pattern hookAnswer();      // 4 bars on Bbmaj7 Fmaj9 Em7 Cadd9, falling, then climbing into the lift
Pattern wallPeak();        // 3 bars on E7 Am9 Fmaj9: the wall's last turn home
Pattern counterLine();     // the same 4 bars in long notes under the hook
Pattern climb();           // 2 bars of long notes rising over Fmaj9 G6
Pattern laserLine();       // 2 bars over Fmaj9 G6, landing on A with the last hit

}  // namespace veldmarch::music::melodies
