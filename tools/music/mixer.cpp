/*
 * Mixes rendered tracks into one stereo buffer over a window. mixTracks first builds the kick's
 * duck curve, then mixes blocks of 8192 frames in parallel: each block writes only its own frame
 * range of the shared buses, and drum-bus tracks are summed into a block-local buffer that is
 * soft-clipped as a whole before joining the dry bus. Only after every block is done do the reverb
 * (per channel, in parallel) and the delay read the finished sends, and master automation then
 * scales the result.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "oscillators.h"
#include "parallel.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

constexpr double kDuckAttack = 0.004;  // seconds to reach the full dip
constexpr double kDuckRecovery = 0.1;  // time constant of the way back up
constexpr size_t kBlock = 8192;        // frames mixed at a time, kept in cache

struct Buses {
  explicit Buses(size_t frames) : dry(frames), delaySend(frames, 0.0f), reverbSend(frames, 0.0f) {}
  StereoBuffer dry;
  std::vector<float> delaySend, reverbSend;
};

// Tanh-like: untouched at low levels, never beyond the ceiling.
float softClip(float x, float ceiling) { return ceiling * saturate(x / ceiling); }

void mixBlock(const Song& song, const std::vector<StereoBuffer>& tracks, const std::vector<float>& duck,
              size_t from, size_t to, float drumCeiling, Buses& buses) {
  StereoBuffer drums(to - from);
  for (size_t t = 0; t < tracks.size(); ++t) {
    const TrackMix& m = song.mix[t];
    float gl = 1.0f, gr = 1.0f;
    panGains(m.pan, gl, gr);
    gl *= m.gain;
    gr *= m.gain;
    const StereoBuffer& track = tracks[t];
    for (size_t i = from; i < to; ++i) {
      float g = 1.0f - m.duck * duck[i];
      // A track with duck 0.8 at the bottom of a full-velocity dip plays at 1 - 0.8 = 0.2 of its
      // level.
      float l = g * gl * track.left[i], r = g * gr * track.right[i], mono = 0.5f * (l + r);
      StereoBuffer& out = m.drumBus ? drums : buses.dry;
      const size_t k = m.drumBus ? i - from : i;
      out.left[k] += l;
      out.right[k] += r;
      buses.delaySend[i] += m.delaySend * mono;
      buses.reverbSend[i] += m.reverbSend * mono;
    }
  }
  for (size_t i = from; i < to; ++i) {
    buses.dry.left[i] += softClip(drums.left[i - from], drumCeiling);
    buses.dry.right[i] += softClip(drums.right[i - from], drumCeiling);
  }
}

void applyAutomation(StereoBuffer& buffer, const std::vector<GainPoint>& points, Window window) {
  for (size_t i = 0; i < buffer.frames(); ++i) {
    double t = static_cast<double>(window.first + static_cast<long long>(i)) / kMusicRate;
    float g = static_cast<float>(automationAt(points, t));
    buffer.left[i] *= g;
    buffer.right[i] *= g;
  }
}

}  // namespace

std::vector<float> duckCurve(const std::vector<Note>& kicks, Window window) {
  std::vector<float> curve(static_cast<size_t>(window.size), 0.0f);
  const long long attack = static_cast<long long>(kDuckAttack * kMusicRate);
  // Recovery runs for eight time constants, where the dip has fallen to e^-8, about 0.0003, before
  // it is dropped.
  const long long span = static_cast<long long>(8.0 * kDuckRecovery * kMusicRate);
  const float fall = static_cast<float>(std::exp(-1.0 / (kDuckRecovery * kMusicRate)));
  for (const Note& kick : kicks) {
    const long long start = beatToSample(kick.beat);
    float d = 1.0f;
    for (long long n = 0; n < span; ++n) {
      // A linear ramp over the attack, then d shrinks by fall each sample, so 0.1 s into the
      // recovery the depth is about 0.37.
      float depth = n < attack ? static_cast<float>(n) / attack : (d *= fall);
      long long i = start + n - window.first;
      // Kicks just before the window still reach into it with their tails.
      if (i < 0) continue;
      if (i >= window.size) break;
      float& c = curve[static_cast<size_t>(i)];
      // Overlapping kicks take the larger dip rather than adding, so the curve never exceeds the
      // loudest velocity.
      c = std::max(c, kick.velocity * depth);
    }
  }
  return curve;
}

double automationAt(const std::vector<GainPoint>& points, double seconds) {
  if (points.empty()) return 1.0;
  if (seconds <= points.front().seconds) return points.front().gain;
  for (size_t i = 1; i < points.size(); ++i) {
    if (seconds < points[i].seconds) {
      const GainPoint &a = points[i - 1], &b = points[i];
      // Points must be in time order. Two points at the same time make an instant step without
      // dividing by zero; between {1.0, 1} and {1.008, 0} the gain at 1.004 is 0.5.
      return a.gain + (b.gain - a.gain) * (seconds - a.seconds) / (b.seconds - a.seconds);
    }
  }
  return points.back().gain;
}

StereoBuffer mixTracks(const Song& song, const Score& score, const std::vector<StereoBuffer>& tracks,
                       Window window, const BusSettings& settings, int threads) {
  const size_t frames = static_cast<size_t>(window.size);
  const std::vector<float> duck = duckCurve(score[static_cast<size_t>(index(Track::Kick))], window);
  Buses buses(frames);
  // Ceiling division: 20000 frames make three blocks, the last covering 16384..20000.
  const int blocks = static_cast<int>((frames + kBlock - 1) / kBlock);
  parallelFor(blocks, threads, [&](int b) {
    const size_t from = static_cast<size_t>(b) * kBlock;
    mixBlock(song, tracks, duck, from, std::min(frames, from + kBlock), settings.drumCeiling, buses);
  });
  parallelFor(2, threads, [&](int channel) { addReverbChannel(buses.reverbSend, buses.dry, channel, settings.reverb); });
  addPingPongDelay(buses.delaySend, buses.dry, settings.delay);
  applyAutomation(buses.dry, song.masterGain, window);
  return std::move(buses.dry);
}

}  // namespace veldmarch::music
