# The Windows capture tool draws what the Linux one draws: 13 moments spread
# over the nine scenes and their hand-overs, 1280x720, compared by PSNR.
# Sourced by run.sh.
min_psnr=50
# pictures, pictures+park, pictures+forever, forever+park, park, ink+park, ink,
# ink+outstorm+rocket, outstorm, cubewall, cubewall+lazor, lazor+end, end
moments=(2 12 25.5 40 65 72 90 110 125 150 164 175 188)
ats=()
for t in "${moments[@]}"; do ats+=(--at "$t"); done

mkdir -p "$scratch/linux" "$scratch/windows"
(cd "$linux" && ./veldmarch-capture "${ats[@]}" --out "$scratch/linux/" > /dev/null) \
  || fail "the Linux capture tool failed"
code=$(run_windows capture "$show" 1800 "$show/veldmarch-capture.exe" "${ats[@]}" \
  --out "$(winepath -w "$scratch/windows" | tr '\\' /)/")

# The capture tool's own exit code; frames it did not write fail below.
expect_exit "the capture tool" 0 "$code" capture
for t in "${moments[@]}"; do
  if [ ! -f "$scratch/windows/$t.png" ] || [ ! -f "$scratch/linux/$t.png" ]; then
    fail "no frame at $t s"
    continue
  fi
  # Frames of different sizes compare as "inf"; the size is checked first.
  sizes=$(identify -format '%wx%h ' "$scratch/linux/$t.png" "$scratch/windows/$t.png" 2>&1) || true
  if [ "$sizes" != "1280x720 1280x720 " ]; then
    fail "frame at $t s: sizes (Linux, Windows) are $sizes, not 1280x720 each"
    continue
  fi
  # compare prints the PSNR in dB on stderr ("inf" for identical frames) and
  # exits with 1 when the frames differ at all.
  psnr=$(compare -metric PSNR "$scratch/linux/$t.png" "$scratch/windows/$t.png" null: 2>&1) || true
  case $psnr in
    inf) pass "frame at $t s: PSNR inf (identical)" ;;
    ''|*[!0-9.]*) fail "no PSNR for $t s: $psnr" ;;
    *) if awk -v p="$psnr" -v m="$min_psnr" 'BEGIN { exit !(p >= m) }'; then
         pass "frame at $t s: PSNR $psnr dB"
       else
         fail "frame at $t s: PSNR $psnr dB < $min_psnr"
       fi ;;
  esac
done
