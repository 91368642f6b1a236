// The audio back end: one MP3 stream, decoded whole at open so that every
// position is sample exact, played through the default output device.
//
// Positions are bytes of the decoded 16-bit stereo stream (four bytes a frame)
// and times are seconds, so the music clock can speak in either. Handles are
// non-zero; 0 is never a stream, and every call rejects it.
#pragma once

#include <cstdint>

#include "audio/audio_decode.h"

using AudioStream = uint32_t;

enum AudioState : int {
    kAudioStopped = 0,  // never played, or played to the end
    kAudioPlaying = 1,
    kAudioPaused = 3,
};

// Opens the default output device at the given rate; false when there is none.
// A second call keeps the open device.
bool audioInit(int frequency);
// A thread other than the main one that called audioInit calls this before it
// ends: the audio library keeps storage for every thread that called it.
void audioThreadDone();
// A stream of decoded audio (the decode may run while the show loads); the
// audio moves into the stream. 0 without a device, for no audio and for a
// rate other than the device's. A new stream replaces the last.
AudioStream audioStreamCreate(DecodedAudio&& decoded);
bool audioChannelPlay(AudioStream stream, bool restart);
bool audioChannelPause(AudioStream stream);
AudioState audioChannelIsActive(AudioStream stream);
// The position heard now, in bytes; -1 for a bad handle.
int64_t audioChannelGetPosition(AudioStream stream);
bool audioChannelSetPosition(AudioStream stream, int64_t bytes);
double audioChannelBytes2Seconds(AudioStream stream, int64_t bytes);
// The byte position of the frame nearest to the time; -1 for a bad handle
// and for a time that is negative, not a number or too large for a position.
int64_t audioChannelSeconds2Bytes(AudioStream stream, double seconds);
// The decoded length in bytes; -1 for a bad handle.
int64_t audioChannelGetLength(AudioStream stream);

// Called on the device's thread with each buffer handed to the device: its
// first frame and its length. Lets a test see what is played.
using AudioOutputTap = void (*)(int64_t firstFrame, int frames);
void setAudioOutputTapForTesting(AudioOutputTap tap);
