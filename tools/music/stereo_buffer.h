// Planar stereo audio, one vector per channel.
#pragma once

#include <cstddef>
#include <vector>

namespace veldmarch::music {

struct StereoBuffer {
  StereoBuffer() = default;
  explicit StereoBuffer(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  size_t frames() const { return left.size(); }

  std::vector<float> left, right;
};

}  // namespace veldmarch::music
