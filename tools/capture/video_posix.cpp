#include "video.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "audio/music.h"

extern char** environ;

VideoEncoder::VideoEncoder(const std::string& path, int width, int height, double fps, double from, double duration) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::vector<std::string> args = {"ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24",
                                     "-s", size, "-r", std::to_string(fps), "-i", "-"};
    if (access(kMusicPath, R_OK) == 0) {
        args.insert(args.end(), {"-ss", std::to_string(from), "-t", std::to_string(duration), "-i", kMusicPath,
                                 "-c:a", "aac", "-b:a", "192k"});
    }
    args.insert(args.end(), {"-c:v", "libx264", "-preset", "medium", "-crf", "18", "-pix_fmt", "yuv420p",
                             "-shortest", "--", path});
    // The file name goes to ffmpeg as one argument of its own, never through a shell.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        return;
    }
    pipe_ = fdopen(fds[1], "wb");
    if (pipe_) {
        pid_ = pid;
        return;
    }
    // ffmpeg reads the end of its input and stops; nothing is left running.
    close(fds[1]);
    waitpid(pid, nullptr, 0);
}

bool VideoEncoder::write(const unsigned char* rgb, size_t bytes) {
    return pipe_ && std::fwrite(rgb, 1, bytes, pipe_) == bytes;
}

bool VideoEncoder::finish() {
    if (!pipe_) return false;
    std::fclose(pipe_);
    pipe_ = nullptr;
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
