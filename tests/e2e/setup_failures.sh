# Set-up failures that come before any data is read end with code 1 and say
# what failed on stderr, never with a crash or in silence.
source "$(dirname "$0")/common.sh"
on_display
cd "$build"
# A stand-in for the window system's monitor queries.
no_monitor="$support/preload.sh $build/libveldmarch_glfw_no_monitor.so"
on_x() { SDL_AUDIODRIVER=dummy timeout 120 "$@"; }
# Mesa's own overrides take from the driver what the show needs.
capture="./veldmarch-capture --at 1 --out $scratch/x.png"

# what | expected stderr (all of it: one line, an extended regex) | command
cases=(
  "no display|^veldmarch: no display could be opened|timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY ./veldmarch"
  "no monitor|^veldmarch: no monitor found$|on_x env VELDMARCH_TEST_NO_MONITOR=1 $no_monitor ./veldmarch"
  "no video mode|^veldmarch: the monitor reports no video mode$|on_x env VELDMARCH_TEST_NO_VIDEO_MODE=1 $no_monitor ./veldmarch"
  "GL 2.1 without framebuffer objects|^The GL driver lacks what the show needs: framebuffer objects, instanced drawing, GLSL 3\.30 \(explicit attribute locations\)$|on_x env MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120 MESA_EXTENSION_OVERRIDE=-GL_ARB_framebuffer_object $capture"
  "GL 3.0 without storage or instancing|^The GL driver lacks what the show needs: glTexStorage2D, instanced drawing, GLSL 3\.30 \(explicit attribute locations\)$|on_x env MESA_GL_VERSION_OVERRIDE=3.0 MESA_GLSL_VERSION_OVERRIDE=130 MESA_EXTENSION_OVERRIDE='-GL_ARB_texture_storage -GL_ARB_draw_instanced' $capture"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what pattern command <<< "$row"
  set +e
  eval "$command" > /dev/null 2> "$scratch/err.txt"
  code=$?
  set -e
  [ "$code" = 1 ] || fail "$what: exit code $code, not 1; stderr: $(cat "$scratch/err.txt")"
  [ "$(wc -l < "$scratch/err.txt")" = 1 ] || fail "$what: not one line: $(cat "$scratch/err.txt")"
  grep -Eq "$pattern" "$scratch/err.txt" || fail "$what: wrong message: $(cat "$scratch/err.txt")"
done
echo "setup failures: ok"
