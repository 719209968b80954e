# At any scale factor both windows keep their layout in proportion: client
# areas, the number and the heading, and the portrait all scale together.
source "$(dirname "$0")/desktop.sh"

# near A B TOLERANCE
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN{d=a-b; if (d<0) d=-d; exit !(d<=t)}'; }

# heading_box: waits for the heading's shown phase, then its ink box.
heading_box() {
  local i
  for i in $(seq 20); do
    snap "$MAIN" "$WORK/hidpi.png"
    if heading_shows "$WORK/hidpi.png" "$(scaled_region "$HEADING_BAND" $f)"; then
      HEADING_INK=$(ink_box "$WORK/hidpi.png" "$(scaled_region "$HEADING_BAND" $f)")
      return 0
    fi
    sleep 0.2
  done
  return 1
}

start_desktop 1920x1080
for f in 1 1.25 1.5 2; do
  launch QT_SCALE_FACTOR=$f faketime "@1997-11-05 12:00:00"
  read -r _ _ w h < <(client_geometry "$MAIN")
  near "$w" "$(scaled $MAIN_W $f)" 1 && near "$h" "$(scaled $MAIN_H $f)" 1 || fail "at $f the reminder is ${w}x$h"
  centred_on 1920 1080 || fail "at $f: $CENTRED"

  heading_box || fail "at $f the heading never showed"
  read -r nw nh nx ny < <(ink_box "$WORK/hidpi.png" "$(scaled_region "$NUMBER_BAND" $f)")
  read -r hw hh hx hy < <(echo "$HEADING_INK")
  if [ "$f" = 1 ]; then
    base=($nw $nh $nx $ny $hw $hh $hx $hy)
  else
    got=($nw $nh $nx $ny $hw $hh $hx $hy)
    for i in "${!base[@]}"; do
      near "${got[$i]}" "$(scaled "${base[$i]}" $f)" $((3 + ${base[$i]} / 40)) ||
        fail "at $f the number and heading are at ${got[*]}, not ${base[*]} scaled"
    done
  fi
  ok "at $f: reminder ${w}x$h, centred; number at $nx,$ny ${nw}x$nh, heading at $hx,$hy ${hw}x$hh"

  read -r cx cy <<<"$NUMBER"
  click_at "$MAIN" "$(scaled $cx $f)" "$(scaled $cy $f)"
  CONTEXT="at $f"
  about_shown "a click on the number"
  read -r _ _ w h < <(client_geometry "$ABOUT")
  near "$w" "$(scaled $ABOUT_W $f)" 1 && near "$h" "$(scaled $ABOUT_H $f)" 1 || fail "at $f the About window is ${w}x$h"
  snap "$ABOUT" "$WORK/about.png"
  edge=$(scaled $PORTRAIT_W $f) row=$(scaled 200 $f)
  [ "$(pixel "$WORK/about.png" $((edge + 2)) "$row")" = "srgb(255,255,255)" ] || fail "at $f the portrait reaches past $edge"
  [ "$(pixel "$WORK/about.png" $((edge - 3)) "$row")" != "srgb(255,255,255)" ] || fail "at $f the portrait ends before $edge"
  ok "at $f: About ${w}x$h, portrait $edge pixels wide"
  stop_vorna
done
