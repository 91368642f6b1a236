#include "audio/audio_decode.h"

#include <mpg123.h>

#include <cstdio>
#include <cstring>

#include "runtime/platform.h"

namespace {

// The sample type's encoding in the decoder's terms.
template <typename Sample>
constexpr int kEncoding = MPG123_ENC_SIGNED_16;
template <>
constexpr int kEncoding<float> = MPG123_ENC_FLOAT_32;

bool configure(mpg123_handle* handle) {
    if (mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0) != MPG123_OK)
        return false;
    return mpg123_format_none(handle) == MPG123_OK;
}

std::string decoderReason(mpg123_handle* handle) {
    return std::string("not an MP3 the decoder can read: ") + mpg123_strerror(handle);
}

std::string tooLong(double maxSeconds) {
    char text[80];
    std::snprintf(text, sizeof text, "holds more than %g s of audio", maxSeconds);
    return text;
}

// The decoded samples up to the end of the file; false on a decoding error
// or as soon as there are more than maxValues.
template <typename Sample>
bool readSamples(mpg123_handle* handle, std::vector<Sample>& samples, double maxValues) {
    Sample buffer[16384 / sizeof(Sample)];
    for (;;) {
        size_t bytes = 0;
        const int err = mpg123_read(handle, buffer, sizeof buffer, &bytes);
        samples.insert(samples.end(), buffer, buffer + bytes / sizeof(Sample));
        if (static_cast<double>(samples.size()) > maxValues) return false;
        if (err == MPG123_DONE) return true;
        if (err != MPG123_OK && err != MPG123_NEW_FORMAT) return false;
    }
}

template <typename Sample>
bool readAll(mpg123_handle* handle, DecodedSamples<Sample>& out, double maxSeconds, std::string& reason) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    mpg123_frameinfo frame{};
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || channels != 2 ||
        encoding != kEncoding<Sample> || mpg123_info(handle, &frame) != MPG123_OK) {
        reason = decoderReason(handle);
        return false;
    }
    out.rate = static_cast<int>(rate);
    out.channels = frame.mode == MPG123_M_MONO ? 1 : 2;
    const double maxValues = 2.0 * maxSeconds * static_cast<double>(rate);
    // The scan told the exact length: a file too long is refused before
    // anything is decoded, and the rest fills one allocation instead of
    // regrowing a buffer of minutes of audio.
    const off_t frames = mpg123_length(handle);
    if (2.0 * static_cast<double>(frames) > maxValues) {
        reason = tooLong(maxSeconds);
        return false;
    }
    if (frames > 0) out.samples.reserve(static_cast<size_t>(frames) * 2);
    if (readSamples(handle, out.samples, maxValues) && !out.samples.empty()) return true;
    // Past the limit only when the scan could not tell the length.
    reason = static_cast<double>(out.samples.size()) > maxValues ? tooLong(maxSeconds) : decoderReason(handle);
    return false;
}

template <typename Sample>
bool decodeOpened(mpg123_handle* handle, DecodedSamples<Sample>& out, double maxSeconds, std::string& reason) {
    // Every standard MP3 rate is allowed, always as stereo of the sample type.
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) mpg123_format(handle, rates[i], MPG123_STEREO, kEncoding<Sample>);
    // A full scan reads the info tag and frame table first: exact length and gapless trimming.
    if (mpg123_scan(handle) != MPG123_OK) {
        reason = decoderReason(handle);
        return false;
    }
    return readAll(handle, out, maxSeconds, reason);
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

template <typename Sample>
bool decode(const char* path, DecodedSamples<Sample>& out, std::string* why, double maxSeconds) {
    std::string reason = "the MP3 decoder could not start";
    static const bool ready = mpg123_init() == MPG123_OK;
    mpg123_handle* handle = ready ? mpg123_new(nullptr, nullptr) : nullptr;
    const int fd = handle ? openForDecoding(path, reason) : -1;
    bool ok = fd >= 0 && configure(handle) && mpg123_open_fd(handle, fd) == MPG123_OK;
    if (ok) {
        ok = decodeOpened(handle, out, maxSeconds, reason);
        mpg123_close(handle);
    }
    if (fd >= 0) closeFile(fd);
    if (handle) mpg123_delete(handle);
    if (!ok && why) *why = reason;
    return ok;
}

}  // namespace

bool decodeMp3(const char* path, DecodedAudio& out, std::string* why, double maxSeconds) {
    return decode(path, out, why, maxSeconds);
}

bool decodeMp3(const char* path, DecodedFloatAudio& out, std::string* why, double maxSeconds) {
    return decode(path, out, why, maxSeconds);
}
