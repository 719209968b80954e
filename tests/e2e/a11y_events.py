"""Counts what one application tells screen readers over AT-SPI for some
seconds: every object and window event whose source is in it, by kind.

    a11y_events.py APPLICATION SECONDS
"""
import collections
import sys

import pyatspi
from gi.repository import GLib

application, seconds = sys.argv[1], float(sys.argv[2])
counts = collections.Counter()


def heard(event):
    try:
        if event.host_application and event.host_application.name == application:
            counts[event.type] += 1
    except Exception:  # a source gone before it was asked
        pass


pyatspi.Registry.registerEventListener(heard, 'object', 'window')
GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
pyatspi.Registry.start()
print(sum(counts.values()), ' '.join(f'{kind}:{n}' for kind, n in counts.most_common()))
