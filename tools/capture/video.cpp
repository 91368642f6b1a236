/*
 * Builds ffmpeg's argument list and searches folder lists for a program, for both system-specific
 * encoders, and holds the encoder's writing and closing steps, which only use the pipe and child
 * that the system's constructor set up. Frames go through write as raw bytes; finish closes the
 * pipe so that ffmpeg sees the end of its input, then waits for it to exit.
 */
#include "video.h"

#include <filesystem>
#include <system_error>

#include "audio/music.h"

std::vector<std::string> ffmpegArguments(const std::string& path, int width, int height, double fps, double from,
                                         double duration, bool withMusic) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::vector<std::string> args = {"-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24",
                                     "-s", size, "-r", std::to_string(fps), "-i", "-"};
    if (withMusic) {
        // With -ss placed before the music's -i, that input is seeked, so the track starts at
        // from.
        args.insert(args.end(), {"-ss", std::to_string(from), "-t", std::to_string(duration), "-i", kMusicPath,
                                 "-c:a", "aac", "-b:a", "192k"});
    }
    // -shortest ends the file with whichever stream runs out first.
    args.insert(args.end(), {"-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p",
                             "-shortest", "--", path});
    return args;
}

bool VideoEncoder::write(const unsigned char* rgb, size_t bytes) {
    return pipe_ && std::fwrite(rgb, 1, bytes, pipe_) == bytes;
}

bool VideoEncoder::finish() {
    if (!pipe_) return false;
    // ffmpeg sees the end of its input, finishes the file and ends.
    std::fclose(pipe_);
    pipe_ = nullptr;
    return waitForExit(child_);
}

std::string findProgram(const std::string& name, const std::vector<std::string>& folders) {
    std::error_code error;
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::u8path(folder) / std::filesystem::u8path(name);
        const std::filesystem::file_status status = std::filesystem::status(candidate, error);
        constexpr auto kExecutable = std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec;
        if (std::filesystem::is_regular_file(status) && (status.permissions() & kExecutable) != std::filesystem::perms::none) {
            return candidate.u8string();
        }
    }
    return "";
}

std::vector<std::string> splitFolderList(const std::string& list, char separator) {
    std::vector<std::string> folders;
    size_t start = 0;
    // The <= reads the text after the last separator too: "a::b" gives "a", skips the empty
    // middle, then gives "b"; an empty list gives no folders.
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos) end = list.size();
        if (end > start) folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}
