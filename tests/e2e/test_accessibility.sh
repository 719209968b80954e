# A screen reader, through AT-SPI, can read both windows: titles, heading,
# number, credit lines, the whole note and the button.
source "$(dirname "$0")/a11y.sh"

start_desktop 1024x768
launch faketime "@1997-11-05 12:00:00"
wait_for 20 tree
tree || fail "$(cat "$WORK/tree.txt")"
reads "application | Vorna Reminder |"
reads "| Vorna Reminder |"
reads "label | Days Till Vorna |"
reads "label | 241 |"
ok "the reminder's title, heading and number"

click_at "$MAIN" $NUMBER
about_shown "a click on the number"
tree || fail "$(cat "$WORK/tree.txt")"
reads "| About the author, or out-patient whichever you prefer |"
reads "label | Written in C++ with Qt"
reads "label | By: Tamsel |"
reads "push button | Back |"
reads "text | About the author | Tamsel Pelloran\\nNorthfield Technical College"
reads "image | Portrait of the author |"
reads "Best before 3 July 1998.\\nMade from 100% recycled electrons.\\n"
ok "the About window's credit lines, the whole note, the button and the portrait, each named as a sighted user would"

# Announced by the program's name, the window titles stay exactly the captions.
for window in "$MAIN:Vorna Reminder" "$ABOUT:About the author, or out-patient whichever you prefer"; do
  xprop -id "${window%%:*}" _NET_WM_NAME | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"${window#*:}\"" ||
    fail "the title is not the caption: $(xprop -id "${window%%:*}" _NET_WM_NAME)"
done
ok "window titles exactly the captions"
