// The video encoder on Windows: ffmpeg (found on the PATH) reads the frames
// from a pipe opened with _wpopen, so the command line, file names included,
// travels as UTF-16 and any folder name works.
#include "video.h"

#include <windows.h>
#include <io.h>

#include <vector>

#include "audio/music.h"

namespace {
std::wstring wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), length);
    out.resize(out.size() - 1);
    return out;
}

// One argument as the C run-time splits command lines: quoted, with quotes
// and the backslashes before them escaped.
std::wstring quoted(const std::string& argument) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : wide(argument)) {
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
}  // namespace

VideoEncoder::VideoEncoder(const std::string& path, int width, int height, double fps, double from, double duration) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::vector<std::string> args = {"ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24",
                                     "-s", size, "-r", std::to_string(fps), "-i", "-"};
    if (_access(kMusicPath, 4) == 0) {
        args.insert(args.end(), {"-ss", std::to_string(from), "-t", std::to_string(duration), "-i", kMusicPath,
                                 "-c:a", "aac", "-b:a", "192k"});
    }
    args.insert(args.end(), {"-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p",
                             "-shortest", "--", path});
    std::wstring command;
    for (const std::string& a : args) command += (command.empty() ? L"" : L" ") + quoted(a);
    pipe_ = _wpopen(command.c_str(), L"wb");
}

bool VideoEncoder::write(const unsigned char* rgb, size_t bytes) {
    return pipe_ && std::fwrite(rgb, 1, bytes, pipe_) == bytes;
}

bool VideoEncoder::finish() {
    if (!pipe_) return false;
    const int status = _pclose(pipe_);
    pipe_ = nullptr;
    return status == 0;
}
