# The sound a program played, for the Linux and the Windows checks alike.
# Sourced.

# heard_seconds FILE [LAST]: seconds of FILE (or of its LAST seconds) that
# are not silence, to the frame. FILE holds what SDL's disk driver wrote:
# the device's 16-bit stereo at 44.1 kHz, silence while nothing plays.
heard_seconds() {
  if [ -n "${2:-}" ]; then tail -c "$(($2 * 44100 * 4))" "$1"; else cat "$1"; fi |
    od -An -v -td2 -w4 | awk '$1 != 0 || $2 != 0 { n++ } END { printf "%.3f\n", n / 44100 }'
}
