#include "test_mp3.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdio>

namespace {
std::vector<short> clickTrack(int frames, const std::vector<double>& clickTimes) {
    std::vector<short> pcm(static_cast<size_t>(frames) * 2, 0);
    for (double t : clickTimes) {
        const int start = static_cast<int>(std::lround(t * 44100.0));
        for (int i = 0; i < 441 && start + i < frames; ++i) {
            const short v = static_cast<short>(20000.0 * std::sin(i * 0.25));
            pcm[static_cast<size_t>(start + i) * 2] = v;
            pcm[static_cast<size_t>(start + i) * 2 + 1] = v;
        }
    }
    return pcm;
}
}  // namespace

bool writeTestMp3(const std::string& path, double seconds, const std::vector<double>& clickTimes) {
    const int frames = static_cast<int>(std::lround(seconds * 44100.0));
    std::vector<short> pcm = clickTrack(frames, clickTimes);
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, 44100);
    lame_set_num_channels(lame, 2);
    lame_set_brate(lame, 128);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) return false;
    std::vector<unsigned char> mp3(static_cast<size_t>(frames) * 2 + 16384);
    int size = lame_encode_buffer_interleaved(lame, pcm.data(), frames, mp3.data(), static_cast<int>(mp3.size()));
    size += lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size);
    // The info tag with the encoder delay goes over the placeholder frame at the start.
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    lame_close(lame);
    if (size <= 0 || tagSize == 0 || tagSize > static_cast<size_t>(size)) return false;
    for (size_t i = 0; i < tagSize; ++i) mp3[i] = tag[i];
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(mp3.data(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
    return std::fclose(file) == 0 && ok;
}
