#include "audio/audio_decode.h"

#include <mpg123.h>

namespace {

bool configure(mpg123_handle* handle) {
    if (mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0) != MPG123_OK)
        return false;
    return mpg123_format_none(handle) == MPG123_OK;
}

bool readAll(mpg123_handle* handle, DecodedAudio& out) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return false;
    if (channels != 2 || encoding != MPG123_ENC_SIGNED_16) return false;
    out.rate = static_cast<int>(rate);
    // The scan told the exact length: one allocation instead of regrowing
    // a buffer of three minutes of audio.
    const off_t frames = mpg123_length(handle);
    if (frames > 0) out.samples.reserve(static_cast<size_t>(frames) * 2);
    unsigned char buffer[16384];
    for (;;) {
        size_t done = 0;
        int err = mpg123_read(handle, buffer, sizeof buffer, &done);
        const int16_t* frames = reinterpret_cast<const int16_t*>(buffer);
        out.samples.insert(out.samples.end(), frames, frames + done / sizeof(int16_t));
        if (err == MPG123_DONE) return true;
        if (err != MPG123_OK && err != MPG123_NEW_FORMAT) return false;
    }
}

bool decodeOpened(mpg123_handle* handle, DecodedAudio& out) {
    // Every standard MP3 rate is allowed, always as signed 16-bit stereo.
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // A full scan reads the info tag and frame table first: exact length and gapless trimming.
    if (mpg123_scan(handle) != MPG123_OK) return false;
    return readAll(handle, out) && !out.samples.empty();
}

}  // namespace

bool decodeMp3(const char* path, DecodedAudio& out) {
    static const bool ready = mpg123_init() == MPG123_OK;
    if (!ready) return false;
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle) return false;
    bool ok = configure(handle) && mpg123_open(handle, path) == MPG123_OK;
    if (ok) {
        ok = decodeOpened(handle, out);
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return ok;
}
