# What a user installs: the files in their places, valid for the desktop, and
# the Debian package (built as Debian builds it) that installs and runs.
source "$(dirname "$0")/desktop.sh"

BUILD=$(dirname "$VORNA")
ID=org.vornareminder.vorna
# The version as the newest entry of the changelog gives it, the one place it is written.
VERSION=$(dpkg-parsechangelog -l "$HERE/../../debian/changelog" -S Version)

cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null
for f in bin/vorna share/man/man1/vorna.1 share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
         share/icons/hicolor/16x16/apps/vorna.png share/icons/hicolor/32x32/apps/vorna.png \
         share/icons/hicolor/48x48/apps/vorna.png share/icons/hicolor/scalable/apps/vorna.svg \
         share/doc/vorna/LICENSE share/doc/vorna/fonts-licence; do
  [ -f "$WORK/prefix/$f" ] || fail "not installed: $f"
done
for size in 16 32 48; do
  [ "$(identify -format '%wx%h' "$WORK/prefix/share/icons/hicolor/${size}x$size/apps/vorna.png")" = "${size}x$size" ] ||
    fail "the ${size}x$size icon has another size"
done
grep -q 'MIT License' "$WORK/prefix/share/doc/vorna/LICENSE" || fail "the program's licence is not the MIT licence"
grep -q 'SIL Open Font License' "$WORK/prefix/share/doc/vorna/fonts-licence" || fail "the faces' licence is not the SIL Open Font Licence"
ok "installs the program, its manual page, desktop entry, metainfo, icons, its licence and that of the faces it carries"

# Its version and date are the release's, as the newest changelog entry gives them.
released=$(date -u -d "@$(dpkg-parsechangelog -l "$HERE/../../debian/changelog" -S Timestamp)" +%F)
man --warnings -l "$WORK/prefix/share/man/man1/vorna.1" 2>"$WORK/man.log" >/dev/null
[ ! -s "$WORK/man.log" ] || fail "the manual page renders with warnings: $(cat "$WORK/man.log")"
heading=$(head -1 "$WORK/prefix/share/man/man1/vorna.1")
[ "$heading" = ".TH VORNA 1 $released \"Vorna Reminder $VERSION\" \"User Commands\"" ] ||
  fail "the manual page is not that of $VERSION of $released: $heading"
desktop-file-validate "$WORK/prefix/share/applications/$ID.desktop" || fail "desktop entry"
grep -qx 'Name=Vorna Reminder' "$WORK/prefix/share/applications/$ID.desktop" || fail "desktop entry name"
appstreamcli validate --pedantic --no-net "$WORK/prefix/share/metainfo/$ID.metainfo.xml" >"$WORK/as.log" 2>&1 ||
  fail "metainfo: $(cat "$WORK/as.log")"
! grep -qE '^[EW]:' "$WORK/as.log" || fail "metainfo: $(cat "$WORK/as.log")"
grep -q "<release version=\"$VERSION\" date=\"$released\"" "$WORK/prefix/share/metainfo/$ID.metainfo.xml" ||
  fail "metainfo release, not $VERSION of $released: $(grep '<release ' "$WORK/prefix/share/metainfo/$ID.metainfo.xml")"
ok "the manual page is that of $VERSION of $released and renders without warnings; desktop entry and metainfo validate"

# Built by `make package` before the tests run.
deb=$(ls "$BUILD"/package/vorna_"$VERSION"_*.deb 2>/dev/null) || fail "no package vorna_$VERSION in $BUILD/package: make package builds it"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
dpkg-deb -f "$deb" Built-Using | grep -q '^fonts-liberation2 (= ' || fail "the package does not say it carries faces from fonts-liberation2"
dpkg-deb -c "$deb" >"$WORK/contents"
grep -q ' ./usr/share/man/man1/vorna.1.gz$' "$WORK/contents" || fail "the package has no manual page"
dpkg -x "$deb" "$WORK/root"
readelf -d "$WORK/root/usr/bin/vorna" | grep -E 'RPATH|RUNPATH' && fail "the program has a run path"
start_desktop 1024x768
VORNA="$WORK/root/usr/bin/vorna" launch
ok "the Debian package holds its manual page and says what it carries; its program shows its window"
stop_vorna
