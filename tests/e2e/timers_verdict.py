"""The program's intervals, from what the timers probe saw and how late a
plain sleeper woke beside it in the same minute: the heading toggles every
750 ms from 750 ms after load, 80 times, and the program ends 60 000 ms
after load, each within twice the sleeper's worst lateness plus 25 ms.

timers_verdict.py PROBE_OUTPUT SLEEPER_OUTPUT: prints the figures and each
fault; fails if there is one.
"""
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
