/*
 * A path is opened through the platform layer, anything but a regular file is refused, and at most
 * the file's reported length plus one byte is read into text. Every outcome comes back as a
 * SmallFileRead value, and describeSmallFileRead turns it into one line of text.
 */
#include "runtime/small_file.h"

#include <cerrno>
#include <cstring>

#include "runtime/platform.h"

namespace {
SmallFileRead failure(SmallFileRead::Status status, int error) {
    SmallFileRead read;
    read.status = status;
    read.error = error;
    return read;
}

// Reads up to one byte past length, so that a file grown since it was
// opened is caught rather than cut.
SmallFileRead readOpened(const OpenedFile& file, long long maxBytes, std::string& text) {
    SmallFileRead read;
    // length is filled in even for kTooLarge, because the message quotes it.
    read.length = file.size;
    if (read.length > maxBytes) {
        read.status = SmallFileRead::kTooLarge;
        return read;
    }
    // The spare byte can only be filled when the file has grown. For a 10-byte file the buffer
    // holds 11 bytes, and reading all 11 is a failure with EFBIG.
    text.resize(static_cast<size_t>(read.length) + 1);
    size_t done = 0;
    for (;;) {
        const long long n = readFile(file.fd, &text[done], text.size() - done);
        if (n < 0) return failure(SmallFileRead::kReadFailed, errno);
        // A read of zero bytes means end of file; a file that shrank just stops early, and the
        // buffer is trimmed to what was read.
        if (n == 0) break;
        done += static_cast<size_t>(n);
        if (done == text.size()) return failure(SmallFileRead::kReadFailed, EFBIG);
    }
    text.resize(done);
    return read;
}

const char* kindWords(int kind) {
    switch (kind) {
    case OpenedFile::kFolder: return "a folder, not a file";
    case OpenedFile::kPipe: return "a pipe (FIFO), not a file";
    case OpenedFile::kDevice: return "a device, not a file";
    case OpenedFile::kSocket: return "a socket, not a file";
    default: return "not a regular file";
    }
}
}  // namespace

SmallFileRead readSmallFile(const char* path, long long maxBytes, std::string& text) {
    text.clear();
    const OpenedFile file = openRegularFile(path);
    if (file.kind == OpenedFile::kFailed) return failure(SmallFileRead::kOpenFailed, file.error);
    if (file.kind != OpenedFile::kRegular) {
        SmallFileRead read;
        read.status = SmallFileRead::kNotRegular;
        read.kind = file.kind;
        return read;
    }
    const SmallFileRead read = readOpened(file, maxBytes, text);
    closeFile(file.fd);
    // Clearing on failure keeps text empty unless the read succeeded.
    if (read.status != SmallFileRead::kOk) text.clear();
    return read;
}

std::string describeSmallFileRead(const SmallFileRead& read, long long maxBytes) {
    switch (read.status) {
    case SmallFileRead::kOk: return "read";
    case SmallFileRead::kNotRegular: return kindWords(read.kind);
    case SmallFileRead::kTooLarge:
        return std::to_string(read.length) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    case SmallFileRead::kOpenFailed:
        if (read.error == ENOENT) return "the file is gone (deleted or renamed)";
#ifdef ELOOP
        if (read.error == ELOOP) return "a symbolic link loop";
#endif
        return std::string("cannot open: ") + std::strerror(read.error);
    case SmallFileRead::kReadFailed: return std::string("cannot read: ") + std::strerror(read.error);
    }
    // This is reached only for a status outside the enum.
    return "cannot read";
}
