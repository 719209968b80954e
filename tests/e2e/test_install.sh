# What a user installs: the files in their places, valid for the desktop, a
# Debian package that installs and runs, and the Windows version resource.
source "$(dirname "$0")/desktop.sh"

BUILD=$(dirname "$VORNA")

cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null
for f in bin/vorna share/applications/vorna.desktop share/metainfo/org.example.vorna.metainfo.xml \
         share/icons/hicolor/16x16/apps/vorna.png share/icons/hicolor/32x32/apps/vorna.png \
         share/icons/hicolor/48x48/apps/vorna.png share/icons/hicolor/scalable/apps/vorna.svg \
         share/doc/vorna/fonts-licence; do
  [ -f "$WORK/prefix/$f" ] || fail "not installed: $f"
done
for size in 16 32 48; do
  [ "$(identify -format '%wx%h' "$WORK/prefix/share/icons/hicolor/${size}x$size/apps/vorna.png")" = "${size}x$size" ] ||
    fail "the ${size}x$size icon has another size"
done
grep -q 'SIL Open Font License' "$WORK/prefix/share/doc/vorna/fonts-licence" || fail "the faces' licence is not the SIL Open Font Licence"
ok "installs the program, its desktop entry, metainfo, icons and the licence of the faces it carries"

desktop-file-validate "$WORK/prefix/share/applications/vorna.desktop" || fail "desktop entry"
grep -qx 'Name=Vorna Reminder' "$WORK/prefix/share/applications/vorna.desktop" || fail "desktop entry name"
appstreamcli validate --no-net "$WORK/prefix/share/metainfo/org.example.vorna.metainfo.xml" >"$WORK/as.log" ||
  fail "metainfo: $(cat "$WORK/as.log")"
grep -q '<release version="1.00"' "$WORK/prefix/share/metainfo/org.example.vorna.metainfo.xml" || fail "metainfo version"
ok "desktop entry and metainfo validate"

(cd "$BUILD" && cpack -G DEB -B "$WORK/package" >/dev/null) || fail "cpack"
deb=$(ls "$WORK"/package/vorna_1.00_*.deb) || fail "no package vorna_1.00"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
dpkg -x "$deb" "$WORK/root"
start_desktop 1024x768
VORNA="$WORK/root/usr/bin/vorna" launch
ok "the Debian package installs, and its program shows its window"
kill "$VORNA_PID"

rc=$(mktemp -p "$WORK" XXXX.res)
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc-header \
  --preprocessor-arg=-D_WIN32 --preprocessor-arg=-DRC_INVOKED \
  --preprocessor-arg=-I/usr/x86_64-w64-mingw32/include "$BUILD/vorna.rc" -O coff -o "$rc" || fail "windres"
strings -el "$rc" | tr '\n' '|' >"$WORK/rc.txt"
for pair in "ProductName|Vorna Reminder" "FileVersion|1.00" "ProductVersion|1.00" "InternalName|vorna" "040904B0"; do
  grep -qF "$pair|" "$WORK/rc.txt" || fail "version resource lacks $pair: $(cat "$WORK/rc.txt")"
done
python3 - "$rc" <<'PY' || fail "version resource numbers"
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = data.index(struct.pack('<I', 0xFEEF04BD))
file_ms, file_ls, product_ms, product_ls = struct.unpack('<4I', data[at + 8:at + 24])
assert (file_ms, file_ls, product_ms, product_ls) == (0x10000, 0, 0x10000, 0), (file_ms, file_ls)
PY
ok "the Windows version resource compiles: Vorna Reminder 1.00, 1.0.0.0, vorna, U.S. English"
