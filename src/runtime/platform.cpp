#include "runtime/platform.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>


namespace {
bool boxEnabled = true;
}

void setFatalMessageBoxEnabled(bool enabled) { boxEnabled = enabled; }

std::mutex& sdlSetUpMutex() {
    static std::mutex* mutex = new std::mutex;  // never destroyed: threads may use it at exit
    return *mutex;
}

void showFatalMessage(const char* message) {
    if (!boxEnabled) return;
    const std::lock_guard<std::mutex> lock(sdlSetUpMutex());
    // SDL's simple box is modal and needs no initialised video subsystem; with
    // no display it fails at once, and stderr already holds the message.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Error", message, nullptr);
}

void enterExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    std::filesystem::current_path(executable.parent_path(), error);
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

void endProcessNow(int code) {
    _exit(code);
}
