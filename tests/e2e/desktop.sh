# Sourced by the end-to-end tests: a private X server with a real window
# manager, the built vorna on it, and ways to read what a user would see.
set -euo pipefail

VORNA=$(realpath "$1")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
SERVERS=()
FAKED=() # the processes started with libfaketime

cleanup() {
  local p
  [ -z "${VORNA_PID:-}" ] || kill "$VORNA_PID" 2>/dev/null || true
  stop_desktop
  for p in $(jobs -p); do kill "$p" 2>/dev/null || true; done
  [ -z "${BUS_PID:-}" ] || kill "$BUS_PID" 2>/dev/null || true
  for p in $(jobs -p); do
    wait_for 10 sh -c "! kill -0 $p" || kill -KILL "$p" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  for p in "${FAKED[@]}"; do rm -f "/dev/shm/faketime_shm_$p" "/dev/shm/sem.faketime_sem_$p"; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# Fontconfig rewrites its caches when the clock is set before their time, as
# libfaketime does here: programs under test keep theirs in the test's folder,
# so the machine's own caches are neither rewritten nor fought over.
cat >"$WORK/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$WORK/fontcache</cachedir><include>/etc/fonts/fonts.conf</include></fontconfig>
XML
export FONTCONFIG_FILE="$WORK/fonts.conf"

# A runtime folder of the test's own, as a desktop session has. Without one,
# the accessibility bus puts its socket in the user's cache folder, where two
# tests at once take each other's.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# What the test saw when it failed: the windows on the display, what the
# program printed, the window manager's and the X server's logs. One failure
# in CI is then enough to find its cause.
report() {
  local id log p
  echo "--- what the test saw ---"
  if [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1; then
    echo "display $DISPLAY, active window: $(timeout 5 xdotool getactivewindow 2>&1)"
    echo "managed windows (id, desktop, pid, x, y, width, height, host, title):"
    timeout 5 wmctrl -l -p -G 2>&1 | sed 's/^/  /'
    if [ -n "${VORNA_PID:-}" ]; then
      echo "windows of process $VORNA_PID:"
      for id in $(timeout 5 xdotool search --all --pid "$VORNA_PID" --name . 2>/dev/null); do
        echo "  $id \"$(timeout 5 xdotool getwindowname "$id" 2>&1)\": $(timeout 5 xwininfo -id "$id" 2>&1 |
          awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /^  Width/{w=$NF} /^  Height/{h=$NF}
               /Map State/{m=$NF} END{printf "%s at %s,%s %sx%s", m, x, y, w, h}'); $(timeout 5 xprop -id "$id" _NET_WM_STATE 2>&1)"
      done
    fi
  else
    echo "display ${DISPLAY:-none}: does not answer"
  fi
  [ -z "${VORNA_PID:-}" ] || echo "process $VORNA_PID: $(kill -0 "$VORNA_PID" 2>/dev/null && echo running || echo ended)"
  for p in "${SERVERS[@]}"; do
    echo "$(ps -o args= -p "$p" 2>/dev/null || echo "process $p"): $(kill -0 "$p" 2>/dev/null &&
      echo "running, $(ps -o stat=,time= -p "$p" | xargs)" || echo ended)"
  done
  for log in "$WORK/stderr" "$WORK"/*.log; do
    [ -s "$log" ] || continue
    echo "${log#"$WORK"/}, last lines:"
    tail -n 15 "$log" | sed 's/^/  /'
  done
  # A tool that crashed under the program (valgrind) says why at the top of
  # what it printed, well before its last lines.
  if [ -s "$WORK/stderr" ] && grep -q "report this bug" "$WORK/stderr"; then
    echo "stderr, from where the tool under the program says it crashed:"
    grep -m1 -n -E "VALGRIND INTERNAL ERROR|the 'impossible' happened|Assertion .* failed|valgrind: " "$WORK/stderr" |
      cut -d: -f1 | { read -r at && tail -n +"$at" "$WORK/stderr" | head -40 | sed 's/^/  /'; } || true
  fi
}

fail() {
  echo "FAIL: $*" >&2
  [ -z "${WAITED_ON:-}" ] || echo "--- what the test waited on ---"$'\n'"$WAITED_ON" >&2
  report >&2
  exit 1
}

# blocked_in PID...: where each process is waiting, so that a process that
# stopped answering tells why from one failure: its state and each thread's
# system call, what its descriptors are, who holds a file lock it waits on,
# and each thread's stack.
blocked_in() {
  local p t
  for p; do
    kill -0 "$p" 2>/dev/null || { echo "process $p: ended"; continue; }
    echo "process $p, $(ps -o args= -p "$p" | cut -c1-100): $(ps -o stat=,time= -p "$p" | xargs)"
    for t in /proc/"$p"/task/*; do
      echo "  thread ${t##*/} $(cat "$t/comm" 2>/dev/null): waits in $(cat "$t/wchan" 2>/dev/null), system call $(cat "$t/syscall" 2>/dev/null)"
    done
    echo "  descriptors: $(find /proc/"$p"/fd -mindepth 1 -printf '%f=%l ' 2>/dev/null)"
    awk -v p="$p" '$0 ~ "-> " && $(NF - 2) == p' /proc/locks 2>/dev/null | sed 's/^/  waits on the lock: /'
    timeout 30 gdb -batch -nx -p "$p" -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' | head -60 | sed 's/^/  /'
  done
  grep -q -- '-> ' /proc/locks 2>/dev/null && { echo "file locks held and waited on:"; sed 's/^/  /' /proc/locks; }
  return 0
}

