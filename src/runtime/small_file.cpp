#include "runtime/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
SmallFileRead failure(SmallFileRead::Status status, int error) {
    SmallFileRead read;
    read.status = status;
    read.error = error;
    return read;
}

// Reads up to one byte past length, so that a file grown since fstat is
// caught rather than cut.
SmallFileRead readOpened(int fd, const struct stat& info, long long maxBytes, std::string& text) {
    SmallFileRead read;
    read.length = static_cast<long long>(info.st_size);
    if (!S_ISREG(info.st_mode)) {
        read.status = SmallFileRead::kNotRegular;
        read.kind = info.st_mode & S_IFMT;
        return read;
    }
    if (read.length > maxBytes) {
        read.status = SmallFileRead::kTooLarge;
        return read;
    }
    text.resize(static_cast<size_t>(read.length) + 1);
    size_t done = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &text[done], text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(SmallFileRead::kReadFailed, errno);
        if (n == 0) break;
        done += static_cast<size_t>(n);
        if (done == text.size()) return failure(SmallFileRead::kReadFailed, EFBIG);
    }
    text.resize(done);
    return read;
}

const char* kindWords(unsigned kind) {
    switch (kind) {
    case S_IFDIR: return "a folder, not a file";
    case S_IFIFO: return "a pipe (FIFO), not a file";
    case S_IFCHR: case S_IFBLK: return "a device, not a file";
    case S_IFSOCK: return "a socket, not a file";
    default: return "not a regular file";
    }
}
}  // namespace

SmallFileRead readSmallFile(const char* path, long long maxBytes, std::string& text) {
    text.clear();
    // Non-blocking, so that opening a pipe with no writer returns at once;
    // what was opened is then checked, not what the name pointed to before.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failure(SmallFileRead::kOpenFailed, errno);
    struct stat info;
    SmallFileRead read = fstat(fd, &info) == 0 ? readOpened(fd, info, maxBytes, text)
                                               : failure(SmallFileRead::kReadFailed, errno);
    close(fd);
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
        if (read.error == ELOOP) return "a symbolic link loop";
        return std::string("cannot open: ") + std::strerror(read.error);
    case SmallFileRead::kReadFailed: return std::string("cannot read: ") + std::strerror(read.error);
    }
    return "cannot read";
}
