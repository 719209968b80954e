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

# Each window is named as the user tells it, by its title: reminder and
# about stand for the program's two, any other name is a title itself.
# b_desktop WIDTHxHEIGHT: a desktop of that size.
# b_launch [faketime SPEC]: the program started, its reminder on screen.
# b_window NAME: waits for the window, shown.
# b_client NAME, b_outer reminder: "x y width height" on the screen.
# b_at NAME X Y: the pointer over that point of the client area, once the
#   server has it there; b_click NAME X Y: and a click.
# b_shot FILE [NAME]: the client area as the user sees it (the reminder's).
# b_active NAME: the window is the active one.
# b_key KEY...: keys pressed in the active window.
# b_in_front WHAT: the About window shown and active; b_gone WHAT: hidden
#   again, the reminder active.
# b_close reminder|about: the window closed from the keyboard (Alt+F4).
# b_in_taskbar reminder|about: whether the window has a taskbar entry.
# b_screen_reader: a screen reader listens, from the next launch on (Windows
#   always has one to answer); b_count: the count it reads in the reminder.
title_of() {
  case $1 in
    reminder) echo 'Vorna Reminder' ;;
    about) local title=${ABOUT_TITLE#^} && echo "${title%$}" ;;
    *) echo "$1" ;;
  esac
}
if [ "$BUILD_NAME" = Windows ]; then
  b_desktop() { start_wine_desktop "$1"; }
  b_launch() { wine_launch "$@"; }
  probe_has() { "$WINE" "$PROBE" 2>/dev/null | tr -d '\r' | grep -E "$1" | grep -q "${2:-}"; }
  b_window() { wait_for 20 probe_has "^$(title_of "$1")\\|" || fail "no window $1: $(probe '.*')"; }
  # A probe is a Wine process of its own; on a busy machine one has come
  # back empty with the window on screen: asked again until it answers.
  b_client() {
    local line deadline=$((SECONDS + 10))
    until line=$(probe "$(title_of "$1")") && [ -n "$line" ]; do
      [ $SECONDS -lt $deadline ] || fail "no window $1: $("$WINE" "$PROBE" 2>&1 | tr '\r\n' '  ')"
      sleep 0.1
    done
    field "$line" client
  }
  b_outer() { field "$(probe "$(title_of "$1")")" outer; }
  b_at() {
    local x y
    read -r x y _ <<<"$(b_client "$1")"
    xdotool mousemove --sync $((x + $2)) $((y + $3))
  }
  b_shot() {
    local x y w h
    read -r x y w h <<<"$(b_client "${2:-reminder}")"
    shot_drawn "$1" import -window root -crop "${w}x$h+$x+$y" +repage "$1"
  }
  b_active() { probe_has "^$(title_of "$1")\\|" '|active 1|'; }
  reminder_alone() { ! probe "$(title_of about)" | grep -q . && b_active reminder; }
  b_in_front() { wait_for 10 b_active about || fail "$1: the About window is not shown in front: $(probe '.*')"; }
  b_gone() { wait_for 10 reminder_alone || fail "$1: the About window is still there, or the reminder is not in front: $(probe '.*')"; }
  b_in_taskbar() { field "$(probe "$(title_of "$1")")" taskbar; }
  b_screen_reader() { :; }
  b_count() { "$WINE" "$PROBE" names 2>/dev/null | tr -d '\r' | sed -nE 's/^Vorna Reminder\|window\|(-?[0-9]+) .*/\1/p'; }
else
  # The X window of a name: the program's two as launch and about_shown
  # found them, any other as b_window did.
  window_of() {
    case $1 in
      reminder) echo "$MAIN" ;;
      about) echo "$ABOUT" ;;
      *) local id="WINDOW_$1" && [ -n "${!id:-}" ] && echo "${!id}" ;;
    esac
  }
  b_desktop() { start_desktop "$1"; }
  b_launch() { launch "$@"; }
  b_window() {
    local id
    id=$(wait_window "^$(title_of "$1")\$") || fail "no window $1"
    printf -v "WINDOW_$1" %s "$id"
  }
  b_client() { client_geometry "$(window_of "$1")"; }
  b_outer() { outer_geometry "$MAIN"; }
  # A window is known by its name once b_window has waited for it.
  b_at() {
    local id
    id=$(window_of "$1") || fail "no window $1 waited for"
    wait_for 10 pointer_to "$id" "$2" "$3" || fail "the pointer is not over $1 at $2,$3"
  }
  b_shot() {
    local id
    id=$(window_of "${2:-reminder}") || fail "no window ${2:-reminder} waited for"
    snap "$id" "$1"
  }
  b_active() { [ "$(xdotool getactivewindow)" = "$(window_of "$1")" ]; }
  b_in_front() { about_shown "$1"; }
  b_gone() { about_hidden "$1"; }
  b_in_taskbar() { skips_taskbar "$(window_of "$1")" && echo 0 || echo 1; }
  b_screen_reader() { start_screen_reader_bus; }
  b_count() { shown_count; }
fi
b_click() { b_at "$@" && xdotool click 1; }
b_key() { xdotool key "$@"; }
# Closed as a user closes a window from the keyboard, in front: the reminder
# brought there by its title bar, at its right end (About, at its stored
# place, may cover the left; the frame's buttons are further right).
b_close() {
  local x y w
  if [ "$1" = reminder ]; then
    read -r x y w _ <<<"$(b_outer reminder)"
    xdotool mousemove $((x + w - 60)) $((y + 6)) click 1
    wait_for 10 b_active reminder || fail "the reminder did not come in front by its title bar"
  fi
  b_key alt+F4
}