# A session bus of the test's own, as every desktop has one; it goes with the
# test. Without it nothing would reach the machine's bus, nor autolaunch one
# that outlives the test.
#
# It starts no service on demand: a desktop service started from it (KWin
# asks for kglobalaccel) would start without the test's display, and fail
# or hang while the program or manager waits on its answer. Every request
# for a service that is not running fails at once.
start_session_bus() {
  [ -z "${BUS_PID:-}" ] || return 0
  : >"$WORK/bus"
  cat >"$WORK/bus.conf" <<XML
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$WORK</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
  dbus-daemon --config-file="$WORK/bus.conf" --nofork --nopidfile --print-address=3 3>"$WORK/bus" >/dev/null 2>&1 &
  BUS_PID=$!
  wait_for 20 test -s "$WORK/bus" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
}
# The address of a bus that is not there.
NO_BUS="unix:path=$WORK/no-bus"
ok() { echo "ok: $*"; }

# wait_for SECONDS COMMAND...: polls until the command succeeds.
# When it gives up, WAITED_ON says what it waited for, for the failure's report.
wait_for() {
  local deadline=$((SECONDS + $1)) seconds=$1; shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || { WAITED_ON="$seconds seconds for: $*"; return 1; }
    sleep 0.05
  done
  WAITED_ON=
}

# start_desktop WIDTHxHEIGHT [MANAGER]: a new X server with a window manager
# on it, each with its own defaults: openbox (the default; set not to centre
# windows itself, so centring is the program's), mutter, kwin (with Breeze),
# xfwm4, or none. A manager that cannot start fails the test. KWin runs
# without its compositor: on a busy machine its software OpenGL start-up could
# take longer than any wait here, with no window managed meanwhile.
start_desktop() {
  stop_desktop
  start_session_bus
  : >"$WORK/display"
  # -noreset: an X server resets when its last client leaves, and a client
  # that connects meanwhile is turned away; the first check below would
  # otherwise leave the window manager to connect into a reset.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  SERVERS+=($!)
  wait_for 20 test -s "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$WORK/display")"
  wait_for 20 xdpyinfo || fail "Xvfb on $DISPLAY does not answer: $(tail -3 "$WORK/xvfb.log")"
  ROOT=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  start_manager "${2:-openbox}"
}

# A window manager says it is there on the root window, as the EWMH asks.
started_by_ewmh() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && wmctrl -m >/dev/null
}

