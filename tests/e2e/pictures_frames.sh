# The opening's frames: a dark start, a sky backdrop that is lighter at the
# top, and after 25.7 s no backdrop, so the panel scene shows between photographs.
source "$(dirname "$0")/common.sh"
# Fraction of the frame that is the panel's grey.
grey_share() { convert "$1" -fuzz 2% -fill white -opaque 'rgb(190,190,190)' -fill black +opaque white -format '%[fx:mean]' info:; }
first=$(show_frame 640x360 0.02)
sky=$(show_frame 640x360 3)
covered_frame=$(show_frame 640x360 25.6)
shown_frame=$(show_frame 640x360 26.2)

pixel "$first" 320 180
[ $((r + g + b)) -lt 30 ] || fail "the first frame is not dark: $r $g $b"

pixel "$sky" 320 8 && tr=$r tg=$g tb=$b
pixel "$sky" 320 352 && br=$r bg=$g bb=$b
[ "$tb" -gt "$tr" ] && [ "$bb" -gt "$br" ] || fail "the backdrop is not blue: top $tr $tg $tb, bottom $br $bg $bb"
[ "$tr" -gt "$((br + 40))" ] || fail "the backdrop is not lighter at the top: top $tr $tg $tb, bottom $br $bg $bb"

covered=$(grey_share "$covered_frame")
shown=$(grey_share "$shown_frame")
below "$covered" 0.01 || fail "the panel shows through the backdrop at 25.6 s ($covered)"
above "$shown" 0.03 || fail "the panel does not show between the photographs at 26.2 s ($shown)"
echo "pictures frames: ok"
