# The outer frame, title bar included, is centred on the screen whatever its
# size: smaller than the window, very large, and with two monitors side by
# side, on the primary one.
source "$(dirname "$0")/desktop.sh"

# is_centred WIDTH HEIGHT LEFT WHAT: on the monitor of that size and left edge.
is_centred() {
  centred_on "$1" "$2" "$3" || fail "$4: $CENTRED"
  ok "$4: $CENTRED"
  stop_vorna
}

for size in 1024x768 400x120 7680x4320; do
  start_desktop "$size"
  launch
  is_centred "${size%x*}" "${size#*x}" 0 "centred on $size"
done

start_desktop 2048x768
for primary in left right; do
  xrandr --delmonitor left >/dev/null 2>&1 || true
  xrandr --delmonitor right >/dev/null 2>&1 || true
  if [ $primary = left ]; then outputs=(screen none); else outputs=(none screen); fi
  xrandr --setmonitor left 1024/270x768/200+0+0 "${outputs[0]}" >/dev/null
  xrandr --setmonitor right 1024/270x768/200+1024+0 "${outputs[1]}" >/dev/null
  xrandr --output screen --primary
  launch
  if [ $primary = left ]; then is_centred 1024 768 0 "two monitors, primary left"; else is_centred 1024 768 1024 "two monitors, primary right"; fi
done

# A frame told only once the window is shown, as some managers do, and by no
# manager that would move the window itself: the program moves it once, so
# that the outer frame it now has is centred.
start_desktop 1024x768 none
launch
wait_for 10 is_mapped "$MAIN" || fail "the reminder is not shown"
read -r before_x before_y _ < <(client_geometry "$MAIN")
moved() { [ "$(client_geometry "$MAIN" | cut -d' ' -f1,2)" != "$before_x $before_y" ]; }
xprop -id "$MAIN" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 2,6,30,4
wait_for 10 moved || fail "a frame told after the window shows: the window stayed at $before_x,$before_y"
is_centred 1024 768 0 "a frame told after the window shows, the window at $before_x,$before_y before"
