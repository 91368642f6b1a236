// The show's music as numbers: its sample rate and its tempo. The
// synthesizer renders the track at them, the report refuses a file at any
// other rate, and the show opens the audio device at the rate and counts
// beats on the music clock with the tempo. Nothing else is needed to
// include it.
#pragma once

constexpr int kMusicRate = 44100;             // samples a second, per channel
constexpr double kBeatsPerMinute = 145.0;
constexpr float kBeatSeconds = static_cast<float>(60.0 / kBeatsPerMinute);  // in single precision
