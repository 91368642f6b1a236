# Shared by the end-to-end tests: the build folder, a scratch folder, checks
# that stop the test with a message, the X display, and the show's windows.
set -euo pipefail
build=$(cd "$1" && pwd)
support=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)
scratch=$(mktemp -d)
# Programs a test left running when it failed end with it.
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The show's track, relative to the folder the show or the tool runs in.
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"

# A copy of the data tree made of links, so a test can drop or replace files.
# link_data DIR: DIR gets a linked copy of the build's data tree and a copy of
# the capture tool, which reads the data beside its executable.
link_data() { cp -rs "$build/data" "$1/data" && cp "$build/veldmarch-capture" "$1/"; }

# show_beside_data DIR [TRACK_SECONDS]: DIR gets a linked data tree without
# the track, so the show runs on the wall clock, or with a 440 Hz tone of
# TRACK_SECONDS in its place; and a copy of the show, which reads the data
# beside its executable.
show_beside_data() {
  mkdir -p "$1" && link_data "$1" && rm -f "$1/$music"
  if [ -n "${2:-}" ]; then
    ffmpeg -v error -f lavfi -i "sine=frequency=440:duration=$2" -ac 2 -ar 44100 "$1/$music"
  fi
  cp "$build/veldmarch" "$1/"
}

# show_frame SIZE TIME: the path of the frame the e2e.show_frames fixture
# captured at that size and music time (ctest runs the fixture first, also
# for a single scene check); fails when it is not there.
show_frame() {
  local path="$build/e2e-frames/$1/$2.png"
  [ -s "$path" ] || fail "no frame $path: run the test through ctest, which captures it first"
  echo "$path"
}

# own_programs DIR: the program files of DIR's linked data tree become real
# copies, for a test that edits them while the show watches.
own_programs() { rm -r "$1/data/glsl" && cp -r "$build/data/glsl" "$1/data/glsl"; }

# with_display CMD...: runs the program CMD on an X server of its own, or on
# the test's own server when the test already runs on one. Never on a display
# shared with another test: a show's new window takes the keyboard focus,
# so a key another test sends to its focused window (xdotool then uses XTEST,
# which goes wherever the focus is) could land in this show and end it. The
# status is CMD's own, never the launcher's.
with_display() {
  if [ -n "${E2E_OWN_DISPLAY:-}" ]; then "$@"; return; fi
  E2E_OWN_DISPLAY=1 "$support/with-xvfb.sh" "$@"
}

# on_display: the rest of the test runs on an X server of its own (the test
# runs again under with_display); the status is the test's. Its programs then
# run one after another on that server, which starts once for the test
# instead of once for each program.
on_display() {
  [ -z "${E2E_OWN_DISPLAY:-}" ] || return 0
  local code=0
  with_display bash "$0" "$build" || code=$?
  exit "$code"
}

# within SECONDS CMD...: runs CMD every tenth of a second until it succeeds;
# fails once SECONDS have passed without.
within() {
  local end=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Whether the process is still running, or has ended.
running() { kill -0 "$1" 2> /dev/null; }
ended() { ! running "$1"; }
# Whether the file has a line matching the pattern.
says() { grep -q -- "$2" "$1" 2> /dev/null; }

# window_of PID: the id of the shown window of the process, found by its PID,
# never by its title, which another test's window could share; waits up to 60 s.
window_of() {
  local pid=$1 id=""
  within 60 eval 'id=$(xdotool search --onlyvisible --pid "$pid" 2> /dev/null | head -1); [ -n "$id" ] || ended $pid' ||
    return 1
  [ -n "$id" ] && echo "$id"
}

# press WINDOW KEY: gives the window the keyboard focus, then presses KEY
# there (sent to the window itself if another test took the focus meanwhile).
press() { xdotool windowfocus --sync "$1" key --window "$1" "$2"; }

# quit PID WINDOW [KEY]: presses Escape (or KEY) until the process ends (a key
# can be lost to a window that took the focus meanwhile), for up to 60 s; the
# status is the process's.
quit() {
  local end=$((SECONDS + 60))
  while running "$1" && [ "$SECONDS" -lt "$end" ]; do
    press "$2" "${3:-Escape}" 2> /dev/null || true
    within 2 ended "$1" || true
  done
  wait "$1"
}

# into_file FILE CMD...: runs CMD with its sound written to FILE by SDL's disk
# driver, at the pace a speaker plays it: the device's 16-bit stereo at
# 44.1 kHz, silence while nothing plays.
into_file() { local file=$1; shift; SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$file" "$@"; }
# heard_seconds FILE [LAST]
source "$support/sound.sh"

# stamped LOG CMD...: runs CMD with the time of each buffer swap written to LOG,
# one line per frame drawn (the loading screen's, then the show's). The
# stand-in runs ahead of the sanitizer runtime in the sanitizer build.
stamped() {
  local log=$1; shift
  : > "$log"
  SWAP_LOG="$log" LD_PRELOAD="$build/libveldmarch_swap_stamps.so" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0" "$@"
}
# Whether LOG holds at least N frames.
drew() { [ "$(wc -l < "$1")" -ge "$2" ]; }

# For a stamped show running in the current folder, its process in $pid and
# its window in $window, with stderr in err.txt and its swaps in swaps.log:
# said LINE MESSAGE waits for LINE on stderr while the show runs; frames N
# waits for N more frames; magenta is the share of the window's pixels that
# are magenta (what the live-shader tests paint); still, whether two pictures
# of the window a few frames apart are the same.
said() {  # waits for a line on stderr while the show runs
  local line=$1
  within 120 eval 'says err.txt "$line" || ended $pid' && running $pid || fail "$2; stderr: $(cat err.txt)"
}
frames() {  # waits until the show has drawn N more frames
  local from
  from=$(wc -l < swaps.log)
  within 60 drew swaps.log $((from + $1)) || fail "the show stopped drawing; stderr: $(cat err.txt)"
}
magenta() {  # the share of the window's pixels that are magenta
  import -window "$window" shot.png
  convert shot.png -fuzz 10% -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%[fx:mean]' info:
}
still() {  # whether two pictures of the window a few frames apart are the same
  import -window "$window" a.png
  frames 3
  import -window "$window" b.png
  [ "$(compare -metric AE a.png b.png null: 2>&1)" = 0 ]
}
