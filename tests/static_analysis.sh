# clang-tidy (checks in .clang-tidy) and cppcheck over the program's own code.
# Usage: static_analysis.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
cd "$src"

cppcheck --quiet --enable=warning,performance,portability,style --error-exitcode=1 --inline-suppr \
  --std=c++20 --suppress=missingIncludeSystem -I src src
echo "cppcheck: clean"

# Every finding is an error (.clang-tidy); a clang-tidy that is missing,
# crashes or cannot compile a file fails as surely as one that finds something.
status=0
# The Win32 adapter is not in this build's compilation database; cppcheck
# above reads it.
find src -name '*.cpp' -not -path 'src/forms/win32/*' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet >"$build/clang-tidy.log" 2>&1 || status=$?
if [ $status != 0 ] || grep -q 'error:' "$build/clang-tidy.log"; then
  grep -vE '^[0-9]+ warnings? generated\.$' "$build/clang-tidy.log"
  echo "clang-tidy: status $status"
  exit 1
fi
echo "clang-tidy: clean, $(find src -name '*.cpp' -not -path 'src/forms/win32/*' | wc -l) files"
