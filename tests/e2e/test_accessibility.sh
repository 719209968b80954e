# A screen reader, through AT-SPI, can read both windows: titles, heading,
# number, credit lines, the whole note and the button.
[ -n "${VORNA_A11Y_BUS:-}" ] || VORNA_A11Y_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/desktop.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
wait_for 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
  fail "no accessibility bus"
# What a screen reader does when it starts: it says one is listening.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

tree() { timeout 30 /usr/bin/python3 "$HERE/a11y_tree.py" vorna >"$WORK/tree.txt" 2>&1 || fail "$(cat "$WORK/tree.txt")"; }
reads() { grep -qF -- "$1" "$WORK/tree.txt" || fail "a screen reader does not find: $1"$'\n'"$(cat "$WORK/tree.txt")"; }

start_desktop 1024x768
launch faketime "@1997-11-05 12:00:00"
wait_for 20 tree
tree
reads "| Vorna Reminder |"
reads "label | Days Till Vorna |"
reads "label | 241 |"
ok "the reminder's title, heading and number"

click_at "$MAIN" 217 40
wait_window '^About the author' >/dev/null || fail "no About window"
tree
reads "| About the author, or out-patient whichever you prefer |"
reads "label | Written in C++ with Qt"
reads "label | By: Tamsel |"
reads "push button | << Back |"
reads "text |  | Tamsel Pelloran\\nNorthfield Technical College"
reads "Best before 3 July 1998.\\nMade from 100% recycled electrons.\\n"
ok "the About window's credit lines, the whole note and the button"
