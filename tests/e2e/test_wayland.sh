# On a Wayland session: through XWayland where it is there (only X11 lets a
# window place itself), natively otherwise, and as the user says where the
# user sets QT_QPA_PLATFORM. Each run ends by itself, with status 0.
source "$(dirname "$0")/desktop.sh"

start_session_bus
unset DISPLAY

# start_weston SOCKET [--xwayland]
start_weston() {
  weston --backend=headless-backend.so --socket="$1" --idle-time=0 "${@:2}" >"$WORK/weston-$1.log" 2>&1 &
  SERVERS+=($!)
  wait_for 20 test -S "$XDG_RUNTIME_DIR/$1" || fail "weston did not start: $(cat "$WORK/weston-$1.log")"
}

# Twenty times as fast: the minute passes in three seconds.
ends_cleanly() {
  exits_within 60 "$VORNA_PID" || fail "$1: still running long after its minute"
  [ "$STATUS" = 0 ] || fail "$1: status $STATUS: $(grep -v '^\[' "$WORK/stderr")"
  ! grep -qv '^\[' "$WORK/stderr" || fail "$1: printed $(grep -v '^\[' "$WORK/stderr")"
}

shown_on_wayland() {
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Vorna Reminder")' "$WORK/stderr" || fail "$1: no Wayland window"
}

start_weston plain
WAYLAND_DISPLAY=plain start WAYLAND_DEBUG=client faketime "+0 x20"
ends_cleanly "native Wayland"
shown_on_wayland "native Wayland"
ok "runs natively on Wayland without XWayland"

start_weston withx --xwayland
# Said in its log a moment after its socket is there, which a busy machine
# can make long.
xwayland_listening() { grep -q 'xserver listening on display :[0-9]*' "$WORK/weston-withx.log"; }
wait_for 20 xwayland_listening || fail "weston started no XWayland"
display=$(grep -o 'xserver listening on display :[0-9]*' "$WORK/weston-withx.log" | grep -o ':[0-9]*$')
DISPLAY=$display WAYLAND_DISPLAY=withx start faketime "+0 x20"
DISPLAY=$display wait_window '^Vorna Reminder$' >/dev/null || fail "no X11 window on XWayland"
ends_cleanly "XWayland"
ok "prefers XWayland where it is there"

DISPLAY=$display WAYLAND_DISPLAY=withx start QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client faketime "+0 x20"
ends_cleanly "QT_QPA_PLATFORM=wayland"
shown_on_wayland "QT_QPA_PLATFORM=wayland"
ok "the user's QT_QPA_PLATFORM wins"
