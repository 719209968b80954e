# Without a display to start on, whichever way it is missing, the program
# says so in one line naming the cause and exits with status 1.
source "$(dirname "$0")/desktop.sh"

# case | environment | the line
cases=(
  "no display set||vorna: no display: DISPLAY is not set"
  "a display with no server|DISPLAY=:4242|vorna: cannot open display :4242"
  "a Wayland display left from a session that is gone|WAYLAND_DISPLAY=wayland-stale|vorna: cannot open Wayland display wayland-stale"
  "Wayland asked for, no compositor|QT_QPA_PLATFORM=wayland|vorna: cannot open Wayland display wayland-0"
  "X11 asked for, no display|QT_QPA_PLATFORM=xcb|vorna: cannot start on xcb: could not connect to display"
  "X11 asked for, a display with no server|QT_QPA_PLATFORM=xcb DISPLAY=:4242|vorna: cannot start on xcb: could not connect to display :4242"
  "a platform that does not exist|QT_QPA_PLATFORM=nosuch|vorna: cannot start on nosuch: *"
)

for case in "${cases[@]}"; do
  IFS='|' read -r what environment line <<<"$case"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment "$VORNA" >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
  [ "$status" = 1 ] || fail "$what: status $status, stderr: $(cat "$WORK/stderr")"
  [ "$(wc -l <"$WORK/stderr")" = 1 ] || fail "$what: stderr is not one line: $(cat "$WORK/stderr")"
  # shellcheck disable=SC2053 # the line may end in a pattern
  [[ $(cat "$WORK/stderr") == $line ]] || fail "$what: $(cat "$WORK/stderr"), wanted $line"
  [ ! -s "$WORK/stdout" ] || fail "$what: printed to stdout"
  ok "$what: $(cat "$WORK/stderr")"
done
