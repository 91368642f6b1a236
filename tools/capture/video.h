// Encoding captured frames into a video with ffmpeg, muxed with the music.
// video.cpp holds what every system shares (the arguments, the search for
// ffmpeg); video_posix.cpp and video_windows.cpp start it and feed it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ffmpeg's arguments after its own name: raw RGB frames of the given size at
// fps on its standard input, the music from `from` for `duration` seconds
// when withMusic, H.264 into path (one argument of its own, whatever it
// holds).
std::vector<std::string> ffmpegArguments(const std::string& path, int width, int height, double fps, double from,
                                         double duration, bool withMusic);

// The first of the folders (in order) that holds an executable file named
// name: its path, or "" when none does.
std::string findProgram(const std::string& name, const std::vector<std::string>& folders);

// The folders of a PATH-style list, empty entries left out.
std::vector<std::string> splitFolderList(const std::string& list, char separator);

// Where ffmpeg is looked for: the tool's own folder, then each folder of the
// PATH. Its path, or "" with the folders looked in, in that order, in lookedIn.
std::string findFfmpeg(std::vector<std::string>& lookedIn);

class VideoEncoder {
public:
    // Starts the ffmpeg at `ffmpeg` (not through a shell) reading raw RGB
    // frames of the given size on a pipe; the music from `from` for `duration`
    // seconds is muxed in when the file exists.
    VideoEncoder(const std::string& ffmpeg, const std::string& path, int width, int height, double fps, double from,
                 double duration);
    // A run that stops early still closes the pipe and waits for ffmpeg.
    ~VideoEncoder() { finish(); }
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;
    bool ok() const { return pipe_ != nullptr; }
    bool write(const unsigned char* rgb, size_t bytes);
    // Closes the pipe and waits; true when ffmpeg succeeded. A second call does nothing.
    bool finish();

private:
    // Waits for the started ffmpeg to end; true when it succeeded.
    static bool waitForExit(std::intptr_t child);

    FILE* pipe_ = nullptr;
    std::intptr_t child_ = -1;  // the process id, or the process's handle on Windows
};
