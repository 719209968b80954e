# What only Windows says of the Windows program's windows, through a probe of
# the test's own: the reminder a tool window, About a dialog frame, neither
# owned by the other, and the focus on the << Back button itself after a
# click; what a screen reader is told of both windows and About's controls,
# with someone else's accessibility library beside the program; an object
# a reader keeps after About is closed; the focus events a reader follows.
# The checks both builds share are in both_test_main_path.sh.
source "$(dirname "$0")/wine.sh"

# As a user has it: unpacked in a Downloads folder, where someone else's
# libraries (each leaves a file when loaded) lie beside it, named after
# those loaded by name for the program that Windows does not always take
# from its own folder: oleacc for screen readers, and bcrypt, crypt32 and
# rsaenh, which the stack protector's start-up brings in, before any of the
# program's code. (Wine's own libraries load imm32, msimg32, uxtheme and
# version as their imports, by the program's search order: not planted.)
DOWNLOADS=$WORK/Downloads
PLANTED=(oleacc bcrypt crypt32 rsaenh)
mkdir -p "$DOWNLOADS"
cp "$EXE" "$DOWNLOADS/" || fail "cannot copy $EXE"
for name in "${PLANTED[@]}"; do
  cp "$(dirname "$EXE")/planted/oleacc.dll" "$DOWNLOADS/$name.dll" || fail "no planted DLL beside $EXE (built with the tests)"
done
EXE=$DOWNLOADS/vorna.exe
planted_ran() { [ ! -e "$DOWNLOADS/planted-dll-ran" ] || fail "$1, vorna.exe ran a library that lay beside it (one of ${PLANTED[*]})"; }

start_wine_desktop 1024x768
# Windows looks for a library in the program's folder first; Wine takes its
# own unless told to prefer the one it finds.
# Wine's heap checks on: what the program frees is overwritten at once.
overrides=$(printf ';%s=n,b' "${PLANTED[@]}")
wine_launch "WINEDLLOVERRIDES=$WINEDLLOVERRIDES$overrides" WINEDEBUG=err+heap
planted_ran "starting"
main=$(probe 'Vorna Reminder')
[ "$(field "$main" tool)" = 1 ] || fail "the reminder is not a tool window: $main"

read -r x y _ <<<"$(field "$main" client)"
read -r cx cy <<<"$NUMBER"
xdotool mousemove $((x + cx)) $((y + cy)) click 1
about_with_focus_on_back() { probe 'About the author.*' | grep -q '|active 1|focus Button << Back$'; }
wait_for 10 about_with_focus_on_back || fail "a click on the number: About is not in front with the focus on << Back: $(probe 'About.*')"
about=$(probe 'About the author.*')
main=$(probe 'Vorna Reminder')
[ "$(field "$about" tool)" = 0 ] || fail "the About window is a tool window: $about"
[ "$(field "$about" owner)" != "Vorna Reminder" ] && [[ $(field "$main" owner) != About* ]] || fail "one window owns the other: $main; $about"
ok "the reminder a tool window, About a dialog frame, neither owned by the other; after a click the focus is on the << Back button"

# The names the Linux program gives them too; the standard reading would be
# "<< Back", and the note would take the label above it for its name.
names=$("$WINE" "$PROBE" names 2>/dev/null | tr -d '\r' | grep '^About the author' | cut -d'|' -f2-)
planted_ran "answering the screen reader"
# The button's and the note's roles are Windows' own reading (Wine's says
# "client" of a button); the portrait's is the program's: a picture.
for expected in 'Button\|Back\|.*' 'Edit\|About the author\|.*' 'VornaPicture\|Portrait of the author\|graphic'; do
  grep -qxE "$expected" <<<"$names" || fail "a screen reader is not told ${expected//\\/}; it is told: $(tr '\n' ';' <<<"$names")"
done
ok "a screen reader is told the button's, the note's and the portrait's names and what they are; the system's libraries, not those beside the program, from its start on"

# The count told with its heading. (What the blink tells a screen reader
# cannot be heard under Wine: it sends no events of another process's
# windows to a listener, for a window shown or hidden or anything else.)
windows=$("$WINE" "$PROBE" names 2>/dev/null | tr -d '\r' | grep '|window|')
told=$(grep '^Vorna Reminder|window|' <<<"$windows" | cut -d'|' -f3-)
[[ $told =~ ^-?[0-9]+\ Days\ Till\ Vorna\|dialog$ ]] || fail "a screen reader is told of the reminder: \"$told\""
# About as it opens: its credit, its version line and its portrait.
about_told=$(grep '^About the author, or out-patient whichever you prefer|window|' <<<"$windows" | cut -d'|' -f3-)
[[ $about_told =~ ^By:\ Tamsel\ Written\ in\ C\+\+\ with\ .+\ Portrait\ of\ the\ author\|dialog$ ]] ||
  fail "a screen reader is told of About: \"$about_told\""
ok "a screen reader is told of the reminder, a dialog: \"${told%|*}\"; of About, a dialog: \"${about_told%|*}\""

