# The Windows program's count follows the date of the clock, as the Linux
# program's does: the number grows to the right from its left edge, one
# character cell per character.
source "$(dirname "$0")/wine.sh"

start_wine_desktop 1024x768
while read -r date text; do
  wine_launch faketime "@$date 12:00:00"
  read -r x y w h <<<"$(field "$(probe 'Vorna Reminder')" client)"
  import -window root -crop "${w}x$h+$x+$y" +repage "$WORK/count.png"
  stop_vorna
  read -r w _ x _ < <(ink_box "$WORK/count.png" "$NUMBER_BAND")
  left=$((x - 1)) right=$((x - 1 + w))
  cells=$(( ((right - NUMBER_LEFT) * 10 + 192) / 384 ))
  (( left >= NUMBER_LEFT && cells == ${#text} )) || fail "on $date the number spans $left..$right, not ${#text} cells for $text"
  ok "$date shows ${#text} characters from x=$left"
done <<'DATES'
1998-07-03 1
1997-11-05 241
2000-01-01 -546
2040-01-01 -15156
DATES
