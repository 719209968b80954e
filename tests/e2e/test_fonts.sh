# The same text whatever faces the machine has: the program carries the
# faces its windows are laid out for. Each world is a fontconfig setup of its
# own; in each, what the number, the heading and the About window's texts
# draw is the same box, give or take a pixel.
source "$(dirname "$0")/desktop.sh"

conf() { # NAME BODY: a fontconfig file for one world
  cat >"$WORK/$1.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$WORK/fontcache</cachedir>$2</fontconfig>
XML
  echo "$WORK/$1.conf"
}
declare -A WORLDS=(
  ["this machine's faces"]=$(conf all '<include>/etc/fonts/fonts.conf</include>')
  ["no Liberation faces"]=$(conf noliberation '<include>/etc/fonts/fonts.conf</include>
    <selectfont><rejectfont><glob>/usr/share/fonts/truetype/liberation*/*</glob></rejectfont></selectfont>')
  ["no faces at all"]=$(conf none '<include>/etc/fonts/fonts.conf</include>
    <selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>')
)
# WHAT WxH+X+Y BACKGROUND, in each window's client area; "corner" is the
# colour at the region's top-left.
REMINDER=("number 446x60+0+10 #ff0000" "heading 446x60+0+80 #ff0000")
ABOUT=("credit 258x25+180+0 #ffffff" "author 258x14+180+31 #ffffff" "note 230x170+192+56 #ffffff" "button 49x15+380+243 corner")

boxes() { # FILE SPEC...: "what=box" for each region
  local file=$1 spec what geometry background; shift
  for spec in "$@"; do
    read -r what geometry background <<<"$spec"
    [ "$background" != corner ] || background=$(convert "$file" -crop "$geometry" +repage -format '%[pixel:p{0,0}]' info:)
    echo "$what=$(ink_box "$file" "$geometry" "$background" | tr ' ' ,)"
  done
}

start_desktop 1280x1024
first=
for world in "this machine's faces" "no Liberation faces" "no faces at all"; do
  faces=$(FONTCONFIG_FILE=${WORLDS[$world]} fc-list | wc -l)
  launch FONTCONFIG_FILE="${WORLDS[$world]}" faketime "@1997-11-05 12:00:00"
  snap_heading_shown "$WORK/main.png"
  click_at "$MAIN" 217 40
  about=$(wait_window '^About the author') || fail "$world: the About window did not show"
  snap_settled "$about" "$WORK/about.png"
  kill "$VORNA_PID"; wait "$VORNA_PID" 2>/dev/null || true
  drawn="$(boxes "$WORK/main.png" "${REMINDER[@]}") $(boxes "$WORK/about.png" "${ABOUT[@]}")"
  drawn=$(echo $drawn)
  if [ -z "$first" ]; then
    first=$drawn
  else
    python3 - "$first" "$drawn" <<'PY' || fail "$world ($faces faces): drawn otherwise: $drawn, not $first"
import sys
first, now = (dict(item.split("=") for item in arg.split()) for arg in sys.argv[1:])
sys.exit(any(abs(int(a) - int(b)) > 1 for k in first for a, b in zip(first[k].split(","), now[k].split(","))))
PY
  fi
  ok "$world ($faces faces): $drawn"
done
