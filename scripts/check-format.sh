#!/usr/bin/env bash
# Checks every C++ file of the tree against .clang-format, whole files: the
# tree is kept formatted, so that an edit never drags its neighbours into
# its diff. A folder with a .clang-format of its own keeps its layout (the
# generated tables). Prints what clang-format would change and fails when
# it would change anything. Usage: scripts/check-format.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh format

if [ "$#" -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
echo "format check: ${#files[@]} C++ files"
[ "${#files[@]}" -gt 0 ] || exit 0
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do clang-format --dry-run -Werror "$f" 2>/dev/null || echo "$f"; done' sh)
if [ "${#unformatted[@]}" -gt 0 ]; then
  for file in "${unformatted[@]}"; do
    diff -u --label "$file" --label "$file (formatted)" "$file" <(clang-format "$file") || true
  done
  echo "format check: ${#unformatted[@]} files differ from .clang-format (clang-format -i FILE... formats them)"
  exit 1
fi
