# The whole main path under the window managers of the common desktops, each
# with its own defaults: where the windows stand, what they are, and what a
# user does with them, mouse and keyboard.
source "$(dirname "$0")/desktop.sh"

# Managers that keep every window wholly on the screen, whatever it asks for.
KEEP_ON_SCREEN=" mutter xfwm4 "

# centred WIDTH HEIGHT: the outer frame is centred on the screen. On a screen
# smaller than the window, where the manager keeps windows on the screen,
# the place the program asked for is.
centred() {
  local x y w h l r t b
  read -r x y w h < <(outer_geometry "$MAIN")
  if [[ $KEEP_ON_SCREEN == *" $M "* ]] && ((w > $1 || h > $2)); then
    read -r l r t b < <(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y < <(xprop -id "$MAIN" WM_NORMAL_HINTS | awk -F'[:,] *' '/user specified location/ { print $2, $3 }')
    frame_centred $((x - l)) $((y - t)) "$w" "$h" "$1" "$2" || return 1
    CENTRED="asked for: $CENTRED; $M keeps it on the screen"
  else
    frame_centred "$x" "$y" "$w" "$h" "$1" "$2"
  fi
}

no_taskbar_entry() {
  skips_taskbar "$1" || fail "$M, $2: has a taskbar entry"
}

# about_in_front WHAT: shown, active, and out of the taskbar.
about_in_front() {
  about_shown "$1"
  no_taskbar_entry "$ABOUT" "$1"
}

# owns_nothing ID WHAT: a normal window, transient for nothing, so that the
# manager stacks and minimises it on its own.
owns_nothing() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' || fail "$M, $2: $(xprop -id "$1" _NET_WM_WINDOW_TYPE)"
  xprop -id "$1" WM_TRANSIENT_FOR | grep -q 'not found' || fail "$M, $2: $(xprop -id "$1" WM_TRANSIENT_FOR)"
}

# uncovered_point: a point of the reminder's client area, relative to it,
# where the pointer is over the reminder and not over the About window's
# frame, shadow and borders included.
uncovered_point() {
  local point
  for point in "$NUMBER" "8 8" "438 8" "8 136" "438 136" "217 136" "217 8"; do
    xdotool mousemove --window "$MAIN" $point
    pointer_over "$MAIN" && { echo "$point"; return 0; }
  done
  fail "$M: the About window covers the whole reminder"
}

