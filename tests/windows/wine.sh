# Starting Windows programs under Wine and learning their exit code, for the
# Windows checks. Sourced by run.sh.

# start_windows NAME DIR PROGRAM ARGS...: starts PROGRAM in DIR in the
# background; its stdout goes to $scratch/NAME.out, stderr to NAME.err.
# Sets started_pid once run-program.exe has started the program, or once Wine
# has ended without starting it three times. Now and then Wine fails to
# create a process ("ShellExecuteEx failed: Internal error", "File not
# found." for a file that is there), on a busy machine and on a quiet one;
# such a launch never ran the program, so it says nothing about it and is
# made again. Each failed launch's output is kept in NAME.launches. With
# no_console set, the program starts as Explorer starts it (no standard
# handles, no console): its stdout and stderr files stay empty.
start_windows() {
  local name=$1 attempt status
  for attempt in 1 2 3; do
    launch_windows "$@"
    status=0
    started "$name" "$started_pid" || status=$?
    [ $status = 1 ] || return 0
    { echo "launch $attempt: Wine ended before it started the program:"; cat "$scratch/$name.out" "$scratch/$name.err"; } \
      | tr -d '\r' >> "$scratch/$name.launches"
  done
}

# launch_windows NAME DIR PROGRAM ARGS...: one launch; sets started_pid.
launch_windows() {
  local name=$1 dir=$2; shift 2
  (cd "$dir" && exec wine "$run_program_exe" ${no_console:+--no-console} "$(winepath -w "$1")" "${@:2}") \
    > "$scratch/$name.out" 2> "$scratch/$name.err" &
  started_pid=$!
}

# started NAME PID: waits until run-program.exe has said it started the
# program (0) or Wine has ended without that line (1). When neither happened
# within start_limit seconds (900 by default) it ends the launch at once and
# says so in NAME.err, where finish_windows's caller reports it (2).
started() {
  local deadline=$((SECONDS + ${start_limit:-900}))
  until grep -q '^program-start' "$scratch/$1.out" 2>/dev/null; do
    kill -0 "$2" 2>/dev/null || { grep -q '^program-start' "$scratch/$1.out" 2>/dev/null; return; }
    if [ $SECONDS -ge $deadline ]; then
      kill "$2" 2>/dev/null || true
      echo "(the wait for the start failed: run-program.exe did not start the program within ${start_limit:-900} s)" \
        >> "$scratch/$1.err"
      return 2
    fi
    sleep 0.1
  done
}

# finish_windows NAME PID SECONDS: waits until the program has ended, at most
# SECONDS, and prints the exit code Windows reported ("none" when the program
# never ended or Wine never started it).
finish_windows() {
  local name=$1 pid=$2 deadline=$((SECONDS + $3))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    echo none
    return
  fi
  local status=0 code
  wait "$pid" || status=$?
  code=$(tr -d '\r' < "$scratch/$name.out" | sed -n 's/^program-exit=//p' | tail -1)
  # Without an exit code, say how far Wine got, beside the program's stderr.
  if [ -z "$code" ]; then
    if grep -q '^program-start' "$scratch/$name.out"; then
      echo "(wine ended with $status after starting the program)" >> "$scratch/$name.err"
    else
      echo "(wine ended with $status before the program was started)" >> "$scratch/$name.err"
    fi
    [ ! -s "$scratch/$name.launches" ] ||
      echo "(each of the $(grep -c "^launch " "$scratch/$name.launches") launches ended so)" >> "$scratch/$name.err"
  fi
  echo "${code:-none}"
}

# run_windows NAME DIR SECONDS PROGRAM ARGS...: both of the above.
run_windows() {
  local name=$1 dir=$2 seconds=$3; shift 3
  start_windows "$name" "$dir" "$@"
  finish_windows "$name" "$started_pid" "$seconds"
}

# wait_window NAME SECONDS PID: prints the id of the first X window with that
# exact name once it is there; nothing when the deadline passed or the
# process PID (the launch of the program that should show it) has ended.
wait_window() {
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return; fi
    kill -0 "$3" 2>/dev/null || return 0
    sleep 0.2
  done
}

# focus WINDOW WHAT: gives it the keyboard (there is no window manager) and
# waits, at most focus_limit seconds (30 by default), until the X server says
# it has it; otherwise a failed check naming the wait and WHAT the keys were
# for, and false, so that no key goes to another window.
focus() {
  local deadline=$((SECONDS + ${focus_limit:-30}))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    if [ $SECONDS -ge $deadline ]; then
      fail "the wait for the keyboard failed: window $1 ($2) did not get it within ${focus_limit:-30} s"
      return 1
    fi
    xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.1
  done
}

# expect_exit CHECK EXPECTED CODE NAME: one line for the check, with the exit
# code the program itself ended with (NAME's stderr when it is not EXPECTED).
expect_exit() {
  if [ "$3" = "$2" ]; then
    pass "$1: exit code $3"
  else
    fail "$1: exit code $3, not $2: $(tail -3 "$scratch/$4.err" | tr -d '\r')"
  fi
}

# box_text SECONDS PID [TITLE] [--close]: the title and the message of the
# message box titled TITLE ("Error" by default), read from the window by
# box-text.exe under this prefix's Wine: the title on the first line, the
# message after it; with --close the box's OK is then pressed. Nothing when
# no such box showed before the deadline, or before the launch PID ended.
box_text() {
  local deadline=$((SECONDS + $1)) pid=$2 text ended
  shift 2
  while [ $SECONDS -lt $deadline ]; do
    ended=false
    kill -0 "$pid" 2>/dev/null || ended=true
    if text=$(wine "$box_text_exe" "$@" 2> /dev/null); then
      printf '%s' "$text" | tr -d '\r'
      return
    fi
    ! $ended || return 0
    sleep 0.2
  done
}
