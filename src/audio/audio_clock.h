// Where playback is, as heard, from the callbacks of an audio device.
//
// The device asks for audio in buffers; the position it reports would jump by
// a buffer at each callback and run a buffer ahead of the speaker. This clock
// keeps a straight line, frames = anchorFrame + (now - anchorTime) * rate,
// nudges it toward what each callback tells, and never lets it run backwards
// while playing or ahead of the audio supplied so far. Times are seconds on
// one monotonic clock; positions are sample frames. No locking: the owner
// serialises the calls.
#pragma once

#include <cstdint>

class AudioClock {
public:
    AudioClock(double rate, double latencySeconds);

    // Playback (re)starts at frame; nothing is heard until the first callback.
    void start(int64_t frame, double now);
    // Playback stops; the position holds at frame.
    void hold(int64_t frame);
    // Playback goes on after a hold at frame while the device's next buffer
    // starts at nextFrame: the audio between them was handed out before the
    // pause and played out during it. The position runs on from frame at
    // once, and the first callback puts it on the line of what is heard.
    void resume(int64_t frame, int64_t nextFrame, double now);
    // The device took `frames` frames starting at readFrame at time now; they
    // reach the speaker one latency later.
    void onCallback(int64_t readFrame, int frames, double now);
    // The frame heard at time now (fractional while playing).
    double position(double now);
    bool running() const { return running_; }
    // The position the last call of position() answered.
    double lastPosition() const { return lastReported_; }

private:
    double rate_;
    double latency_;
    bool running_ = false;
    bool synced_ = false;  // a callback has anchored the line since start
    bool resumed_ = false;  // running on from a hold, not yet anchored
    double anchorFrame_ = 0;
    double anchorTime_ = 0;
    double suppliedEnd_ = 0;  // no frame past this has been handed to the device
    double lastReported_ = 0;
    double lastCallback_ = 0;  // time of the last callback, for telling bursts apart
};
