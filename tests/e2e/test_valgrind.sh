# The program's whole minute, About window shown on the way, runs clean under
# valgrind's memcheck: no invalid access, no use of uninitialised memory, no
# definite leak. Qt's own known faults are in tests/valgrind.supp.
source "$(dirname "$0")/desktop.sh"

start_desktop 1280x1024
real_vorna=$VORNA
# Twenty times as fast: under valgrind the minute is short enough to wait for.
VORNA=$(command -v valgrind) launch faketime "+0 x20" \
  --error-exitcode=99 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --suppressions="$HERE/../valgrind.supp" --num-callers=30 "$real_vorna"
click_at "$MAIN" 217 40
exits_within 240 "$VORNA_PID" || fail "still running long after its minute"
[ "$STATUS" = 0 ] || fail "memcheck found errors (status $STATUS):"$'\n'"$(grep -v '^==[0-9]*== *$' "$WORK/stderr" | head -80)"
grep -q 'ERROR SUMMARY: 0 errors' "$WORK/stderr" || fail "no clean summary: $(tail -5 "$WORK/stderr")"
ok "the whole minute under memcheck: $(grep -o 'ERROR SUMMARY: .*' "$WORK/stderr")"
