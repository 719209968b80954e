# At 120, 144 and 192 dots per inch the Windows program keeps its
# proportions: both client areas grow with the DPI, and the reminder's outer
# frame stays centred, also where the reminder is laid out at another DPI
# than the system's.
source "$(dirname "$0")/wine.sh"

for dpi in 120 144 192; do
  start_wine_desktop 1920x1080 "$dpi"
  wine_launch
  f=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  main=$(probe 'Vorna Reminder')
  [ "$(field "$main" client | cut -d' ' -f3,4)" = "$(scaled $MAIN_W "$f") $(scaled $MAIN_H "$f")" ] ||
    fail "at $dpi dpi the reminder's client area: $main"
  frame_centred $(field "$main" outer) 1920 1080 || fail "at $dpi dpi: $CENTRED"
  read -r cx cy <<<"$NUMBER"
  read -r x y _ <<<"$(field "$main" client)"
  xdotool mousemove $((x + $(scaled "$cx" "$f"))) $((y + $(scaled "$cy" "$f"))) click 1
  wait_for 10 sh -c "'$WINE' '$PROBE' | grep -q '^About the author.*|active 1|'" || fail "at $dpi dpi a click on the number shows no About window"
  about=$(probe 'About the author.*')
  [ "$(field "$about" client | cut -d' ' -f3,4)" = "$(scaled $ABOUT_W "$f") $(scaled $ABOUT_H "$f")" ] ||
    fail "at $dpi dpi the About window's client area: $about"
  ok "at $dpi dpi: reminder $(field "$main" client | cut -d' ' -f3,4 | tr ' ' x), $CENTRED; About $(field "$about" client | cut -d' ' -f3,4 | tr ' ' x)"
  stop_vorna
done

# Centred by one scale: the reminder laid out at another DPI than the
# system's (as Windows lays a window out at its monitor's, and a laptop
# docked after sign-in has a system DPI of another screen) centres itself
# on the screen all the same, a screen smaller than it included.
RELAYOUT=$(dirname "$EXE")/relayout.exe
while read -r screen system window; do
  start_wine_desktop "$screen" "$system"
  at=$("$WINE" "$RELAYOUT" "$window" centre 2>/dev/null | tr -d '\r')
  read -r what x y w h sw sh <<<"${at/screen /}"
  [ "$what" = outer ] || fail "at $system dpi, laid out at $window dpi, the reminder was not centred: ${at:-relayout.exe printed nothing}"
  [ "${sw}x$sh" = "$screen" ] || fail "the screen is ${sw}x$sh, not $screen"
  frame_centred "$x" "$y" "$w" "$h" "${screen%x*}" "${screen#*x}" || fail "system $system dpi, the reminder at $window dpi: $CENTRED"
  ok "system $system dpi, the reminder at $window dpi, on $screen: $CENTRED"
done <<'ROWS'
1024x768 96 96
1024x768 144 96
1024x768 96 144
1024x768 120 192
800x600 96 192
ROWS
