# The whole main path under the window managers of the common desktops, each
# with its own defaults: where the windows stand, what they are, and what a
# user does with them, mouse and keyboard.
source "$(dirname "$0")/desktop.sh"

MANAGERS=(${VORNA_MANAGERS:-openbox mutter kwin xfwm4})
ABOUT_TITLE='^About the author, or out-patient whichever you prefer$'
NUMBER="217 40" BACK="404 250"

# Managers that keep every window wholly on the screen, whatever it asks for.
KEEP_ON_SCREEN=" mutter xfwm4 "

# centred WIDTH HEIGHT WHAT: the outer frame's centre is the screen's, give or
# take one pixel of rounding. On a screen smaller than the window, where the
# manager keeps windows on the screen, the place the program asked for is.
centred() {
  local x y w h wanted where l r t b
  read -r x y w h < <(outer_geometry "$MAIN")
  where="$x,$y"
  if [[ $KEEP_ON_SCREEN == *" $M "* ]] && (( w > $1 || h > $2 )); then
    read -r l r t b < <(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y < <(xprop -id "$MAIN" WM_NORMAL_HINTS | awk -F'[:,] *' '/user specified location/ { print $2, $3 }')
    x=$((x - l)) y=$((y - t))
    where="asked for $x,$y; $M keeps it at $where"
  fi
  wanted=$(awk -v W="$1" -v H="$2" -v w="$w" -v h="$h" 'BEGIN { printf "%g,%g", (W - w) / 2, (H - h) / 2 }')
  local dx=$((2 * x + w - $1)) dy=$((2 * y + h - $2))
  (( dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 )) || fail "$M, $3: the frame is at $where ${w}x$h, wanted $wanted"
  echo "| $M | $3 | $where ${w}x$h | $wanted |"
}

no_taskbar_entry() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$M, $2: has a taskbar entry"
}

# about_in_front WHAT: the About window is shown, active, and the focus is on
# << Back, so that space presses it.
about_in_front() {
  ABOUT=$(wait_window "$ABOUT_TITLE") || fail "$M, $1: the About window did not show"
  wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $ABOUT ]" || fail "$M, $1: the About window is not active"
  no_taskbar_entry "$ABOUT" "$1"
}

about_hidden() {
  wait_for 10 sh -c "! xwininfo -id $ABOUT 2>/dev/null | grep -q IsViewable" || fail "$M, $1: the About window is still shown"
}

# press KEY WHAT: the key, in the active About window, presses << Back.
press() {
  xdotool key --window "$ABOUT" "$1"
  about_hidden "$2"
}

for M in "${MANAGERS[@]}"; do
  for case in "1280x1024" "400x120" "1280x1024 QT_SCALE_FACTOR=2"; do
    read -r size scale <<<"$case"
    start_desktop "$size" "$M"
    launch ${scale:+"$scale"}
    wait_for 10 sh -c "xprop -id $MAIN _NET_FRAME_EXTENTS | grep -q =" || [ "$M" = none ] || fail "$M: no frame"
    sleep 0.5 # a frame told late moves the window once; it must not move again
    centred "${size%x*}" "${size#*x}" "$case"
    before=$(outer_geometry "$MAIN")
    sleep 1
    [ "$(outer_geometry "$MAIN")" = "$before" ] || fail "$M, $case: moved from $before to $(outer_geometry "$MAIN")"
    kill "$VORNA_PID"; wait "$VORNA_PID" 2>/dev/null || true
  done

  start_desktop 1280x1024 "$M"
  launch
  xprop -id "$MAIN" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_UTILITY' || fail "$M: not a tool window"
  xprop -id "$MAIN" WM_NORMAL_HINTS | grep -q 'maximum size: 446 by 144' || fail "$M: not fixed in size"
  read -r _ _ w h < <(client_geometry "$MAIN")
  [ "$w $h" = "446 144" ] || fail "$M: the client area is ${w}x$h"
  no_taskbar_entry "$MAIN" "the reminder"

  click_at "$MAIN" $NUMBER
  about_in_front "a click on the number"
  press space "space on << Back"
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

  # A manager may refuse to minimise a window that asks for no minimise
  # button, or minimise all of the program's windows together; where the
  # reminder stays, one click on it brings the About window back.
  click_at "$MAIN" $NUMBER
  about_in_front "a click before minimising"
  xdotool windowminimize "$ABOUT"
  if ! wait_for 3 sh -c "! xwininfo -id $ABOUT | grep -q IsViewable"; then
    minimised="not minimised by $M"
  elif ! is_mapped "$MAIN"; then
    wmctrl -i -a "$ABOUT"
    about_in_front "brought back from the window list"
    minimised="minimised by $M together with the reminder, both back from its window list"
  else
    click_at "$MAIN" $NUMBER
    about_in_front "one click after minimising"
    minimised="minimised, one click brings it back"
  fi
  press space "space after minimising"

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
  ok "$M: centred, a fixed tool window without a taskbar entry; About in front with the focus on << Back after a click, after Back and after its close box, never in the taskbar; $minimised; Space, Return and Enter press << Back; closing ends the program"
done
