#include "audio/audio_clock.h"

#include <algorithm>
#include <cmath>

namespace {
// Callbacks arrive with jitter; a small share of each one's error smooths it
// out, while an error beyond the snap limit (a stall, a late device) resyncs.
constexpr double kCorrectionShare = 0.05;
constexpr double kSnapSeconds = 0.05;
// Callbacks closer together than this share of one buffer's duration arrive as one burst.
constexpr double kBurstShare = 0.25;
}  // namespace

AudioClock::AudioClock(double rate, double latencySeconds) : rate_(rate), latency_(latencySeconds) {}

void AudioClock::start(int64_t frame, double now) {
    running_ = true;
    synced_ = false;
    resumed_ = false;
    anchorFrame_ = static_cast<double>(frame);
    anchorTime_ = now + latency_;
    suppliedEnd_ = anchorFrame_;
    lastReported_ = anchorFrame_;
}

void AudioClock::hold(int64_t frame) {
    running_ = false;
    synced_ = false;
    resumed_ = false;
    anchorFrame_ = static_cast<double>(frame);
    suppliedEnd_ = anchorFrame_;
    lastReported_ = anchorFrame_;
}

void AudioClock::resume(int64_t frame, int64_t nextFrame, double now) {
    running_ = true;
    synced_ = false;
    resumed_ = true;
    anchorFrame_ = static_cast<double>(frame);
    anchorTime_ = now;
    suppliedEnd_ = static_cast<double>(nextFrame);
    lastReported_ = anchorFrame_;
}

void AudioClock::onCallback(int64_t readFrame, int frames, double now) {
    if (!running_) return;
    const double first = static_cast<double>(readFrame);
    suppliedEnd_ = first + frames;
    // A callback hard on the heels of the last one belongs to the same burst:
    // the device is filling a deep buffer, and only the burst's first request
    // says where playback is.
    const bool sameBurst = synced_ && now - lastCallback_ < kBurstShare * frames / rate_;
    lastCallback_ = now;
    if (sameBurst) return;
    if (!synced_) {
        // The first buffer since start: it is heard one latency from now.
        // After a resume the line is already running and goes through that
        // point; it may lie ahead of the position, which then catches up.
        anchorFrame_ = resumed_ ? first - latency_ * rate_ : first;
        anchorTime_ = resumed_ ? now : now + latency_;
        synced_ = true;
        resumed_ = false;
        return;
    }
    const double observed = first - latency_ * rate_;
    const double predicted = anchorFrame_ + (now - anchorTime_) * rate_;
    const double error = observed - predicted;
    if (std::fabs(error) > kSnapSeconds * rate_) {
        anchorFrame_ = observed;
        anchorTime_ = now;
    } else {
        anchorFrame_ += error * kCorrectionShare;
    }
}

double AudioClock::position(double now) {
    if (!running_) return anchorFrame_;
    double frame = anchorFrame_ + std::max(0.0, now - anchorTime_) * rate_;
    frame = std::min(frame, suppliedEnd_);
    frame = std::max(frame, lastReported_);
    lastReported_ = frame;
    return frame;
}
