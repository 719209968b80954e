"""Writes a copy of a font file whose family is another: rename_face.py
SOURCE FAMILY TARGET. A machine's face of a family the windows name, for a
world of fonts of the test's own."""
import sys

from fontTools.ttLib import TTFont

source, family, target = sys.argv[1:]
font = TTFont(source)
names = font['name']
for record in list(names.names):
    if record.nameID in (1, 16):
        names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID in (4, 18):
        names.setName(f'{family} Regular', record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName(family.replace(' ', '') + '-Regular', record.nameID, record.platformID, record.platEncID, record.langID)
font.save(target)
