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
  reads "  filler | Vorna Reminder |"
  reads "label | Days Till Vorna |"
  reads "label | 241 |"
  reads "  filler | Vorna Reminder |  | described as 241 Days Till Vorna"
  ok "$M: the program's name, the reminder's title, heading and number, and the count told with its heading"
  # Eight toggles of the heading: what is drawn changes, not what a screen
  # reader is told, nor its tree.
  heard=$(timeout 30 /usr/bin/python3 "$HERE/a11y_events.py" "Vorna Reminder" 6) || fail "$M: could not listen: $heard"
  [ "${heard%% *}" -le 2 ] || fail "$M: while the heading blinked eight times, a screen reader was told $heard"
  ok "$M: the blinking heading tells a screen reader nothing ($heard)"

  open_about
  reads "| About the author, or out-patient whichever you prefer |"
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
  stop_vorna
done
