# The About window, opened and closed with a real mouse and keyboard.
# With VORNA_SCREENSHOT=FILE it also saves a picture of both windows.
source "$(dirname "$0")/desktop.sh"

# Large enough that the reminder, centred, and the About window, at its
# stored place, lie side by side.
start_desktop 1280x1024
launch faketime "@1997-11-05 12:00:00"

open_about
read -r _ _ w h < <(client_geometry "$ABOUT")
[ "$w $h" = "$ABOUT_W $ABOUT_H" ] || fail "the About client area is ${w}x$h"
xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -q 'not found' || fail "it has an owner window"
skips_taskbar "$ABOUT" || fail "has a taskbar entry"
xprop -id "$ABOUT" WM_NORMAL_HINTS | grep -q "maximum size: $ABOUT_W by $ABOUT_H" || fail "not fixed in size"
ok "a click on the number shows the About window in front, a fixed ${ABOUT_W}x$ABOUT_H window with no owner"
if [ -n "${VORNA_SCREENSHOT:-}" ]; then
  snap_heading_shown "$WORK/main.png"
  import -window root "$WORK/desktop.png"
  convert "$WORK/desktop.png" -crop 860x520+40+95 +repage "$VORNA_SCREENSHOT"
fi

click_at "$ABOUT" $BACK
about_hidden "a click on << Back"
ok "<< Back hides it"

for where in HEADING SURFACE; do
  click_at "$MAIN" ${!where}
  about_shown "click on the $where"
  # The focus is on << Back, so the space bar presses it.
  xdotool key --window "$ABOUT" space
  about_hidden "space after a click on the $where"
done
ok "clicks on the heading and the surface show it, with the focus on << Back"

open_about
xdotool key --window "$ABOUT" Tab Tab Tab space
about_hidden "Tab then space"
ok "tabbing through the window leaves the focus on << Back"

open_about
wmctrl -i -c "$ABOUT"
about_hidden "closing it"
kill -0 "$VORNA_PID" || fail "closing the About window ended the program"
click_at "$MAIN" $NUMBER
about_shown "click after closing it"
ok "closed, it comes back with the next click"

wmctrl -i -c "$MAIN"
exits_within 10 "$VORNA_PID" || fail "still running after the reminder was closed with About open"
[ "$STATUS" = 0 ] || fail "ended with status $STATUS"
ok "closing the reminder with About open ends the program"
