// The Windows side of the platform layer: the modal error box, the immediate
// end of the process, the executable's folder found through the wide API (so
// the show plays from a folder whose name is not in the ANSI code page) and
// the console of a parent for --help and --version.
#include "runtime/platform.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>


namespace {
bool boxEnabled = true;

// The program's texts are UTF-8; Windows' wide API wants UTF-16.
std::wstring wideFromUtf8(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

bool hasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
}  // namespace

void setFatalMessageBoxEnabled(bool enabled) { boxEnabled = enabled; }

std::mutex& sdlSetUpMutex() {
    static std::mutex* mutex = new std::mutex;  // never destroyed: threads may use it at exit
    return *mutex;
}

void showFatalMessage(const char* message) {
    if (!boxEnabled) return;
    MessageBoxW(nullptr, wideFromUtf8(message).c_str(), L"Error", MB_OK | MB_ICONEXCLAMATION);
}

void enterExecutableFolder() {
    // Paths longer than MAX_PATH come back whole once the buffer is big enough.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return;
    SetCurrentDirectoryW(path.substr(0, slash).c_str());
}

FileStamp fileStamp(const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA info;
    FileStamp stamp;
    if (!GetFileAttributesExW(wideFromUtf8(path).c_str(), GetFileExInfoStandard, &info)) {
        stamp.error = static_cast<int>(GetLastError());
        return stamp;
    }
    // 100-nanosecond ticks; the origin does not matter, only a change does.
    const long long ticks =
        static_cast<long long>((static_cast<unsigned long long>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                               info.ftLastWriteTime.dwLowDateTime);
    stamp.seconds = ticks / 10000000;
    stamp.nanoseconds = static_cast<long>(ticks % 10000000) * 100;
    stamp.size = static_cast<long long>((static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    return stamp;
}

// The C library here has no getline: the same contract, a byte at a time
// from the stream's buffer.
long long readWholeLine(char** line, size_t* capacity, FILE* file) {
    size_t length = 0;
    int c;
    while ((c = std::getc(file)) != EOF) {
        if (length + 2 > *capacity || *line == nullptr) {
            const size_t grown = *capacity < 128 ? 128 : *capacity * 2;
            char* bigger = static_cast<char*>(std::realloc(*line, grown));
            if (!bigger) return -1;
            *line = bigger;
            *capacity = grown;
        }
        (*line)[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (length == 0) return -1;
    (*line)[length] = '\0';
    return static_cast<long long>(length);
}

// Windows reports a broken pipe as a failed write already.
void ignoreBrokenPipes() {}

// Windows' heap keeps freed blocks for reuse on its own.
void keepFreedMemoryForReuse() {}

void endProcessNow(int code) {
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    // TerminateProcess does not return for the current process; this satisfies
    // [[noreturn]] should it ever fail.
    ExitProcess(static_cast<UINT>(code));
}

void connectToParentConsole() {
    // A graphical program starts without standard streams unless its starter
    // redirected them; started from a console, it writes to that console.
    const bool hasOut = hasStream(STD_OUTPUT_HANDLE);
    const bool hasErr = hasStream(STD_ERROR_HANDLE);
    if ((hasOut && hasErr) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!hasOut) std::freopen("CONOUT$", "w", stdout);
    if (!hasErr) std::freopen("CONOUT$", "w", stderr);
}

// Windows has no pipes or devices under ordinary file names to wait on; a
// folder cannot be opened as a file, so it is looked at before.
OpenedFile openRegularFile(const char* path) {
    OpenedFile file;
    const std::wstring wide = wideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        file.kind = OpenedFile::kFolder;
        return file;
    }
    const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    struct _stat64 info;
    if (fd < 0 || _fstat64(fd, &info) != 0) {
        file.error = errno;
        if (fd >= 0) _close(fd);
        return file;
    }
    if ((info.st_mode & _S_IFMT) != _S_IFREG) {
        file.kind = (info.st_mode & _S_IFMT) == _S_IFCHR ? OpenedFile::kDevice : OpenedFile::kOther;
        _close(fd);
        return file;
    }
    file.kind = OpenedFile::kRegular;
    file.fd = fd;
    file.size = static_cast<long long>(info.st_size);
    return file;
}

long long readFile(int fd, void* buffer, size_t size) {
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    return _read(fd, buffer, chunk);
}

void closeFile(int fd) { _close(fd); }
