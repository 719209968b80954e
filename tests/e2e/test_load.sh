# Under load: twenty reminders at once, a storm of clicks, Tab held down.
# Nothing crashes, no window is lost, memory does not grow.
source "$(dirname "$0")/desktop.sh"

rss_kib() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }

start_desktop 1280x1024

# Twenty at once, each with its own window and minute, twice as fast.
pids=()
for i in $(seq 20); do
  start faketime "+0 x2"
  pids+=("$VORNA_PID")
done
# Each is looked for until seen, since the first may end before the last shows.
declare -A shown=()
count=0 deadline=$((SECONDS + 60))
while [ $count -lt 20 ] && [ $SECONDS -lt $deadline ]; do
  for pid in "${pids[@]}"; do
    [ -z "${shown[$pid]:-}" ] || continue
    if xdotool search --all --onlyvisible --pid "$pid" --name '^Vorna Reminder$' >/dev/null 2>&1; then
      shown[$pid]=1
      count=$((count + 1))
    fi
  done
  sleep 0.1
done
[ $count = 20 ] || fail "only $count of twenty instances showed a window"
for pid in "${pids[@]}"; do
  exits_within 60 "$pid" || fail "instance $pid still running long after its minute"
  [ "$STATUS" = 0 ] || fail "instance $pid ended with status $STATUS"
done
ok "twenty at once: twenty windows, all ended after their minute with status 0"

# A clock five times as slow: the storm does not outlast the minute.
launch faketime "+0 x0.2"
click_at "$MAIN" $NUMBER
ABOUT=$(wait_window "$ABOUT_TITLE") || fail "a click on the number showed no About window"
storm() {
  local args=() i
  for i in $(seq "$1"); do
    args+=(mousemove --window "$MAIN" $NUMBER click --delay 1 1 mousemove --window "$ABOUT" $BACK click --delay 1 1)
  done
  xdotool "${args[@]}"
}
# cpu_ticks PID: the processor time it has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# settle PID: the clicks go faster than the windows can follow; waits until
# the program has worked through them, its processor time unchanged over half
# a second.
settle() {
  local before now deadline=$((SECONDS + 60))
  now=$(cpu_ticks "$1")
  while [ $SECONDS -lt $deadline ]; do
    before=$now
    sleep 0.5
    now=$(cpu_ticks "$1")
    [ "$now" != "$before" ] || return 0
  done
  fail "still busy a minute after the clicks"
}
storm 100
settle "$VORNA_PID"
before=$(rss_kib "$VORNA_PID")
storm 500
settle "$VORNA_PID"
after=$(rss_kib "$VORNA_PID")
kill -0 "$VORNA_PID" || fail "ended under the clicks"
(( after - before < 2048 )) || fail "memory grew from $before to $after KiB over 1000 clicks"
is_mapped "$MAIN" || fail "the reminder is gone"
click_at "$MAIN" $NUMBER
about_shown "a click after the storm"
ok "1200 clicks on the number and << Back: still running, RSS $before then $after KiB"

xdotool key --repeat 500 --delay 1 Tab
kill -0 "$VORNA_PID" || fail "ended under Tab"
xdotool key space
wait_for 10 sh -c "! xwininfo -id $ABOUT | grep -q IsViewable" || fail "after Tab held down the focus is not on << Back"
ok "Tab held down: the focus stays on << Back"

wmctrl -i -c "$MAIN"
exits_within 10 "$VORNA_PID" || fail "did not end when closed"
[ "$STATUS" = 0 ] || fail "ended with status $STATUS"
