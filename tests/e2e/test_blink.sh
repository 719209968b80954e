# The heading blinks and the number stays, as seen on screen: the heading
# goes and comes back twice, the number the same in every shot. How often it
# blinks is the timers test's.
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768
launch faketime "@1998-07-03 12:00:00"

# heading_is on|off: a shot of the reminder shows the heading or not.
heading_is() { snap "$MAIN" "$WORK/blink.png" && heading_in "$WORK/blink.png" "$1"; }
for phase in on off on off on; do
  wait_for 10 heading_is $phase || fail "the heading is not $phase within ten seconds"
done
ok "the heading blinks: on, off, on, off, on"

one_number || fail "the number changed between shots"
[ "$(convert "$WORK/blink.png" -crop "$NUMBER_BAND" +repage -format '%[fx:minima.r]' info:)" = 0 ] || fail "no number drawn"
ok "the number stays, in ${#NUMBERS[@]} shots"
