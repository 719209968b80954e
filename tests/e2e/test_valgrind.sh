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
# Valgrind 3.19 can stop on an assertion of its own debug-info reader
# ("truncate_DebugInfoMapping_overlaps: Assertion '!overlap' failed") as a
# library is loaded where the toolkit's plugin loader had mapped and unmapped
# a plugin file to read its metadata: where those mappings fall varies from
# run to run. That is the tool's crash, not the program's: the minute is run
# once more, and a second crash fails.
tool_crashed() { grep -q "report this bug to: www.valgrind.org" "$WORK/stderr"; }

# minute_under_memcheck BUS: status 2, and nothing told, where valgrind itself
# crashed; any fault of the program fails the test.
minute_under_memcheck() {
  local summary
  # Twice as fast: the minute is short enough to wait for, and long enough
  # for the window to come up under valgrind first, which with a session bus
  # takes up to twenty seconds.
  VORNA=$(command -v valgrind) start faketime "+0 x2" \
    --error-exitcode=99 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$HERE/../valgrind.supp" --num-callers=50 "$real_vorna"
  MAIN=$(WINDOW_WAIT=60 wait_window '^Vorna Reminder$') || {
    ! tool_crashed || return 2
    WAITED_ON="60 seconds for a visible window of process $VORNA_PID titled Vorna Reminder (xdotool search)"
    fail "the reminder window did not appear: $(tail -5 "$WORK/stderr")"
  }
  click_at "$MAIN" $NUMBER
  exits_within 240 "$VORNA_PID" || fail "still running long after its minute"
  [ "$STATUS" = 0 ] || ! tool_crashed || return 2
  [ "$STATUS" = 0 ] || fail "memcheck found errors with the bus at $1 (status $STATUS):"$'\n'"$(grep -v '^==[0-9]*== *$' "$WORK/stderr" | head -80)"
  # The program's own summary: a child forked to start a bus has its own.
  summary=$(grep -o "^==$VORNA_PID== ERROR SUMMARY: .*" "$WORK/stderr") || true
  [[ $summary == *"ERROR SUMMARY: 0 errors"* ]] || fail "no clean summary: $(tail -5 "$WORK/stderr")"
  ok "the whole minute under memcheck, bus at $1: ${summary#*== }"
}

for bus in "$private_bus" "$NO_BUS" autolaunch; do
  if [ "$bus" = autolaunch ]; then unset DBUS_SESSION_BUS_ADDRESS; else export DBUS_SESSION_BUS_ADDRESS=$bus; fi
  status=0
  minute_under_memcheck "$bus" || status=$?
  if [ $status = 2 ]; then
    echo "valgrind itself crashed with the bus at $bus, once more: $(grep -m1 -E "Assertion .* failed|VALGRIND INTERNAL ERROR|the 'impossible' happened" "$WORK/stderr")"
    minute_under_memcheck "$bus" || fail "valgrind itself crashed twice with the bus at $bus"
  fi
done
