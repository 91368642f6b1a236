#include "audio/audio_decode.h"

#include <mpg123.h>

#include <cstring>

#include "runtime/platform.h"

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

bool decodeOpened(mpg123_handle* handle, DecodedAudio& out, std::string& reason) {
    // Every standard MP3 rate is allowed, always as signed 16-bit stereo.
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // A full scan reads the info tag and frame table first: exact length and gapless trimming.
    if (mpg123_scan(handle) != MPG123_OK) {
        reason = std::string("not an MP3 the decoder can read: ") + mpg123_strerror(handle);
        return false;
    }
    if (readAll(handle, out) && !out.samples.empty()) return true;
    reason = std::string("not an MP3 the decoder can read: ") + mpg123_strerror(handle);
    return false;
}

// Opens the file for the decoder; a pipe or a folder is refused before
// anything waits on it, and so is anything else that is no regular file.
int openForDecoding(const char* path, std::string& reason) {
    const OpenedFile file = openRegularFile(path);
    if (file.kind == OpenedFile::kFailed) reason = std::strerror(file.error);
    else if (file.kind == OpenedFile::kFolder) reason = "a folder, not a file";
    else if (file.kind != OpenedFile::kRegular) reason = "not a regular file (a pipe or a device)";
    return file.fd;
}

}  // namespace

bool decodeMp3(const char* path, DecodedAudio& out, std::string* why) {
    std::string reason = "the MP3 decoder could not start";
    static const bool ready = mpg123_init() == MPG123_OK;
    mpg123_handle* handle = ready ? mpg123_new(nullptr, nullptr) : nullptr;
    const int fd = handle ? openForDecoding(path, reason) : -1;
    bool ok = fd >= 0 && configure(handle) && mpg123_open_fd(handle, fd) == MPG123_OK;
    if (ok) {
        ok = decodeOpened(handle, out, reason);
        mpg123_close(handle);
    }
    if (fd >= 0) closeFile(fd);
    if (handle) mpg123_delete(handle);
    if (!ok && why) *why = reason;
    return ok;
}
