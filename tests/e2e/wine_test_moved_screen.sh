# Moved to a screen of another DPI, each window of the Windows program is
# laid out as if it had been loaded there: the same client size, and every
# control in the same place, of the same size, in a font of the same height.
source "$(dirname "$0")/wine.sh"

RELAYOUT=$(dirname "$EXE")/relayout.exe
layout() { "$WINE" "$RELAYOUT" "$@" 2>/dev/null | tr -d '\r'; }

declare -A loaded
for dpi in 120 144 192; do
  start_wine_desktop 1024x768 "$dpi"
  loaded[$dpi]=$(layout)
  [ -n "${loaded[$dpi]}" ] || fail "at $dpi dpi the windows could not be laid out"
done
start_wine_desktop 1024x768
for dpi in 120 144 192; do
  moved=$(layout "$dpi")
  [ "$moved" = "${loaded[$dpi]}" ] || fail "moved to $dpi dpi, the windows are not as loaded there:
$(diff <(echo "${loaded[$dpi]}") <(echo "$moved"))"
done
ok "moved from 96 dpi to 120, 144 and 192 dpi, both windows are as loaded there"

# And drawn as loaded there, nothing of what was drawn before the move left
# inside it (a smaller portrait, a credit line in a smaller font).
# shot_of FORM FILE [DPI]: the window shown alone, drawn at the desktop's DPI,
# then told of DPI where given, as the user sees its client area.
shot_of() {
  local x y w h
  VORNA=$WINE start NO_FAKE_STAT=1 "$RELAYOUT" ${3:-} show "$1"
  wait_for 30 grep -q '^client ' "$WORK/stdout" || fail "$1 was not shown: $(tail -3 "$WORK/stderr")"
  read -r _ x y w h <<<"$(tr -d '\r' <"$WORK/stdout" | grep '^client ')"
  shot_drawn "$2" import -window root -crop "${w}x$h+$x+$y" +repage "$2"
  stop_vorna
}
# Wine keeps a scroll bar at the size of the DPI it was made at, where
# Windows scales it with a window aware of each monitor's DPI: the note's is
# left out of the comparison.
note_right=$(((2880 + 3735) * 144 / 1440)) note_top=$((840 * 144 / 1440)) note_bottom=$(((840 + 2535) * 144 / 1440))
for form in frmMain frmAbout; do
  start_wine_desktop 1024x768 144
  shot_of $form "$WORK/$form-loaded.png"
  start_wine_desktop 1024x768
  shot_of $form "$WORK/$form-moved.png" 144
  for shot in loaded moved; do
    convert "$WORK/$form-$shot.png" -fill black -draw "rectangle $((note_right - 30)),$note_top $note_right,$note_bottom" "$WORK/$form-$shot.png"
  done
  differ=$(compare -metric AE -fuzz 10% "$WORK/$form-loaded.png" "$WORK/$form-moved.png" "$WORK/$form-difference.png" 2>&1) || true
  [ "$differ" = 0 ] || fail "$form moved to 144 dpi does not look as loaded there: $differ pixels differ, within $(
    convert "$WORK/$form-loaded.png" "$WORK/$form-moved.png" -compose difference -composite -threshold 10% -format '%@' info:) of its client area"
done
ok "moved from 96 dpi to 144 dpi and drawn anew, both windows look as loaded there, pixel for pixel"
