# The Debian package, rebuilt from the sources elsewhere by another builder
# with the nocheck profile, is the same bytes as the one make package built:
# its binary packages and its source package. Without the tests' own build
# dependencies: the nocheck build does not look for them.
# Usage: test_package_rebuild.sh SOURCE_DIR PACKAGE_DIR
source "$(dirname "$0")/rebuild.sh"
FIRST=$2

# pkg-config as on a machine without libxcb-damage0-dev, which only the tests need.
mkdir "$WORK/pkgconfig"
IFS=: read -ra pc_dirs <<<"$(pkg-config --variable pc_path pkg-config)"
for dir in "${pc_dirs[@]}"; do
  for pc in "$dir"/*.pc; do
    name=$(basename "$pc")
    [ -e "$pc" ] && [ "$name" != xcb-damage.pc ] && [ ! -e "$WORK/pkgconfig/$name" ] && ln -s "$pc" "$WORK/pkgconfig/$name"
  done
done
PKG_CONFIG_LIBDIR=$WORK/pkgconfig pkg-config --exists xcb-damage && fail "could not hide xcb-damage from pkg-config"

(cd "$AGAIN" && PKG_CONFIG_LIBDIR=$WORK/pkgconfig DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
  as_other_builder dpkg-buildpackage -us -uc --build-profiles=nocheck) >"$WORK/build.log" 2>&1 ||
  fail "the nocheck build failed: $(build_said "$WORK/build.log")"

# Which files of two .deb differ, and how, their contents compressed or not.
unpacked_difference() {
  local a=$WORK/a/$(basename "$1") b=$WORK/b/$(basename "$1") file
  mkdir -p "$a" "$b" && dpkg-deb -R "$1" "$a" && dpkg-deb -R "$2" "$b"
  diff -rq "$a" "$b" | head -10
  diff -rq "$a" "$b" | sed -n 's/^Files \(.*\) and \(.*\) differ$/\1 \2/p' | head -3 | while read -r file other; do
    case $file in
      *.gz) diff <(zcat "$file") <(zcat "$other") | head -6 ;;
      *) cmp -l "$file" "$other" | head -3 ;;
    esac
  done
  return 0
}

report=
for first in "$FIRST"/vorna_"$VERSION"*.deb "$FIRST"/vorna-dbgsym_"$VERSION"*.deb "$FIRST"/vorna_"$VERSION".dsc "$FIRST"/vorna_"$VERSION".tar.*; do
  [ -e "$first" ] || fail "make package built no $(basename "$first")"
  again=$(dirname "$AGAIN")/$(basename "$first")
  [ -e "$again" ] || fail "the nocheck build built no $(basename "$first")"
  if d=$(differs "$first" "$again"); then
    report+=$d$'\n'
    case $first in
      *.deb) report+=$(unpacked_difference "$first" "$again")$'\n' ;;
      *.tar.*) report+=$(diff <(tar -tvf "$first") <(tar -tvf "$again") | head -20 || true)$'\n' ;;
    esac
  fi
done
[ -z "$report" ] || fail "rebuilt with the nocheck profile $VARIED, not the same:"$'\n'"$report"
ok "the Debian package (binary, debug symbols, source) rebuilt with the nocheck profile, without the tests' build dependencies, $VARIED: the same bytes"
