// The music clock: the playback position of the show's MP3 in seconds, or a
// silent wall clock with the same pause and seek behaviour when the file
// cannot be opened.
#pragma once

#include "audio/audio.h"
#include "audio/music_format.h"

extern const char* const kMusicPath;

// Opens the audio device and decodes the music file on a worker thread, so
// that both run while the scenes load; the clock made afterwards waits for
// the worker and takes its audio. A clock made without it does both itself.
void startPreparingMusic();

class Music {
public:
    // Registers the one instance, opens the audio device (fatal without one)
    // and the MP3 (silently falls back to the wall clock without it).
    Music();

    float time();
    bool isPaused();
    void setPaused(bool pause);
    // Moves the clock to t seconds; targets below 0 become 0.
    void seek(float t);
    // A track shorter than the show (a file cut short) ends the show early:
    // says so in one line, the track's length against the show's.
    void sayIfShorterThan(float showSeconds) const;

    AudioStream stream;
    float clockStart;  // wall clock only: timer value at music time 0; 0 = not started
    float pausedAt;    // music time of the pause; 0 = running
};

// The registered clock, or null before it exists.
extern Music* music;

// Music time in beats.
float beat();

// The timer behind the wall clock: glfwGetTime unless a test sets another.
using WallClock = double (*)();
void setMusicWallClock(WallClock clock);

// Forgets the registered instance, so that a test can build a fresh clock.
void unregisterMusicForTesting();
