// The Linux side of the platform layer: SDL's message box, the executable's
// folder from /proc, glibc's allocator, POSIX files and streams.
#include "runtime/platform.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

void showMessageBox(const char* title, const char* message) {
    const std::lock_guard<std::mutex> lock(sdlSetUpMutex());
    // SDL's simple box is modal and needs no initialised video subsystem; with
    // no display it fails at once, and stderr already holds the message.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, message, nullptr);
}

// Started from a terminal or a desktop, stderr goes to a terminal or a log
// the viewer can read; a box shows fatal errors only.
bool stderrReachesViewer() { return true; }

std::string executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

void keepFreedMemoryForReuse() {
#ifdef __GLIBC__
    constexpr int kKeep = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeep);
    mallopt(M_TRIM_THRESHOLD, kKeep);
#endif
}

FileStamp fileStamp(const char* path) {
    struct stat info;
    FileStamp stamp;
    if (stat(path, &info) != 0) {
        stamp.error = errno;
        return stamp;
    }
    stamp.seconds = static_cast<long long>(info.st_mtim.tv_sec);
    stamp.nanoseconds = info.st_mtim.tv_nsec;
    stamp.size = static_cast<long long>(info.st_size);
    return stamp;
}

long long readWholeLine(char** line, size_t* capacity, FILE* file) { return getline(line, capacity, file); }

void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

// A Linux program always has the standard streams its starter gave it.
void connectToParentConsole() {}

std::vector<std::string> utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

FILE* openUtf8(const char* path, const char* mode) { return std::fopen(path, mode); }

bool isConsoleDevice(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    // Non-blocking and never the controlling terminal: only looked at.
    const int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = isatty(fd) != 0;
    close(fd);
    return terminal;
}

void endProcessNow(int code) {
    _exit(code);
}

namespace {
OpenedFile::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return OpenedFile::kRegular;
    if (S_ISDIR(mode)) return OpenedFile::kFolder;
    if (S_ISFIFO(mode)) return OpenedFile::kPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return OpenedFile::kDevice;
    if (S_ISSOCK(mode)) return OpenedFile::kSocket;
    return OpenedFile::kOther;
}
}  // namespace

OpenedFile openRegularFile(const char* path) {
    OpenedFile file;
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        file.error = errno;
        if (fd >= 0) close(fd);
        return file;
    }
    file.kind = kindOf(info.st_mode);
    if (file.kind != OpenedFile::kRegular) {
        close(fd);
        return file;
    }
    // Reads of a regular file never wait anyway; the readers expect a plain descriptor.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.fd = fd;
    file.size = static_cast<long long>(info.st_size);
    return file;
}

long long readFile(int fd, void* buffer, size_t size) {
    for (;;) {
        const ssize_t n = read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return static_cast<long long>(n);
    }
}

void closeFile(int fd) { close(fd); }
