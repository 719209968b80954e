# The program's whole minute, About window shown on the way, runs clean under
# valgrind's memcheck: no invalid access, no use of uninitialised memory, no
# definite leak. With a session bus, with none at the address given, and with
# no address, where the bus library tries to start one (and fails, where the
# machine has no dbus-launch): the toolkit's own threads end differently in
# each. Qt's own known faults are in tests/valgrind.supp.
source "$(dirname "$0")/desktop.sh"

start_desktop 1280x1024
real_vorna=$VORNA
private_bus=$DBUS_SESSION_BUS_ADDRESS
for bus in "$private_bus" "$NO_BUS" autolaunch; do
  if [ "$bus" = autolaunch ]; then unset DBUS_SESSION_BUS_ADDRESS; else export DBUS_SESSION_BUS_ADDRESS=$bus; fi
  # Twice as fast: the minute is short enough to wait for, and long enough
  # for the window to come up under valgrind first, which with a session bus
  # takes up to twenty seconds.
  VORNA=$(command -v valgrind) WINDOW_WAIT=60 launch faketime "+0 x2" \
    --error-exitcode=99 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$HERE/../valgrind.supp" --num-callers=50 "$real_vorna"
  click_at "$MAIN" $NUMBER
  exits_within 240 "$VORNA_PID" || fail "still running long after its minute"
  [ "$STATUS" = 0 ] || fail "memcheck found errors with the bus at $bus (status $STATUS):"$'\n'"$(grep -v '^==[0-9]*== *$' "$WORK/stderr" | head -80)"
  # The program's own summary: a child forked to start a bus has its own.
  summary=$(grep -o "^==$VORNA_PID== ERROR SUMMARY: .*" "$WORK/stderr") || true
  [[ $summary == *"ERROR SUMMARY: 0 errors"* ]] || fail "no clean summary: $(tail -5 "$WORK/stderr")"
  ok "the whole minute under memcheck, bus at $bus: ${summary#*== }"
done
