// One real-to-complex transform of a fixed size on FFTW's single-precision
// planner, with its own aligned buffers, and the Hann window the report's
// spectra are taken through. Fill input(), run(), read output().
#pragma once

#include <fftw3.h>

#include <cstddef>
#include <vector>

namespace veldmarch::music {

class RealFft {
 public:
  explicit RealFft(size_t size);  // throws when FFTW cannot plan it
  ~RealFft();
  RealFft(const RealFft&) = delete;
  RealFft& operator=(const RealFft&) = delete;

  size_t size() const { return size_; }
  size_t bins() const { return size_ / 2 + 1; }  // 0 Hz to the Nyquist frequency
  float* input() { return in_; }                  // size() samples
  const fftwf_complex* output() const { return out_; }  // bins() values, unscaled
  void run() { fftwf_execute(plan_); }

 private:
  size_t size_;
  float* in_;
  fftwf_complex* out_;
  fftwf_plan plan_;
};

// The periodic Hann window of n samples: 0.5 - 0.5 cos(2 pi i / n).
std::vector<float> hannWindow(size_t n);

}  // namespace veldmarch::music
