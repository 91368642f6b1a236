# The panel scene's frames: zoomed on the cog its bore shows the emblem's red
# centre and its hub the panel grey; at rest the plate sits between black bars.
source "$(dirname "$0")/common.sh"
near() { [ "$1" -ge $(($2 - 3)) ] && [ "$1" -le $(($2 + 3)) ]; }
# Whether the pixel read last is the panel's grey.
is_grey() { near "$r" 190 && near "$g" 190 && near "$b" 190; }
zoomed=$(show_frame 1280x720 30)
at_rest=$(show_frame 1280x720 40)

pixel "$zoomed" 640 360
[ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ] || fail "the bore does not show the red centre: $r $g $b"
pixel "$zoomed" 640 210
is_grey || fail "the hub is not panel grey: $r $g $b"

pixel "$at_rest" 60 360
[ "$r $g $b" = "0 0 0" ] || fail "the side bar is not black: $r $g $b"
pixel "$at_rest" 640 700
is_grey || fail "the plate is not panel grey: $r $g $b"
echo "forever frames: ok"
