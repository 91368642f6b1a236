# The panel scene's frames: zoomed on the cog its bore shows the emblem's red
# centre and its hub the panel grey; at rest the plate sits between black bars.
source "$(dirname "$0")/common.sh"
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)] %[fx:round(255*p{$2,$3}.g)] %[fx:round(255*p{$2,$3}.b)]" info:; }
near() { [ "$1" -ge $(($2 - 3)) ] && [ "$1" -le $(($2 + 3)) ]; }
is_grey() { read -r r g b <<< "$1"; near "$r" 190 && near "$g" 190 && near "$b" 190; }
zoomed=$(show_frame 1280x720 30)
at_rest=$(show_frame 1280x720 40)

centre=$(pixel "$zoomed" 640 360)
read -r r g b <<< "$centre"
[ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ] || fail "the bore does not show the red centre: $centre"
hub=$(pixel "$zoomed" 640 210)
is_grey "$hub" || fail "the hub is not panel grey: $hub"

bar=$(pixel "$at_rest" 60 360)
[ "$bar" = "0 0 0" ] || fail "the side bar is not black: $bar"
plate=$(pixel "$at_rest" 640 700)
is_grey "$plate" || fail "the plate is not panel grey: $plate"
echo "forever frames: ok"
