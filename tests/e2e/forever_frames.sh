# The panel scene's frames: zoomed on the cog its bore shows the emblem's red
# centre and its hub the panel grey; at rest the plate sits between black bars.
source "$(dirname "$0")/common.sh"
cd "$build"
capture() { with_display ./veldmarch-capture --size 1280x720 "$@"; }
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)] %[fx:round(255*p{$2,$3}.g)] %[fx:round(255*p{$2,$3}.b)]" info:; }
near() { [ "$1" -ge $(($2 - 3)) ] && [ "$1" -le $(($2 + 3)) ]; }
is_grey() { read -r r g b <<< "$1"; near "$r" 190 && near "$g" 190 && near "$b" 190; }

capture --at 30 --at 40 --out "$scratch/"

centre=$(pixel "$scratch/30.png" 640 360)
read -r r g b <<< "$centre"
[ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ] || fail "the bore does not show the red centre: $centre"
hub=$(pixel "$scratch/30.png" 640 210)
is_grey "$hub" || fail "the hub is not panel grey: $hub"

bar=$(pixel "$scratch/40.png" 60 360)
[ "$bar" = "0 0 0" ] || fail "the side bar is not black: $bar"
plate=$(pixel "$scratch/40.png" 640 700)
is_grey "$plate" || fail "the plate is not panel grey: $plate"
echo "forever frames: ok"
