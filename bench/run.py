#!/usr/bin/env python3
"""Start-up time, memory, CPU and timer accuracy of vorna, beside the other
ways a user could put up a timed reminder window, taken side by side in one
run on a private X server with no window manager, on the base machine and on
one with the font-rich desktop's faces installed; each program with a
session bus, as on a desktop, and once more without one. Prints a Markdown
report, each figure that misses its target marked; progress goes to stderr.

    bench/run.py BUILD_DIR [ROUNDS]

With VORNA_WINDOWS_BUILD set to a build of the Windows program (make
windows), it also puts vorna.exe beside a bare Win32 window, both under Wine.
"""
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 12  # even: each order of the machines as often
PROBE = os.path.join(BUILD, 'bench', 'window_probe')
SETTLE_MS = 500  # "once the window is up": memory is read this long after the map
PAUSE_S = 0.2  # between two programs: the last one's teardown is not the next one's start-up
SLEEPER = os.path.join(BUILD, 'bench', 'sleeper')
# What the window draws and when the program ends, watched from outside (the
# timers test's probe): rows 72 to 130 of the reminder are its heading.
TIMER_PROBE = [os.path.join(BUILD, 'tests', 'timer_probe'), '72', '58']

# What `scripts/install-deps bench` adds: the faces of a font-rich desktop.
# The base machine is the same system with these hidden from fontconfig.
RICH_FONT_PACKAGES = ['fonts-noto-core', 'fonts-noto-extra', 'fonts-noto-cjk', 'fonts-noto-ui-core',
                      'fonts-freefont-ttf']

# Targets, for time to window with a session bus; a figure past its target
# is marked.
MAX_VS_BASE = 1.10  # vorna on the font-rich machine against the base machine
MAX_VS_BARE_QT = 1.3
MAX_VS_XMESSAGE = 0.6
MAX_RSS_OVER_BARE_QT_MIB = 3.0
MAX_CPU_S = 0.08
MAX_BLINK_OVER_FLOOR_MS = 2.0  # worst blink lateness beyond the plain sleeper's
MAX_DRIFT_MS = 1.0
MAX_END_MS = 20.0
MAX_VS_BARE_WIN32 = 1.2  # vorna.exe against a bare Win32 window, both under Wine

WINDOWS = os.environ.get('VORNA_WINDOWS_BUILD')

PROGRAMS = {
    'vorna': [os.path.join(BUILD, 'vorna')],
    'bare Qt window': [os.path.join(BUILD, 'bench', 'bare_qt')],
    'bare Qt window, one label': [os.path.join(BUILD, 'bench', 'bare_qt'), 'label'],
    'xmessage': ['xmessage', '-timeout', '60', 'Days Till Vorna'],
    'zenity': ['zenity', '--info', '--timeout', '60', '--text', 'Days Till Vorna'],
    'yad': ['yad', '--timeout', '60', '--text', 'Days Till Vorna'],
}


def start_display(own=False):
    """A private X server; the bench's own (DISPLAY set to it), or with own,
    one more, returned with its display name."""
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1024x768x24', '-nolisten', 'tcp',
                               '-noreset'], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    # Up to the newline: the server writes it apart from the number, and
    # ends if it finds the pipe closed.
    number = b''
    while not number.endswith(b'\n'):
        chunk = os.read(read, 16)
        assert chunk, 'Xvfb did not start'
        number += chunk
    number = number.decode().strip()
    os.close(read)
    if own:
        return server, ':' + number
    os.environ['DISPLAY'] = ':' + number
    return server


def start_session_bus():
    """A session bus of the machine's own configuration, as a desktop has one:
    what it starts on request (the accessibility bus) stays up for the next
    program."""
    bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--nopidfile', '--print-address'],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return bus, bus.stdout.readline().strip()


def progress(message):
    print(f'bench: {message}', file=sys.stderr, flush=True)


def base_machine_fonts(folder):
    """A fontconfig file for the base machine: the system's own, less the
    folders the font-rich packages put their faces in."""
    listing = subprocess.run(['dpkg', '-L'] + RICH_FONT_PACKAGES, capture_output=True, text=True, check=True).stdout
    folders = sorted({os.path.dirname(f) for f in listing.split() if f.endswith(('.ttf', '.otf', '.ttc'))})
    globs = ''.join(f'<glob>{f}/*</glob>' for f in folders)
    path = os.path.join(folder, 'base.conf')
    with open(path, 'w') as conf:
        conf.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
                   f'<include>/etc/fonts/fonts.conf</include><selectfont><rejectfont>{globs}</rejectfont></selectfont>'
                   '</fontconfig>')
    return path


