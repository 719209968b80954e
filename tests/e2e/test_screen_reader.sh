# What a real screen reader, Orca, says and puts on its braille line as a
# blind user goes through the program: the reminder told with its count and
# heading, in speech and in braille; About told with its credit, version
# line and portrait as it opens; Tab,
# Shift+Tab and a click in the note tell nothing of the note, which hands
# the focus straight back; Space on Back brings the reminder back.
source "$(dirname "$0")/a11y.sh"

start_screen_reader_bus
start_desktop 1024x768
# Its settings in the test's folder, in memory where it keeps them in
# GSettings; its log is what it said and showed, as it says it.
mkdir "$WORK/orca"
GSETTINGS_BACKEND=memory /usr/bin/python3 "$HERE/orca_logged.py" "$WORK/orca.log" -u "$WORK/orca" >"$WORK/orca.out" 2>&1 &
told() { grep -E "^[0-9:.]+ - (SPEECH OUTPUT|BRAILLE LINE): " "$WORK/orca.log" 2>/dev/null | sed -E 's/^[0-9:.]+ - //; s/\{.*\}$//'; }
# told_since N TEXT: Orca said or showed TEXT (a line of its log, as
# SPEECH OUTPUT: '...' or BRAILLE LINE:  '...') after its Nth such line.
told_since() { told | tail -n +$(($1 + 1)) | grep -qxF -- "$2"; }
# hears N TEXT: waits for it, or fails with everything Orca said since.
hears() {
  wait_for 20 told_since "$1" "$2" ||
    fail "Orca did not tell: $2"$'\n'"it told, since: $(told | tail -n +$(($1 + 1)))"$'\n'"$(tail -3 "$WORK/orca.out")"
}
wait_for 60 told_since 0 "SPEECH OUTPUT: 'Screen reader on.'" || fail "Orca did not start: $(tail -5 "$WORK/orca.out")"

REMINDER="Vorna Reminder dialog 241 Days Till Vorna"
ABOUT_TOLD="About the author, or out-patient whichever you prefer dialog By: Tamsel Written in C++ with Qt $(qtpaths6 --qt-version 2>/dev/null || true)"
mark=$(told | wc -l)
launch faketime "@1997-11-05 12:00:00"
hears "$mark" "SPEECH OUTPUT: '$REMINDER.'"
hears "$mark" "BRAILLE LINE:  ' $REMINDER'"
ok "the reminder is told as \"$REMINDER\", in speech and on the braille line"

note=$(centre_of 2880 840 3735 2535)
for step in Tab shift+Tab "a click in the note"; do
  mark=$(told | wc -l)
  open_about
  hears "$mark" "SPEECH OUTPUT: '$ABOUT_TOLD Portrait of the author.'"
  # The step, then Space: the reminder, told once Orca has heard all that
  # came before it.
  mark=$(told | wc -l)
  if [ "$step" = "a click in the note" ]; then xdotool mousemove --window "$ABOUT" $note click 1; else xdotool key "$step"; fi
  xdotool key space
  hears "$mark" "SPEECH OUTPUT: '$REMINDER.'"
  # Nothing of the note, whose name and text a reader that took the focus
  # for the note's would read ("About the author read only text", "Tamsel
  # Pelloran"). Orca, busy, may still say where the focus is: on Back.
  spoken=$(told | tail -n +$((mark + 1)) | grep "^SPEECH OUTPUT: ")
  ! grep -qE "read only|Tamsel Pelloran|Northfield" <<<"$spoken" || fail "$step in About, then Space: Orca said: $spoken"
  ok "$step in About tells nothing of the note; Space on Back: \"$REMINDER\""
done
