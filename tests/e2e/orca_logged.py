"""Runs the real Orca screen reader with its debug log written line by
line, so that a test can wait for what it said as it says it.

    orca_logged.py LOG ORCA-ARGS...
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
sys.argv = ['orca', f'--debug-file={log}'] + sys.argv[2:]
runpy.run_path('/usr/bin/orca', run_name='__main__')
