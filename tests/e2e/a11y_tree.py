"""Prints what a screen reader finds of one application over AT-SPI: each
accessible object as role, name, text and description where it has one,
indented by depth."""
import sys

import pyatspi


def walk(accessible, depth=0):
    try:
        text = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        text = ''
    fields = [accessible.getRoleName(), accessible.name, text.replace('\n', '\\n')]
    if accessible.description:
        fields.append('described as ' + accessible.description)
    print('  ' * depth + ' | '.join(fields))
    for i in range(accessible.childCount):
        walk(accessible.getChildAtIndex(i), depth + 1)


for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == sys.argv[1]:
        walk(application)
        sys.exit(0)
sys.exit(f'no application {sys.argv[1]} on the accessibility bus')
