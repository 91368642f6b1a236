/*
 * Measures a rendered song. It takes whole-song loudness and peak, then figures for each section,
 * the spectrum, texture and repetition from bar features and flux, the cuts, and the ending. The
 * sections must be filled first, because textureFigures, similarityFigures and cutFigures read
 * their spans and names. The lookups at the end throw invalid_argument when nothing matches.
 */
#include "song_report.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "cut_figures.h"
#include "loudness_curve.h"
#include "mixer.h"
#include "onsets.h"
#include "section_sound.h"
#include "sequencer.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // For an even count this takes the upper middle value: {1,2,3,4} gives 3. An empty list gives 0.
  return values[values.size() / 2];
}

double sideToMidDb(const StereoBuffer& audio, double from, double to) {
  double mid = 0.0, side = 0.0;
  for (size_t i = clampedSample(from, audio.frames()); i < clampedSample(to, audio.frames()); ++i) {
    const double m = 0.5 * (audio.left[i] + audio.right[i]), s = 0.5 * (audio.left[i] - audio.right[i]);
    mid += m * m, side += s * s;
  }
  // The tiny offsets keep silence finite, where it reads 0 dB.
  return 10.0 * std::log10((side + 1e-30) / (mid + 1e-30));
}

double reductionDb(const std::vector<float>& gain, double from, double to) {
  float least = 1.0f;
  const size_t a = clampedSample(from, gain.size()), b = clampedSample(to, gain.size());
  for (size_t i = a; i < b; ++i) least = std::min(least, gain[i]);
  // The least gain in the span becomes a reduction: 0.5 reads about 6.02 dB. An empty span or
  // unity gain reads 0.
  return least < 1.0f ? -20.0 * std::log10(least) : 0.0;
}

void limiterFigures(const std::vector<float>& gain, double cueBeat, double toSeconds, SectionFigures& f) {
  // With no gain data, the three limiter figures stay at 0.
  if (gain.empty()) return;
  f.limiterMaxDb = reductionDb(gain, f.from, f.to);
  std::vector<double> perBeat;
  // Beats run from the grid-rounded cue, and the last one is cut short at toSeconds.
  for (double beat = cueBeat; beatToSeconds(beat) < toSeconds - 1e-6; beat += 1.0) {
    perBeat.push_back(reductionDb(gain, beatToSeconds(beat), std::min(toSeconds, beatToSeconds(beat + 1.0))));
  }
  f.limiterFirstBeatDb = perBeat.empty() ? 0.0 : perBeat.front();
  f.limiterBeatMedianDb = median(perBeat);
}

// Level in dB of 50 ms windows every 10 ms from `from` to `to` (window starts).
std::vector<double> shortLevels(const StereoBuffer& audio, double from, double to) {
  std::vector<double> levels;
  for (double t = from; t <= to + 1e-9; t += 0.01) {
    double sum = 0.0;
    const size_t a = clampedSample(t, audio.frames()), b = clampedSample(t + 0.05, audio.frames());
    for (size_t i = a; i < b; ++i) sum += audio.left[i] * audio.left[i] + audio.right[i] * audio.right[i];
    // Windows are cut short at the buffer's end and averaged over the samples present. An empty
    // window reads -100 dB rather than dividing by zero.
    levels.push_back(10.0 * std::log10(sum / std::max<double>(1.0, static_cast<double>(b - a)) + 1e-10));
  }
  return levels;
}

double cutDip(const StereoBuffer& audio, double cut) {
  const std::vector<double> inside = shortLevels(audio, cut, cut + 0.1);
  // The inside windows cover cut to cut + 0.15, whose middle is cut + 0.075. The medians come from
  // the windows ending at that middle and those starting from it.
  const double middle = cut + 0.075;
  const double before = median(shortLevels(audio, middle - 0.5, middle - 0.05));
  const double after = median(shortLevels(audio, middle, middle + 0.45));
  return *std::min_element(inside.begin(), inside.end()) - std::min(before, after);
}

void cueFigures(const StereoBuffer& audio, const Song& song, double cueBeat, SectionFigures& f) {
  f.cueLufs = momentaryLufs(audio, f.cue);
  // The 1e-6 nudge puts a cue that lies on a bar line in that bar. The end lies eight bars on, but
  // never past the section.
  const double eightBars = std::min(beatToSeconds(song.bars.barStart(song.bars.barAt(cueBeat + 1e-6) + 8)), f.to);
  const LoudnessCurve curve = loudnessCurve(audio, f.cue + 0.4 - 0.01, eightBars, 0.01);
  f.loudestLufs = f.cueLufs;
  f.loudestAfterCue = 0.0;
  for (size_t i = 0; i < curve.momentary.size(); ++i) {
    if (curve.momentary[i] > f.loudestLufs) {
      f.loudestLufs = curve.momentary[i];
      // endOf(i) - 0.4 is taken as the start of reading i's window. The figure stays 0 when
      // nothing outdoes cueLufs.
      f.loudestAfterCue = curve.endOf(i) - 0.4 - f.cue;
    }
  }
}

