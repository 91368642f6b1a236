/*
 * Turns a track's notes into voices with sample-exact start and gate, then plays each voice
 * through the track's instrument onto a buffer covering only the given window. All tracks are
 * rendered in parallel, each into its own buffer.
 */
#include "track_renderer.h"

#include "parallel.h"
#include "timing.h"

namespace veldmarch::music {

Voice voiceFor(const Note& note, uint32_t seed) {
  Voice v;
  v.start = beatToSample(note.beat);
  // The gate is the difference of two rounded positions rather than a rounded length, so a note's
  // end lands on the same sample as a note starting there.
  v.gate = beatToSample(note.beat + note.length) - v.start;
  v.pitch = note.pitch;
  v.glideFrom = note.glideFrom;
  v.velocity = note.velocity;
  v.toneStart = note.toneStart;
  v.toneEnd = note.toneEnd;
  v.pan = note.pan;
  v.ring = note.ring;
  v.seed = seed;
  return v;
}

StereoBuffer renderTrack(const std::vector<Note>& notes, Instrument instrument, Window window,
                         uint32_t trackSeed) {
  StereoBuffer out(static_cast<size_t>(window.size));
  Canvas canvas{out.left.data(), out.right.data(), window.first, window.size};
  for (size_t i = 0; i < notes.size(); ++i) {
    // The seed depends only on the track seed and the note's index, so a note sounds the same
    // whichever window renders it.
    Voice v = voiceFor(notes[i], trackSeed * 7919u + static_cast<uint32_t>(i) * 104729u + 1u);
    if (canvas.pastEnd(v.start)) break;  // notes are in time order
    // A note that ended before the window may still ring up to kLongestRingSeconds past its gate;
    // it is skipped only once that time has passed as well.
    if (v.start + v.gate + secondsToSample(kLongestRingSeconds) < window.first) continue;
    instrument(v, canvas);
  }
  return out;
}

std::vector<StereoBuffer> renderTracks(const Song& song, const Score& score, Window window, int threads) {
  std::vector<StereoBuffer> tracks(kTrackCount);
  parallelFor(kTrackCount, threads, [&](int t) {
    const size_t i = static_cast<size_t>(t);
    // Each task writes only its own slot of tracks; track seeds start at 1.
    tracks[i] = renderTrack(score[i], song.mix[i].instrument, window, static_cast<uint32_t>(t + 1));
  });
  return tracks;
}

}  // namespace veldmarch::music
