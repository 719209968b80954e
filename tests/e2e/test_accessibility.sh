# A screen reader, through AT-SPI, can read both windows under each window
# manager: the program's name, titles, heading, number, credit lines, the
# whole note, the button and the portrait.
source "$(dirname "$0")/a11y.sh"

start_screen_reader_bus

for M in "${MANAGERS[@]}"; do
  CONTEXT=$M
  start_desktop 1024x768 "$M"
  launch faketime "@1997-11-05 12:00:00"
  : >"$WORK/tree.txt"
  reads "application | Vorna Reminder |"
  # Its window, one level below the application.
  reads "  dialog | Vorna Reminder |"
  reads "label | Days Till Vorna |"
  reads "label | 241 |"
  reads "  dialog | Vorna Reminder |  | described as 241 Days Till Vorna"
  ok "$M: the program's name, the reminder's title, heading and number, and the count told with its heading"
  # Eight toggles of the heading: what is drawn changes, not what a screen
  # reader is told, nor its tree.
  heard=$(timeout 30 /usr/bin/python3 "$HERE/a11y_events.py" "Vorna Reminder" 6) || fail "$M: could not listen: $heard"
  [ "${heard%% *}" -le 2 ] || fail "$M: while the heading blinked eight times, a screen reader was told $heard"
  ok "$M: the blinking heading tells a screen reader nothing ($heard)"

  open_about
  reads "  dialog | About the author, or out-patient whichever you prefer |  | described as By: Tamsel Written in C++ with Qt"
  reads "label | Written in C++ with Qt"
  reads "label | By: Tamsel |"
  reads "push button | Back |"
  reads "text | About the author | Tamsel Pelloran\\nNorthfield Technical College"
  reads "image | Portrait of the author |"
  reads "Best before 3 July 1998.\\nMade from 100% recycled electrons.\\n"
  ok "$M: the About window's credit lines, the whole note, the button and the portrait, each named as a sighted user would"

  # Announced by the program's name, the window titles stay exactly the captions.
  for window in "$MAIN:Vorna Reminder" "$ABOUT:About the author, or out-patient whichever you prefer"; do
    xprop -id "${window%%:*}" _NET_WM_NAME | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"${window#*:}\"" ||
      fail "$M: the title is not the caption: $(xprop -id "${window%%:*}" _NET_WM_NAME)"
  done
  ok "$M: window titles exactly the captions"

  # What a screen reader follows as the user goes, step by step from the
  # About window: each step's last focus event names what has the focus
  # once it is done, and that is where the user is. Started afresh: on a
  # busy machine the first start's minute may be over by now.
  stop_vorna
  launch faketime "@1997-11-05 12:00:00"
  open_about
  note=$(centre_of 2880 840 3735 2535)
  # Once About is unmapped on the X server: a click by another client could
  # otherwise reach the server first, and About where it stood. (xwininfo
  # fails when the manager destroys the frame as it reads it: unmapped too.)
  about_gone="for i in \$(seq 400); do case \"\$(xwininfo -id $ABOUT 2>/dev/null)\" in *IsViewable*) sleep 0.05 ;; *) break ;; esac; done"
  steps=()
  expected=()
  while IFS='|' read -r step command focus; do
    steps+=("$step|$command|$focus")
    expected+=("$focus")
  done <<STEPS
Space on Back|xdotool key space; $about_gone|dialog Vorna Reminder
a click on the number|xdotool mousemove --window $MAIN $NUMBER click 1|push button Back
Tab|xdotool key Tab|push button Back
Shift+Tab|xdotool key shift+Tab|push button Back
a click in the note|xdotool mousemove --window $ABOUT $note click 1|push button Back
STEPS
  # What the steps' commands say on stderr kept apart: a line of it is no step.
  timeout 120 /usr/bin/python3 "$HERE/a11y_focus.py" "Vorna Reminder" "${steps[@]}" >"$WORK/focus.txt" 2>"$WORK/focus.err" ||
    fail "$M: could not follow the focus: $(cat "$WORK/focus.txt" "$WORK/focus.err")"
  i=0
  while IFS='|' read -r step events focus; do
    last=${events##*, }
    [ "${last#* }" = "${expected[i]}" ] && [ "$focus" = "focused ${expected[i]}" ] ||
      fail "$M, $step: a screen reader was told last: ${last:-nothing}; the focus is on ${focus#focused }, ${expected[i]} wanted; told, in order: $events; stderr: $(cat "$WORK/focus.err")"
    i=$((i + 1))
  done <"$WORK/focus.txt"
  [ $i = ${#steps[@]} ] || fail "$M: $i steps followed of ${#steps[@]}: $(cat "$WORK/focus.txt")"
  ok "$M: a screen reader is told last where the focus is, after Space on Back, a click, Tab, Shift+Tab and a click in the note"
  stop_vorna
done
