// The tunes. The theme and its answer sit on the main progression
// (Am9 Fmaj9 Cadd9 G6, two bars each); the hook squeezes the theme's rhythm
// into one bar per chord for the driving sections.
#pragma once

#include "pattern.h"

namespace veldmarch::music::melodies {

Pattern theme();           // 8 bars on the main progression
Pattern themeWithAnswer(); // 8 bars: theme, then a higher answer that ends open on A
Pattern outroTheme();      // themeWithAnswer and one bar of the tonic
Pattern inkLine();         // 8 bars on Fmaj9 G6 Em7 Am9, slow and airy
Pattern stormAnswer();     // 7 bars on Am9 Am9 Dm9 Dm9 Cadd9 Cadd9 E7
Pattern hook();            // 4 bars, one chord each: Am9 Fmaj9 Cadd9 G6
Pattern climb();           // 2 bars of long notes rising over Fmaj9 G6
Pattern laserLine();       // 2 bars over Fmaj9 G6, landing on A with the last hit

}  // namespace veldmarch::music::melodies