# start_manager NAME: a window manager on the current display.
start_manager() {
  local command started=(started_by_ewmh)
  case $1 in
    # Openbox reads the X events that come while it starts into a queue of
    # its own, and looks at that queue again only when a later event wakes
    # it: a window mapped before its start is over (it says it is there
    # early, as it begins) can wait unmanaged for ever. It runs its --startup
    # command once its start is over.
    openbox)
      rm -f "$WORK/openbox-started"
      command=(openbox --config-file "$HERE/openbox-rc.xml" --startup "touch $WORK/openbox-started")
      started=(test -e "$WORK/openbox-started") ;;
    mutter) command=(mutter --x11 --sm-disable) ;;
    kwin) command=(env QT_QPA_PLATFORM=xcb KWIN_COMPOSE=N kwin_x11) ;;
    xfwm4) command=(xfwm4 --sm-client-disable) ;;
    none | nowm) return 0 ;;
    *) fail "no such window manager: $1" ;;
  esac
  local pid deadline=$((SECONDS + 30))
  "${command[@]}" >"$WORK/$1.log" 2>&1 &
  pid=$!
  SERVERS+=($pid)
  until "${started[@]}" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || fail "$1 ended as it started"
    [ $SECONDS -lt $deadline ] || { WAITED_ON="30 seconds for $1 to say it has started: ${started[*]}
$(blocked_in "$pid")"; fail "$1 did not start within 30 seconds"; }
    sleep 0.05
  done
  # Saying it is there is not yet managing windows: what the tests rely on
  # is that a window mapped now is taken and listed, and one that goes is
  # let go.
  xmessage -title vorna-probe -timeout 60 probe >/dev/null 2>&1 &
  local probe=$!
  until wmctrl -l 2>/dev/null | grep -q ' vorna-probe$'; do
    kill -0 "$pid" 2>/dev/null || fail "$1 ended as it started"
    if [ $SECONDS -ge $deadline ]; then
      WAITED_ON="30 seconds for $1 to list a window mapped by xmessage (vorna-probe) in _NET_CLIENT_LIST (wmctrl -l)
the probe's windows: $(xwininfo -root -tree 2>&1 | grep -i 'vorna-probe' | sed 's/^ *//')
$(blocked_in "$pid" "$probe")"
      fail "$1 answered, but manages no window within 30 seconds"
    fi
    sleep 0.05
  done
  kill "$probe"
  wait "$probe" 2>/dev/null || true
  wait_for 10 sh -c "! wmctrl -l | grep -q ' vorna-probe$'" || fail "$1 keeps a window that is gone"
}

# The window managers of the common desktops, for the tests that run under
# each; VORNA_MANAGERS narrows them while working on one.
MANAGERS=(${VORNA_MANAGERS:-openbox mutter kwin xfwm4})

