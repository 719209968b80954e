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
# show_alone FORM [DPI]: the window shown alone, drawn at the desktop's DPI,
# then told of DPI where given; CLIENT is where its client area is on the
# screen, WxH+X+Y.
show_alone() {
  local x y w h
  VORNA=$WINE start NO_FAKE_STAT=1 "$RELAYOUT" ${2:-} show "$1"
  wait_for 30 grep -q '^client ' "$WORK/stdout" || fail "$1 was not shown: $(tail -3 "$WORK/stderr")"
  read -r _ x y w h <<<"$(tr -d '\r' <"$WORK/stdout" | grep '^client ')"
  CLIENT="${w}x$h+$x+$y"
}
# Wine keeps a scroll bar at the size of the DPI it was made at, where
# Windows scales it with a window aware of each monitor's DPI: the note's is
# left out of the comparison.
note_right=$(((2880 + 3735) * 144 / 1440)) note_top=$((840 * 144 / 1440)) note_bottom=$(((840 + 2535) * 144 / 1440))
# shoot FILE: the client area as the user sees it, less the note's scroll bar.
shoot() {
  import -window root -crop "$CLIENT" +repage "$1"
  convert "$1" -fill black -draw "rectangle $((note_right - 30)),$note_top $note_right,$note_bottom" "$1"
}
# as_loaded FORM: a shot of the moved window is the one loaded at 144 dpi.
# What the program drew is on the X screen only once Wine has copied it
# there, which a busy machine can make late: DIFFER says how far the last
# shot was from it.
as_loaded() {
  shoot "$WORK/$1-moved.png"
  DIFFER=$(compare -metric AE -fuzz 10% "$WORK/$1-loaded.png" "$WORK/$1-moved.png" null: 2>&1) || true
  [ "$DIFFER" = 0 ]
}
for form in frmMain frmAbout; do
  start_wine_desktop 1024x768 144
  show_alone $form
  shot_settled "$WORK/$form-loaded.png" shoot "$WORK/$form-loaded.png"
  stop_vorna
  start_wine_desktop 1024x768
  show_alone $form 144
  wait_for 20 as_loaded $form || fail "$form moved to 144 dpi does not look as loaded there: $DIFFER pixels differ, within $(
    convert "$WORK/$form-loaded.png" "$WORK/$form-moved.png" -compose difference -composite -threshold 10% -format '%@' info:) of its client area"
  stop_vorna
done
ok "moved from 96 dpi to 144 dpi and drawn anew, both windows look as loaded there, pixel for pixel"
