#!/usr/bin/env bash
# Builds the libraries the Windows show links (GLFW, GLEW, mpg123, SDL2 and
# the stb image coders) from Debian's source packages of the versions this
# machine's Linux build uses, into a cache outside the clone: static
# libraries, but mpg123 as a DLL that ships beside the programs, so that a
# viewer can put another build of it in its place (its licence, the LGPL,
# asks for that). The cache folder is keyed by the compiler and the toolchain
# file; inside it each library carries a stamp of its version and recipe, and
# is rebuilt when either changed or when it is missing. Two runs at once take
# turns: the second waits for the first and finds its libraries made.
# Prints the prefix.
# usage: deps.sh   (VELDMARCH_WINDOWS_CACHE overrides the cache folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
jobs=2

cmake_lib() {  # source folder, cmake options...
  local src=$1; shift
  cmake -S "$src" -B "$src/build-windows" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$src/build-windows" -j"$jobs" >&2
  cmake --install "$src/build-windows" >&2
}

build_glfw3() {
  cmake_lib "$1" -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
}

# GLEW's one generated source file, as a static library without GLU.
build_glew() {
  $host-gcc-posix -O2 -DGLEW_STATIC -DGLEW_NO_GLU -I"$1/include" -c "$1/src/glew.c" -o "$1/glew.o"
  $host-ar rcs "$prefix/lib/libglew32.a" "$1/glew.o"
  mkdir -p "$prefix/include/GL"
  cp "$1"/include/GL/{glew.h,wglew.h} "$prefix/include/GL/"
}

# Only the decoding library of mpg123, not its player: a DLL and its import
# library. No build folder and no link time in its bytes, as for the programs.
build_mpg123() {
  (cd "$1" && ./configure --host=$host CC=$host-gcc-posix --prefix="$prefix" \
     --disable-static --enable-shared --with-cpu=x86-64 --enable-network=no \
     CFLAGS="-O2 -ffile-prefix-map=$1=mpg123" LDFLAGS=-Wl,--no-insert-timestamp >&2 \
   && make -j"$jobs" src/libmpg123/libmpg123.la >&2)
  mkdir -p "$prefix/bin"
  rm -f "$prefix/lib/libmpg123.a"
  cp "$1"/src/libmpg123/.libs/libmpg123-*.dll "$prefix/bin/"
  cp "$1/src/libmpg123/.libs/libmpg123.dll.a" "$prefix/lib/"
  cp "$1"/src/libmpg123/{mpg123.h,fmt123.h} "$prefix/include/"
}

# SDL2 for its sound output. Its Windows video code stays in: the library's
# dynamic API table refers to functions that live there.
build_libsdl2() {
  cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
}

# stb: the image decoder (for the SOIL stand-in), the PNG writer and the
# overlay's font.
build_libstb() {
  mkdir -p "$prefix/include/stb"
  cp "$1"/stb_image.h "$1"/stb_image_write.h "$1"/stb_easy_font.h "$prefix/include/stb/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' > "$1/stb.c"
  # Without its asserts, as a release is built: they would carry the path of
  # this work folder into the programs.
  $host-gcc-posix -O2 -DNDEBUG -ffile-prefix-map="$1"=stb -I"$1" -c "$1/stb.c" -o "$1/stb.o"
  $host-ar rcs "$prefix/lib/libstb.a" "$1/stb.o"
}

# Source package -> the Linux -dev package whose version the build must match.
declare -A dev=([glfw3]=libglfw3-dev [glew]=libglew-dev [mpg123]=libmpg123-dev
                [libsdl2]=libsdl2-dev [libstb]=libstb-dev)
sources=(glfw3 glew mpg123 libsdl2 libstb)

cache=${VELDMARCH_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veldmarch-windows-deps}
key=$( ($host-g++-posix --version | head -1; cat "$toolchain" "$here/apt-source.sh") | sha256sum | cut -c1-16)
prefix=$cache/$key
mkdir -p "$prefix"/{include,lib,stamps}
exec 9> "$cache/lock"
flock 9

# A library's stamp: its source version and its recipe.
stamp() {
  printf '%s=%s %s\n' "$1" "$(dpkg-query -W -f='${source:Version}' "${dev[$1]}")" \
    "$(declare -f "build_$1" cmake_lib | sha256sum | cut -c1-16)"
}
stale=()
for source in "${sources[@]}"; do
  [ "$(cat "$prefix/stamps/$source" 2>/dev/null)" = "$(stamp "$source")" ] || stale+=("$source")
done

if [ ${#stale[@]} -gt 0 ]; then
  echo "Building the Windows libraries into $prefix: ${stale[*]}" >&2
  rm -f "$prefix/complete"
  work=$prefix.work
  rm -rf "$work"
  requests=()
  for source in "${stale[@]}"; do requests+=("$(stamp "$source" | cut -d' ' -f1)"); done
  "$here/apt-source.sh" "$work" "${requests[@]}" >&2
  for source in "${stale[@]}"; do
    rm -f "$prefix/stamps/$source"
    "build_$source" "$(find "$work" -maxdepth 1 -type d -name "$source-*" | head -1)"
    stamp "$source" > "$prefix/stamps/$source"
  done
  rm -rf "$work"
fi
touch "$prefix/complete"
# Other keys are stale: another compiler or toolchain made them.
find "$cache" -mindepth 1 -maxdepth 1 ! -name "$key" ! -name "$key.work" ! -name lock -exec rm -rf {} +
echo "$prefix"
