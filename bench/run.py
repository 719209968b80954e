#!/usr/bin/env python3
"""Start-up time, memory, CPU and timer accuracy of vorna, beside the other
ways a user could put up a timed reminder window, taken side by side in one
run on a private X server with no window manager. Prints a Markdown report.

    bench/run.py BUILD_DIR TRACE_BUILD_DIR [ROUNDS]
"""
import os
import platform
import statistics
import subprocess
import sys
import tempfile
import time

BUILD, TRACE_BUILD = sys.argv[1], sys.argv[2]
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 11
PROBE = os.path.join(BUILD, 'bench', 'window_probe')
SETTLE_MS = 500  # "once the window is up": memory is read this long after the map

PROGRAMS = {
    'vorna': [os.path.join(BUILD, 'vorna')],
    'bare Qt window': [os.path.join(BUILD, 'bench', 'bare_qt')],
    'bare Qt window, one label': [os.path.join(BUILD, 'bench', 'bare_qt'), 'label'],
    'xmessage': ['xmessage', '-timeout', '60', 'Days Till Vorna'],
    'zenity': ['zenity', '--info', '--timeout', '60', '--text', 'Days Till Vorna'],
    'yad': ['yad', '--timeout', '60', '--text', 'Days Till Vorna'],
}


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 16).decode().strip()
    os.close(read)
    os.environ['DISPLAY'] = ':' + number
    return server


def probe_map(command):
    out = subprocess.run([PROBE, 'map', str(SETTLE_MS)] + command, capture_output=True, text=True, check=True)
    us, rss, pss = map(int, out.stdout.split())
    return us / 1000.0, rss / 1024.0, pss / 1024.0


def the_minute():
    """One real minute, two runs side by side: the normal build for its CPU
    from start to its own timed end, and the traced build for when each timer
    fired: each toggle's deviation from k x 750 ms, the drift over the minute,
    and the end's deviation from 60 000 ms."""
    cpu_run = subprocess.Popen([PROBE, 'cpu', PROGRAMS['vorna'][0]], stdout=subprocess.PIPE, text=True)
    traced = subprocess.run([os.path.join(TRACE_BUILD, 'vorna')], capture_output=True, text=True, timeout=120)
    seconds, status = cpu_run.communicate(timeout=120)[0].split()
    assert status == '0', 'vorna ended with status ' + status
    blinks, end = [], None
    for line in traced.stderr.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == 'timer':
            if parts[1] == 'tmrBlink_Timer':
                blinks.append(float(parts[2]))
            elif parts[1] == 'tmrEnd_Timer':
                end = float(parts[2])
    deviations = [t - 750.0 * (k + 1) for k, t in enumerate(blinks)]
    quarter = max(1, len(deviations) // 4)
    drift = statistics.mean(deviations[-quarter:]) - statistics.mean(deviations[:quarter])
    return float(seconds), len(blinks), max(abs(d) for d in deviations), drift, end - 60000.0


def median(values):
    return statistics.median(values)


def main():
    server = start_display()
    try:
        time.sleep(0.5)
        results = {name: [] for name in PROGRAMS}
        for name, command in PROGRAMS.items():  # one warm-up each: page cache, fontconfig cache
            probe_map(command)
        for _ in range(ROUNDS):
            for name, command in PROGRAMS.items():
                results[name].append(probe_map(command))
        cpu, blinks, worst_blink, drift, end = the_minute()
    finally:
        server.terminate()

    vorna = results['vorna']

    def paired_ratio(other):
        return median([v[0] / o[0] for v, o in zip(vorna, results[other])])

    cpu_model = next((line.split(':', 1)[1].strip() for line in open('/proc/cpuinfo') if line.startswith('model name')), '?')
    print(f'Taken on {cpu_model}, {os.cpu_count()} cores, {platform.system()} {platform.release()}, '
          f'Xvfb without a window manager; {ROUNDS} rounds, programs alternating, medians.\n')
    print('| program | time to window (ms) | vorna / it (paired) | RSS (MiB) | PSS (MiB) |')
    print('|---|---:|---:|---:|---:|')
    for name, rows in results.items():
        ratio = '' if name == 'vorna' else f'{paired_ratio(name):.2f}'
        print(f'| {name} | {median([r[0] for r in rows]):.1f} | {ratio} | '
              f'{median([r[1] for r in rows]):.1f} | {median([r[2] for r in rows]):.1f} |')
    print()
    print('| vorna over its whole minute | figure | target |')
    print('|---|---:|---:|')
    print(f'| CPU, user + system, start to end (s) | {cpu:.3f} | 0.25 |')
    print(f'| blink toggles | {blinks} | 80 |')
    print(f'| worst blink toggle off its due time (ms) | {worst_blink:.2f} | 5 |')
    print(f'| drift, last quarter of the toggles against the first (ms) | {drift:+.2f} | 0 |')
    print(f'| end off 60 000 ms (ms) | {end:+.2f} | 20 |')


main()
