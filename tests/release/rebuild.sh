# What rebuilding a release varies, for the rebuild checks: the sources copied
# as a release has them (no history, no builds) to another path, and a
# builder with another umask, time zone and locale, a day later.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

SOURCE=$(realpath "$1")
VERSION=$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorna-rebuild.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# Named as Debian's source package names its folder, which its tarball records.
AGAIN=$WORK/another/path/vorna-$VERSION
mkdir -p "$AGAIN"
tar -C "$SOURCE" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$AGAIN" -xf -

# Runs a command as that other builder.
[ "$(umask)" = 0077 ] && other_umask=0022 || other_umask=0077
[ "${TZ:-}" = Pacific/Kiritimati ] && other_zone=America/Adak || other_zone=Pacific/Kiritimati
[ "${LC_ALL:-${LANG:-}}" = C.UTF-8 ] && other_locale=C || other_locale=C.UTF-8
# (libfaketime itself: the faketime command refuses to start where a
# semaphore of a killed process with the same id is left.)
FAKETIME_LIB=$(dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$') || fail "libfaketime is not installed"
as_other_builder() {
  (umask "$other_umask" && TZ=$other_zone LC_ALL=$other_locale LD_PRELOAD=$FAKETIME_LIB FAKETIME=+1d "$@")
}
VARIED="at $AGAIN, umask $other_umask, TZ=$other_zone, LC_ALL=$other_locale, a day later"

# What a failed build said: CMake's errors, or else its last lines.
build_said() {
  grep -A8 'CMake Error' "$1" | head -30 || true
  grep -q 'CMake Error' "$1" || tail -20 "$1"
}

# Says where two files differ, or nothing when they are the same bytes.
differs() {
  cmp -s "$1" "$2" && return 1
  echo "$(basename "$1") differs: $(cmp -l "$1" "$2" 2>&1 | wc -l) bytes, the first at: $(cmp -l "$1" "$2" 2>&1 | head -5 | awk '{printf "%d ", $1}')"
  return 0
}
