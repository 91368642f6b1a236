# The finale in real frames: the end spots appear once the strokes are
# complete, the shards cover the screen until they fall and uncover the end
# scene, and the closing words stand on the last shot.
source "$(dirname "$0")/common.sh"
# Grey level of a region: mean or maximum, 0 to 1.
declare -A frame
for t in 168 170 176 185; do frame[$t]=$(show_frame 1280x720 $t); done
level() { convert "${frame[$1]}" -crop "$2" -colorspace Gray -format "%[fx:$3]" info:; }

# The end of line 0's stroke, (-0.5, 0.8) in scene units.
spot=20x20+450+62
below "$(level 168 $spot maxima)" 0.05 || fail "a spot shone at the stroke's end before the stroke was complete"
above "$(level 170 $spot maxima)" 0.9 || fail "no spot at the stroke's end once the strokes were complete"

# The bottom-left corner belongs to the first shard to fall.
corner=150x100+0+620
below "$(level 170 $corner mean)" 0.02 || fail "the resting shards let the scene below show through"
above "$(level 176 $corner mean)" 0.1 || fail "the fallen shard did not uncover the end scene"

# The closing words, white letters right of and below the centre.
above "$(level 185 400x60+560+455 maxima)" 0.9 || fail "no closing words on the last shot"
echo "lazor frames: ok"
