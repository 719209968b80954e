# What every adapter must do, one table run against each: the rules program
# (tests/adapter/rules.cpp) over the Qt adapter under openbox, or over the
# Win32 one in Wine's desktop, driven by real input. It prints each handler
# that runs; each row is what the user does and the handlers that must run
# for it, and no other.
source "$(dirname "$0")/both.sh"

if [ "$BUILD_NAME" = Windows ]; then
  RULES=$(dirname "$EXE")/adapter_rules.exe
else
  RULES=$(dirname "$VORNA")/tests/adapter_rules
fi
[ -x "$RULES" ] || fail "no rules program at $RULES"

# Where the controls are, in each window's client area: the middle of each
# control's stored box, a bare corner of the window's surface, and a point of
# the screen outside both windows.
LABEL=$(centre_of 300 300 900 300) HIDE=$(centre_of 300 1500 1500 450) NOTE=$(centre_of 2400 300 1800 900)
PICTURE=$(centre_of 2400 1500 900 900) SURFACE="10 180" SHOW=$(centre_of 300 300 1500 450) END=$(centre_of 300 1500 1500 450)
AWAY="1000 740"

if [ "$BUILD_NAME" = Windows ]; then
  r_start() { VORNA=$WINE start NO_FAKE_STAT=1 "$RULES"; }
else
  r_start() { VORNA=$RULES start; }
fi
# A press on the point, the pointer taken off both windows, and the release
# there: in one xdotool, and the release only once the pointer is there.
# (Three xdotools are three clients, whose requests the X server may take
# in another order: the release once came before the move, a click.)
r_drag_off() { b_at "$@" && xdotool mousedown 1 mousemove --sync $AWAY mouseup 1; }
# Closed as a user closes a window from the keyboard, in front.
r_close() {
  b_click Rules $SURFACE
  wait_for 10 b_active Rules || fail "$BUILD_NAME: the Rules window did not come in front"
  b_key alt+F4
}

# What the program said since line N, its timers' ticks left out.
lines() { tr -d '\r' <"$WORK/stdout"; }
since() { lines | tail -n +$(($1 + 1)) | grep -v '_Timer$' | tr '\n' ' ' | sed 's/ $//'; }
# said LINE [N]: the program says LINE, after its line N if given.
said_after() { lines | tail -n +$((${2:-0} + 1)) | grep -qx "$1"; }
said() { wait_for 10 said_after "$@"; }
# ticks_after N COUNT: frmControl's timer has ticked COUNT times since line N.
ticks_after() { [ "$(lines | tail -n +$(($1 + 1)) | grep -c '^tmrControl_Timer$')" -ge "$2" ]; }

# row EXPECTED ACTION...: the action, each handler it must run waited for
# (a button pressed with a key shows its press before it clicks), then a
# click on the Rules window's bare surface, which says Form_Click: once that
# is said, everything else the action set off has been said before it.
row() {
  local expected=$1 before got handler; shift
  before=$(lines | wc -l)
  "$@"
  for handler in $expected; do
    said "$handler" "$before" || fail "$BUILD_NAME, $*: $handler did not run; it said \"$(since "$before")\""
  done
  b_click Rules $SURFACE
  said Form_Click "$before" ||
    fail "$BUILD_NAME, $*: nothing said after it; all of it: $(lines | grep -v _Timer | tr '\n' ' ')"
  got=$(since "$before")
  [ "$got" = "${expected:+$expected }Form_Click" ] || fail "$BUILD_NAME, $*: said \"$got\", not \"${expected:+$expected }Form_Click\""
  ok "$BUILD_NAME, $*: ${expected:-nothing}"
}

b_desktop 1024x768
r_start
b_window Rules
b_window Control
said Form_Load && said tmrTick_Timer && said tmrControl_Timer || fail "$BUILD_NAME: not loaded, or the timers do not tick: $(lines | head -5)"
ok "$BUILD_NAME: both windows loaded, their timers ticking"