def fonts_env(fonts_file, bus=None):
    """The environment of a program on the machine that fonts_file (None: the
    system's) makes, with that session bus (None: none)."""
    env = {k: v for k, v in os.environ.items() if k != 'DBUS_SESSION_BUS_ADDRESS'}
    if fonts_file:
        env['FONTCONFIG_FILE'] = fonts_file
    if bus:
        env['DBUS_SESSION_BUS_ADDRESS'] = bus
    return env


def face_count(fonts_file):
    return len(subprocess.run(['fc-list'], capture_output=True, text=True, env=fonts_env(fonts_file)).stdout.splitlines())


def probe_map(command, fonts_file=None, env=None, bus=None):
    time.sleep(PAUSE_S)
    # Through a file, not a pipe: what the program leaves running (Wine's
    # services) would hold a pipe open.
    with tempfile.TemporaryFile('w+') as out:
        subprocess.run([PROBE, 'map', str(SETTLE_MS)] + command, stdout=out, stderr=subprocess.DEVNULL, check=True,
                       env=env or fonts_env(fonts_file, bus))
        out.seek(0)
        us, rss, pss, drawn_us = map(int, out.read().split())
    return us / 1000.0, rss / 1024.0, pss / 1024.0, drawn_us / 1000.0 if drawn_us >= 0 else None


