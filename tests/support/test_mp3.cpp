/*
 * Makes a short MP3 for tests: clickTrack builds interleaved 16-bit PCM that is silent except for
 * brief sine bursts. LAME then encodes it at 44.1 kHz, 128 kbit/s, mono or stereo, and flushes its
 * last frames. The gapless info tag, read before the encoder is closed, is copied over the first
 * frame LAME reserved for it, and the bytes are written to the path.
 */
#include "test_mp3.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdio>

namespace {
// Interleaved samples of every channel.
std::vector<short> clickTrack(int frames, int channels, const std::vector<double>& clickTimes) {
    const size_t width = static_cast<size_t>(channels);
    std::vector<short> pcm(static_cast<size_t>(frames) * width, 0);
    for (double t : clickTimes) {
        // Click times become frame numbers by rounding: a click at 0.5 s starts at frame 22050.
        const int start = static_cast<int>(std::lround(t * 44100.0));
        // Each burst lasts 441 frames, 10 ms at 44.1 kHz, and is cut short at the end of the
        // track.
        for (int i = 0; i < 441 && start + i < frames; ++i) {
            // A sine stepping 0.25 radians per sample with peak 20000, inside the 16-bit range.
            const short v = static_cast<short>(20000.0 * std::sin(i * 0.25));
            for (size_t c = 0; c < width; ++c) pcm[static_cast<size_t>(start + i) * width + c] = v;
        }
    }
    return pcm;
}

int encode(lame_global_flags* lame, std::vector<short>& pcm, int frames, int channels, std::vector<unsigned char>& mp3) {
    const int room = static_cast<int>(mp3.size());
    // The mono encoder takes a left and a right buffer, so the one channel is passed as both.
    if (channels == 1) return lame_encode_buffer(lame, pcm.data(), pcm.data(), frames, mp3.data(), room);
    return lame_encode_buffer_interleaved(lame, pcm.data(), frames, mp3.data(), room);
}
}  // namespace

bool writeTestMp3(const std::string& path, double seconds, const std::vector<double>& clickTimes, int channels) {
    const int frames = static_cast<int>(std::lround(seconds * 44100.0));
    std::vector<short> pcm = clickTrack(frames, channels, clickTimes);
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, 44100);
    lame_set_num_channels(lame, channels);
    if (channels == 1) lame_set_mode(lame, MONO);
    lame_set_brate(lame, 128);
    // Asks LAME to reserve the first frame for the info tag written over it below.
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) return false;
    // Two bytes per frame plus 16384 bytes, the room shared by the encode and the flush.
    std::vector<unsigned char> mp3(static_cast<size_t>(frames) * 2 + 16384);
    int size = encode(lame, pcm, frames, channels, mp3);
    // The flush appends after the encoded bytes, into the room that remains.
    size += lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size);
    // The info tag with the encoder delay goes over the placeholder frame at the start.
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    lame_close(lame);
    // Fails when nothing was encoded, no tag came back, or the tag would not fit over the output.
    if (size <= 0 || tagSize == 0 || tagSize > static_cast<size_t>(size)) return false;
    for (size_t i = 0; i < tagSize; ++i) mp3[i] = tag[i];
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(mp3.data(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
    // The file is closed even after a short write, and both the write and the close must succeed.
    return std::fclose(file) == 0 && ok;
}
