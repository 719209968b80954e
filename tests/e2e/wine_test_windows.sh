# The Windows program under Wine, as a Windows user meets it: the same checks
# as the Linux program's, each read from outside (the X server's picture,
# and what Windows says of its windows through a probe of the test's own).
source "$(dirname "$0")/wine.sh"

# client_shot FILE: the reminder's client area as the user sees it.
client_shot() {
  local x y w h
  read -r x y w h <<<"$(field "$(probe 'Vorna Reminder')" client)"
  import -window root -crop "${w}x$h+$x+$y" +repage "$1"
}

# heading_shown FILE: a shot of the client area while the heading shows.
heading_shown() {
  local try
  for try in $(seq 40); do
    client_shot "$1"
    [ "$(ink "$1" "$HEADING_BAND")" != 0 ] && return 0
    sleep 0.1
  done
  fail "the heading never showed"
}

# about_active WHAT: the About window shown, in front, with the focus on
# << Back; about_gone WHAT: hidden again, the reminder in front.
about_in_front() { probe 'About the author.*' | grep -q 'active 1|focus Button << Back'; }
about_active() {
  wait_for 10 about_in_front || fail "$1: the About window is not in front with the focus on << Back: $(probe 'About the author.*')"
}
reminder_alone() { ! probe 'About the author.*' | grep -q . && probe 'Vorna Reminder' | grep -q 'active 1'; }
about_gone() {
  wait_for 10 reminder_alone || fail "$1: the About window is still there, or the reminder is not in front: $(probe '.*')"
}

# click_on TITLE-REGEX X Y: a click at that point of the window's client
# area. Wine's desktop places windows itself, at once: no manager to wait for.
click_on() {
  local cx cy
  read -r cx cy _ <<<"$(field "$(probe "$1")" client)"
  xdotool mousemove $((cx + $2)) $((cy + $3)) click 1
}

# heading_is on|off
heading_is() {
  client_shot "$WORK/blink.png"
  if [ "$1" = on ]; then [ "$(ink "$WORK/blink.png" "$HEADING_BAND")" != 0 ]; else [ "$(ink "$WORK/blink.png" "$HEADING_BAND")" = 0 ]; fi
}

start_wine_desktop 1024x768

# The reminder: a fixed tool window of its client size, centred by its outer
# frame, in no taskbar, owned by neither window.
wine_launch faketime "@1997-11-05 12:00:00"
main=$(probe 'Vorna Reminder')
[ "$(field "$main" client | cut -d' ' -f3,4)" = "$MAIN_W $MAIN_H" ] || fail "the client area: $main"
frame_centred $(field "$main" outer) 1024 768 || fail "not centred: $CENTRED"
[ "$(field "$main" tool)" = 1 ] || fail "not a tool window: $main"
[ "$(field "$main" taskbar)" = 0 ] || fail "has a taskbar entry: $main"
[ "$(xdotool getwindowname "$MAIN")" = "Vorna Reminder" ] || fail "title: $(xdotool getwindowname "$MAIN")"
ok "a tool window titled Vorna Reminder, client area ${MAIN_W}x$MAIN_H, $CENTRED, no taskbar entry"

heading_shown "$WORK/main.png"
for corner in "2 2" "$((MAIN_W - 3)) 2" "2 $((MAIN_H - 3))" "$((MAIN_W - 3)) $((MAIN_H - 3))"; do
  [ "$(pixel "$WORK/main.png" $corner)" = "srgb(255,0,0)" ] || fail "background at $corner is $(pixel "$WORK/main.png" $corner)"
done
read -r w _ x _ < <(ink_box "$WORK/main.png" "$NUMBER_BAND")
left=$((x - 1)) cells=$(( ((x - 1 + w - NUMBER_LEFT) * 10 + 192) / 384 ))
(( left >= NUMBER_LEFT && cells == 3 )) || fail "on 5 November 1997 the number spans $left..$((left + w)), not 3 cells for 241"
ok "red, with 241 in three cells from x=$left on 5 November 1997"

# The heading blinks: on, off, on.
for phase in off on off; do
  wait_for 10 heading_is $phase || fail "the heading is not $phase within ten seconds"
done
ok "the heading blinks"

# The About window: a click on the number, the heading or the surface shows
# it in front with the focus on << Back, which Space, Return and Enter press.
click_on 'Vorna Reminder' $NUMBER
about_active "a click on the number"
about=$(probe 'About the author.*')
[ "$(field "$about" client | cut -d' ' -f3,4)" = "$ABOUT_W $ABOUT_H" ] || fail "the About client area: $about"
[ "$(field "$about" tool)" = 0 ] && [ "$(field "$about" taskbar)" = 0 ] || fail "About is a tool window, or in the taskbar: $about"
[ "$(field "$about" owner)" != "Vorna Reminder" ] && [ "$(field "$main" owner)" != "About"* ] || fail "one window owns the other: $about"
ok "About in front with the focus on << Back: a dialog frame, client area ${ABOUT_W}x$ABOUT_H, no taskbar entry, owned by neither"

for key in space Return KP_Enter; do
  xdotool key "$key"
  about_gone "$key on << Back"
  click_on 'Vorna Reminder' $SURFACE
  about_active "a click on the surface after $key"
done
xdotool key Tab Tab Tab space
about_gone "Tab three times, then Space"
ok "Space, Return and Enter press << Back; Tab leaves the focus on it; the surface's click shows About again"

# Its close box unloads it; the next click loads it again. Closing the
# reminder ends the program with status 0.
click_on 'Vorna Reminder' $SURFACE
about_active "a click before closing it"
xdotool key alt+F4
about_gone "its close box"
click_on 'Vorna Reminder' $SURFACE
about_active "a click after closing it"
# The reminder brought in front by its title bar, then closed from the keyboard.
# Its right end, beside the close box: the About window, at its stored place,
# covers the left.
read -r ox oy ow _ <<<"$(field "$(probe 'Vorna Reminder')" outer)"
xdotool mousemove $((ox + ow - 60)) $((oy + 6)) click 1
wait_for 10 sh -c "'$WINE' '$PROBE' | grep -q '^Vorna Reminder|.*|active 1|'" || fail "the reminder did not come in front by its title bar"
xdotool key alt+F4
exits_within 10 "$VORNA_PID" || fail "still running after the reminder was closed"
[ "$STATUS" = 0 ] || fail "closing ended it with status $STATUS"
ok "About's close box unloads it and the next click brings it back; closing the reminder ends it with status 0"

# The minute, twenty times as fast.
wine_launch faketime "+0 x20"
exits_within 60 "$VORNA_PID" || fail "still running long after its minute"
[ "$STATUS" = 0 ] || fail "ended with status $STATUS"
ok "ends by itself after its minute, with status 0"
