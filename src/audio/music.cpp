#include "audio/music.h"

#include <GLFW/glfw3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "audio/audio_decode.h"
#include "runtime/absolute_path.h"
#include "runtime/fatal.h"
#include "runtime/platform.h"
#include "runtime/viewer_notice.h"

const char* const kMusicPath = "data/Vantroque-Ein Farnstell in der Finsternis.mp3";

Music* music = nullptr;

namespace {
WallClock wallClock = glfwGetTime;
float wallTime() { return static_cast<float>(wallClock()); }

struct Preload {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;  // the worker has let go of everything here
    DecodedAudio audio;
    bool decoded = false;
    std::string why;  // when not decoded
};
// Made and freed by hand, never by a static destructor: a process that
// ends during loading (a fatal error) must not wait for the worker. The
// worker is detached for that reason, so that nothing is left to join
// either; the clock waits for its `done` instead.
Preload* preload = nullptr;

// Waits until the worker has handed over its audio.
void waitForPreload() {
    std::unique_lock<std::mutex> lock(preload->mutex);
    preload->finished.wait(lock, [] { return preload->done; });
}

// The stream of decoded audio, or 0 with the reason in why.
AudioStream streamOf(bool decoded, DecodedAudio&& audio, std::string& why) {
    if (!decoded) return 0;
    if (audio.rate != kMusicRate) {
        why = std::to_string(audio.rate) + " Hz audio; the show plays " + std::to_string(kMusicRate) + " Hz";
        return 0;
    }
    const AudioStream stream = audioStreamCreate(std::move(audio));
    if (stream == 0) why = "the audio device took no stream";
    return stream;
}

// The stream of the preloaded audio, or 0; the worker has finished.
AudioStream takePreloadedStream(std::string& why) {
    why = preload->why;
    const AudioStream stream = streamOf(preload->decoded, std::move(preload->audio), why);
    delete preload;
    preload = nullptr;
    return stream;
}

AudioStream streamOfFile(std::string& why) {
    DecodedAudio audio;
    const bool decoded = decodeMp3(kMusicPath, audio, &why);
    return streamOf(decoded, std::move(audio), why);
}

// A show without its music file plays on the wall clock without a word; a
// file that is there and cannot be played deserves one.
void sayWhyNoMusic(const std::string& why) {
    std::error_code error;
    if (std::filesystem::symlink_status(kMusicPath, error).type() == std::filesystem::file_type::not_found) return;
    softWarning("the music does not play, the show runs on the wall clock: %s: %s", absolutePath(kMusicPath).c_str(),
                why.c_str());
}
}  // namespace

void startPreparingMusic() {
    if (preload != nullptr) return;
    preload = new Preload;
    Preload* p = preload;
    // The file of the folder we are in now, whatever the worker's timing.
    std::string path = absolutePath(kMusicPath);
    std::thread([p, path = std::move(path)] {
        // Opening the device takes a noticeable while too; the clock's own
        // call then finds it open, or tries again and reports the failure.
        {
            const std::lock_guard<std::mutex> lock(sdlSetUpMutex());
            audioInit(kMusicRate);
            audioThreadDone();
        }
        DecodedAudio audio;
        std::string why;
        const bool decoded = decodeMp3(path.c_str(), audio, &why);
        // Told while the lock is held: once the clock sees it, the worker
        // touches nothing of p again.
        const std::lock_guard<std::mutex> lock(p->mutex);
        p->audio = std::move(audio);
        p->decoded = decoded;
        p->why = std::move(why);
        p->done = true;
        p->finished.notify_all();
    }).detach();
}

void setMusicWallClock(WallClock clock) { wallClock = clock; }

void unregisterMusicForTesting() { music = nullptr; }

Music::Music() : stream(0), clockStart(0.0f), pausedAt(0.0f) {
    if (music != nullptr) fatalError("Can only init Music once\n");
    music = this;
    if (preload != nullptr) waitForPreload();
    if (!audioInit(kMusicRate)) fatalError("Failed to initialize audio\n");
    std::string why;
    stream = preload != nullptr ? takePreloadedStream(why) : streamOfFile(why);
    if (stream == 0) sayWhyNoMusic(why);
}

float Music::time() {
    if (stream != 0) {
        return static_cast<float>(audioChannelBytes2Seconds(stream, audioChannelGetPosition(stream)));
    }
    if (pausedAt != 0.0f) return pausedAt;
    // The wall clock starts at 0 on its first query, the first frame.
    if (clockStart == 0.0f) clockStart = wallTime();
    return wallTime() - clockStart;
}

bool Music::isPaused() {
    if (stream != 0) return audioChannelIsActive(stream) == kAudioPaused;
    return pausedAt != 0.0f;
}

void Music::setPaused(bool pause) {
    if (!pause && pausedAt != 0.0f) {
        seek(pausedAt);
        pausedAt = 0.0f;
        audioChannelPlay(stream, false);
        return;
    }
    // A pause at exactly 0 stores 0, which reads as running: on the wall
    // clock such a pause does not hold.
    pausedAt = time();
    if (pause) {
        audioChannelPause(stream);
    } else {
        audioChannelPlay(stream, false);
    }
}

void Music::seek(float t) {
    if (!(t > 0.0f)) t = 0.0f;
    if (pausedAt != 0.0f) pausedAt = t;
    if (stream == 0) clockStart = wallTime() - t;
    audioChannelSetPosition(stream, audioChannelSeconds2Bytes(stream, static_cast<double>(t)));
}

void Music::sayIfShorterThan(float showSeconds) const {
    if (stream == 0) return;
    const double seconds = audioChannelBytes2Seconds(stream, audioChannelGetLength(stream));
    if (seconds >= static_cast<double>(showSeconds)) return;
    softWarning("the music ends before the show does: %s: %.1f s of music, the show runs %.1f s",
                 absolutePath(kMusicPath).c_str(), seconds, static_cast<double>(showSeconds));
}

float beat() { return music->time() / kBeatSeconds; }
