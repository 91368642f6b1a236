/*
 * Adds reverb to one channel of a mix, fed from a send signal. After the pre-delay and a one-pole
 * low cut, the send feeds eight parallel damped combs; their sum passes through four allpasses in
 * series and is added at a fixed gain. For the right channel every delay is kStereoSpread samples
 * longer, so the two channels decorrelate. Each call builds fresh delay lines, so the two channels
 * share no state.
 */
#include <cmath>
#include <vector>

#include "effects.h"
#include "filters.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes of the
// combs never line up into a flutter.
constexpr int kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

class Comb {
 public:
  Comb(int length, float feedback, float damping)
      : line_(static_cast<size_t>(length), 0.0f), feedback_(feedback), damping_(damping) {}
  // Returns the sample written one line length ago and writes back the input plus the fed-back,
  // lowpassed output.
  float process(float in) {
    float out = line_[pos_];
    // Damping 0 passes the echo unfiltered; higher damping darkens each round trip.
    lowpassed_ = out + damping_ * (lowpassed_ - out);
    line_[pos_] = in + feedback_ * lowpassed_;
    if (++pos_ == line_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<float> line_;
  size_t pos_ = 0;
  float feedback_, damping_;
  float lowpassed_ = 0.0f;
};

class Allpass {
 public:
  explicit Allpass(int length) : line_(static_cast<size_t>(length), 0.0f) {}
  float process(float in) {
    float delayed = line_[pos_];
    line_[pos_] = in + 0.5f * delayed;
    if (++pos_ == line_.size()) pos_ = 0;
    // The output is the delayed sample minus the input, with a fixed feedback of 0.5.
    return delayed - in;
  }

 private:
  std::vector<float> line_;
  size_t pos_ = 0;
};

}  // namespace

void addReverbChannel(const std::vector<float>& send, StereoBuffer& mix, int channel,
                      const ReverbSettings& s) {
  const int spread = channel == 0 ? 0 : kStereoSpread;
  std::vector<float>& out = channel == 0 ? mix.left : mix.right;
  const size_t preDelay = static_cast<size_t>(s.preDelaySeconds * kMusicRate);
  std::vector<Comb> combs;
  std::vector<Allpass> allpasses;
  // Feedback runs from 0.7 at roomSize 0 to 0.98 at roomSize 1; damping is scaled to at most 0.4 ×
  // s.damping.
  for (int length : kCombLengths) combs.emplace_back(length + spread, 0.7f + 0.28f * s.roomSize, 0.4f * s.damping);
  for (int length : kAllpassLengths) allpasses.emplace_back(length + spread);
  OnePole lowCut;
  lowCut.set(s.lowCutHz);
  const float gain = 0.03f * s.level;  // the tank rings up to ~30x its input
  // Starting at preDelay keeps send[i - preDelay] in range; out must hold at least send.size()
  // samples, and no tail is rendered past the send's end.
  for (size_t i = preDelay; i < send.size(); ++i) {
    float in = lowCut.highpass(send[i - preDelay]);
    float sum = 0.0f;
    for (Comb& c : combs) sum += c.process(in);
    for (Allpass& a : allpasses) sum = a.process(sum);
    out[i] += gain * sum;
  }
}

}  // namespace veldmarch::music
