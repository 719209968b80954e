"""Runs the real Orca screen reader with its debug log written line by
line, so that a test can wait for what it said as it says it.

    orca_logged.py LOG ORCA-ARGS...

Orca logs what it says before it hands it to a speech synthesizer; the
test reads the log, and Orca runs with none. On a machine without a sound
system, speech-dispatcher's synthesizer hung, and Orca, which waits for
its every answer, fell silent for good after the first long sentence.
"""
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def open_log_line_buffered(file, mode='r', *args, **kwargs):
    if file == log and 'w' in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_log_line_buffered
# Without its client library, Orca finds no speech server and speaks to none.
sys.modules['speechd'] = None
sys.argv = ['orca', f'--debug-file={log}'] + sys.argv[2:]
runpy.run_path('/usr/bin/orca', run_name='__main__')
