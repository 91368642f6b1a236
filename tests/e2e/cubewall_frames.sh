# The beat wall in real frames: the wall, its background and the credits
# band; and without its wall image the scene still draws everything else.
source "$(dirname "$0")/common.sh"
on_display
cd "$build"
# Grey-level spread and peak of a region: a built wall is full of contrast.
spread() { convert "$1" -crop "$2" -colorspace gray -format '%[fx:standard_deviation]' info:; }
peak() { convert "$1" -crop "$2" -colorspace gray -format '%[fx:maxima]' info:; }
wall=1280x260+0+300      # where the wall and its reflection stand at 150.3 s
sky=200x100+540+20       # background above the horizon
credits=480x32+400+640   # the middle of the credits band

full=$(show_frame 1280x720 150.3)
above "$(spread "$full" $wall)" 0.1 || fail "no wall at 150.3 s"
above "$(peak "$full" $credits)" 0.7 || fail "no credits at 150.3 s"
# The dark green-grey background: green above red above blue, nowhere near black.
read -r r g b < <(convert "$full" -crop $sky -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]\n' info:)
number "$r" && number "$g" && number "$b" &&
  awk -v r="$r" -v g="$g" -v b="$b" 'BEGIN { exit !(g > r && r > b && b > 0.1 && g < 0.3) }' ||
    fail "background is $r $g $b at 150.3 s"

mkdir "$scratch/nowall" && link_data "$scratch/nowall" && rm "$scratch/nowall/data/cubewall/text.png"
(cd "$scratch/nowall" && ./veldmarch-capture --at 150.3 --out empty.png) || fail "a missing wall image stopped the show"
below "$(spread "$scratch/nowall/empty.png" $wall)" 0.07 || fail "cubes drawn without a wall image"
above "$(peak "$scratch/nowall/empty.png" $credits)" 0.7 || fail "no credits without a wall image"
echo "cubewall frames: ok"
