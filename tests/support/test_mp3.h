// A short MP3 made by the test itself: clicks at known times over silence.
#pragma once

#include <string>
#include <vector>

// Encodes `seconds` of 44.1 kHz audio, stereo or mono, silent except for
// short bursts starting at each of clickTimes, to path (with the encoder's
// gapless info tag). Returns false when encoding fails.
bool writeTestMp3(const std::string& path, double seconds, const std::vector<double>& clickTimes, int channels = 2);
