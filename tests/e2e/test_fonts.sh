# The same layout whatever faces the machine has and whichever window manager
# runs: the program carries metric-compatible faces for those its windows
# name. Each world is a fontconfig setup of its own; in each, under each
# manager, what the number, the heading and the About window's texts draw is
# the same box, give or take a pixel. Where the machine has a face of a family
# the windows name, that face draws the text.
source "$(dirname "$0")/desktop.sh"

conf() { # NAME BODY: a fontconfig file for one world
  cat >"$WORK/$1.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$WORK/fontcache</cachedir>$2</fontconfig>
XML
  echo "$WORK/$1.conf"
}
# A face of the machine's whose family is Courier New, the number's: the
# program's Liberation Serif under that name, so it cannot be mistaken for
# the Liberation Mono that stands in for Courier New.
mkdir -p "$WORK/machine-faces"
/usr/bin/python3 "$HERE/rename_face.py" /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf \
  "Courier New" "$WORK/machine-faces/courier-new.ttf" || fail "no face to rename"
declare -A WORLDS=(
  ["a face named Courier New"]=$(conf named '<include>/etc/fonts/fonts.conf</include><dir>'"$WORK/machine-faces"'</dir>')
  ["this machine's faces"]=$(conf all '<include>/etc/fonts/fonts.conf</include>')
  ["no Liberation faces"]=$(conf noliberation '<include>/etc/fonts/fonts.conf</include>
    <selectfont><rejectfont><glob>/usr/share/fonts/truetype/liberation*/*</glob></rejectfont></selectfont>')
  ["no faces at all"]=$(conf none '<include>/etc/fonts/fonts.conf</include>
    <selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>')
)
# WHAT WxH+X+Y BACKGROUND, in each window's client area; "corner" is the
# colour at the region's top-left.
REMINDER_TEXTS=("number $NUMBER_BAND #ff0000" "heading $HEADING_BAND #ff0000")
ABOUT_TEXTS=("credit $CREDIT_BOX #ffffff" "author $AUTHOR_BAND #ffffff" "note $NOTE_TEXT #ffffff" "button $BACK_FACE corner")

boxes() { # FILE SPEC...: "what=box" for each region
  local file=$1 spec what geometry background; shift
  for spec in "$@"; do
    read -r what geometry background <<<"$spec"
    [ "$background" != corner ] || background=$(convert "$file" -crop "$geometry" +repage -format '%[pixel:p{0,0}]' info:)
    echo "$what=$(ink_box "$file" "$geometry" "$background" | tr ' ' ,)"
  done
}

# boxes_differ FIRST NOW [WHAT...]: whether any box (or any of those named)
# of NOW is more than a pixel off FIRST's.
boxes_differ() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
first, now = (dict(item.split("=") for item in arg.split()) for arg in sys.argv[1:3])
keys = sys.argv[3:] or list(first)
sys.exit(not any(abs(int(a) - int(b)) > 1 for k in keys for a, b in zip(first[k].split(","), now[k].split(","))))
PY
}

first=
for M in "${MANAGERS[@]}"; do
  start_desktop 1280x1024 "$M"
  for world in "this machine's faces" "no Liberation faces" "no faces at all" "a face named Courier New"; do
    faces=$(FONTCONFIG_FILE=${WORLDS[$world]} fc-list | wc -l)
    CONTEXT="$M, $world"
    launch FONTCONFIG_FILE="${WORLDS[$world]}" faketime "@1997-11-05 12:00:00"
    snap_heading_shown "$WORK/main.png"
    open_about
    snap_settled "$ABOUT" "$WORK/about.png"
    stop_vorna
    drawn="$(boxes "$WORK/main.png" "${REMINDER_TEXTS[@]}") $(boxes "$WORK/about.png" "${ABOUT_TEXTS[@]}")"
    drawn=$(echo $drawn)
    if [ -z "$first" ]; then
      first=$drawn
    elif [ "$world" = "a face named Courier New" ]; then
      boxes_differ "$first" "$drawn" number || fail "$CONTEXT: the number is drawn with the program's own face: $drawn"
      ! boxes_differ "$first" "$drawn" heading credit author note button || fail "$CONTEXT: the other texts moved: $drawn, not $first"
    else
      ! boxes_differ "$first" "$drawn" || fail "$CONTEXT ($faces faces): drawn otherwise: $drawn, not $first"
    fi
    ok "$CONTEXT ($faces faces): $drawn"
  done
done
