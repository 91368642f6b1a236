/*
 * Describes each four-beat bar of the mixed audio by numbers and compares bars and sections
 * through them. describeBars walks the bar map and takes each bar's averaged spectrum for
 * pitch-class and octave-band features and its raw samples for sixteenth-step energies. It then
 * centres every feature on the song's mean, and all the comparisons work on those centred
 * features. barSimilarity averages the cosines of the three groups. The section functions pick the
 * bars lying wholly inside a time range and either pair them in order, average them first, or
 * count groups of alike bars.
 */
#include "bar_similarity.h"

#include <algorithm>
#include <cmath>

#include "spectrum.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

constexpr int kChromaFft = 16384;  // 2.7 Hz bins: semitones apart from 100 Hz up

// Expects 0 <= from <= to <= frames; the copy starts the bar at sample 0.
StereoBuffer excerpt(const StereoBuffer& audio, long long from, long long to) {
  StereoBuffer out;
  out.left.assign(audio.left.begin() + from, audio.left.begin() + to);
  out.right.assign(audio.right.begin() + from, audio.right.begin() + to);
  return out;
}

std::array<double, 12> chroma(const Spectrum& s) {
  std::array<double, 12> c{};
  for (size_t k = 1; k < s.power.size(); ++k) {
    const double hz = static_cast<double>(k) * s.binHz;
    if (hz < 100.0 || hz >= 2000.0) continue;
    // 440 Hz gives MIDI 69, class 9, and 110 Hz gives 45, also class 9, so octaves fold together.
    // From 100 Hz the number is at least 43, so the remainder is never negative.
    const long pitch = std::lround(69.0 + 12.0 * std::log2(hz / 440.0));
    c[static_cast<size_t>(pitch % 12)] += std::sqrt(s.power[k]);
  }
  double sum = 0.0;
  for (double v : c) sum += v;
  // A bar with no energy in the range stays all zeros rather than dividing by zero.
  for (double& v : c) v = sum > 0.0 ? v / sum : 0.0;
  return c;
}

template <size_t N>
void subtractMean(std::array<double, N>& values) {
  double mean = 0.0;
  for (double v : values) mean += v / N;
  for (double& v : values) v -= mean;
}

std::array<double, 8> timbre(const Spectrum& s) {
  std::array<double, 8> t{};
  for (size_t b = 0; b < t.size(); ++b) {
    // Centres run 62.5, 125 … 8000 Hz. The edges a half octave either side meet, so the bands tile
    // about 44 Hz to 11.3 kHz.
    const double centre = 62.5 * std::pow(2.0, static_cast<double>(b));
    t[b] = bandPowerDb(s, centre / std::sqrt(2.0), centre * std::sqrt(2.0));
  }
  subtractMean(t);
  return t;
}

std::array<double, 16> rhythm(const StereoBuffer& audio, double startBeat) {
  std::array<double, 16> r{};
  for (size_t step = 0; step < r.size(); ++step) {
    const long long from = beatToSample(startBeat + 0.25 * static_cast<double>(step));
    const long long to = beatToSample(startBeat + 0.25 * static_cast<double>(step + 1));
    double sum = 0.0;
    for (long long i = from; i < to; ++i) {
      const size_t k = static_cast<size_t>(i);
      sum += audio.left[k] * audio.left[k] + audio.right[k] * audio.right[k];
    }
    // The tiny offset keeps a silent step finite instead of taking the log of zero.
    r[step] = 10.0 * std::log10(sum / static_cast<double>(to - from) + 1e-12);
  }
  subtractMean(r);
  return r;
}

// Every feature minus its mean over the bars. Each keeps its own scale, so
// a feature that hardly changes over the song (a step where nothing ever
// plays) adds next to nothing instead of amplified noise.
template <size_t N>
void centre(std::vector<BarFeatures>& bars, std::array<double, N> BarFeatures::*group) {
  for (size_t d = 0; d < N; ++d) {
    double mean = 0.0;
    for (const BarFeatures& b : bars) mean += (b.*group)[d];
    mean /= static_cast<double>(bars.size());
    for (BarFeatures& b : bars) (b.*group)[d] -= mean;
  }
}

