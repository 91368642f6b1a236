# Shared by the end-to-end tests: the build folder, a scratch folder, checks
# that stop the test with a message, measures of pictures, the X display, and
# the show's windows, sound and stamped frames.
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

# Measures come from other programs (ImageMagick, awk); one that failed
# prints nothing or a message, which must fail a comparison rather than pass
# it: awk compares an empty value or a message with a number as text, and
# shell arithmetic reads an empty value as 0.
# number VALUE: ends the test unless VALUE is a decimal number.
number() { [[ $1 =~ ^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$ ]] || fail "not a number: '$1'"; }
# above A B, below A B: whether A > B, A < B; a value that is not a number
# ends the test.
above() { number "$1" && number "$2" && awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 > b + 0) }'; }
below() { above "$2" "$1"; }
# pixel FILE X Y: r, g and b become the channels of the pixel, 0 to 255; a
# pixel that cannot be read ends the test.
pixel() {
  local fx="%[fx:round(255*p{$2,$3}.r)] %[fx:round(255*p{$2,$3}.g)] %[fx:round(255*p{$2,$3}.b)]" said
  said=$(convert "$1" -format "$fx" info:) || fail "no pixel ($2, $3) in $1"
  [[ $said =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "pixel ($2, $3) of $1 reads '$said'"
  read -r r g b <<< "$said"
}
# rmse A B: how far apart two pictures are, 0 to 1. compare exits with 1 when
# they differ at all, which is what it measures here; 2 is its own failure.
rmse() {
  local said code=0
  said=$(compare -metric RMSE "$1" "$2" null: 2>&1) || code=$?
  [ "$code" -le 1 ] || fail "compare $1 $2 ended with $code: $said"
  said=${said##*(} && said=${said%)}
  number "$said" && echo "$said"
}

# own_programs DIR: the program files of DIR's linked data tree become real
# copies, for a test that edits them while the show watches.
own_programs() { rm -r "$1/data/glsl" && cp -r "$build/data/glsl" "$1/data/glsl"; }

# A test whose programs need an X server calls on_display first: the test
# runs again on a server of its own, and its programs run there directly, one
# after another. Never on a display shared with another test: a show's new
# window takes the keyboard focus, so a key another test sends to its focused
# window (xdotool then uses XTEST, which goes wherever the focus is) could
# land in this show and end it.
#
# with_display CMD...: runs CMD on an X server of its own, or on the test's
# own server when the test already runs on one. The status is CMD's own,
# never the launcher's.
with_display() {
  if [ -n "${E2E_OWN_DISPLAY:-}" ]; then "$@"; return; fi
  E2E_OWN_DISPLAY=1 "$support/with-xvfb.sh" "$@"
}
# again_on_display ARGS...: runs this test again, with ARGS after the build
# folder, on an X server of its own; the status is that run's. For a test that
# gives each of its cases a server (called where the test has none yet).
again_on_display() {
  local code=0
  with_display bash "$0" "$build" "$@" || code=$?
  return "$code"
}
# on_display: the rest of the test runs on an X server of its own; the
# status is the test's.
on_display() {
  [ -z "${E2E_OWN_DISPLAY:-}" ] || return 0
  local code=0
  again_on_display || code=$?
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
# says FILE TEXT [N]: whether FILE has N lines (1 unless given) holding TEXT.
says() { local n; n=$(grep -cF -- "$2" "$1" 2> /dev/null) || true; [ "${n:-0}" -ge "${3:-1}" ]; }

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

# "${stamped[@]}" LOG CMD...: runs CMD in place of itself (a job started so
# has the program's process id) with the time of each buffer swap written to
# LOG, one line per frame drawn (the loading screen's, then the show's).
stamped=("$support/stamped.sh" "$build")
# Whether LOG holds at least N frames.
drew() { [ "$(wc -l < "$1")" -ge "$2" ]; }

# For a show running in the current folder, its process in $pid, with stderr
# in err.txt: said LINE MESSAGE [N] waits while the show runs until stderr
# holds LINE (N times), and fails with MESSAGE when the show ends first. For a
# stamped show with its swaps in swaps.log, frames N waits for N more frames.
said() {
  local line=$1 times=${3:-1}
  within 120 eval 'says err.txt "$line" $times || ended $pid' && running $pid || fail "$2; stderr: $(cat err.txt)"
}
frames() {
  local from
  from=$(wc -l < swaps.log)
  within 60 drew swaps.log $((from + $1)) || fail "the show stopped drawing; stderr: $(cat err.txt)"
}
