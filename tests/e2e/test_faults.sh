# Faults from outside: the X server dying, signals, an unusable runtime
# directory, missing fonts. One clear line or a quiet exit; never a
# crash or a core dump.
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768
launch
kill "${SERVERS[0]}"
exits_within 10 "$VORNA_PID" || fail "still running after the X server died"
[ "$STATUS" = 1 ] || fail "the X server died: status $STATUS: $(cat "$WORK/stderr")"
[ "$(wc -l <"$WORK/stderr")" = 1 ] && grep -qx 'vorna: lost the connection to the X server' "$WORK/stderr" || fail "the X server died: $(cat "$WORK/stderr")"
ok "the X server died: status 1, $(cat "$WORK/stderr")"

start_desktop 1024x768
for signal in TERM INT HUP; do
  launch
  kill -s "$signal" "$VORNA_PID"
  exits_within 5 "$VORNA_PID" || fail "SIG$signal: still running"
  [ "$STATUS" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $STATUS"
  [ ! -s "$WORK/stderr" ] || fail "SIG$signal: printed $(cat "$WORK/stderr")"
done
ok "SIGTERM, SIGINT and SIGHUP end it at once and quietly"

# The runtime directory and /tmp are the toolkit's business: the program writes nothing.
launch XDG_RUNTIME_DIR=/proc/no-such-dir
closes_cleanly "unusable XDG_RUNTIME_DIR"
ok "an unusable XDG_RUNTIME_DIR: shown, closed with status 0"

# Fonts: only DejaVu, none of the faces the windows name, then no fonts at
# all: the number is drawn all the same, within a pixel of its box on this
# machine.
launch faketime "@1997-11-05 12:00:00"
snap_heading_shown "$WORK/fonts.png"
usual=$(ink_box "$WORK/fonts.png" "$NUMBER_BAND")
closes_cleanly "this machine's fonts"
mkdir -p "$WORK/fonts-empty"
for fonts in /usr/share/fonts/truetype/dejavu "$WORK/fonts-empty"; do
  cat >"$WORK/world.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$fonts</dir><cachedir>$WORK/fontcache</cachedir></fontconfig>
XML
  launch FONTCONFIG_FILE="$WORK/world.conf" faketime "@1997-11-05 12:00:00"
  snap_heading_shown "$WORK/fonts.png"
  [ "$(pixel "$WORK/fonts.png" 2 2)" = "srgb(255,0,0)" ] || fail "fonts from $fonts: not drawn"
  drawn=$(ink_box "$WORK/fonts.png" "$NUMBER_BAND")
  # Within a pixel: without the machine's configuration, hinting differs.
  awk -v a="$usual" -v b="$drawn" 'BEGIN { n = split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= n; i++) { d = x[i] - y[i]; if (d > 1 || d < -1) exit 1 } }' ||
    fail "fonts from $fonts: the number is drawn at $drawn, not $usual"
  closes_cleanly "fonts from $fonts"
done
ok "without the named faces, and without any font: the number drawn as usual ($usual), closed with status 0"
