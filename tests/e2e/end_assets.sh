# The closing shot's generated files: the set's material groups in the order
# the scene binds its textures, and images shaped the way the scene reads them.
source "$(dirname "$0")/common.sh"
park="$build/data/park"

groups=$(grep '^usemtl ' "$park/grill.obj" | awk '{print $2}' | tr '\n' ' ')
[ "$groups" = "tonne skybox fleisch kasten_innen grill boden " ] || fail "grill.obj groups are: $groups"

# The smoke atlas is 8 columns by 4 rows of whole-pixel cells.
size=$(identify -format '%w %h' "$park/smoketxt.png")
w=${size% *} h=${size#* }
[ $((w % 8)) = 0 ] && [ $((h % 4)) = 0 ] || fail "smoke atlas $w x $h does not split into 8 x 4 cells"

# The ground is painted texel for texel for the mesh's mapping; a side that is
# not a power of two would be rescaled on load and every texel would shift.
size=$(identify -format '%w %h' "$park/boden.jpg")
for side in $size; do
  [ $((side & (side - 1))) = 0 ] || fail "boden.jpg is $size, not a power of two on each side"
done

# The overlays stand on the set: their corners are see-through.
for image in farnstell15 endtext; do
  corner=$(convert "$park/$image.png" -alpha extract -crop 8x8+0+0 -format '%[fx:maxima]' info:)
  [ "$corner" = 0 ] || fail "$image.png is not transparent at its corner ($corner)"
done
echo "end assets: ok"
