# What only Windows says of the Windows program's windows, through a probe of
# the test's own: the reminder a tool window, About a dialog frame, neither
# owned by the other, and the focus on the << Back button itself after a
# click. The checks both builds share are in both_test_main_path.sh.
source "$(dirname "$0")/wine.sh"

start_wine_desktop 1024x768
wine_launch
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
