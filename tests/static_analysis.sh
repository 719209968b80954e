# clang-tidy (checks in .clang-tidy) and cppcheck over the program's own code.
# Usage: static_analysis.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
cd "$src"

cppcheck --quiet --enable=warning,performance,portability,style --error-exitcode=1 --inline-suppr \
  --std=c++20 --suppress=missingIncludeSystem -I src src
echo "cppcheck: clean"

find src -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet 2>&1 |
  grep -vE '^[0-9]+ warnings? generated\.$' >"$build/clang-tidy.log" || true
if grep -q 'error:' "$build/clang-tidy.log"; then
  cat "$build/clang-tidy.log"
  exit 1
fi
echo "clang-tidy: clean"
