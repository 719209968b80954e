# The heading blinks and the number stays, as seen on screen.
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768
launch faketime "@1998-07-03 12:00:00"

on=0 off=0 flips=0 last=
numbers=()
for i in $(seq 16); do
  snap "$MAIN" "$WORK/blink.png"
  heading=$(ink "$WORK/blink.png" 446x60+0+80)
  numbers+=("$(convert "$WORK/blink.png" -crop 446x54+0+16 +repage rgb:- | md5sum | cut -c1-32)")
  if awk "BEGIN{exit !($heading > 0.02)}"; then state=on; on=$((on + 1)); else state=off; off=$((off + 1)); fi
  [ -n "$last" ] && [ "$state" != "$last" ] && flips=$((flips + 1))
  last=$state
  sleep 0.2
done
(( on > 0 && off > 0 )) || fail "the heading did not blink: $on shots with it, $off without"
# 750 ms a phase: over the three seconds or more of shots, a handful of flips.
(( flips >= 2 && flips <= 12 )) || fail "the heading flipped $flips times"
ok "the heading blinks: $on shots with it, $off without, $flips flips"

[ "$(printf '%s\n' "${numbers[@]}" | sort -u | wc -l)" = 1 ] || fail "the number changed between shots"
[ "$(convert "$WORK/blink.png" -crop 446x54+0+16 +repage -format '%[fx:minima.r]' info:)" = 0 ] || fail "no number drawn"
ok "the number stays"
