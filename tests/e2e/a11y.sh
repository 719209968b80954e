# Sourced by the tests that read the windows as a screen reader does, over
# AT-SPI on the test's own session bus.
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# start_screen_reader_bus: the accessibility bus on the test's session bus.
start_screen_reader_bus() {
  start_session_bus
# The launcher keeps "a screen reader is listening" in GSettings: in memory,
# as the test's bus starts no settings service, and so that nothing is
# written to the user's settings, nor read from what an earlier run left there.
  GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately &
  wait_for 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    fail "no accessibility bus"
  # What a screen reader does when it starts: it says one is listening.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# tree: what a screen reader finds of vorna now, in $WORK/tree.txt.
tree() { timeout 30 /usr/bin/python3 "$HERE/a11y_tree.py" "Vorna Reminder" >"$WORK/tree.txt" 2>&1; }
# reads TEXT: a screen reader finds the text in vorna's tree, read again
# until it does: the tree fills in as the windows do.
reads() {
  local deadline=$((SECONDS + 20))
  until grep -qF -- "$1" "$WORK/tree.txt"; do
    [ $SECONDS -lt $deadline ] || fail "${CONTEXT:+$CONTEXT, }a screen reader does not find: $1"$'\n'"$(cat "$WORK/tree.txt")"
    sleep 0.1
    tree || true
  done
}

# shown_count: the number the reminder shows, as a screen reader reads it.
shown_count() {
  wait_for 20 sh -c "timeout 30 /usr/bin/python3 '$HERE/a11y_tree.py' 'Vorna Reminder' | grep -q 'label | -*[0-9]* |'" ||
    fail "no number to read"
  tree
  grep -oE '^    label \| -?[0-9]+ \|' "$WORK/tree.txt" | grep -oE -- '-?[0-9]+'
}
