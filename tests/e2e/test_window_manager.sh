# With no window manager, and with one restarted under it, the reminder is
# there, centred, and ends as it should.
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768 none
launch
read -r x y w h < <(outer_geometry "$MAIN")
[ "$x $y $w $h" = "$(((1024 - MAIN_W) / 2)) $(((768 - MAIN_H) / 2)) $MAIN_W $MAIN_H" ] ||
  fail "without a window manager the window is at $x,$y ${w}x$h"
wmctrl -l >/dev/null 2>&1 && fail "a window manager is running"
stop_vorna
ok "without a window manager: centred at $x,$y"

start_desktop 1024x768
launch
openbox=${SERVERS[-1]}
kill "$openbox"; wait "$openbox" 2>/dev/null || true
# The X server hands the window back to the root as the manager goes.
wait_for 10 sh -c "[ \"\$(xwininfo -id $MAIN -children | awk '/Parent window id/ { print \$4 }')\" = $ROOT ]" ||
  fail "the window did not go back to the root window"
kill -0 "$VORNA_PID" || fail "ended when the window manager stopped"
start_manager openbox
wait_for 10 sh -c "wmctrl -l | grep -q 'Vorna Reminder'" || fail "the new window manager did not take the window"
is_mapped "$MAIN" || fail "the window is gone after the window manager came back"
skips_taskbar "$MAIN" || fail "the new window manager shows it in the taskbar"
wmctrl -i -c "$MAIN"
exits_within 10 "$VORNA_PID" || fail "closing did not end it after the window manager came back"
[ "$STATUS" = 0 ] || fail "ended with status $STATUS"
ok "with openbox stopped and started again: still shown, still no taskbar entry, closes cleanly"