# Last started, first stopped: a window manager whose X server goes first
# crashes on its way out (KWin), or may hang; one that has not ended within
# ten seconds of being asked is killed.
stop_desktop() {
  local i p
  for ((i = ${#SERVERS[@]} - 1; i >= 0; i--)); do
    p=${SERVERS[i]}
    kill "$p" 2>/dev/null || true
    wait_for 10 sh -c "! kill -0 $p" || kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  SERVERS=()
}

# libfaketime, wherever this machine's architecture keeps it.
FAKETIME_LIB=$(dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$') || fail "libfaketime is not installed"

# start [VAR=value...] [faketime SPEC] [ARGS...]: starts vorna itself (not a
# wrapper, so VORNA_PID is the program's own), with libfaketime's SPEC
# ("@1998-07-03 12:00:00" to start there, "+0 x20" to run 20 times as fast).
# libfaketime shares its clock with the program's children through a segment
# and a semaphore in /dev/shm named by its process id, and removes them only
# at a clean exit: the test removes those of the programs it killed.
declare -A CLOCK_OF # by process id: the clock it was given, and when
start() {
  local vars=() faked= clock="the real clock"
  while [ $# -gt 0 ]; do
    if [ "$1" = faketime ]; then
      vars+=("LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=$2"); faked=1; clock="libfaketime's FAKETIME=\"$2\""; shift 2
    elif [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; then
      vars+=("$1"); shift
    else
      break
    fi
  done
  # As from a terminal: a script's background jobs would otherwise ignore SIGINT.
  env --default-signal "${vars[@]}" "$VORNA" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  VORNA_PID=$!
  CLOCK_OF[$VORNA_PID]="$clock, started at $(date +%T.%3N)"
  [ -z "$faked" ] || FAKED+=("$VORNA_PID")
}

# launch: start, then sets MAIN to the reminder's window id once it is on screen.
launch() {
  start "$@"
  MAIN=$(wait_window '^Vorna Reminder$') || {
    WAITED_ON="${WINDOW_WAIT:-20} seconds for a visible window of process $VORNA_PID titled Vorna Reminder (xdotool search)"
    fail "the reminder window did not appear: $(tail -5 "$WORK/stderr")"
  }
}

# wait_window TITLE-REGEX: the id of vorna's visible window with that title,
# waiting up to WINDOW_WAIT seconds, or until the program has ended.
# Asked again until the deadline: a search that meets a window going away
# as it reads it (a manager's frame, another client's) ends with an X error,
# which is no answer.
wait_window() {
  local id deadline=$((SECONDS + ${WINDOW_WAIT:-20}))
  until id=$(timeout 5 xdotool search --all --onlyvisible --pid "$VORNA_PID" --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; do
    [ $SECONDS -lt $deadline ] && kill -0 "$VORNA_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  echo "$id"
}

is_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# client_geometry ID: "x y width height" of the client area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^  Width/{w=$NF} /^  Height/{h=$NF} END{print x, y, w, h}'
}

# outer_geometry ID: "x y width height" of the frame the window manager drew,
# or of the client area where there is no window manager.
outer_geometry() {
  local x y w h l=0 r=0 t=0 b=0
  read -r x y w h < <(client_geometry "$1")
  if xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; then
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  fi
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

screen_size() { xwininfo -root | awk '/^  Width/{w=$NF} /^  Height/{h=$NF} END{print w, h}'; }

# exits_within SECONDS PID: waits for the process, then sets STATUS. When it
# gives up, WAITED_ON says where each of the process's threads waits, and on
# what clock it was started: a program that does not end tells why from one
# failure.
exits_within() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$2" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || {
      WAITED_ON="$1 seconds for process $2 to end; its clock: ${CLOCK_OF[$2]:-not known}, now $(date +%T.%3N)
$(blocked_in "$2")"
      return 1
    }
    sleep 0.05
  done
  STATUS=0
  wait "$2" || STATUS=$?
}

# closes_cleanly WHAT: the reminder is shown, and its close box ends the
# program with status 0.
closes_cleanly() {
  is_mapped "$MAIN" || fail "$1: not shown"
  wmctrl -i -c "$MAIN"
  exits_within 10 "$VORNA_PID" || fail "$1: did not end when closed"
  [ "$STATUS" = 0 ] || fail "$1: status $STATUS: $(cat "$WORK/stderr")"
}

# A test that cannot run here says so with this status, which CTest reports
# as a skip.
SKIP=77

# stop_vorna: the running program ended, and waited for.
stop_vorna() {
  kill "$VORNA_PID" 2>/dev/null || true
  wait "$VORNA_PID" 2>/dev/null || true
}

# shot_drawn FILE COMMAND...: COMMAND, which shoots a window into FILE, until
# the shot shows the window drawn. A window can be mapped and not yet drawn:
# then it is all one colour, or under KWin black but for a stray pixel. Every
# window of this program draws more than one colour, on a background that is
# not black.
shot_drawn() {
  local file=$1 try; shift
  for try in $(seq 50); do
    "$@"
    [ "$(identify -format '%k' "$file")" -gt 1 ] &&
      awk "BEGIN { exit !($(convert "$file" -alpha off -threshold 0 -format '%[fx:mean]' info:) > 0.5) }" && return 0
    sleep 0.1
  done
  WAITED_ON="5 seconds for a shot of the window with more than one colour, not mostly black"
  fail "a window was never drawn: $(convert "$file" -format %c histogram:info:- | sort -rn | head -2 | tr -s ' \n' ' ')"
}

# snap ID FILE: the window's client area as the user sees it.
snap() { shot_drawn "$2" import -window "$1" "$2"; }

# snap_heading_shown FILE: the reminder ($MAIN) as the user sees it while its
# blinking heading shows.
snap_heading_shown() {
  local try
  for try in $(seq 20); do
    snap "$MAIN" "$1"
    heading_shows "$1" && return 0
    sleep 0.2
  done
  WAITED_ON="20 shots for ink in the heading's band, $HEADING_BAND"
  fail "the heading never showed"
}

# ink FILE WxH+X+Y: how much of the region is not the red background, 0 to 1.
ink() {
  convert "$1" -crop "$2" +repage -fuzz 10% -fill white -opaque '#ff0000' \
    -fill black +opaque white -format '%[fx:1-mean]' info:
}

# ink_box FILE WxH+X+Y [BACKGROUND]: "width height left top" of what is drawn
# over the background colour, red unless given.
ink_box() {
  convert "$1" -crop "$2" +repage -fuzz 10% -fill white -opaque "${3:-#ff0000}" \
    -bordercolor white -border 1 -trim -format '%w %h %X %Y\n' info:
}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# heading_shows FILE [BAND]: the shot of the reminder shows its heading, by
# more than a trace of ink in its band (BAND where the shot is scaled). The
# one test of it that every check uses.
heading_shows() { awk "BEGIN { exit !($(ink "$1" "${2:-$HEADING_BAND}") > 0.02) }"; }

# heading_in FILE on|off: the shot of the reminder shows its heading or not;
# the number's band is kept in NUMBERS, each shot's, to tell whether the
# number ever changed.
NUMBERS=()
heading_in() {
  NUMBERS+=("$(convert "$1" -crop "$NUMBER_BAND" +repage rgb:- | md5sum | cut -c1-32)")
  if [ "$2" = on ]; then heading_shows "$1"; else ! heading_shows "$1"; fi
}
# one_number: every shot heading_in took shows the same number.
one_number() { [ "$(printf '%s\n' "${NUMBERS[@]}" | sort -u | wc -l)" = 1 ]; }

# number_cells FILE: "LEFT CELLS" of the number in a shot of the reminder:
# where its ink starts, and how many character cells it spans from its
# label's left edge. Courier New, or Liberation Mono, at 48 pt is 64 pixels
# high with a 38.4 pixel cell.
number_cells() {
  local w x
  read -r w _ x _ < <(ink_box "$1" "$NUMBER_BAND")
  echo $((x - 1)) $(( ((x - 1 + w - NUMBER_LEFT) * 10 + 192) / 384 ))
}

# skips_taskbar ID: the window asks to be left out of the taskbar.
skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

# lineage ID: the window and the windows of the window manager's frame that
# hold it, up to the root, in decimal.
lineage() {
  local id=$1
  until [ "$(printf %d "$id")" = "$(printf %d "$ROOT")" ]; do
    printf '%d ' "$id"
    id=$(xwininfo -id "$id" -children | awk '/Parent window id/ { print $4 }') || return 1
  done
}

# pointer_over ID: the server has the pointer over the window or its frame.
pointer_over() {
  local under
  under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [[ " $(lineage "$1") " == *" $under "* ]]
}

# pointer_to ID X Y: the pointer brought to that point of the window, until
# the server has it over the window: a move computed while the window was
# still being placed lands elsewhere, and is made again.
pointer_to() {
  xdotool mousemove --window "$1" "$2" "$3" && pointer_over "$1"
}

# click_at ID X Y: a person's click: the pointer brought there, and the button
# once the server has the pointer over that window, not over one that was
# there a moment before.
click_at() {
  wait_for 10 pointer_to "$@" || fail "the pointer is not over window $1 at $2,$3: $(xdotool getmouselocation 2>&1)"
  xdotool click 1
}

# The windows' layout, as their tables give it in twips, 15 to a pixel at
# scale factor 1: each number the tests expect is written here once, from
# those tables, never read from the program.
px() { echo $((($1 * 2 + 15) / 30)); } # twips to pixels, rounded
# centre_of LEFT TOP WIDTH HEIGHT: "x y" of a box's centre, in pixels.
centre_of() { echo "$(px $(($1 + $3 / 2))) $(px $(($2 + $4 / 2)))"; }
MAIN_W=$(px 6690) MAIN_H=$(px 2160)       # the reminder's client area
ABOUT_W=$(px 6690) ABOUT_H=$(px 4080)     # the About window's
NUMBER_LEFT=$(px 3105)                    # the number grows to the right from here
PORTRAIT_W=177                            # the portrait, in its own pixels
# Regions of the reminder's client area, WxH+X+Y: where only the number
# draws, and where only the heading does. The number's box reaches from 240
# to 1275 twips down, the heading's from 1080: the two meet halfway through
# that overlap, whatever face draws the number.
BANDS_MEET=$(px $(((1080 + 1275) / 2)))
NUMBER_BAND="${MAIN_W}x$BANDS_MEET+0+0"
HEADING_BAND="${MAIN_W}x$((MAIN_H - BANDS_MEET))+0+$BANDS_MEET"
# region LEFT TOP WIDTH HEIGHT: a box of the tables as WxH+X+Y in pixels.
region() { echo "$(px $3)x$(px $4)+$(px $1)+$(px $2)"; }
# Regions of the About window's client area, around each text: the credit
# line's box; the author line's, from its top to the note's, as it sizes
# itself to its text; the note's less the scroll bar at its right (about 20
# pixels in any style); the button's face inside its border.
CREDIT_BOX=$(region 2760 0 3855 375)
AUTHOR_BAND=$(region 2760 480 3855 360)
NOTE_TEXT="$(($(px 3735) - 20))x$(px 2535)+$(px 2880)+$(px 840)"
BACK_FACE="$(($(px 855) - 6))x$(($(px 315) - 6))+$(($(px 5640) + 3))+$(($(px 3600) + 3))"
# scaled VALUE FACTOR and scaled_region WxH+X+Y FACTOR: at a scale factor.
scaled() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%d", v * f + 0.5 }'; }
scaled_region() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "$(scaled "$w" "$2")x$(scaled "$h" "$2")+$(scaled "$x" "$2")+$(scaled "$y" "$2")"
}

# Where a user clicks, in each window's client area at scale factor 1: the
# middle of the number's, the heading's and the button's stored boxes, and a
# corner of the reminder's surface; and the About window's title.
NUMBER=$(centre_of 3105 240 585 1035) HEADING=$(centre_of 990 1080 4755 825) SURFACE="10 10"
BACK=$(centre_of 5640 3600 855 315)
ABOUT_TITLE='^About the author, or out-patient whichever you prefer$'

# centred_on SCREEN_W SCREEN_H [SCREEN_LEFT]: the reminder's outer frame is
# centred on that screen within a pixel, the tolerance of every centring
# check. Sets CENTRED to what it found.
centred_on() {
  frame_centred $(outer_geometry "$MAIN") "$@"
}
# frame_centred X Y W H SCREEN_W SCREEN_H [SCREEN_LEFT]: the same for a frame
# given.
frame_centred() {
  local dx=$((2 * ($1 - ${7:-0}) + $3 - $5)) dy=$((2 * $2 + $4 - $6))
  CENTRED="frame at $1,$2 $3x$4, its centre $(awk -v dx=$dx -v dy=$dy 'BEGIN { printf "%+g,%+g", dx / 2, dy / 2 }') off the screen's"
  ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2))
}

# about_shown WHAT: sets ABOUT once the About window is shown and active, and
# so its focus on << Back. CONTEXT, where set, begins every failure.
about_shown() {
  ABOUT=$(wait_window "$ABOUT_TITLE") || {
    WAITED_ON="${WINDOW_WAIT:-20} seconds for a visible window of process $VORNA_PID titled $ABOUT_TITLE (xdotool search)"
    fail "${CONTEXT:+$CONTEXT, }$1: the About window did not show"
  }
  wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $ABOUT ]" ||
    fail "${CONTEXT:+$CONTEXT, }$1: the About window is not active"
}

# open_about: a click on the reminder's number, and the About window shown
# and active (ABOUT set).
open_about() {
  click_at "$MAIN" $NUMBER
  about_shown "a click on the number"
}

# about_hidden WHAT: the About window is gone, and the user is back on the
# reminder, active again.
about_hidden() {
  wait_for 10 sh -c "! xwininfo -id $ABOUT 2>/dev/null | grep -q IsViewable" ||
    fail "${CONTEXT:+$CONTEXT, }$1: the About window is still shown"
  wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" ||
    fail "${CONTEXT:+$CONTEXT, }$1: the reminder is not active again; $(xprop -root _NET_ACTIVE_WINDOW)"
}

# shot_settled FILE COMMAND...: COMMAND, which shoots a window into FILE,
# until the window is drawn and two shots in a row agree.
shot_settled() {
  local file=$1 try now before=; shift
  for try in $(seq 50); do
    shot_drawn "$file" "$@"
    now=$(identify -format '%#' "$file")
    [ "$now" = "$before" ] && return 0
    before=$now
    sleep 0.1
  done
  WAITED_ON="50 shots for two in a row alike: $*"
  fail "a window never settled"
}

# snap_settled ID FILE: the window as the user sees it once it is drawn.
snap_settled() { shot_settled "$2" import -window "$1" "$2"; }