double energy(const StereoBuffer& audio, double from, double seconds) {
  double e = 0.0;
  for (size_t i = clampedSample(from, audio.frames()); i < clampedSample(from + seconds, audio.frames()); ++i) {
    e += audio.left[i] * audio.left[i] + audio.right[i] * audio.right[i];
  }
  return e + 1e-20;
}

double beatContrast(const StereoBuffer& audio, double cueBeat, double toSeconds) {
  std::vector<double> contrasts;
  // Only whole beats that end by toSeconds count. The caller passes a rounded-up beat, so counting
  // starts on the first whole beat.
  for (double beat = cueBeat; beatToSeconds(beat + 1.0) <= toSeconds + 1e-6; beat += 1.0) {
    const double t = beatToSeconds(beat), quarter = beatToSeconds(0.25);
    const double between = std::max({energy(audio, t + quarter, 0.025), energy(audio, t + 2 * quarter, 0.025),
                                     energy(audio, t + 3 * quarter, 0.025)});
    // An on-beat burst ten times the loudest quarter point reads 10 dB.
    contrasts.push_back(10.0 * std::log10(energy(audio, t, 0.025) / between));
  }
  return median(contrasts);
}

void loudestStretches(const StereoBuffer& audio, SectionFigures& f) {
  const LoudnessCurve curve = loudnessCurve(audio, f.from, f.to, 0.1);
  f.maxShortTermLufs = curve.largestFrom(curve.shortTerm, 3.0, f.from);
  f.maxMomentaryLufs = curve.largestFrom(curve.momentary, 0.4, f.from);
}

SectionFigures sectionFigures(const StereoBuffer& audio, const Song& song, size_t i, const std::vector<float>& gain) {
  SectionFigures f;
  f.name = song.sections[i].name;
  f.from = song.sections[i].start;
  f.to = song.sectionEnd(i);
  // The cue is the grid-rounded start, so it can lie slightly before or after the scene cut.
  const double cueBeat = sectionStartBeat(song, i);
  f.cue = beatToSeconds(cueBeat);
  f.integratedLufs = integratedLufs(audio, f.from, f.to);
  loudestStretches(audio, f);
  f.sideToMidDb = sideToMidDb(audio, f.from, f.to);
  f.sideToMidAbove150Db = sideToMidAboveDb(audio, f.from, f.to, 150.0);
  f.below40Db = energyBelowDb(audio, f.from, f.to, 40.0);
  limiterFigures(gain, cueBeat, f.to, f);
  cueFigures(audio, song, cueBeat, f);
  f.cutDipDb = cutDip(audio, f.from);
  f.beatContrastDb = beatContrast(audio, std::ceil(cueBeat), f.to);
  return f;
}

void spectrumFigures(const StereoBuffer& audio, SongReport& r) {
  const Spectrum s = averageSpectrum(audio, 0.0, r.seconds, 8192);
  r.bands = thirdOctaveLevels(s, 100.0, 10000.0);
  r.tilt = fitTilt(r.bands);
  r.presenceDb = levelAgainstTiltDb(s, r.tilt, 3000.0, 6300.0);
  // A longer FFT resolves the low third octaves. The figure is the first band of 30..65 Hz minus
  // the last.
  const std::vector<BandLevel> low = thirdOctaveLevels(averageSpectrum(audio, 0.0, r.seconds, 32768), 30.0, 65.0);
  r.band31Against63Db = low.front().db - low.back().db;
}

void textureFigures(const FluxCurve& flux, const std::vector<BarFeatures>& bars, SongReport& r) {
  for (SectionFigures& f : r.sections) {
    f.shapeFlux = meanShapeFlux(flux, f.from, f.to);
    f.bars = barVariety(bars, f.from, f.to, kAlikeBars);
  }
  for (SectionFigures& f : r.sections) {
    // The rank is one plus the number of strictly busier sections, so ties share a rank: fluxes 3,
    // 5, 5 rank 3, 1, 1.
    f.fluxRank = 1 + static_cast<int>(std::count_if(r.sections.begin(), r.sections.end(),
                                                    [&](const SectionFigures& o) { return o.shapeFlux > f.shapeFlux; }));
  }
}

