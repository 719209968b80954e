# Sourced by the tests of the Windows program: vorna.exe under Wine, on the
# test's own X server, in Wine's own virtual desktop.
#
# Why a virtual desktop and not an X11 window manager: in it Wine itself
# draws the windows' frames and places them as Windows does, so the tool
# window's small title bar, the dialog frame, and the outer frame that the
# program centres are Windows' own, and what the tests see is what a Windows
# user sees. Under an X11 manager the frames are the manager's, and Wine
# guesses at them: the Win32 outer size the program centres by is not the
# one on screen. Nothing else runs in the desktop, so nothing races the tests.
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

EXE=$VORNA
PROBE=$(dirname "$EXE")/winprobe.exe
WINE=$(dpkg -L wine64 | grep -m1 '/wine64$') || fail "wine64 is not installed"
WINESERVER=$(dirname "$WINE")/wineserver
export WINEPREFIX=$WORK/wine WINEDEBUG=-all
# Wine's .NET and HTML engines are not needed, and would be offered for download.
export WINEDLLOVERRIDES="mscoree,mshtml="

# wine_setting KEY ARGS...: a value of the Wine prefix's registry set.
wine_setting() {
  local status=0
  "$WINE" reg add "$@" /f >>"$WORK/wine-setup.log" 2>&1 || status=$?
  [ $status = 0 ] || echo "reg add $*: status $status" >>"$WORK/wine-setup.log"
  return $status
}

# start_wine_desktop WIDTHxHEIGHT [DPI]: an X server with no window manager,
# and a Wine prefix whose default desktop is a virtual one of that size, at
# that many dots per inch (96 unless given).
start_wine_desktop() {
  start_desktop "$1" none
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  if [ ! -e "$WINEPREFIX/system.reg" ]; then
    "$WINE" wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "no Wine prefix: $(tail -3 "$WORK/wineboot.log")"
  fi
  # What reg says, and its status, kept for the report: a failure here,
  # seen once beside a CPU-bound process, left nothing to tell its cause by.
  : >"$WORK/wine-setup.log"
  wine_setting 'HKCU\Software\Wine\Explorer' /v Desktop /d Default &&
    wine_setting 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" &&
    wine_setting 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${2:-96}" ||
    fail "cannot set up the Wine desktop: $(tr -d '\r' <"$WORK/wine-setup.log" | tail -3 | tr '\n' ' ')"
  # Settings take effect in a new Wine session.
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

# wine_launch [VAR=value...] [faketime SPEC]: starts vorna.exe under Wine
# (VORNA_PID is its process), and sets MAIN to the reminder's window once it
# is on screen. Each time in a Wine session of its own: Wine's server keeps
# the clock it started with, and times the program's timers by it. Its stat
# calls are not faked: Wine would take its files for changed and rebuild the
# prefix.
#
# Never on a clock faster than the real one: Wine's server times the
# session's own start-up by it too (its services, and the ten seconds a
# program waits for the desktop's process), and at twenty times as fast
# those waits ran out under load: no desktop, and the program's first
# window could not be made.
wine_launch() {
  local args=" $* "
  [[ ! $args =~ " faketime "[^x]*" x"[0-9] ]] || fail "wine_launch $*: Wine's session cannot start on a faster clock"
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  VORNA=$WINE launch NO_FAKE_STAT=1 "$@" "$EXE"
}

# probe TITLE-REGEX: what Windows says of that visible window, or nothing.
probe() {
  "$WINE" "$PROBE" 2>/dev/null | tr -d '\r' | grep -E "^$1\|" | head -1
}

# field LINE NAME: one field of a probe line ("outer", "client", "taskbar", ...).
field() {
  tr '|' '\n' <<<"$1" | sed -n "s/^$2 //p"
}
