# Sourced by the tests that run against both builds (both_test_*): the same
# checks, for the Linux program under openbox or for the Windows program in
# Wine's desktop, chosen by what the test is given. Each operation reads or
# does what a user would, the same way for both.
if [[ $1 == *.exe ]]; then
  source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
  BUILD_NAME=Windows
else
  source "$(dirname "${BASH_SOURCE[0]}")/a11y.sh"
  BUILD_NAME=Linux
fi

# b_desktop WIDTHxHEIGHT: a desktop of that size.
# b_launch [faketime SPEC]: the program started, its reminder on screen.
# b_client reminder|about, b_outer reminder: "x y width height" on the screen.
# b_shot FILE: the reminder's client area as the user sees it.
# b_click reminder|about X Y: a click at that point of the client area.
# b_key KEY: a key pressed in the active window.
# b_in_front WHAT: the About window shown and active; b_gone WHAT: hidden
#   again, the reminder active.
# b_close reminder|about: the window closed from the keyboard (Alt+F4).
# b_in_taskbar reminder|about: whether the window has a taskbar entry.
# b_screen_reader: a screen reader listens, from the next launch on (Windows
#   always has one to answer); b_count: the count it reads in the reminder.
if [ "$BUILD_NAME" = Windows ]; then
  title_of() { [ "$1" = reminder ] && echo 'Vorna Reminder' || echo 'About the author.*'; }
  b_desktop() { start_wine_desktop "$1"; }
  b_launch() { wine_launch "$@"; }
  b_client() { field "$(probe "$(title_of "$1")")" client; }
  b_outer() { field "$(probe "$(title_of "$1")")" outer; }
  b_shot() {
    local x y w h
    read -r x y w h <<<"$(b_client reminder)"
    shot_drawn "$1" import -window root -crop "${w}x$h+$x+$y" +repage "$1"
  }
  b_click() {
    local x y
    read -r x y _ <<<"$(b_client "$1")"
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
  }
  about_active() { probe 'About the author.*' | grep -q '|active 1|'; }
  reminder_alone() { ! probe 'About the author.*' | grep -q . && probe 'Vorna Reminder' | grep -q '|active 1|'; }
  b_in_front() { wait_for 10 about_active || fail "$1: the About window is not shown in front: $(probe '.*')"; }
  b_gone() { wait_for 10 reminder_alone || fail "$1: the About window is still there, or the reminder is not in front: $(probe '.*')"; }
  reminder_active() { probe 'Vorna Reminder' | grep -q '|active 1|'; }
  b_in_taskbar() { field "$(probe "$(title_of "$1")")" taskbar; }
  b_screen_reader() { :; }
  b_count() { "$WINE" "$PROBE" names 2>/dev/null | tr -d '\r' | sed -nE 's/^Vorna Reminder\|window\|(-?[0-9]+) .*/\1/p'; }
else
  window_of() { [ "$1" = reminder ] && echo "$MAIN" || echo "$ABOUT"; }
  b_desktop() { start_desktop "$1"; }
  b_launch() { launch "$@"; }
  b_client() { client_geometry "$(window_of "$1")"; }
  b_outer() { outer_geometry "$MAIN"; }
  b_shot() { snap "$MAIN" "$1"; }
  b_click() { click_at "$(window_of "$1")" "$2" "$3"; }
  b_in_front() { about_shown "$1"; }
  b_gone() { about_hidden "$1"; }
  reminder_active() { [ "$(xdotool getactivewindow)" = "$MAIN" ]; }
  b_in_taskbar() { skips_taskbar "$(window_of "$1")" && echo 0 || echo 1; }
  b_screen_reader() { start_screen_reader_bus; }
  b_count() { shown_count; }
fi
# A key pressed by the user, in whichever window is active.
b_key() { xdotool key "$1"; }
# Closed as a user closes a window from the keyboard, in front: the reminder
# brought there by its title bar, at its right end (About, at its stored
# place, may cover the left; the frame's buttons are further right).
b_close() {
  local x y w
  if [ "$1" = reminder ]; then
    read -r x y w _ <<<"$(b_outer reminder)"
    xdotool mousemove $((x + w - 60)) $((y + 6)) click 1
    wait_for 10 reminder_active || fail "the reminder did not come in front by its title bar"
  fi
  b_key alt+F4
}
