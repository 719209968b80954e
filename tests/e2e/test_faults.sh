# Faults from outside: the X server dying, signals, a full /tmp, an unusable
# runtime directory, missing fonts. One clear line or a quiet exit; never a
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
closes_cleanly() {
  is_mapped "$MAIN" || fail "$1: not shown"
  wmctrl -i -c "$MAIN"
  exits_within 10 "$VORNA_PID" || fail "$1: did not end when closed"
  [ "$STATUS" = 0 ] || fail "$1: status $STATUS: $(cat "$WORK/stderr")"
}

launch XDG_RUNTIME_DIR=/proc/no-such-dir
closes_cleanly "unusable XDG_RUNTIME_DIR"
ok "an unusable XDG_RUNTIME_DIR: shown, closed with status 0"

# A private /tmp, full; X is still reached through its abstract socket. The
# program is opened before the mount, since the build may itself be in /tmp.
cat >"$WORK/full-tmp" <<SH
#!/bin/bash
exec 3<"$VORNA"
mount -t tmpfs -o size=8k vorna-full-tmp /tmp || exit 99
dd if=/dev/zero of=/tmp/fill bs=1k count=64 2>/dev/null
exec /proc/self/fd/3
SH
chmod +x "$WORK/full-tmp"
VORNA=$(command -v unshare) launch --mount "$WORK/full-tmp"
closes_cleanly "a full /tmp"
ok "a full /tmp: shown, closed with status 0"

# Fonts: only DejaVu, none of the faces the windows name, then no fonts at all.
mkdir -p "$WORK/fonts-empty"
for fonts in /usr/share/fonts/truetype/dejavu "$WORK/fonts-empty"; do
  cat >"$WORK/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$fonts</dir><cachedir>$WORK/fontcache</cachedir></fontconfig>
XML
  launch FONTCONFIG_FILE="$WORK/fonts.conf" faketime "@1997-11-05 12:00:00"
  snap "$MAIN" "$WORK/fonts.png"
  [ "$(pixel "$WORK/fonts.png" 2 2)" = "srgb(255,0,0)" ] || fail "fonts from $fonts: not drawn"
  if [ "$fonts" != "$WORK/fonts-empty" ]; then
    awk "BEGIN{exit !($(ink "$WORK/fonts.png" 446x54+0+16) > 0.01)}" || fail "with DejaVu only, no number drawn"
  fi
  closes_cleanly "fonts from $fonts"
done
ok "without the named faces, and without any font: shown, closed with status 0"