# about_on_top WHAT: where the two client areas overlap, the screen shows the
# About window (white, with a little red text), not the red reminder; waits
# for the manager to restack them.
about_on_top() {
  wait_for 10 on_top || fail "$M, $1: $ON_TOP"
}
on_top() {
  local mx my mw mh ax ay aw ah left top right bottom red
  read -r mx my mw mh < <(client_geometry "$MAIN")
  read -r ax ay aw ah < <(client_geometry "$ABOUT")
  left=$((mx > ax ? mx : ax)) top=$((my > ay ? my : ay))
  right=$((mx + mw < ax + aw ? mx + mw : ax + aw)) bottom=$((my + mh < ay + ah ? my + mh : ay + ah))
  ON_TOP="the windows do not overlap: reminder at $mx,$my ${mw}x$mh, About at $ax,$ay ${aw}x$ah"
  (( right - left >= 20 && bottom - top >= 20 )) || return 1
  import -window root "$WORK/screen.png"
  red=$(convert "$WORK/screen.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -fuzz 10% \
    -fill black -opaque '#ff0000' -fill white +opaque black -format '%[fx:1-mean]' info:)
  ON_TOP="the reminder lies over the About window: $red of the overlap is the reminder's red; stacking: $(xprop -root _NET_CLIENT_LIST_STACKING)"
  awk "BEGIN { exit !($red < 0.3) }" || return 1
  OVERLAP="$((right - left))x$((bottom - top)), $red red"
}

# press KEY WHAT: the key, in the active About window, presses << Back.
press() {
  xdotool key "$1"
  about_hidden "$2"
}

# Each scale factor, and a screen smaller than the window: centred once the
# frame is known, and still there a second later, as a user would watch it.
centres_at_every_scale() {
  local case size scale before
  for case in "1280x1024" "400x120" "1280x1024 QT_SCALE_FACTOR=1.25" "1280x1024 QT_SCALE_FACTOR=1.5" \
    "1280x1024 QT_SCALE_FACTOR=1.75" "1280x1024 QT_SCALE_FACTOR=2"; do
    read -r size scale <<<"$case"
    start_desktop "$size" "$M"
    launch ${scale:+"$scale"}
    wait_for 10 sh -c "xprop -id $MAIN _NET_FRAME_EXTENTS | grep -q =" || [ "$M" = none ] || fail "$M: no frame"
    # A frame told late moves the window once, to the centre.
    wait_for 10 centred "${size%x*}" "${size#*x}" || fail "$M, $case: $CENTRED"
    echo "| $M | $case | $CENTRED |"
    before=$(outer_geometry "$MAIN")
    sleep 1
    [ "$(outer_geometry "$MAIN")" = "$before" ] || fail "$M, $case: moved from $before to $(outer_geometry "$MAIN")"
    stop_vorna
  done
}

# Two fixed windows with no owner and no taskbar entry.
are_fixed_normal_windows() {
  owns_nothing "$MAIN" "the reminder"
  xprop -id "$MAIN" WM_NORMAL_HINTS | grep -q "maximum size: $MAIN_W by $MAIN_H" || fail "$M: not fixed in size"
  read -r _ _ w h < <(client_geometry "$MAIN")
  [ "$w $h" = "$MAIN_W $MAIN_H" ] || fail "$M: the client area is ${w}x$h"
  no_taskbar_entry "$MAIN" "the reminder"
  click_at "$MAIN" $NUMBER
  about_in_front "a click on the number"
  owns_nothing "$ABOUT" "the About window"
  press space "space on << Back"
}

# Shown again after Back, by mouse and by each key that presses it.
comes_and_goes() {
  local again key
  for again in 1 2; do
    click_at "$MAIN" $NUMBER
    about_in_front "shown again after << Back ($again)"
    click_at "$ABOUT" $BACK
    about_hidden "a click on << Back"
  done
  for key in Return KP_Enter; do
    click_at "$MAIN" $NUMBER
    about_in_front "a click before $key"
    press "$key" "$key on << Back"
  done
}

# Each window is minimised on its own, where the manager minimises a window
# that asks for no minimise button at all (mutter does not). Sets MINIMISED.
minimise_each_alone() {
  click_at "$MAIN" $NUMBER
  about_in_front "a click before minimising"
  xdotool windowminimize "$ABOUT"
  if wait_for 3 sh -c "! xwininfo -id $ABOUT | grep -q IsViewable"; then
    is_mapped "$MAIN" || fail "$M: minimising the About window took the reminder with it"
    click_at "$MAIN" $NUMBER
    about_in_front "one click after minimising"
    xdotool windowminimize "$MAIN"
    wait_for 3 sh -c "! xwininfo -id $MAIN | grep -q IsViewable" || fail "$M: minimised the About window but not the reminder"
    is_mapped "$ABOUT" || fail "$M: minimising the reminder took the About window with it"
    wmctrl -i -a "$MAIN"
    wait_for 10 is_mapped "$MAIN" || fail "$M: the reminder did not come back from the window list"
    click_at "$MAIN" $NUMBER
    about_in_front "a click after the reminder came back"
    MINIMISED="each window minimised on its own, the other left as it was"
  else
    MINIMISED="$M minimises no window that asks for no minimise button"
  fi
  press space "space after minimising"
}

# The About window's close box unloads it, the next click brings it back;
# the reminder's ends the program.
close_both() {
  click_at "$MAIN" $NUMBER
  about_in_front "a click before closing it"
  wmctrl -i -c "$ABOUT"
  about_hidden "its close box"
  click_at "$MAIN" $NUMBER
  about_in_front "a click after closing it"
  no_taskbar_entry "$MAIN" "the reminder, at the end"
  wmctrl -i -c "$MAIN"
  exits_within 10 "$VORNA_PID" || fail "$M: still running after the reminder was closed"
  [ "$STATUS" = 0 ] || fail "$M: ended with status $STATUS"
}

# Where the two windows overlap, every click that shows the About window
# brings it in front of the reminder.
about_in_front_where_they_overlap() {
  local again
  start_desktop 800x600 "$M"
  launch
  click_at "$MAIN" $NUMBER
  about_in_front "a click on a small screen"
  for again in 1 2; do
    about_on_top "shown on a small screen ($again)"
    click_at "$MAIN" $(uncovered_point)
    about_in_front "a click on the reminder beside it ($again)"
  done
  about_on_top "after clicks on the reminder beside it"
  stop_vorna
}

for M in "${MANAGERS[@]}"; do
  CONTEXT=$M
  centres_at_every_scale

  start_desktop 1280x1024 "$M"
  launch
  are_fixed_normal_windows
  comes_and_goes
  minimise_each_alone
  close_both
  ok "$M: centred, two fixed normal windows with no owner and no taskbar entry; About in front and active with the focus on << Back after a click, after Back and after its close box; the reminder active again after each; $MINIMISED; Space, Return and Enter press << Back; closing ends the program"

  about_in_front_where_they_overlap
  ok "$M, 800x600: About in front of the reminder where they overlap ($OVERLAP), after every click"
done
