# Moved to a screen of another DPI, each window of the Windows program is
# laid out as if it had been loaded there: the same client size, and every
# control in the same place, of the same size, in a font of the same height.
source "$(dirname "$0")/wine.sh"

RELAYOUT=$(dirname "$EXE")/relayout.exe
layout() { "$WINE" "$RELAYOUT" "$@" 2>/dev/null | tr -d '\r'; }

declare -A loaded
for dpi in 120 144 192; do
  start_wine_desktop 1024x768 "$dpi"
  loaded[$dpi]=$(layout)
  [ -n "${loaded[$dpi]}" ] || fail "at $dpi dpi the windows could not be laid out"
done
start_wine_desktop 1024x768
for dpi in 120 144 192; do
  moved=$(layout "$dpi")
  [ "$moved" = "${loaded[$dpi]}" ] || fail "moved to $dpi dpi, the windows are not as loaded there:
$(diff <(echo "${loaded[$dpi]}") <(echo "$moved"))"
done
ok "moved from 96 dpi to 120, 144 and 192 dpi, both windows are as loaded there"
