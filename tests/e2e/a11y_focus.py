"""Follows the keyboard focus of one application as a screen reader does,
over AT-SPI, while it runs steps that a user takes: after each step, the
focus and activation events the application sent for it, in order, and the
object that has the focus once it is done.

    a11y_focus.py APPLICATION NAME|COMMAND|EXPECTED...

Each COMMAND is run with sh -c (xdotool presses a key or clicks); EXPECTED
("push button Back") is what should have the focus after it. Prints one
line a step:

    NAME|EVENT, EVENT, ...|focused ROLE NAME

where an EVENT is "focused ROLE NAME" or "activated ROLE NAME", and the
last field names the object whose state says it has the focus, or the
active window where no object does.

A step is done once an event told of EXPECTED (or 20 seconds passed: a
window manager may activate a window some time after it was shown), and
then the application has answered two questions in a row: it answers each
on its main thread when it has done what it was doing, so everything it
sent for the step, and for what it queued for right after, came in before
the second answer.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

application, steps = sys.argv[1], sys.argv[2:]
heard = []


def described(accessible):
    return f'{accessible.getRoleName()} {accessible.name}'


def listener(event):
    try:
        if not event.host_application or event.host_application.name != application:
            return
        if event.type.startswith('object:state-changed:focused'):
            if event.detail1:
                heard.append('focused ' + described(event.source))
        else:
            heard.append('activated ' + described(event.source))
    except Exception as error:  # a source gone before it was asked
        heard.append(f'unreadable event {event.type}: {error}')


def the_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == application:
            return app
    sys.exit(f'no application {application} on the accessibility bus')


def drain():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_to_hear_of(expected, seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not any(event.split(' ', 1)[1] == expected for event in heard) and time.monotonic() < deadline:
        GLib.timeout_add(50, lambda: False)
        context.iteration(True)


def focused_in(accessible):
    state = accessible.getState()
    if state.contains(pyatspi.STATE_FOCUSED):
        return accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None and (found := focused_in(child)):
            return found
    return None


def now_focused(app):
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    for window in windows:
        if window is not None and (found := focused_in(window)):
            return found
    for window in windows:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


pyatspi.Registry.registerEventListener(listener, 'object:state-changed:focused', 'window:activate')
app = the_application()
window = app.getChildAtIndex(0)
drain()
for step in steps:
    name, command, expected = step.split('|', 2)
    heard.clear()
    subprocess.run(['sh', '-c', command], check=True)
    wait_to_hear_of(expected, 20)
    for _ in range(2):
        window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        drain()
    focus = now_focused(app)
    print(f'{name}|{", ".join(heard)}|focused {described(focus) if focus else "nothing"}', flush=True)
