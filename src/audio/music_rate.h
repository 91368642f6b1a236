// The sample rate of the show's music: the synthesizer renders the track at
// it, the report refuses a file at any other, and the show opens the audio
// device at it. Nothing else is needed to include it.
#pragma once

constexpr int kMusicRate = 44100;  // samples a second, per channel
