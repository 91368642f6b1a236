#include "audio/audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "audio/audio_clock.h"
#include "audio/audio_decode.h"
#include "audio/music_format.h"

namespace {

constexpr int kBytesPerFrame = 4;  // 16-bit stereo
constexpr AudioStream kTheStream = 1;

struct Playback {
    SDL_AudioDeviceID device = 0;
    int rate = kMusicRate;
    DecodedAudio audio;
    bool open = false;
    AudioState state = kAudioStopped;
    int64_t readFrame = 0;  // the next frame the device gets
    AudioClock clock{kMusicRate, 0.0};
};

AudioOutputTap outputTap = nullptr;

// Never destroyed: the device's thread may still run while the process exits.
Playback& playback = *new Playback;

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t frameCount() { return static_cast<int64_t>(playback.audio.samples.size() / 2); }

bool valid(AudioStream stream) { return stream == kTheStream && playback.open; }

// Runs on the device's thread with the device locked against the calls below.
void SDLCALL fill(void*, Uint8* out, int length) {
    const int wanted = length / kBytesPerFrame;
    const int64_t available = std::max<int64_t>(0, frameCount() - playback.readFrame);
    const int copied = static_cast<int>(std::min<int64_t>(wanted, available));
    const int16_t* source = playback.audio.samples.data() + playback.readFrame * 2;
    std::memcpy(out, source, static_cast<size_t>(copied) * kBytesPerFrame);
    std::memset(out + copied * kBytesPerFrame, 0, static_cast<size_t>(wanted - copied) * kBytesPerFrame);
    playback.clock.onCallback(playback.readFrame, wanted, now());
    if (outputTap) outputTap(playback.readFrame, wanted);
    playback.readFrame += copied;
}

// Holds the device lock for one scope.
struct Locked {
    Locked() { SDL_LockAudioDevice(playback.device); }
    ~Locked() { SDL_UnlockAudioDevice(playback.device); }
};

// One device buffer is queued ahead of what is heard.
double deviceLatency(const SDL_AudioSpec& granted) {
    return static_cast<double>(granted.samples) / granted.freq;
}

int64_t heardFrame() {
    return std::min<int64_t>(frameCount(), static_cast<int64_t>(playback.clock.position(now())));
}

}  // namespace

bool audioInit(int frequency) {
    if (playback.device != 0) return frequency == playback.rate;
    // SDL would otherwise take over SIGINT and SIGTERM and turn them into
    // events nobody reads: Ctrl+C and kill must still end the show.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = fill;
    SDL_AudioSpec have{};
    // The device may prefer another buffer size; the clock's latency is the
    // size it grants, not the size asked for.
    playback.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (playback.device == 0) return false;
    playback.rate = frequency;
    playback.clock = AudioClock(frequency, deviceLatency(have));
    return true;
}

void audioThreadDone() { SDL_TLSCleanup(); }

AudioStream audioStreamCreate(DecodedAudio&& decoded) {
    if (playback.device == 0 || decoded.rate != playback.rate || decoded.samples.empty()) return 0;
    // One stream at a time: a new one replaces the old.
    SDL_PauseAudioDevice(playback.device, 1);
    Locked lock;
    playback.audio = std::move(decoded);
    playback.open = true;
    playback.state = kAudioStopped;
    playback.readFrame = 0;
    playback.clock.hold(0);
    return kTheStream;
}

void setAudioOutputTapForTesting(AudioOutputTap tap) {
    Locked lock;
    outputTap = tap;
}

bool audioChannelPlay(AudioStream stream, bool restart) {
    if (!valid(stream)) return false;
    {
        Locked lock;
        if (restart) {
            playback.readFrame = 0;
            playback.clock.start(0, now());
        } else if (playback.state == kAudioPaused && heardFrame() < playback.readFrame) {
            playback.clock.resume(heardFrame(), playback.readFrame, now());
        } else if (playback.state != kAudioPlaying) {
            playback.clock.start(playback.readFrame, now());
        }
        playback.state = kAudioPlaying;
    }
    SDL_PauseAudioDevice(playback.device, 0);
    return true;
}

bool audioChannelPause(AudioStream stream) {
    if (!valid(stream) || playback.state != kAudioPlaying) return false;
    SDL_PauseAudioDevice(playback.device, 1);
    Locked lock;
    // The time stands at the frame the picture last showed. What the device
    // holds already plays out, and the next buffer starts after it: nothing
    // handed out is heard twice, and the picture catches up on resume.
    const int64_t shown = std::min<int64_t>(frameCount(), static_cast<int64_t>(playback.clock.lastPosition()));
    playback.clock.hold(shown);
    playback.state = kAudioPaused;
    return true;
}

AudioState audioChannelIsActive(AudioStream stream) {
    if (!valid(stream)) return kAudioStopped;
    Locked lock;
    if (playback.state == kAudioPlaying && heardFrame() >= frameCount()) {
        playback.state = kAudioStopped;
        playback.readFrame = frameCount();
        playback.clock.hold(playback.readFrame);
    }
    return playback.state;
}

int64_t audioChannelGetPosition(AudioStream stream) {
    if (!valid(stream)) return -1;
    Locked lock;
    return heardFrame() * kBytesPerFrame;
}

bool audioChannelSetPosition(AudioStream stream, int64_t bytes) {
    if (!valid(stream) || bytes < 0 || bytes / kBytesPerFrame > frameCount()) return false;
    Locked lock;
    // A stream asked to stay where it is heard moves nothing: what the device
    // holds already still plays once, and what follows it is handed out next.
    if (bytes / kBytesPerFrame == heardFrame()) return true;
    playback.readFrame = bytes / kBytesPerFrame;
    if (playback.state == kAudioPlaying) {
        playback.clock.start(playback.readFrame, now());
    } else {
        playback.clock.hold(playback.readFrame);
    }
    return true;
}

double audioChannelBytes2Seconds(AudioStream stream, int64_t bytes) {
    if (!valid(stream) || bytes < 0) return -1.0;
    return static_cast<double>(bytes / kBytesPerFrame) / playback.rate;
}

int64_t audioChannelSeconds2Bytes(AudioStream stream, double seconds) {
    if (!valid(stream) || !(seconds >= 0.0)) return -1;
    // The nearest whole frame: a time read from a position converts back to
    // that position, although the float it went through fell a hair short.
    const double frame = std::floor(seconds * playback.rate + 0.5);
    // Beyond this (and for infinity) no byte position can hold the frame.
    if (!(frame <= static_cast<double>(INT64_MAX / kBytesPerFrame / 2))) return -1;
    return static_cast<int64_t>(frame) * kBytesPerFrame;
}

int64_t audioChannelGetLength(AudioStream stream) {
    if (!valid(stream)) return -1;
    return frameCount() * kBytesPerFrame;
}
