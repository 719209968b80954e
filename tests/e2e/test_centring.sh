# The outer frame, title bar included, is centred on every screen size, also
# where the screen is smaller than the window.
source "$(dirname "$0")/desktop.sh"

for size in 1024x768 1920x1080 400x120; do
  start_desktop "$size"
  launch
  read -r sw sh < <(screen_size)
  read -r x y w h < <(outer_geometry "$MAIN")
  # Twice the gap on each side: they differ by at most one pixel of rounding.
  dx=$((2 * x + w - sw)); dy=$((2 * y + h - sh))
  (( dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 )) || fail "on $size the frame is at $x,$y ${w}x$h"
  ok "centred on $size: frame at $x,$y ${w}x$h"
  kill "$VORNA_PID"
done
