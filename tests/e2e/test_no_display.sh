# Without a display the program says so in one line and exits with status 1.
source "$(dirname "$0")/desktop.sh"

expect_one_line_error() {
  local what=$1; shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$VORNA" >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
  [ "$status" = 1 ] || fail "$what: status $status, stderr: $(cat "$WORK/stderr")"
  [ "$(wc -l <"$WORK/stderr")" = 1 ] || fail "$what: stderr is not one line: $(cat "$WORK/stderr")"
  grep -qE '^vorna: .*display' "$WORK/stderr" || fail "$what: $(cat "$WORK/stderr")"
  [ ! -s "$WORK/stdout" ] || fail "$what: printed to stdout"
  ok "$what: $(cat "$WORK/stderr")"
}

expect_one_line_error "no display set"
expect_one_line_error "a display with no server" DISPLAY=:4242
