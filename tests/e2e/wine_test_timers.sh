# The Windows program's own intervals under Wine, measured as the Linux
# program's are and judged by the same rule: the heading redraws every
# 750 ms and the program ends 60 000 ms after it loads, each within the
# lateness of a plain sleeper beside it.
source "$(dirname "$0")/wine.sh"

start_wine_desktop 1024x768
# Where the heading's band lies in the desktop: the window stands where it
# will stand again.
wine_launch
read -r _ top _ <<<"$(field "$(probe 'Vorna Reminder')" client)"
stop_vorna
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w 2>/dev/null || true

"$VORNA_SLEEPER" 750 80 >"$WORK/sleeper" &
sleeper=$!
"$VORNA_TIMER_PROBE" -inner $((top + BANDS_MEET)) $((MAIN_H - BANDS_MEET)) "$WINE" "$EXE" >"$WORK/probe" 2>"$WORK/stderr" ||
  fail "the probe failed: $(cat "$WORK/probe")"
wait "$sleeper"

verdict=0
/usr/bin/python3 "$HERE/timers_verdict.py" "$WORK/probe" "$WORK/sleeper" >"$WORK/verdict" || verdict=$?
[ $verdict = 0 ] || fail "$(cat "$WORK/verdict")"
ok "$(cat "$WORK/verdict")"