# A screen reader keeps the objects it was given. About is a dialog to it;
# once About is closed with its close box and gone with its controls, the
# object it still holds answers that it is no longer connected, and the
# program goes on.
mkfifo "$WORK/asked"
"$WINE" "$PROBE" keep "About the author, or out-patient whichever you prefer" <"$WORK/asked" >"$WORK/kept" 2>/dev/null &
keeper=$!
exec 7>"$WORK/asked"
answers() { [ "$(wc -l <"$WORK/kept")" -ge "$1" ]; }
wait_for 20 answers 1 || fail "the kept object did not answer: $(cat "$WORK/kept")"
[[ $(tr -d '\r' <"$WORK/kept") == "answer About the author, or out-patient whichever you prefer|dialog|"* ]] ||
  fail "a screen reader is told of About: $(cat "$WORK/kept")"
xdotool key alt+F4
wait_for 10 sh -c "! '$WINE' '$PROBE' 2>/dev/null | grep -q '^About'" || fail "About's close box did not close it: $("$WINE" "$PROBE" 2>&1)"
# Its controls go once the close has returned: asked until they are gone.
gone=
for ((asked = 2; asked <= 40; asked++)); do
  echo >&7
  wait_for 20 answers $asked || break
  last=$(tail -1 "$WORK/kept" | tr -d '\r')
  [[ $last == answer* ]] || { gone=$last; break; }
  sleep 0.1
done
exec 7>&-
wait "$keeper" 2>/dev/null || true
kill -0 "$VORNA_PID" 2>/dev/null || fail "asked by a screen reader after About was closed, the program ended: $(tail -3 "$WORK/stderr")"
[ "$gone" = "failed 0x800401FD" ] || fail "after About was closed, its object answers: ${gone:-$(tail -1 "$WORK/kept")}"
ok "About is a dialog to a screen reader; closed, the object a reader kept answers CO_E_OBJNOTCONNECTED, and the program goes on"

# What a screen reader follows as the user goes, step by step: the focus
# and activation events, each step's last naming what has the focus once
# it is done; the second showing of About goes straight to Back. Started
# afresh: on a busy machine the first start's minute may be over by now.
stop_vorna
planted_ran "from its start to its end"
wine_launch "WINEDLLOVERRIDES=$WINEDLLOVERRIDES$overrides"
"$WINE" "$PROBE" listen >"$WORK/heard" 2>/dev/null &
wait_for 20 grep -q '^listening' "$WORK/heard" || fail "cannot listen to focus events: $(cat "$WORK/heard")"
step=0
heard_since() { tail -n +$(($1 + 1)) "$WORK/heard" | tr -d '\r' | grep -qxF -- "$2"; }
marked() { tr -d '\r' <"$WORK/heard" | grep -qx "mark $1"; }
# follow EXPECTED ACTION...: the action, then HEARD set to what was heard for
# it: once the focus was told on EXPECTED (or not within 20 seconds), up to a
# mark sent once the program's thread has done all the action set off.
follow() {
  local start expected=$1
  shift
  step=$((step + 1))
  start=$(wc -l <"$WORK/heard")
  "$@"
  wait_for 20 heard_since "$start" "focused $expected" || true
  "$WINE" "$PROBE" settle "Vorna Reminder" $step >/dev/null 2>&1 || fail "step $step, $*: the program did not answer"
  wait_for 20 marked $step || fail "step $step, $*: no mark heard"
  HEARD=$(tail -n +$((start + 1)) "$WORK/heard" | tr -d '\r' | sed '/^mark /,$d')
}
click_in() {
  local x y
  read -r x y _ <<<"$(field "$(probe "$1")" client)"
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
active_focus() { "$WINE" "$PROBE" 2>/dev/null | tr -d '\r' | grep '|active 1|' | sed 's/.*|focus //'; }
note=$(centre_of 2880 840 3735 2535)
while IFS='|' read -r name action wanted; do
  eval "follow \"\$wanted\" $action"
  focus=$(active_focus)
  last=$(tail -1 <<<"$HEARD")
  [ "$last" = "focused $wanted" ] && [ "$focus" = "$wanted" ] ||
    fail "$name: a screen reader was told last: ${last:-nothing}; the focus is on ${focus:-nothing}, $wanted wanted; told, in order: $(tr '\n' ';' <<<"$HEARD")"
  # Shown again, About gives the focus straight back to Back.
  [ "$name" != "a click on the number again" ] || ! grep -q '^focused Edit' <<<"$HEARD" ||
    fail "$name: the focus went by the note: $(tr '\n' ';' <<<"$HEARD")"
done <<STEPS
a click on the number|click_in 'Vorna Reminder' $NUMBER|Button << Back
Tab|xdotool key Tab|Button << Back
Shift+Tab|xdotool key shift+Tab|Button << Back
Space on Back|xdotool key space|VornaForm Vorna Reminder
a click on the number again|click_in 'Vorna Reminder' $NUMBER|Button << Back
a click in the note|click_in 'About the author.*' $note|Button << Back
STEPS
ok "a screen reader is told last where the focus is, after a click, Tab, Shift+Tab, Space on Back, a click again (straight to Back) and a click in the note"
stop_vorna
planted_ran "from its start to its end"
