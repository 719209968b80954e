"""The program's intervals, from what the timers probe saw and how late a
plain sleeper woke beside it in the same minute: the heading toggles every
750 ms from 750 ms after load, 80 times, and the program ends 60 000 ms
after load, each within twice the sleeper's worst lateness plus 25 ms.

Load itself is not seen from outside, so the toggles are laid on a grid of
750 ms through the one that came earliest against it: that one is the least
late, and every other toggle is judged by how late it is from there. (A grid
laid through the first toggle instead makes a first toggle delayed by a busy
start look like every later, punctual one came early.) A wrong interval adds
up over the minute and shows as a toggle late by far more.

timers_verdict.py PROBE_OUTPUT SLEEPER_OUTPUT: prints the figures and each
fault; fails if there is one.
"""
import sys

events = [line.split() for line in open(sys.argv[1])]
floor = max(float(line) for line in open(sys.argv[2]))
tolerance = 2 * floor + 25  # the grid's own toggle late by up to the floor, another one too
mapped = next(float(e[1]) for e in events if e[0] == 'map')
end, status = next((float(e[1]), int(e[2])) for e in events if e[0] == 'end')
# The first drawing of the window comes with its map; the first toggle is due
# 750 ms after load, and load comes before the map.
toggles = [float(e[1]) for e in events if e[0] == 'draw' and float(e[1]) > mapped + 300]
faults = []
summary = 'no toggles'
if status != 0:
    faults.append(f'ended with wait status {status}')
if not 79 <= len(toggles) <= 80:
    faults.append(f'{len(toggles)} toggles of the heading, not 80')
if toggles:
    on_grid = [t - 750 * k for k, t in enumerate(toggles)]
    grid = min(on_grid)  # when the first toggle would have come, as punctual as the most punctual one
    late = [t - grid for t in on_grid]
    worst = max(range(len(late)), key=late.__getitem__)
    through = on_grid.index(grid)
    summary = (f'{len(toggles)} toggles on a 750 ms grid through toggle {through + 1}: the latest, toggle {worst + 1}, '
               f'{late[worst]:.1f} ms behind it, the first {late[0]:.1f} ms')
    if not 750 - tolerance <= grid <= mapped + 750 + tolerance:
        faults.append(f'the grid starts {grid:.0f} ms after the start, not 750 after load (mapped at {mapped:.0f})')
    if late[worst] > tolerance:
        faults.append(f'toggle {worst + 1} at {toggles[worst]:.0f} ms, {late[worst]:.0f} ms behind the grid '
                      f'through toggle {through + 1} at {toggles[through]:.0f} ms')
if not 60000 - tolerance <= end <= 60000 + mapped + tolerance:
    faults.append(f'ended {end:.0f} ms after the start, not 60000 after load (mapped at {mapped:.0f})')
print(f'{summary}; ended at {end:.0f} ms, mapped at {mapped:.0f}; '
      f'tolerance {tolerance:.0f} ms from a sleeper late by up to {floor:.1f} ms')
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
