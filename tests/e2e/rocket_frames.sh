# The fire wipe on real frames: the wall of fire lies where the wipe puts it,
# and once the wipe has passed the storm beneath shows across the screen.
source "$(dirname "$0")/common.sh"
wiping=$(show_frame 1280x720 110.8)
wiped=$(show_frame 1280x720 112.5)

# At 110.8 s the band point (+-0.5, -0.3) lies inside the wall of fire, at
# clip (-0.276, -0.651) and (-0.651, 0.276).
for xy in "463 594" "223 261"; do
    pixel "$wiping" $xy
    [ "$r" -gt 128 ] && [ "$r" -gt $((b + 64)) ] || fail "no fire at $xy at 110.8 s: $r $g $b"
done

# By 112.5 s the uncovered region fills the screen: the storm's blues, not the backdrop.
for xy in "100 600" "300 650" "640 400" "200 300"; do
    pixel "$wiped" $xy
    [ "$b" -gt "$r" ] || fail "not the storm at $xy at 112.5 s: $r $g $b"
done
echo "rocket frames: ok"