def the_minute(base_fonts):
    """One real minute, two runs side by side: one watched from outside for
    when its heading redraws (each toggle's deviation from k x 750 ms after
    the first, the drift over the minute) and when it ends (against 60 000
    ms after load, taken as 750 ms before the first toggle), and one for its
    CPU from start to its own timed end on the base machine, started once
    the first is on screen so that the probe watches its own. Beside them in
    the same minute, a plain program sleeping to the same deadlines: the
    floor for lateness; and a bare Qt window blinking one label as often, on
    the base machine too (on the font-rich one its start alone would outweigh
    its minute): the toolkit's floor for CPU."""
    sleeper = subprocess.Popen([SLEEPER, '750', '80'], stdout=subprocess.PIPE, text=True)
    watched = subprocess.Popen(TIMER_PROBE + PROGRAMS['vorna'], stdout=subprocess.PIPE, text=True)
    # On a display of its own: on the same one, centred over the watched
    # window, it would hide what that one draws.
    own_display = start_display(own=True)
    cpu_run = subprocess.Popen([PROBE, 'cpu', PROGRAMS['vorna'][0]], stdout=subprocess.PIPE, text=True,
                               env=dict(os.environ, FONTCONFIG_FILE=base_fonts, DISPLAY=own_display[1]))
    blink_display = start_display(own=True)
    blink_run = subprocess.Popen([PROBE, 'cpu', PROGRAMS['bare Qt window'][0], 'blink'], stdout=subprocess.PIPE,
                                 text=True, env=dict(os.environ, FONTCONFIG_FILE=base_fonts, DISPLAY=blink_display[1]))
    events = [line.split() for line in watched.communicate(timeout=120)[0].splitlines()]
    seconds, status = cpu_run.communicate(timeout=120)[0].split()
    blink_seconds = float(blink_run.communicate(timeout=120)[0].split()[0])
    own_display[0].kill()
    blink_display[0].kill()
    floor = max(float(line) for line in sleeper.communicate(timeout=120)[0].split())
    assert status == '0', 'vorna ended with status ' + status
    mapped = next(float(e[1]) for e in events if e[0] == 'map')
    end = next(float(e[1]) for e in events if e[0] == 'end')
    blinks = [float(e[1]) for e in events if e[0] == 'draw' and float(e[1]) > mapped + 300]
    deviations = [t - blinks[0] - 750.0 * k for k, t in enumerate(blinks)]
    quarter = max(1, len(deviations) // 4)
    drift = statistics.mean(deviations[-quarter:]) - statistics.mean(deviations[:quarter])
    return (float(seconds), blink_seconds, len(blinks), max(abs(d) for d in deviations), floor, drift,
            end - (blinks[0] - 750.0) - 60000.0)


def under_wine(folder):
    """vorna.exe against a bare Win32 window, alternating, under Wine with its
    server kept running (as on a desktop, where Windows is already up):
    (size of vorna.exe in bytes, [(vorna ms, bare ms, vorna RSS MiB, bare RSS MiB)])."""
    wine = next(line for line in subprocess.run(['dpkg', '-L', 'wine64'], capture_output=True, text=True).stdout.split()
                if line.endswith('/wine64'))
    env = dict(os.environ, WINEPREFIX=os.path.join(folder, 'wine'), WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=')
    wineserver = os.path.join(os.path.dirname(wine), 'wineserver')
    subprocess.run([wine, 'wineboot', '-i'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    server = subprocess.Popen([wineserver, '-f', '-p'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    exe = os.path.join(WINDOWS, 'vorna.exe')
    bare = os.path.join(WINDOWS, 'bare_win32.exe')
    rows = []
    try:
        for command in ([wine, exe], [wine, bare]):  # warm-up
            probe_map(command, env=env)
        for round_ in range(ROUNDS):
            progress(f'under Wine, round {round_ + 1} of {ROUNDS}')
            order = [exe, bare] if round_ % 2 == 0 else [bare, exe]
            taken = {program: probe_map([wine, program], env=env) for program in order}
            rows.append((taken[exe][0], taken[bare][0], taken[exe][1], taken[bare][1]))
    finally:
        subprocess.run([wineserver, '-k'], env=env)
        server.wait()
    return os.path.getsize(exe), rows


def median(values):
    return statistics.median(values)


def median_or_dash(values):
    return f'{median(values):.1f}' if values else '–'


def marked(text, missed):
    return f'{text} **missed**' if missed else text


def main():
    server = start_display()
    bus, bus_address = start_session_bus()
    folder = tempfile.mkdtemp()
    try:
        time.sleep(0.5)
        worlds = {'base machine': base_machine_fonts(folder), 'font-rich machine': None}
        faces = {world: face_count(fonts) for world, fonts in worlds.items()}
        # Each run is (ms to window, RSS, PSS, ms to drawn), with the bus;
        # without, ms to window only.
        results = {world: {name: [] for name in PROGRAMS} for world in worlds}
        busless = {world: {name: [] for name in PROGRAMS} for world in worlds}
        for fonts in worlds.values():  # one warm-up each: page cache, fontconfig cache, the bus's services
            for command in PROGRAMS.values():
                probe_map(command, fonts, bus=bus_address)
                probe_map(command, fonts)
        for round_ in range(ROUNDS):
            progress(f'start-up and memory, round {round_ + 1} of {ROUNDS}')
            # The worlds alternate, and so does which goes first.
            order = list(worlds.items()) if round_ % 2 == 0 else list(reversed(worlds.items()))
            for name, command in PROGRAMS.items():
                for world, fonts in order:
                    results[world][name].append(probe_map(command, fonts, bus=bus_address))
                for world, fonts in order:
                    busless[world][name].append(probe_map(command, fonts)[0])
        progress('one real minute of vorna, beside a plain sleeper and a bare blinking window')
        cpu, bare_cpu, blinks, worst_blink, floor, drift, end = the_minute(worlds['base machine'])
        windows = under_wine(folder) if WINDOWS else None
    finally:
        bus.terminate()
        server.terminate()
        shutil.rmtree(folder)

    cpu_model = next((line.split(':', 1)[1].strip() for line in open('/proc/cpuinfo') if line.startswith('model name')), '?')
    print(f'Taken on {cpu_model}, {os.cpu_count()} cores, {platform.system()} {platform.release()}, '
          f'Xvfb without a window manager; {ROUNDS} rounds, programs and machines alternating, medians '
          f'(and the slowest round); each program with a session bus, and once more without one.\n')
    targets = {'bare Qt window': MAX_VS_BARE_QT, 'xmessage': MAX_VS_XMESSAGE}
    for world, programs in results.items():

        def paired_ratio(other, runs):  # over the rounds where both have a figure
            return median([v / o for v, o in zip(runs['vorna'], runs[other]) if v and o] or [float('nan')])

        times = {name: [r[0] for r in rows] for name, rows in programs.items()}
        bare_rss = median([r[1] for r in programs['bare Qt window']])
        print(f'{world[0].upper()}{world[1:]}, {faces[world]} font faces:\n')
        drawn = {name: [r[3] for r in rows] for name, rows in programs.items()}
        print('| program | time to window (ms) | slowest (ms) | vorna / it (paired) | without a bus (ms) | '
              'vorna / it without (paired) | first drawn (ms) | vorna / it drawn (paired) | RSS (MiB) | PSS (MiB) |')
        print('|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|')
        for name, rows in programs.items():
            ratio = ratio_without = ratio_drawn = ''
            if name != 'vorna':
                ratio = paired_ratio(name, times)
                ratio = marked(f'{ratio:.2f}', name in targets and ratio > targets[name])
                ratio_without = f'{paired_ratio(name, busless[world]):.2f}'
                ratio_drawn = f'{paired_ratio(name, drawn):.2f}'
            rss = median([r[1] for r in rows])
            print(f'| {name} | {median(times[name]):.1f} | {max(times[name]):.1f} | {ratio} | '
                  f'{median(busless[world][name]):.1f} | {ratio_without} | '
                  f'{median_or_dash([d for d in drawn[name] if d])} | {ratio_drawn} | '
                  f'{marked(f"{rss:.1f}", name == "vorna" and rss > bare_rss + MAX_RSS_OVER_BARE_QT_MIB)} | '
                  f'{median([r[2] for r in rows]):.1f} |')
        print()
    print(f'Targets, with a bus: time to window at most {MAX_VS_BARE_QT} times the bare Qt window\'s and '
          f'{MAX_VS_XMESSAGE} times xmessage\'s; resident memory at most the bare Qt window\'s + '
          f'{MAX_RSS_OVER_BARE_QT_MIB:.0f} MiB.\n')
    base, rich = (results[world]['vorna'] for world in worlds)
    growth = median([r[0] / b[0] for r, b in zip(rich, base)])
    print(f'vorna on the font-rich machine against the base machine, time to window (paired): '
          f'{marked(f"{growth:.2f}", growth > MAX_VS_BASE)}; target {MAX_VS_BASE:.2f}.\n')
    print('| vorna over its whole minute | figure | target |')
    print('|---|---:|---:|')
    print(f'| CPU, user + system, start to end, base machine (s) | {marked(f"{cpu:.3f}", cpu > MAX_CPU_S)} | {MAX_CPU_S} |')
    print(f'| the floor: CPU of a bare Qt window blinking one label as long, base machine, same minute (s) | '
          f'{bare_cpu:.3f} | |')
    # The 80th toggle is due at the very moment the minute ends: whichever
    # timer the event loop serves first decides whether it is drawn.
    print(f'| blink toggles | {marked(str(blinks), blinks not in (79, 80))} | 79 or 80 |')
    print(f'| worst blink toggle off its due time (ms) | '
          f'{marked(f"{worst_blink:.2f}", worst_blink > floor + MAX_BLINK_OVER_FLOOR_MS)} | '
          f'{floor + MAX_BLINK_OVER_FLOOR_MS:.2f} |')
    print(f'| the floor: worst lateness of a plain sleeper, same deadlines, same minute (ms) | {floor:.2f} | |')
    print(f'| drift, last quarter of the toggles against the first (ms) | '
          f'{marked(f"{drift:+.2f}", abs(drift) > MAX_DRIFT_MS)} | {MAX_DRIFT_MS} |')
    print(f'| end off 60 000 ms (ms) | {marked(f"{end:+.2f}", abs(end) > MAX_END_MS)} | {MAX_END_MS:.0f} |')
    if windows:
        size, rows = windows
        ratio = median([v / b for v, b, _, _ in rows])
        print('\nThe Windows program under Wine, its server running, beside a bare Win32 tool window of the same size:\n')
        print('| program | time to window (ms) | vorna.exe / it (paired) | RSS (MiB) |')
        print('|---|---:|---:|---:|')
        print(f'| vorna.exe ({size / 1024:.0f} KiB) | {median([r[0] for r in rows]):.1f} | | {median([r[2] for r in rows]):.1f} |')
        print(f'| bare Win32 window | {median([r[1] for r in rows]):.1f} | '
              f'{marked(f"{ratio:.2f}", ratio > MAX_VS_BARE_WIN32)} | {median([r[3] for r in rows]):.1f} |')
        print(f'\nTarget: at most {MAX_VS_BARE_WIN32:.1f} times the bare window.')


main()
