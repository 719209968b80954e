# A full /tmp is the toolkit's business: the program writes nothing, and runs
# as usual.
source "$(dirname "$0")/desktop.sh"

# A private mount, which needs root; elsewhere the test says it was skipped.
[ "$(id -u)" = 0 ] || { echo "skipped: a full /tmp needs a private mount, which needs root"; exit $SKIP; }

start_desktop 1024x768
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
