# The closing shot in real frames, once the shards have fallen and the
# overlays stand: the barrel grill with its sausages glows under the smoke's
# fixed place, the set fills the right of the frame beside the end text with
# trees and hills rather than a flat sheet, and the sky above is night.
source "$(dirname "$0")/common.sh"
frame=$(show_frame 1280x720 186)
# fx expression over a region of the frame.
measure() { convert "$frame" -crop "$1" -format "%[fx:$2]" info:; }

# Just under the smoke's foot: the grate with the sausages, warm and bright,
# where bare ground would be a dull grey-brown.
grate=60x24+262+445
red=$(measure $grate mean.r) blue=$(measure $grate mean.b)
number "$blue" && above "$red" "$(awk -v b="$blue" 'BEGIN { print 1.6 * b }')" || fail "nothing warm under the smoke (red $red, blue $blue)"
above "$(measure $grate maxima.r)" 0.6 || fail "no glowing sausages or coals under the smoke"

# Right of the emblem, above the end text: trunks, crowns and hills.
middle=560x140+700+250
above "$(convert "$frame" -crop $middle -colorspace Gray -format '%[fx:standard_deviation]' info:)" 0.015 \
  || fail "the middle right of the frame is flat"

# The top of the sky: dark, and blue rather than warm.
sky=1280x40+0+0
above "$(measure $sky mean.b)" "$(measure $sky mean.r)" || fail "the sky is not a night sky"
below "$(measure $sky mean)" 0.35 || fail "the sky is too light for night"
echo "end frames: ok"