void similarityFigures(const std::vector<BarFeatures>& bars, SongReport& r) {
  const std::pair<const char*, const char*> pairs[] = {
      {"storm", "wall"}, {"park", "storm"}, {"park", "wall"}, {"machine", "park"}, {"wall", "lasers"}};
  for (const auto& [a, b] : pairs) {
    // sectionNamed throws if the song lacks any of these names.
    const SectionFigures &fa = sectionNamed(r, a), &fb = sectionNamed(r, b);
    r.similarities.push_back({a, b, sectionSimilarity(bars, fa.from, fa.to, fb.from, fb.to),
                              profileSimilarity(bars, fa.from, fa.to, fb.from, fb.to)});
  }
}

double lastOnset(const Song& song) {
  double last = 0.0;
  // This sequences the whole song again and takes the latest note start, whatever the audio's
  // length.
  for (const auto& track : sequence(song)) {
    for (const Note& n : track) last = std::max(last, n.beat);
  }
  return beatToSeconds(last);
}

void endingFigures(const StereoBuffer& audio, const Song& song, SongReport& r) {
  r.finalHit = lastOnset(song);
  r.finalHitLiftLu = liftLu(audio, r.finalHit);
  const LoudnessCurve curve = loudnessCurve(audio, r.finalHit, r.seconds, 0.1);
  // From the first reading whose window lies wholly after the hit; negative
  // when the tail only ever falls.
  r.tailLargestRiseLu = -std::numeric_limits<double>::infinity();
  for (size_t i = 5; i < curve.momentary.size(); ++i) {
    // Readings that are not finite are skipped. With none usable, the figure stays negative
    // infinity.
    if (std::isfinite(curve.momentary[i]) && std::isfinite(curve.momentary[i - 1])) r.tailLargestRiseLu = std::max(r.tailLargestRiseLu, curve.momentary[i] - curve.momentary[i - 1]);
  }
  r.quietFrom = r.seconds;
  // The scan walks back from the end while readings stay below -60. It stops on the first louder
  // one and leaves quietFrom at the end of the earliest quiet reading in that run, or at seconds
  // if the last reading is loud.
  for (size_t i = curve.shortTerm.size(); i-- > 0 && curve.shortTerm[i] < -60.0;) r.quietFrom = curve.endOf(i);
  r.masterRampFrom = std::numeric_limits<double>::infinity();
  // The scan steps every 10 ms from the last section's start, and the figure stays infinite if the
  // gain never dips.
  for (double t = song.sections.back().start; t < r.seconds; t += 0.01) {
    if (automationAt(song.masterGain, t) < 1.0 - 1e-9) {
      r.masterRampFrom = t;
      break;
    }
  }
}

}  // namespace

SongReport measureSong(const StereoBuffer& audio, const Song& song, const std::vector<float>& limiterGain) {
  SongReport r;
  r.seconds = static_cast<double>(audio.frames()) / kMusicRate;
  r.integratedLufs = integratedLufs(audio, 0.0, r.seconds);
  r.truePeakDbtp = truePeakDbtp(audio);
  for (size_t i = 0; i < song.sections.size(); ++i) r.sections.push_back(sectionFigures(audio, song, i, limiterGain));
  spectrumFigures(audio, r);
  const std::vector<BarFeatures> bars = describeBars(audio, song.bars, song.end);
  const FluxCurve flux = spectralFlux(audio);
  const std::vector<Onset> onsets = detectOnsets(flux);
  r.onsets = static_cast<int>(onsets.size());
  textureFigures(flux, bars, r);
  similarityFigures(bars, r);
  r.cuts = cutFigures(audio, song, r.sections, onsets);
  endingFigures(audio, song, r);
  return r;
}

const SectionFigures& sectionNamed(const SongReport& report, const std::string& name) {
  for (const SectionFigures& f : report.sections) {
    // The first section with that name wins.
    if (f.name == name) return f;
  }
  throw std::invalid_argument("no section named " + name);
}

const CutFigures& cutAt(const SongReport& report, const std::string& section) {
  for (const CutFigures& c : report.cuts) {
    if (c.section == section) return c;
  }
  throw std::invalid_argument("no cut into " + section);
}

double similarityOf(const SongReport& report, const std::string& a, const std::string& b) {
  for (const SimilarityFigure& s : report.similarities) {
    // The pair matches in either order.
    if ((s.a == a && s.b == b) || (s.a == b && s.b == a)) return s.similarity.overall;
  }
  throw std::invalid_argument("no similarity measured for " + a + " and " + b);
}

}  // namespace veldmarch::music