# Colours: an opaque label hides the picture beneath it in the window's
# colour (green); an editable text box with a colour of its own (red)
# writes in it, on the window's colour.
# The box's text is in its top line; its ground below that, inside its border.
OPAQUE=$(centre_of 2550 2100 600 300)
EDIT_TEXT="$(($(px 900) - 4))x$(px 345)+$(($(px 3450) + 2))+$(($(px 1500) + 2))"
EDIT_GROUND="$(($(px 4350) - 10)) $(($(px 2400) - 10))"
colours_drawn() {
  local label ground red
  b_shot "$WORK/rules.png" Rules
  label=$(pixel "$WORK/rules.png" $OPAQUE) ground=$(pixel "$WORK/rules.png" $EDIT_GROUND)
  red=$(convert "$WORK/rules.png" -crop "$EDIT_TEXT" +repage -fuzz 20% -fill black +opaque red -fill white -opaque red \
    -format '%[fx:round(mean*w*h)]' info:)
  SEEN="the opaque label $label, the text box $ground with $red pixels of red"
  [ "$label" = "srgb(0,255,0)" ] && [ "$ground" = "srgb(0,255,0)" ] && ((red > 0))
}
wait_for 10 colours_drawn || fail "$BUILD_NAME: $SEEN"
ok "$BUILD_NAME: $SEEN"

row lblWord_Click b_click Rules $LABEL
row "" r_drag_off Rules $LABEL
row "" r_drag_off Rules $SURFACE
row Form_Click b_click Rules $PICTURE
row txtNote_GotFocus b_click Rules $NOTE
# Tab goes round in tab order (the note, Last, the text box, Hide), not in
# the order the controls lie (Hide, Last, the note, the text box); Shift+Tab
# the other way.
row cmdLast_Click b_key Tab Return
row cmdHide_Click b_key Tab Tab Return
row txtNote_GotFocus b_key Tab
row cmdHide_Click b_key shift+Tab Return
row cmdLast_Click b_key shift+Tab shift+Tab Return
row Form_Click b_click Rules $LABEL
# Left and come back to, a window gives the focus back to the control that
# had it: the note, which says so again.
leave_from_the_note() {
  b_key Tab
  b_click Rules $NOTE
  said txtNote_GotFocus "$before" || fail "$BUILD_NAME: a click in the note after Tab: $(since "$before")"
  b_click Control $SURFACE
}
row "txtNote_GotFocus txtNote_GotFocus" leave_from_the_note

# Closed by the user: unloaded, its timer stopped; the other window's timer
# ticks on meanwhile, and the next show loads it afresh.
before=$(lines | wc -l)
r_close
said Form_Unload "$before" || fail "$BUILD_NAME: closing the window said: $(since "$before")"
unloaded=$(lines | grep -n '^Form_Unload$' | tail -1 | cut -d: -f1)
wait_for 10 ticks_after "$unloaded" 5 || fail "$BUILD_NAME: the other window's timer stopped too"
ticks=$(lines | tail -n +"$unloaded" | grep -c '^tmrTick_Timer$') || true
[ "$ticks" = 0 ] || fail "$BUILD_NAME: the closed window's timer ticked $ticks times"
before=$(lines | wc -l)
b_click Control $SHOW
said cmdShow_Click "$before" && said Form_Load "$before" ||
  fail "$BUILD_NAME: shown again, it said: $(since "$before")"
b_window Rules
row lblWord_Click b_click Rules $LABEL
ok "$BUILD_NAME: closed, its timer stopped while the other ticked on; shown again, loaded afresh, its label back"

