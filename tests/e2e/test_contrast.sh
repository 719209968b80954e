# Every text of both windows stays readable under the desktop's colour
# scheme, light or dark: the contrast WCAG AA asks for against what is behind
# it, 4.5:1, or 3:1 for text of 18 pt and up. The credit lines of the About
# window are left out: both their colours, red on white, are the window's own.
source "$(dirname "$0")/desktop.sh"

# NAME=WxH+X+Y:MINIMUM, in each window's client area.
REMINDER_TEXTS=("number=$NUMBER_BAND:3" "heading=$HEADING_BAND:3")
ABOUT_TEXTS=("note=$NOTE_TEXT:4.5" "button=$BACK_FACE:4.5")

start_desktop 1280x1024
for scheme in toolkit Adwaita Adwaita:dark; do
  theme=()
  # GTK's own accessibility bridge, which the theme brings along, makes a
  # screen-reader test running beside this one lose the program it reads;
  # colours need no screen reader.
  [ $scheme = toolkit ] || theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$scheme NO_AT_BRIDGE=1)
  launch "${theme[@]}"
  snap_heading_shown "$WORK/main.png"
  python3 "$HERE/contrast.py" "$WORK/main.png" "${REMINDER_TEXTS[@]}" >"$WORK/contrast" || fail "$scheme, reminder: $(cat "$WORK/contrast")"
  CONTEXT=$scheme
  open_about
  snap_settled "$ABOUT" "$WORK/about.png"
  python3 "$HERE/contrast.py" "$WORK/about.png" "${ABOUT_TEXTS[@]}" >>"$WORK/contrast" || fail "$scheme, About: $(cat "$WORK/contrast")"
  ok "$scheme: $(tr '\n' ';' <"$WORK/contrast")"
  stop_vorna
done
