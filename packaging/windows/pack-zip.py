#!/usr/bin/env python3
"""Packs the zip a Windows user downloads so that it is the same, byte for
byte, wherever, whenever and by whomever it is built: its entries in the order
given, each dated at the release, with fixed modes, and with none of the
builder's user and group ids that archivers record.

    pack-zip.py OUT.zip SOURCE_DATE_EPOCH FILE...
"""
import os
import sys
import time
import zipfile

out, epoch, *files = sys.argv[1:]
released = time.gmtime(int(epoch))[:6]
partial = out + '.part'
with zipfile.ZipFile(partial, 'w') as archive:
    for path in files:
        entry = zipfile.ZipInfo(os.path.basename(path), released)
        entry.create_system = 3  # Unix, so that the modes below are what unzip gives
        entry.external_attr = (0o100755 if path.endswith('.exe') else 0o100644) << 16
        with open(path, 'rb') as f:
            archive.writestr(entry, f.read(), zipfile.ZIP_DEFLATED, 9)
# Only a whole zip takes the name.
os.replace(partial, out)
