// The video encoder on Windows: ffmpeg started with CreateProcessW, never
// through cmd, whose quote stripping would break the command line; its
// standard input a pipe. The command line travels as UTF-16, each argument
// quoted as the C run-time splits them, so any file name arrives whole.
#include "video.h"

#include <fcntl.h>
#include <io.h>

#include <cstdlib>

#include "audio/music.h"
#include "runtime/platform.h"
#include "runtime/platform_windows.h"

namespace {
// One argument as the C run-time splits command lines: quoted, with quotes
// and the backslashes before them escaped.
std::wstring quoted(const std::string& argument) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : wideFromUtf8(argument)) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

// A copy of one of our standard handles that ffmpeg inherits, for its
// messages; the original when there is none or it cannot be copied.
HANDLE inheritable(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    HANDLE copy = nullptr;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return handle;
    if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)) {
        return handle;
    }
    return copy;
}

void closeCopy(HANDLE copy, DWORD which) {
    if (copy != nullptr && copy != INVALID_HANDLE_VALUE && copy != GetStdHandle(which)) CloseHandle(copy);
}
}  // namespace

std::string findFfmpeg(std::vector<std::string>& lookedIn) {
    const wchar_t* path = _wgetenv(L"PATH");
    lookedIn = splitFolderList(path ? utf8FromWide(path) : "", ';');
    lookedIn.insert(lookedIn.begin(), executableFolder());
    return findProgram("ffmpeg.exe", lookedIn);
}

VideoEncoder::VideoEncoder(const std::string& ffmpeg, const std::string& path, int width, int height, double fps,
                           double from, double duration) {
    FILE* music = openUtf8(kMusicPath, "rb");
    if (music) std::fclose(music);
    std::wstring command = quoted(ffmpeg);
    for (const std::string& a : ffmpegArguments(path, width, height, fps, from, duration, music != nullptr)) {
        command += L" " + quoted(a);
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return;
    // Only the reading end goes to ffmpeg; it sees the end of its input once ours closes.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = readEnd;
    startup.hStdOutput = inheritable(STD_OUTPUT_HANDLE);
    startup.hStdError = inheritable(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(wideFromUtf8(ffmpeg).c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process) != 0;
    CloseHandle(readEnd);
    closeCopy(startup.hStdOutput, STD_OUTPUT_HANDLE);
    closeCopy(startup.hStdError, STD_ERROR_HANDLE);
    if (!started) {
        CloseHandle(writeEnd);
        return;
    }
    CloseHandle(process.hThread);
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(writeEnd), _O_BINARY);
    pipe_ = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (pipe_) {
        child_ = reinterpret_cast<std::intptr_t>(process.hProcess);
        return;
    }
    // ffmpeg reads the end of its input and stops; nothing is left running.
    if (fd < 0) CloseHandle(writeEnd);
    else _close(fd);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
}

bool VideoEncoder::waitForExit(std::intptr_t child) {
    const HANDLE process = reinterpret_cast<HANDLE>(child);
    DWORD code = 1;
    const bool waited = WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return waited && code == 0;
}
