# The reminder as the X11 window manager sees it: its title, kind, fixed
# size, buttons and icon. (Its size, colour and taskbar entry as a user
# sees them, on both builds: both_test_main_path.sh.)
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768
launch

[ "$(xprop -id "$MAIN" WM_NAME)" = 'WM_NAME(STRING) = "Vorna Reminder"' ] || fail "title: $(xprop -id "$MAIN" WM_NAME)"
ok "titled Vorna Reminder"

# A normal window that belongs to nothing, so that managers stack and
# minimise it apart from the About window.
xprop -id "$MAIN" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' || fail "$(xprop -id "$MAIN" _NET_WM_WINDOW_TYPE)"
xprop -id "$MAIN" WM_TRANSIENT_FOR | grep -q 'not found' || fail "it has an owner: $(xprop -id "$MAIN" WM_TRANSIENT_FOR)"
ok "a normal window with no owner"

hints=$(xprop -id "$MAIN" WM_NORMAL_HINTS)
grep -q "minimum size: $MAIN_W by $MAIN_H" <<<"$hints" && grep -q "maximum size: $MAIN_W by $MAIN_H" <<<"$hints" || fail "not fixed at ${MAIN_W}x$MAIN_H: $hints"
actions=$(xprop -id "$MAIN" _NET_WM_ALLOWED_ACTIONS)
! grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE_)' <<<"$actions" || fail "the window manager lets it resize or maximise: $actions"
# Motif functions: resize 2, move 4, minimise 8, maximise 16, close 32.
functions=$(xprop -id "$MAIN" _MOTIF_WM_HINTS | awk -F'[=,] *' '{print $3}')
(( (functions & 24) == 0 && (functions & 32) != 0 )) || fail "asks for other buttons than close: $functions"
ok "fixed at ${MAIN_W}x$MAIN_H, close box only"

xprop -id "$MAIN" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32x32 icon"
ok "has its icon"
