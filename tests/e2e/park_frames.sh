# The park hands over to the ink scene without a cut: its last frame, with the
# blot unfolded over the screen, matches the ink scene's first frame of its
# own, while a frame a moment earlier (still in the park) does not.
source "$(dirname "$0")/common.sh"
# compare exits with 1 when the pictures differ at all; only its measure counts here.
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
in_flight=$(show_frame 640x360 79.2)
unfolded=$(show_frame 640x360 79.399)
ink=$(show_frame 640x360 79.41)
landed=$(rmse "$unfolded" "$ink")
flying=$(rmse "$in_flight" "$ink")
awk -v d="$landed" 'BEGIN { exit !(d < 0.03) }' || fail "the unfold ends $landed away from the ink picture"
awk -v d="$flying" 'BEGIN { exit !(d > 0.1) }' || fail "the park before the unfold already looks like the ink picture ($flying)"
echo "park frames: ok"
