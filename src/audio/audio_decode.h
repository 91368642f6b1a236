// Decodes a whole MP3 file into interleaved stereo frames: 16-bit samples for
// the show's playback, 32-bit float ones for the music tools' measurements.
// The show and the tools read the file through this one decoder, so what the
// tools measure is what the show plays.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

template <typename Sample>
struct DecodedSamples {
    int rate = 0;
    int channels = 0;             // the file's own: a mono file's samples come out twice
    std::vector<Sample> samples;  // interleaved left, right
};
using DecodedAudio = DecodedSamples<int16_t>;
using DecodedFloatAudio = DecodedSamples<float>;  // full scale is 1

constexpr double kAnyLength = std::numeric_limits<double>::infinity();

// Gapless decoding (the encoder delay and padding recorded in the file are
// skipped); mono files come out as stereo, at the file's own rate. False when
// the file is missing, is no regular file (a pipe is refused before it is
// opened, so nothing waits for a writer), is not an MP3 we can decode or holds
// more than maxSeconds of audio (refused before it fills the memory); why
// then says which, when given.
bool decodeMp3(const char* path, DecodedAudio& out, std::string* why = nullptr, double maxSeconds = kAnyLength);
bool decodeMp3(const char* path, DecodedFloatAudio& out, std::string* why = nullptr, double maxSeconds = kAnyLength);
