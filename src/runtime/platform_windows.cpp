// The Windows side of the platform layer: the message box, the immediate
// end of the process, the executable's folder, the command line and file
// names through the wide API (so the show plays from a folder whose name is
// not in the ANSI code page) and the console of a parent for --help and
// --version.
#include "runtime/platform.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/platform_windows.h"

namespace {
// Whether stderr leads anywhere: set by connectToParentConsole.
bool stderrConnected = true;

bool hasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
}  // namespace

void showMessageBox(const char* title, const char* message) {
    MessageBoxW(nullptr, wideFromUtf8(message).c_str(), wideFromUtf8(title).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

bool stderrReachesViewer() { return stderrConnected; }

std::string executableFolder() {
    // Paths longer than MAX_PATH come back whole once the buffer is big enough.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return "";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string() : utf8FromWide(path.substr(0, slash));
}

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

FILE* openUtf8(const char* path, const char* mode) {
    return _wfopen(wideFromUtf8(path).c_str(), wideFromUtf8(mode).c_str());
}

namespace {
// Windows reserves these names in every folder and with any extension: each
// opens the console, where there is one.
bool namesTheConsole(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/:");
    std::wstring name = path.substr(slash == std::wstring::npos ? 0 : slash + 1);
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && name.back() == L' ') name.pop_back();
    CharUpperW(name.data());
    return name == L"CON" || name == L"CONIN$" || name == L"CONOUT$";
}
}  // namespace

bool isConsoleDevice(const char* path) {
    if (namesTheConsole(wideFromUtf8(path))) return true;
    const HANDLE handle = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    // Only a console answers for its mode; a file, a pipe or NUL does not.
    DWORD mode = 0;
    const bool console = GetConsoleMode(handle, &mode) != 0;
    CloseHandle(handle);
    return console;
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
    if (hasOut && hasErr) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        stderrConnected = hasErr;
        return;
    }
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
