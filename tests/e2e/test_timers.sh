# The program's own intervals, measured over its whole real minute from
# outside: the heading redraws every 750 ms and the program ends 60 000 ms
# after it loads. Beside it, a plain program sleeps to the same deadlines:
# how late that one wakes is this machine's noise, and the tolerance.
source "$(dirname "$0")/desktop.sh"

# Rows 72 to 130 of the reminder: the heading, and nothing else that changes.
HEADING_ROWS="72 58"

start_desktop 1024x768 none
"$VORNA_SLEEPER" 750 80 >"$WORK/sleeper" &
sleeper=$!
"$VORNA_TIMER_PROBE" $HEADING_ROWS "$VORNA" >"$WORK/probe" 2>"$WORK/stderr" || fail "the probe failed: $(cat "$WORK/probe")"
wait "$sleeper"

verdict=0
/usr/bin/python3 - "$WORK/probe" "$WORK/sleeper" >"$WORK/verdict" <<'PY' || verdict=$?
import sys

events = [line.split() for line in open(sys.argv[1])]
floor = max(float(line) for line in open(sys.argv[2]))
tolerance = 2 * floor + 25  # the first redraw late by up to the floor, a later one too
mapped = next(float(e[1]) for e in events if e[0] == 'map')
end, status = next((float(e[1]), int(e[2])) for e in events if e[0] == 'end')
# The first drawing of the window comes with its map; the first toggle is due
# 750 ms after load, and load comes before the map.
toggles = [float(e[1]) for e in events if e[0] == 'draw' and float(e[1]) > mapped + 300]
faults = []
worst = 0.0
if status != 0:
    faults.append(f'ended with wait status {status}')
if not 79 <= len(toggles) <= 80:
    faults.append(f'{len(toggles)} toggles of the heading, not 80')
if toggles:
    first = toggles[0]
    if not 750 - tolerance <= first <= mapped + 750 + tolerance:
        faults.append(f'first toggle {first:.0f} ms after the start, not 750 after load (mapped at {mapped:.0f})')
    offs = [t - first - 750 * k for k, t in enumerate(toggles)]
    worst = max(offs, key=abs)
    if abs(worst) > tolerance:
        k = offs.index(worst)
        faults.append(f'toggle {k + 1} at {toggles[k] - first:.0f} ms after the first, not {750 * k}')
if not 60000 - tolerance <= end <= 60000 + mapped + tolerance:
    faults.append(f'ended {end:.0f} ms after the start, not 60000 after load (mapped at {mapped:.0f})')
print(f'{len(toggles)} toggles, worst {worst:+.1f} ms off k x 750 ms; ended at {end:.0f} ms, mapped at {mapped:.0f}; '
      f'tolerance {tolerance:.0f} ms from a sleeper late by up to {floor:.1f} ms')
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
PY
[ $verdict = 0 ] || fail "$(cat "$WORK/verdict")"
ok "$(cat "$WORK/verdict")"
