# clang-tidy (checks in .clang-tidy) and cppcheck over the program's own code;
# the Win32 adapter as the Windows build compiles it, from that build's
# compilation database.
# Usage: static_analysis.sh SOURCE_DIR BUILD_DIR [WINDOWS_BUILD_DIR]
set -euo pipefail
src=$1 build=$2 windows=${3:-}
cd "$src"

cppcheck --quiet --enable=warning,performance,portability,style --error-exitcode=1 --inline-suppr \
  --std=c++20 --suppress=missingIncludeSystem -I src src
echo "cppcheck: clean"

# Every finding is an error (.clang-tidy); a clang-tidy that is missing,
# crashes or cannot compile a file fails as surely as one that finds something.
# tidy DATABASE_DIR LOG [CLANG-TIDY ARGUMENT...] < FILES
tidy() {
  local db=$1 log=$2 status=0
  shift 2
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$db" --quiet "$@" >"$log" 2>&1 || status=$?
  if [ $status != 0 ] || grep -q 'error:' "$log"; then
    grep -vE '^[0-9]+ warnings? generated\.$' "$log"
    echo "clang-tidy: status $status"
    exit 1
  fi
}

find src -name '*.cpp' -not -path 'src/forms/win32/*' -print0 | tidy "$build" "$build/clang-tidy.log"
echo "clang-tidy: clean, $(find src -name '*.cpp' -not -path 'src/forms/win32/*' | wc -l) files"

# Without a Windows build the Win32 adapter goes unread: the test is then
# reported skipped, never passed.
[ -n "$windows" ] || { echo "clang-tidy: src/forms/win32 not read, no Windows build given: skipped"; exit 77; }
# Clang finds the MinGW headers of C but not its C++ library: those are
# taken from the compiler the Windows build used, its own built-in headers
# (which only GCC reads) left out.
compiler=$(sed -n 's/^ *"command": "\([^ ]*\) .*/\1/p' "$windows/compile_commands.json" | head -1)
target=$("$compiler" -dumpmachine)
windows_args=(--extra-arg=--target="$target" --extra-arg=-nostdinc++)
while read -r dir; do
  windows_args+=(--extra-arg=-isystem"$dir")
done < <("$compiler" -xc++ -E -v /dev/null 2>&1 | sed -n '/search starts here/,/End of search/{/include\/c++/p}')
find src/forms/win32 -name '*.cpp' -print0 | tidy "$windows" "$build/clang-tidy-windows.log" "${windows_args[@]}"
echo "clang-tidy: clean, $(find src/forms/win32 -name '*.cpp' | wc -l) files of the Win32 adapter, for $target"
