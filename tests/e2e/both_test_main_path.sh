# The main path, one table of checks run against each build: the windows'
# sizes, where the reminder stands, its colour and texts, the count on
# dates around the day and across the years, the blink, the About window with mouse and
# keyboard, no taskbar entries, and closing with status 0. The end by itself
# after the minute is timed on each build's real clock, with its status, by
# test_timers.sh and wine_test_timers.sh.
source "$(dirname "$0")/both.sh"

b_screen_reader
b_desktop 1024x768

# The count by its value, as a screen reader reads it, and drawn growing to
# the right from its left edge, in as many cells as it has characters, each
# date's picture its own.
declare -A seen
while read -r date text; do
  b_launch faketime "@$date 12:00:00"
  b_shot "$WORK/count.png"
  count=$(b_count)
  stop_vorna
  [ "$count" = "$text" ] || fail "$BUILD_NAME, $date: the count reads ${count:-nothing}, not $text"
  read -r left n <<<"$(number_cells "$WORK/count.png")"
  ((left >= NUMBER_LEFT && n == ${#text})) || fail "$BUILD_NAME, $date: the number spans $n cells from x=$left, not ${#text} for $text"
  sum=$(convert "$WORK/count.png" -crop "$NUMBER_BAND" +repage rgb:- | md5sum)
  [ -z "${seen[$sum]:-}" ] || fail "$BUILD_NAME, $date shows the same as ${seen[$sum]}"
  seen[$sum]=$date
  ok "$BUILD_NAME, $date: $count, ${#text} characters from x=$left"
done <<'DATES'
1998-07-03 1
1998-07-02 2
1997-11-05 241
2000-01-01 -546
1970-01-01 10411
2040-01-01 -15156
DATES

b_launch faketime "@1997-11-05 12:00:00"
read -r _ _ w h <<<"$(b_client reminder)"
[ "$w $h" = "$MAIN_W $MAIN_H" ] || fail "$BUILD_NAME: the reminder's client area is ${w}x$h"
frame_centred $(b_outer reminder) 1024 768 || fail "$BUILD_NAME: not centred: $CENTRED"
[ "$(b_in_taskbar reminder)" = 0 ] || fail "$BUILD_NAME: the reminder has a taskbar entry"
ok "$BUILD_NAME: the reminder's client area ${w}x$h, $CENTRED, no taskbar entry"

# heading_is on|off: a shot of the reminder shows the heading or not.
heading_is() { b_shot "$WORK/blink.png" && heading_in "$WORK/blink.png" "$1"; }
for phase in on off on off on; do
  wait_for 10 heading_is $phase || fail "$BUILD_NAME: the heading is not $phase within ten seconds"
done
one_number || fail "$BUILD_NAME: the number changed while the heading blinked"
[ "$(convert "$WORK/blink.png" -crop "$NUMBER_BAND" +repage -format '%[fx:minima.r]' info:)" = 0 ] || fail "$BUILD_NAME: no number drawn"
for corner in "2 2" "$((MAIN_W - 3)) 2" "2 $((MAIN_H - 3))" "$((MAIN_W - 3)) $((MAIN_H - 3))"; do
  [ "$(pixel "$WORK/blink.png" $corner)" = "srgb(255,0,0)" ] || fail "$BUILD_NAME: the background at $corner is $(pixel "$WORK/blink.png" $corner)"
done
ok "$BUILD_NAME: red; the heading blinks, the number stays"

# The About window: each click shows it in front with the focus on << Back,
# which Space, Return, Enter and a click press, and Tab does not leave.
CONTEXT=$BUILD_NAME
b_click reminder $NUMBER
b_in_front "a click on the number"
ABOUT=$(wait_window "$ABOUT_TITLE") || fail "$BUILD_NAME: no About window on the X server"
read -r _ _ w h <<<"$(b_client about)"
[ "$w $h" = "$ABOUT_W $ABOUT_H" ] || fail "$BUILD_NAME: the About window's client area is ${w}x$h"
[ "$(b_in_taskbar about)" = 0 ] || fail "$BUILD_NAME: the About window has a taskbar entry"
for step in "space HEADING" "Return SURFACE" "KP_Enter NUMBER"; do
  read -r key where <<<"$step"
  b_key "$key"
  b_gone "$key on << Back"
  b_click reminder ${!where}
  b_in_front "a click on the $where after $key"
done
for key in Tab Tab Tab space; do b_key $key; done
b_gone "Tab three times, then Space"
b_click reminder $SURFACE
b_in_front "a click after Tab"
b_click about $BACK
b_gone "a click on << Back"
ok "$BUILD_NAME: About ${w}x$h, no taskbar entry, in front after every click with the focus on << Back: Space, Return, Enter and a click press it, Tab leaves it there"

# Closed, About is unloaded and the next click brings it back; the reminder
# closed ends the program.
b_click reminder $SURFACE
b_in_front "a click before closing it"
b_close about
b_gone "closing it"
b_click reminder $SURFACE
b_in_front "a click after closing it"
b_close reminder
exits_within 10 "$VORNA_PID" || fail "$BUILD_NAME: still running after the reminder was closed"
[ "$STATUS" = 0 ] || fail "$BUILD_NAME: closing ended it with status $STATUS"
ok "$BUILD_NAME: About closed is unloaded, the next click loads it again; closing the reminder ends with status 0"

# On a screen smaller than the window, the window keeps its size and the
# centred place it asks for, off the screen's edges.
b_desktop 400x150
b_launch
read -r _ _ w h <<<"$(b_client reminder)"
[ "$w $h" = "$MAIN_W $MAIN_H" ] || fail "$BUILD_NAME, on a 400x150 screen: the reminder's client area is ${w}x$h"
frame_centred $(b_outer reminder) 400 150 || fail "$BUILD_NAME, on a 400x150 screen: not centred: $CENTRED"
ok "$BUILD_NAME, on a 400x150 screen: the reminder's client area ${w}x$h, $CENTRED"
