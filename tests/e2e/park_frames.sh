# The park hands over to the ink scene without a cut: its last frame, with the
# blot unfolded over the screen, matches the ink scene's first frame of its
# own, while a frame a moment earlier (still in the park) does not.
source "$(dirname "$0")/common.sh"
in_flight=$(show_frame 640x360 79.2)
unfolded=$(show_frame 640x360 79.399)
ink=$(show_frame 640x360 79.41)
landed=$(rmse "$unfolded" "$ink")
flying=$(rmse "$in_flight" "$ink")
below "$landed" 0.03 || fail "the unfold ends $landed away from the ink picture"
above "$flying" 0.1 || fail "the park before the unfold already looks like the ink picture ($flying)"
echo "park frames: ok"
