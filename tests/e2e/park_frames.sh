# The park hands over to the ink scene without a cut: its last frame, with the
# blot unfolded over the screen, matches the ink scene's first frame of its
# own, while a frame a moment earlier (still in the park) does not.
source "$(dirname "$0")/common.sh"
cd "$build"
with_display ./veldmarch-capture --size 640x360 --at 79.2 --at 79.399 --at 79.41 --out "$scratch/" 2>/dev/null
# compare exits with 1 when the pictures differ at all; only its measure counts here.
rmse() { { compare -metric RMSE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
landed=$(rmse 79.399 79.41)
flying=$(rmse 79.2 79.41)
awk -v d="$landed" 'BEGIN { exit !(d < 0.03) }' || fail "the unfold ends $landed away from the ink picture"
awk -v d="$flying" 'BEGIN { exit !(d > 0.1) }' || fail "the park before the unfold already looks like the ink picture ($flying)"
echo "park frames: ok"
