/*
 * Owns the FFTW input buffer, output buffer and plan for one transform size, and frees all three
 * in the destructor. Construction either ends with a usable plan or frees whatever it allocated
 * and throws.
 */
#include "real_fft.h"

#include <cmath>
#include <stdexcept>

namespace veldmarch::music {

RealFft::RealFft(size_t size)
    : size_(size), in_(fftwf_alloc_real(size)), out_(fftwf_alloc_complex(size / 2 + 1)), plan_(nullptr) {
  // A plan is made only when both allocations succeeded; FFTW_ESTIMATE plans without timing trial
  // transforms.
  if (in_ && out_) plan_ = fftwf_plan_dft_r2c_1d(static_cast<int>(size), in_, out_, FFTW_ESTIMATE);
  if (!plan_) {
    fftwf_free(in_);
    fftwf_free(out_);
    throw std::runtime_error("FFTW could not plan a transform");
  }
}

RealFft::~RealFft() {
  fftwf_destroy_plan(plan_);
  fftwf_free(in_);
  fftwf_free(out_);
}

std::vector<float> hannWindow(size_t n) {
  std::vector<float> window(n);
  for (size_t i = 0; i < n; ++i) {
    // Dividing by n rather than n - 1 gives the periodic window: window[0] is 0 but the last
    // sample is not.
    window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(n)));
  }
  return window;
}

}  // namespace veldmarch::music
