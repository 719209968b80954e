# The outer frame, title bar included, is centred on the screen whatever its
# size: smaller than the window, very large, and with two monitors side by
# side, on the primary one.
source "$(dirname "$0")/desktop.sh"

# centred_on WIDTH HEIGHT LEFT: the frame's centre is the monitor's, give or
# take one pixel of rounding on each side.
centred_on() {
  read -r x y w h < <(outer_geometry "$MAIN")
  dx=$((2 * (x - $3) + w - $1)); dy=$((2 * y + h - $2))
  (( dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 )) || fail "$4: the frame is at $x,$y ${w}x$h"
  ok "$4: frame at $x,$y ${w}x$h"
  kill "$VORNA_PID"
}

for size in 1024x768 400x120 7680x4320; do
  start_desktop "$size"
  launch
  centred_on "${size%x*}" "${size#*x}" 0 "centred on $size"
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
  if [ $primary = left ]; then centred_on 1024 768 0 "two monitors, primary left"; else centred_on 1024 768 1024 "two monitors, primary right"; fi
done
