// The report as a mixing engineer reads it: one table per concern.
#include <cmath>

#include "song_report.h"

namespace veldmarch::music {

namespace {

void printLoudness(std::FILE* out, const SongReport& r) {
  // Header widths match the row format. The three limiter values, %5.2f each with spaces between,
  // fill the 17-character column.
  std::fprintf(out, "%-9s %8s %8s %8s %8s %8s | %-17s | %7s %7s %6s | %7s %6s\n", "section", "from", "cue", "LUFS-I",
               "max S", "max M", "limiter max/1st/med", "cue400", "loudest", "at s", "cut dip", "punch");
  for (const SectionFigures& f : r.sections) {
    std::fprintf(out, "%-9s %8.3f %8.3f %8.2f %8.2f %8.2f | %5.2f %5.2f %5.2f | %7.2f %7.2f %6.2f | %7.2f %6.2f\n",
                 f.name.c_str(), f.from, f.cue, f.integratedLufs, f.maxShortTermLufs, f.maxMomentaryLufs,
                 f.limiterMaxDb, f.limiterFirstBeatDb, f.limiterBeatMedianDb, f.cueLufs, f.loudestLufs,
                 f.loudestAfterCue, f.cutDipDb, f.beatContrastDb);
  }
}

void printTexture(std::FILE* out, const SongReport& r) {
  std::fprintf(out, "\n%-9s %7s %9s %8s %9s %9s\n", "section", "S/M dB", "S/M>150", "<40 Hz", "flux", "distinct");
  for (const SectionFigures& f : r.sections) {
    // The flux column shows the value followed by its rank, and distinct shows distinct/bars.
    std::fprintf(out, "%-9s %7.1f %9.1f %8.1f %6.3f #%-2d %4d/%-3d\n", f.name.c_str(), f.sideToMidDb,
                 f.sideToMidAbove150Db, f.below40Db, f.shapeFlux, f.fluxRank, f.bars.distinct, f.bars.bars);
  }
  std::fprintf(out, "(distinct: bars at least %.2f alike count as one; flux: mean spectral shape flux, #1 busiest)\n",
               kAlikeBars);
}

void printCuts(std::FILE* out, const SongReport& r) {
  std::fprintf(out, "\n%d onsets in the song. At the cuts:\n", r.onsets);
  std::fprintf(out, "%-10s %-8s %8s %8s %7s %6s %7s %7s  %s\n", "scene", "section", "cut", "arrives", "onset", "pct",
               "step LU", "dip dB", "note");
  for (const CutFigures& c : r.cuts) {
    // The offset prints in signed milliseconds. The note column holds the silence prefix, then
    // "soft: " and the reason, and stays empty for a hit that follows no silence.
    std::fprintf(out, "%-10s %-8s %8.3f %8.3f %+5.0fms %6.1f %+7.2f %7.2f  %s%s%s\n", c.scene.c_str(),
                 c.section.c_str(), c.picture, c.arrival, 1000.0 * c.onsetOffset, c.onsetPercentile, c.stepLu, c.dipDb,
                 c.silence ? "after the designed silence; " : "", c.soft ? "soft: " : "", c.soft ? c.soft : "");
  }
}

void printSpectrum(std::FILE* out, const SongReport& r) {
  std::fprintf(out, "\nspectrum (third octaves, dB):\n");
  for (size_t i = 0; i < r.bands.size(); ++i) {
    // Four bands go on each line. When the count isn't a multiple of four, the leading newline of
    // the tilt line closes the last row.
    std::fprintf(out, "%7.0f Hz %6.1f%s", r.bands[i].centreHz, r.bands[i].db, i % 4 == 3 ? "\n" : "   ");
  }
  std::fprintf(out, "\ntilt 100 Hz..10 kHz %.2f dB/oct; 3..6.3 kHz %+.2f dB against it; 31.5 Hz %+.1f dB against 63 Hz\n\n",
               r.tilt.dbPerOctave, r.presenceDb, r.band31Against63Db);
}

void printSimilarities(std::FILE* out, const SongReport& r) {
  for (const SimilarityFigure& s : r.similarities) {
    std::fprintf(out,
                 "bar similarity %-7s <-> %-7s %.3f  (harmony %.2f, timbre %.2f, rhythm %.2f); "
                 "mean bars %.3f (%.2f, %.2f, %.2f)\n",
                 s.a.c_str(), s.b.c_str(), s.similarity.overall, s.similarity.harmony, s.similarity.timbre,
                 s.similarity.rhythm, s.profile.overall, s.profile.harmony, s.profile.timbre, s.profile.rhythm);
  }
}

}  // namespace

void printSongReport(std::FILE* out, const SongReport& r) {
  std::fprintf(out, "length %.3f s, integrated %.2f LUFS, true peak %.2f dBTP\n\n", r.seconds, r.integratedLufs,
               r.truePeakDbtp);
  printLoudness(out, r);
  printTexture(out, r);
  printCuts(out, r);
  printSpectrum(out, r);
  // The similarity lines carry no leading newline and rely on the blank line printSpectrum leaves.
  printSimilarities(out, r);
  std::fprintf(out, "\nfinal hit %.3f s, %+.2f LU over the 400 ms before; afterwards momentary loudness rises at most %.2f LU per 100 ms\n",
               r.finalHit, r.finalHitLiftLu, r.tailLargestRiseLu);
  std::fprintf(out, "short-term loudness below -60 LUFS from %.2f s; master gain ramp from %.2f s\n", r.quietFrom,
               r.masterRampFrom);
}

}  // namespace veldmarch::music
