# The count shown follows the date of the clock: the number grows to the
# right from its left edge, one character cell per character.
source "$(dirname "$0")/desktop.sh"

start_desktop 1024x768
declare -A seen
while read -r date text; do
  launch faketime "@$date 12:00:00"
  snap "$MAIN" "$WORK/count.png"
  stop_vorna
  # Above the heading, which may be in its hidden phase or not.
  read -r left cells <<<"$(number_cells "$WORK/count.png")"
  (( left >= NUMBER_LEFT && cells == ${#text} )) || fail "on $date the number spans $cells cells from x=$left, not ${#text} for $text"
  sum=$(convert "$WORK/count.png" -crop "$NUMBER_BAND" +repage rgb:- | md5sum)
  [ -z "${seen[$sum]:-}" ] || fail "$date shows the same as ${seen[$sum]}"
  seen[$sum]=$date
  ok "$date shows ${#text} characters from x=$left"
done <<'DATES'
1998-07-03 1
1998-07-02 2
1997-11-05 241
2000-01-01 -546
1970-01-01 10046
2040-01-01 -15156
DATES