template <size_t N>
double cosine(const std::array<double, N>& a, const std::array<double, N>& b) {
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (size_t i = 0; i < N; ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
  // A zero vector, such as a bar identical to the song mean in that group, scores 0 rather than
  // NaN.
  return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

std::vector<const BarFeatures*> barsWithin(const std::vector<BarFeatures>& bars, double from, double to) {
  std::vector<const BarFeatures*> inside;
  for (const BarFeatures& b : bars) {
    // The tolerance lets a bar ending exactly on `to` count despite rounding. The pointers refer
    // into `bars`, which must outlive them.
    if (beatToSeconds(b.startBeat) >= from - 1e-6 && beatToSeconds(b.startBeat + 4.0) <= to + 1e-6) inside.push_back(&b);
  }
  return inside;
}

BarFeatures meanBar(const std::vector<const BarFeatures*>& bars) {
  BarFeatures mean;
  // An empty selection yields an all-zero bar instead of dividing by zero.
  const double n = static_cast<double>(std::max<size_t>(1, bars.size()));
  for (const BarFeatures* b : bars) {
    for (size_t i = 0; i < mean.harmony.size(); ++i) mean.harmony[i] += b->harmony[i] / n;
    for (size_t i = 0; i < mean.timbre.size(); ++i) mean.timbre[i] += b->timbre[i] / n;
    for (size_t i = 0; i < mean.rhythm.size(); ++i) mean.rhythm[i] += b->rhythm[i] / n;
  }
  return mean;
}

}  // namespace

std::vector<BarFeatures> describeBars(const StereoBuffer& audio, const BarMap& map, double endSeconds) {
  std::vector<BarFeatures> bars;
  const long long frames = static_cast<long long>(audio.frames());
  for (int bar = 0;; ++bar) {
    const double start = map.barStart(bar);
    const long long to = beatToSample(start + 4.0);
    // Stops at the first bar that runs past endSeconds or past the audio.
    if (beatToSeconds(start + 4.0) > endSeconds || to > frames) break;
    // Stretched or shrunk bars are skipped, but the walk goes on to later bars.
    if (map.stepsInBar(bar) != 16) continue;
    const StereoBuffer one = excerpt(audio, beatToSample(start), to);
    const Spectrum s = averageSpectrum(one, 0.0, beatToSeconds(4.0), kChromaFft);
    BarFeatures f;
    f.bar = bar;
    f.startBeat = start;
    f.harmony = chroma(s);
    f.timbre = timbre(s);
    // Reads the whole buffer at the bar's absolute beat, not the excerpt.
    f.rhythm = rhythm(audio, start);
    bars.push_back(f);
  }
  // Centring needs every bar collected first, and an empty list would divide by zero in centre.
  if (bars.empty()) return bars;
  centre(bars, &BarFeatures::harmony);
  centre(bars, &BarFeatures::timbre);
  centre(bars, &BarFeatures::rhythm);
  return bars;
}

Similarity barSimilarity(const BarFeatures& a, const BarFeatures& b) {
  Similarity s;
  s.harmony = cosine(a.harmony, b.harmony);
  s.timbre = cosine(a.timbre, b.timbre);
  s.rhythm = cosine(a.rhythm, b.rhythm);
  s.overall = (s.harmony + s.timbre + s.rhythm) / 3.0;
  return s;
}

Similarity profileSimilarity(const std::vector<BarFeatures>& bars, double fromA, double toA, double fromB, double toB) {
  return barSimilarity(meanBar(barsWithin(bars, fromA, toA)), meanBar(barsWithin(bars, fromB, toB)));
}

Similarity sectionSimilarity(const std::vector<BarFeatures>& bars, double fromA, double toA, double fromB, double toB) {
  const auto a = barsWithin(bars, fromA, toA), b = barsWithin(bars, fromB, toB);
  // If either section has no full bars, n is 0 and all four values stay 0.
  const size_t n = std::min(a.size(), b.size());
  Similarity mean;
  for (size_t i = 0; i < n; ++i) {
    const Similarity s = barSimilarity(*a[i], *b[i]);
    mean.overall += s.overall / static_cast<double>(n);
    mean.harmony += s.harmony / static_cast<double>(n);
    mean.timbre += s.timbre / static_cast<double>(n);
    mean.rhythm += s.rhythm / static_cast<double>(n);
  }
  return mean;
}

BarVariety barVariety(const std::vector<BarFeatures>& bars, double from, double to, double alike) {
  const auto inside = barsWithin(bars, from, to);
  std::vector<const BarFeatures*> firsts;
  // Each bar is compared only with each group's first bar, so order matters. If B resembles A and
  // C resembles B but not A, the result is two groups.
  for (const BarFeatures* bar : inside) {
    const bool known = std::any_of(firsts.begin(), firsts.end(),
                                   [&](const BarFeatures* first) { return barSimilarity(*bar, *first).overall >= alike; });
    if (!known) firsts.push_back(bar);
  }
  return {static_cast<int>(inside.size()), static_cast<int>(firsts.size())};
}

}  // namespace veldmarch::music
