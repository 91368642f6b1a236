// Decodes a whole MP3 file into interleaved 16-bit stereo frames.
#pragma once

#include <cstdint>
#include <vector>

struct DecodedAudio {
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved left, right
};

// Gapless decoding (the encoder delay and padding recorded in the file are
// skipped); mono files come out as stereo. False when the file is missing or
// is not an MP3 we can decode.
bool decodeMp3(const char* path, DecodedAudio& out);
