# The About window as X11 has it: a window of its own, with no owner, fixed
# in size. With VORNA_SCREENSHOT=FILE it also saves a picture of both
# windows. (What a user does with it, on both builds, is
# both_test_main_path.sh's.)
source "$(dirname "$0")/desktop.sh"

# Large enough that the reminder, centred, and the About window, at its
# stored place, lie side by side.
start_desktop 1280x1024
launch faketime "@1997-11-05 12:00:00"

open_about
xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -q 'not found' || fail "it has an owner window"
xprop -id "$ABOUT" WM_NORMAL_HINTS | grep -q "maximum size: $ABOUT_W by $ABOUT_H" || fail "not fixed in size"
ok "the About window has no owner and is fixed at ${ABOUT_W}x$ABOUT_H"
if [ -n "${VORNA_SCREENSHOT:-}" ]; then
  snap_heading_shown "$WORK/main.png"
  import -window root "$WORK/desktop.png"
  convert "$WORK/desktop.png" -crop 860x520+40+95 +repage "$VORNA_SCREENSHOT"
fi
