// Decodes a whole MP3 file into interleaved 16-bit stereo frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedAudio {
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved left, right
};

// Gapless decoding (the encoder delay and padding recorded in the file are
// skipped); mono files come out as stereo. False when the file is missing,
// is no regular file (a pipe is refused before it is opened, so nothing waits
// for a writer) or is not an MP3 we can decode; why then says which, when given.
bool decodeMp3(const char* path, DecodedAudio& out, std::string* why = nullptr);
