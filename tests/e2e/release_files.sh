# What the release scripts put in an archive, and what they refuse:
#  - the data: exactly the files the build made and the shaders git has, not
#    an editor's backup or a merge's leftover lying in the data folder;
#  - the apt-get line: every library the Linux program names is owned by a
#    package, or the script fails naming it;
#  - the notices: a DLL or a linked library without one, or a file holding
#    the builder's path, stops the packing.
source "$(dirname "$0")/common.sh"
repo=$(cd "$(dirname "$0")/../.." && pwd)
release=$repo/scripts/release

# --- The data: strays in the build's data folder stay out.
data="$scratch/data"
link_data "$scratch"
strays=(glsl/flat.glsl~ glsl/ink_bg.glsl.orig rocket/old-rocket.png)
for stray in "${strays[@]}"; do echo stray > "$data/$stray"; done
(cd "$repo" && "$release/stage-data.sh" "$data" "$scratch/stage") 2> "$scratch/said.txt" \
  || fail "stage-data.sh failed: $(cat "$scratch/said.txt")"
(cd "$build/data" && find . -path ./.manifest -prune -o -path ./.stamps -prune -o -type f -print) | sort > "$scratch/built.txt"
(cd "$scratch/stage/data" && find . -type f) | sort > "$scratch/staged.txt"
diff "$scratch/built.txt" "$scratch/staged.txt" > "$scratch/diff.txt" \
  || fail "the staged data is not the build's: $(cat "$scratch/diff.txt")"
for stray in "${strays[@]}"; do
  grep -qxF "left out of the archive, not made by this commit's build: $data/$stray" "$scratch/said.txt" \
    || fail "$stray is not named as left out: $(cat "$scratch/said.txt")"
done
rm "$data/glsl/flat.glsl"
if (cd "$repo" && "$release/stage-data.sh" "$data" "$scratch/stage2") 2> "$scratch/said.txt"; then
  fail "stage-data.sh passed with glsl/flat.glsl missing"
fi
grep -qF "$data/glsl/flat.glsl: made by this commit's build, but missing" "$scratch/said.txt" \
  || fail "a missing shader is not named: $(cat "$scratch/said.txt")"
echo "data: only the build's files, strays named"

# --- The apt-get line.
"$release/runtime-packages.sh" "$build/veldmarch" > "$scratch/packages.txt" \
  || fail "runtime-packages.sh failed on the show"
grep -qx libglfw3 "$scratch/packages.txt" || fail "the show's packages lack libglfw3: $(cat "$scratch/packages.txt")"
# A program that needs a library of no package, then one that is gone; it
# needs a library of a package after it, whose owner is found.
mkdir "$scratch/lib"
echo 'int stray(void) { return 1; }' > "$scratch/lib/stray.c"
echo 'int stray(void); int main(void) { return stray(); }' > "$scratch/lib/main.c"
gcc -shared -fPIC -o "$scratch/lib/libstray.so" "$scratch/lib/stray.c"
gcc -o "$scratch/lib/needs-stray" "$scratch/lib/main.c" -L"$scratch/lib" -Wl,--no-as-needed -lstray -lglfw -Wl,-rpath,"$scratch/lib"
# what | library change | stderr
while IFS='|' read -r what change said; do
  eval "$change"
  if "$release/runtime-packages.sh" "$scratch/lib/needs-stray" > /dev/null 2> "$scratch/said.txt"; then
    fail "$what: runtime-packages.sh passed"
  fi
  grep -qxF "$scratch/lib/needs-stray: $said" "$scratch/said.txt" || fail "$what: it said: $(cat "$scratch/said.txt")"
done <<TABLE
a library no package owns|:|no Debian package owns $scratch/lib/libstray.so (libstray.so)
a library that is gone|rm "$scratch/lib/libstray.so"|libstray.so is not found on this system
TABLE
echo "apt-get line: a library without a package fails"

# --- The notices and the builder's paths, on a small archive folder.
# The table names one DLL and one linked library, packages every Debian system has.
table="$scratch/third-party.txt"
printf 'Zlib|zlib|zlib1g|libz-1.dll\nBash|GPL-3|bash|linked\n' > "$table"
export VELDMARCH_THIRD_PARTY=$table
make_stage() {
  rm -rf "$scratch/s" "$scratch/prefix" && mkdir -p "$scratch/s/LICENSES" "$scratch/prefix/stamps"
  "$release/notices.sh" windows "$scratch/s"
  echo dll > "$scratch/s/libz-1.dll"
  touch "$scratch/prefix/stamps/bash"
}
# what | change to a good folder | how the check's line ends ('' = it passes)
while IFS='|' read -r what change said; do
  make_stage
  eval "$change"
  "$release/check-stage.sh" "$scratch/s" --linked "$scratch/prefix" --no-path /home/builder 2> "$scratch/said.txt" \
    && got=0 || got=$?
  if [ -z "$said" ]; then
    [ "$got" = 0 ] || fail "$what: the check failed: $(cat "$scratch/said.txt")"
  else
    [ "$got" != 0 ] || fail "$what: the check passed"
    grep -qxF "$scratch/s: $said" "$scratch/said.txt" || fail "$what: it said: $(cat "$scratch/said.txt")"
  fi
done <<TABLE
every library with its notice|:|
a DLL of no row|echo dll > "$scratch/s/libpng16-16.dll"|libpng16-16.dll ships with no row in $table
a DLL without its notice|rm "$scratch/s/LICENSES/zlib.txt"|libz-1.dll ships with no notice in LICENSES/ and THIRD-PARTY.txt
a linked library of no row|touch "$scratch/prefix/stamps/glfw3"|the library of Debian's glfw3 is linked, with no row in $table
a linked library without its notice|rm "$scratch/s/LICENSES/bash.txt"|the library of Debian's bash is linked, with no notice in LICENSES/ and THIRD-PARTY.txt
the builder's path in a program|printf 'x\0/home/builder/.cache/stb_image.h\0' > "$scratch/s/veldmarch.exe"|veldmarch.exe holds the builder's path /home/builder
TABLE
echo "notices: every shipped library has one; no builder's path"

# --- The Linux archive: no library of others ships, but the overlay's font
# is stb's code compiled into the program, so its notice must.
mkdir -p "$scratch/linux"
VELDMARCH_THIRD_PARTY=$release/third-party.txt "$release/notices.sh" linux "$scratch/linux" libglfw3
[ -s "$scratch/linux/LICENSES/libstb.txt" ] || fail "no notice for stb's font in the Linux archive: $(ls -R "$scratch/linux")"
grep -qx '  libglfw3' "$scratch/linux/THIRD-PARTY.txt" || fail "the system's packages are not named: $(cat "$scratch/linux/THIRD-PARTY.txt")"
echo "notices: the Linux program's compiled-in font has its notice"
echo "release files: ok"
