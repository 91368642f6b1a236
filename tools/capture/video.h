// Encoding captured frames into a video with ffmpeg, muxed with the music.
#pragma once

#include <cstdio>
#include <string>

class VideoEncoder {
public:
    // Starts ffmpeg reading raw RGB frames of the given size on a pipe; the
    // music from `from` for `duration` seconds is muxed in when the file exists.
    VideoEncoder(const std::string& path, int width, int height, double fps, double from, double duration);
    // A run that stops early still closes the pipe and waits for ffmpeg.
    ~VideoEncoder() { finish(); }
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;
    bool ok() const { return pipe_ != nullptr; }
    bool write(const unsigned char* rgb, size_t bytes);
    // Closes the pipe and waits; true when ffmpeg succeeded. A second call does nothing.
    bool finish();

private:
    FILE* pipe_ = nullptr;
    int pid_ = -1;
};
