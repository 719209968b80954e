# The program ends by itself when its minute is over, with status 0 and
# nothing printed; arguments change nothing. (Closed by the user, on both
# builds: both_test_main_path.sh.)
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768

# Twenty times as fast: the minute passes in three seconds. When exactly it
# ends is the timers test's.
launch faketime "+0 x20"
exits_within 60 "$VORNA_PID" || fail "still running long after its minute"
[ "$STATUS" = 0 ] || fail "ended with status $STATUS"
[ ! -s "$WORK/stderr" ] || fail "printed: $(cat "$WORK/stderr")"
ok "ends by itself after its minute, with status 0"

launch -platform offscreen -display :4242 --help -style fusion
is_mapped "$MAIN" || fail "not on screen when given arguments"
ok "arguments are ignored"
