#!/usr/bin/env bash
# Builds the libraries the Windows show links (GLFW, GLEW, mpg123, SDL2 and
# the stb image coders) from Debian's source packages of the versions this
# machine's Linux build uses, as static libraries, into a cache outside the
# clone. The cache is keyed by those versions and by this recipe; a complete
# cache is reused, anything else is rebuilt. Prints the install prefix.
# usage: deps.sh   (VELDMARCH_WINDOWS_CACHE overrides the cache folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
jobs=2

# Linux -dev package -> the source package and version it was built from.
declare -A dev=([glfw3]=libglfw3-dev [glew]=libglew-dev [mpg123]=libmpg123-dev
                [libsdl2]=libsdl2-dev [libstb]=libstb-dev)
wanted=()
for source in glfw3 glew mpg123 libsdl2 libstb; do
  version=$(dpkg-query -W -f='${source:Version}' "${dev[$source]}")
  wanted+=("$source=$version")
done

cache=${VELDMARCH_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veldmarch-windows-deps}
key=$( (printf '%s\n' "${wanted[@]}"; x86_64-w64-mingw32-g++-posix --version | head -1
        cat "$0" "$toolchain" "$here/apt-source.sh") | sha256sum | cut -c1-16)
prefix=$cache/$key
if [ -f "$prefix/complete" ]; then echo "$prefix"; exit 0; fi

echo "Building the Windows libraries into $prefix (${wanted[*]})" >&2
rm -rf "$prefix" "$prefix.work"
mkdir -p "$prefix"/{include,lib} "$prefix.work"
work=$prefix.work
"$here/apt-source.sh" "$work" "${wanted[@]}" >&2
cd "$work"
tree() { find . -maxdepth 1 -type d -name "$1-*" | head -1; }

cmake_lib() {  # source folder, cmake options...
  local src=$1; shift
  cmake -S "$src" -B "$src/build-windows" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$src/build-windows" -j"$jobs" >&2
  cmake --install "$src/build-windows" >&2
}

cmake_lib "$(tree glfw3)" -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF

# GLEW's one generated source file, as a static library without GLU.
glew=$(tree glew)
$host-gcc-posix -O2 -DGLEW_STATIC -DGLEW_NO_GLU -I"$glew/include" -c "$glew/src/glew.c" -o glew.o
$host-ar rcs "$prefix/lib/libglew32.a" glew.o
mkdir -p "$prefix/include/GL"
cp "$glew"/include/GL/{glew.h,wglew.h} "$prefix/include/GL/"

# Only the decoding library of mpg123, not its player.
mpg=$(tree mpg123)
(cd "$mpg" && ./configure --host=$host CC=$host-gcc-posix --prefix="$prefix" \
   --enable-static --disable-shared --with-cpu=x86-64 --enable-network=no >&2 \
 && make -j"$jobs" src/libmpg123/libmpg123.la >&2)
cp "$mpg/src/libmpg123/.libs/libmpg123.a" "$prefix/lib/"
cp "$mpg"/src/libmpg123/{mpg123.h,fmt123.h} "$prefix/include/"

# SDL2 for its sound output only: the show draws through GLFW.
cmake_lib "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_VIDEO=OFF -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
  -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF

# stb: the image decoder (for the SOIL stand-in) and the PNG writer.
stb=$(tree libstb)
mkdir -p "$prefix/include/stb"
cp "$stb"/stb_image.h "$stb"/stb_image_write.h "$prefix/include/stb/"
printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' > stb.c
$host-gcc-posix -O2 -I"$stb" -c stb.c -o stb.o
$host-ar rcs "$prefix/lib/libstb.a" stb.o

printf '%s\n' "${wanted[@]}" > "$prefix/versions"
cd / && rm -rf "$work"
touch "$prefix/complete"
# Older keys are stale: their versions or recipe are no longer the ones used.
find "$cache" -mindepth 1 -maxdepth 1 ! -name "$key" -exec rm -rf {} +
echo "$prefix"
