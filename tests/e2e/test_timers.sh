# The program's own intervals, measured over its whole real minute from
# outside: the heading redraws every 750 ms and the program ends 60 000 ms
# after it loads. Beside it, a plain program sleeps to deadlines 10 ms apart
# for the whole minute: how late that one wakes is this machine's noise, and
# the tolerance. (Woken once a toggle, it missed what held the machine up
# between its wakes: 14 ms seen, a toggle 66 ms late under heavy load.)
source "$(dirname "$0")/desktop.sh"

# The heading's band of the reminder, and nothing else that changes.
HEADING_ROWS="$BANDS_MEET $((MAIN_H - BANDS_MEET))"

start_desktop 1024x768 none
"$VORNA_SLEEPER" 10 6300 >"$WORK/sleeper" &
sleeper=$!
"$VORNA_TIMER_PROBE" $HEADING_ROWS "$VORNA" >"$WORK/probe" 2>"$WORK/stderr" || fail "the probe failed: $(cat "$WORK/probe")"
wait "$sleeper"

verdict=0
/usr/bin/python3 "$HERE/timers_verdict.py" "$WORK/probe" "$WORK/sleeper" >"$WORK/verdict" || verdict=$?
[ $verdict = 0 ] || fail "$(cat "$WORK/verdict")"
ok "$(cat "$WORK/verdict")"
