# vorna.exe and the zip, rebuilt from the sources elsewhere by another
# builder, are the same bytes as those make windows built.
# Usage: test_windows_rebuild.sh SOURCE_DIR WINDOWS_BUILD
source "$(dirname "$0")/rebuild.sh"
FIRST=$2
ZIP=vorna-$VERSION-windows-x64.zip

as_other_builder cmake -S "$AGAIN" -B "$AGAIN/build-windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -Wno-dev >"$WORK/build.log" 2>&1 &&
  as_other_builder cmake --build "$AGAIN/build-windows" --target windows_zip >>"$WORK/build.log" 2>&1 ||
  fail "the second build failed: $(build_said "$WORK/build.log")"

report=
for file in vorna.exe "$ZIP"; do
  report+=$(differs "$FIRST/$file" "$AGAIN/build-windows/$file") && report+=$'\n'
done
if [ -n "$report" ]; then
  # What a reader needs to tell why: the headers' time stamps and the zip's entries.
  report+=$(/usr/bin/python3 - "$FIRST" "$AGAIN/build-windows" "$ZIP" <<'PY'
import sys, zipfile, pefile
for build in sys.argv[1:3]:
    pe = pefile.PE(f'{build}/vorna.exe', fast_load=True)
    print(f'{build}/vorna.exe: time stamp {pe.FILE_HEADER.TimeDateStamp}, checksum {pe.OPTIONAL_HEADER.CheckSum:#x}')
    for e in zipfile.ZipFile(f'{build}/{sys.argv[3]}').infolist():
        print(f'  {e.filename}: {e.date_time}, mode {e.external_attr >> 16:o}, system {e.create_system}, extra {e.extra.hex() or "none"}')
PY
)
  fail "rebuilt $VARIED, not the same:"$'\n'"$report"
fi
ok "vorna.exe and $ZIP rebuilt $VARIED: the same bytes"