# Closed, a window leaves the user in the window they showed it from
# (Other), though they went to another since (Control), which is the one a
# window manager would activate.
b_window Other
before=$(lines | wc -l)
r_close
said Form_Unload "$before" || fail "$BUILD_NAME: closing the window again said: $(since "$before")"
b_click Other $SHOW
said Form_Load "$before" || fail "$BUILD_NAME: shown from Other, it said: $(since "$before")"
b_window Rules
b_click Control $SURFACE
wait_for 10 b_active Control || fail "$BUILD_NAME: the Control window did not come in front"
before=$(lines | wc -l)
r_close
said Form_Unload "$before" || fail "$BUILD_NAME: closing the window shown from Other said: $(since "$before")"
wait_for 10 b_active Other ||
  fail "$BUILD_NAME: closed, it left Other inactive; Control $(b_active Control && echo active || echo inactive)"
ok "$BUILD_NAME: closed, the window it was shown from is active again"

# Ended: every window goes, no handler runs after, and the status is 0.
b_click Control $END
exits_within 10 "$VORNA_PID" || fail "$BUILD_NAME: still running after the end"
[ "$STATUS" = 0 ] || fail "$BUILD_NAME: ended with status $STATUS"
# Every line counts, the timers' ticks too: the handlers most likely to run late.
[ "$(lines | tail -1)" = cmdEnd_Click ] || fail "$BUILD_NAME: said after the end: $(lines | tail -3)"
ok "$BUILD_NAME: ended with status 0, nothing said after the end"

# A toolkit call that fails is fatal: the failure is told, the program ends
# with status 1, and from the failure on no handler runs. On Windows, with no
# stderr it can write to (as when started from Explorer), it is told in a
# message box, whose message loop would deliver ticks and clicks while it
# waits for its OK.
FAIL=$(centre_of 2400 300 1500 450)
if [ "$BUILD_NAME" = Windows ]; then
  env --default-signal NO_FAKE_STAT=1 "$WINE" "$RULES" >"$WORK/stdout" 2</dev/null &
  VORNA_PID=$!
else
  r_start
fi
b_window Rules
b_window Control
said tmrControl_Timer || fail "$BUILD_NAME: started again, its timer does not tick: $(lines | head -5)"
[ "$BUILD_NAME" = Windows ] && read -r rules_x rules_y _ <<<"$(b_client Rules)"
b_click Control $FAIL
said cmdFail_Click || fail "$BUILD_NAME: the failing button did not run: $(lines | grep -v _Timer | tail -3)"
failed=$(lines | grep -n '^cmdFail_Click$' | tail -1 | cut -d: -f1)
if [ "$BUILD_NAME" = Windows ]; then
  b_window reminder # the message box that tells the failure, titled as the program
  # While the box waits: a click where the Rules window's bare surface was,
  # and ten of the timers' intervals, in which any handler would have said so.
  xdotool mousemove $((rules_x + ${SURFACE% *})) $((rules_y + ${SURFACE#* })) click 1
  sleep 1
  after=$(lines | tail -n +$((failed + 1)) | tr '\n' ' ')
  [ -z "$after" ] || fail "$BUILD_NAME: while the box told the failure, handlers ran: $after"
  # Its OK, the box brought in front again first: the click went to the desktop.
  b_click reminder 4 4
  wait_for 10 b_active reminder || fail "$BUILD_NAME: the box did not come in front: $(probe '.*')"
  b_key Return
else
  grep -q 'cmdFail_Click: .*lblMissing' "$WORK/stderr" || fail "$BUILD_NAME: the failure was not told: $(cat "$WORK/stderr")"
fi
exits_within 20 "$VORNA_PID" || fail "$BUILD_NAME: still running after the failure"
[ "$STATUS" = 1 ] || fail "$BUILD_NAME: a failure ended it with status $STATUS"
after=$(lines | tail -n +$((failed + 1)) | tr '\n' ' ')
[ -z "$after" ] || fail "$BUILD_NAME: handlers ran after the failure: $after"
ok "$BUILD_NAME: a failing toolkit call is told and ends the program with status 1; no handler runs from it on"
