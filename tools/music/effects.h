// Send effects shared by all tracks: a tempo-synced ping-pong delay and a
// reverb. Both take a mono send (the sum of what the tracks send) and add
// their output into a stereo mix; both start from silence.
#pragma once

#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

struct DelaySettings {
  double beats = 0.75;  // dotted eighth: the echoes fall between the notes
  float feedback = 0.42f;
  double darkenHz = 4200.0;  // each repeat loses top end...
  double thinHz = 250.0;     // ...and bottom end, so echoes never muddy the bass
  float level = 1.4f;
};

// The send bounces left, right, left...
void addPingPongDelay(const std::vector<float>& send, StereoBuffer& mix, const DelaySettings& settings);

struct ReverbSettings {
  float roomSize = 0.86f;  // 0..1, longer tails towards 1
  float damping = 0.35f;   // 0..1, darker tails towards 1
  double preDelaySeconds = 0.025;
  double lowCutHz = 220.0;  // keeps kick and bass out of the tail
  float level = 1.0f;
};

// Parallel damped combs into series allpasses. Each channel is a separate
// tank (the right one slightly longer, for width), so the two can run at
// the same time: channel 0 adds into mix.left, channel 1 into mix.right.
void addReverbChannel(const std::vector<float>& send, StereoBuffer& mix, int channel,
                      const ReverbSettings& settings);

}  // namespace veldmarch::music
