/*
 * Keeps the show's one music clock: a registered global Music plays the audio file when its stream
 * opened, and otherwise times the show from the wall clock, which tests can replace through
 * setMusicWallClock. time, isPaused, setPaused and seek each use the stream when stream is
 * nonzero, and pausedAt and clockStart when it is zero.
 */
#include "music.h"

#include <GLFW/glfw3.h>

#include "fatal.h"

const char* const kMusicPath = "data/Vantroque-Ein Farnstell in der Finsternis.mp3";

Music* music = nullptr;

namespace {
WallClock wallClock = glfwGetTime;
float wallTime() { return static_cast<float>(wallClock()); }
}  // namespace

void setMusicWallClock(WallClock clock) { wallClock = clock; }

void unregisterMusicForTesting() { music = nullptr; }

Music::Music() : stream(0), clockStart(0.0f), pausedAt(0.0f) {
    // A second Music is fatal, so the music global keeps pointing at the first one made.
    if (music != nullptr) fatalError("Can only init Music once\n");
    music = this;
    if (!audioInit(44100)) fatalError("Failed to initialize audio\n");
    stream = audioStreamCreateFile(kMusicPath);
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
    // The negated test also turns NaN into 0, so every seek lands at 0 or later.
    if (!(t > 0.0f)) t = 0.0f;
    // A paused wall clock stays paused, now holding t, and setPaused(false) resumes from there.
    if (pausedAt != 0.0f) pausedAt = t;
    if (stream == 0) clockStart = wallTime() - t;
    audioChannelSetPosition(stream, audioChannelSeconds2Bytes(stream, static_cast<double>(t)));
}

// Reads through the music global, so a Music must have been made first.
float beat() { return music->time() / kBeatSeconds; }
