# The build folders of the scripts and how each is configured, sourced by
# test.sh, package.sh and build-windows.sh so that the three agree:
#
#   build-test      the normal Linux build: its tests, and the reference of
#                   the releases (their data, the Linux program, the frames
#                   the Windows program must match)
#   build-sanitize  the same sources with ASan and UBSan
#   build-windows   the cross build of the Windows programs
#
# Every script configures the folder it uses each time, with the options of
# its kind below, rather than only when it is missing: a folder an earlier
# run configured otherwise gets its options back, and CMake does nothing more
# when they are already set.
# Run from the repository's root.

linux_build=${VELDMARCH_LINUX_BUILD:-build-test}
linux_build_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
sanitize_build=build-sanitize
windows_build=build-windows

# A compiler cache: a second run compiles only what changed, also after the
# build folders were removed (a clean clone, a CI run). Paths below the
# repository are hashed relative to it, so a clone in another folder finds
# what an earlier one compiled.
launcher=()
if command -v ccache > /dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# configure DIR OPTIONS...: the folder with these options and the compiler cache.
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "${launcher[@]}" "$@"
}

# The Linux reference build, configured as test.sh builds it.
configure_linux() { configure "$linux_build" "${linux_build_options[@]}" "$@"; }

# The packages of the Windows build, installed once per run of a script: a
# script that calls another passes the word on through the environment.
install_windows_packages() {
  [ -n "${VELDMARCH_WINDOWS_PACKAGES_CHECKED:-}" ] && return 0
  scripts/install-deps.sh --windows
  export VELDMARCH_WINDOWS_PACKAGES_CHECKED=1
}
