// The video encoder on Linux: ffmpeg started with posix_spawn, its standard
// input a pipe.
#include "video.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "audio/music.h"
#include "runtime/platform.h"

// The spawned ffmpeg inherits this process's environment through it.
extern char** environ;

std::string findFfmpeg(std::vector<std::string>& lookedIn) {
    const char* path = std::getenv("PATH");
    // An unset PATH leaves only the tool's own folder, which goes in front so that its copy wins.
    lookedIn = splitFolderList(path ? path : "", ':');
    lookedIn.insert(lookedIn.begin(), executableFolder());
    return findProgram("ffmpeg", lookedIn);
}

VideoEncoder::VideoEncoder(const std::string& ffmpeg, const std::string& path, int width, int height, double fps,
                           double from, double duration) {
    std::vector<std::string> args = ffmpegArguments(path, width, height, fps, from, duration, access(kMusicPath, R_OK) == 0);
    args.insert(args.begin(), ffmpeg);
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay alive until posix_spawn has run.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the read end becomes standard input and the write end is closed, so ffmpeg's
    // input ends once this process closes its own copy.
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, ffmpeg.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent never reads, so its read end is closed whether or not the spawn worked.
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        return;
    }
    pipe_ = fdopen(fds[1], "wb");
    if (pipe_) {
        child_ = pid;
        return;
    }
    // ffmpeg reads the end of its input and stops; nothing is left running.
    close(fds[1]);
    waitpid(pid, nullptr, 0);
}

bool VideoEncoder::waitForExit(std::intptr_t child) {
    int status = 0;
    const pid_t pid = static_cast<pid_t>(child);
    // Only a normal exit with status 0 counts; a signal or a failed wait gives false.
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
