# The count shown always matches the local calendar date of the clock, read
# as a screen reader reads it: across the years, at the 2038 boundary, around
# local midnight far from UTC, on daylight-saving days, and whatever TZ says.
source "$(dirname "$0")/a11y.sh"

start_screen_reader_bus

start_desktop 1024x768
while read -r zone local_time; do
  case $zone in
    unset) unset TZ ;;
    empty) export TZ= ;;
    *) export TZ=$zone ;;
  esac
  clock="@$local_time"
  # The date the C library gives under the same clock and zone, and its count.
  today=$(env LD_PRELOAD="$FAKETIME_LIB" FAKETIME="$clock" date +%Y-%m-%d)
  expected=$(python3 -c 'import datetime as d, sys; y, m, dd = map(int, sys.argv[1].split("-")); print((d.date(1998, 7, 3) - d.date(y, m, dd)).days + 1)' "$today")
  launch faketime "$clock"
  shown=$(shown_count)
  stop_vorna
  [ "$shown" = "$expected" ] || fail "TZ $zone at $local_time (local date $today): shows $shown, not $expected"
  ok "TZ $zone at $local_time: local date $today, shows $shown"
done <<'CASES'
UTC 0001-01-01 12:00:00
UTC 1901-12-13 20:45:52
UTC 1969-12-31 23:59:00
UTC 2038-01-19 03:14:07
UTC 2038-01-19 03:14:08
UTC 2100-12-31 12:00:00
UTC 9999-12-31 12:00:00
Pacific/Kiritimati 2000-01-01 23:59:30
Pacific/Kiritimati 2000-01-02 00:00:30
Pacific/Pago_Pago 2000-01-01 23:59:30
Pacific/Pago_Pago 2000-01-02 00:00:30
Europe/Berlin 2021-03-28 03:00:30
Europe/Berlin 2021-10-31 02:30:00
America/Sao_Paulo 2018-11-04 00:30:00
unset 1998-07-03 12:00:00
empty 1998-07-04 12:00:00
Nowhere/Land 1998-07-02 12:00:00
CASES
