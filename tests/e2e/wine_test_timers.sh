# The Windows program's own intervals under Wine, measured as the Linux
# program's are and judged by the same rule: the heading redraws every
# 750 ms and the program ends 60 000 ms after it loads, each within the
# lateness of a plain sleeper beside it. The sleeper is a Windows program
# too, in the same Wine session, and wakes every 10 ms: what holds up
# Wine's server holds up every Wine program's timers, and comes at any
# moment of the minute. And a stopped timer stays stopped.
source "$(dirname "$0")/wine.sh"

SLEEPER=$(dirname "$EXE")/winsleeper.exe
QUEUED_TICK=$(dirname "$EXE")/queued_tick.exe
start_wine_desktop 1024x768
# A timer stopped while its tick waits in the queue, as Windows may leave
# one: nothing fires.
fired=$("$WINE" "$QUEUED_TICK" 2>/dev/null | tr -d '\r') || fail "a stopped timer's queued tick did something: ${fired:-the program failed}"
ok "a tick already queued when its timer stopped fires nothing, then or later"

# Timed by a probe of the X server's DAMAGE, built only with the X11 parts.
[ -n "${VORNA_TIMER_PROBE:-}" ] || exit $SKIP
# Where the heading's band lies in the desktop: the window stands where it
# will stand again.
wine_launch
read -r _ top _ <<<"$(field "$(probe 'Vorna Reminder')" client)"
stop_vorna
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w 2>/dev/null || true

"$WINE" "$SLEEPER" 10 6300 >"$WORK/sleeper" 2>/dev/null &
sleeper=$!
"$VORNA_TIMER_PROBE" -inner $((top + BANDS_MEET)) $((MAIN_H - BANDS_MEET)) "$WINE" "$EXE" >"$WORK/probe" 2>"$WORK/stderr" ||
  fail "the probe failed: $(cat "$WORK/probe")"
wait "$sleeper"

verdict=0
/usr/bin/python3 "$HERE/timers_verdict.py" "$WORK/probe" "$WORK/sleeper" >"$WORK/verdict" || verdict=$?
[ $verdict = 0 ] || fail "$(cat "$WORK/verdict")"
ok "$(cat "$WORK/verdict")"
