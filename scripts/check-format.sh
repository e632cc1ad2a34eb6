#!/usr/bin/env bash
# Checks the C++ lines a change touches against .clang-format, so that
# nothing else need be reformatted: the lines changed since BASE (default
# the merge base with main, or on main itself the commit before the last).
# Prints what clang-format would change and fails when it would change
# anything. Usage: scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh format

base=${1:-}
if [ -z "$base" ]; then
  base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse --verify -q HEAD~1 || git hash-object -t tree /dev/null)
  fi
fi
mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
echo "format check: ${#files[@]} C++ files changed since ${base:0:12}"
[ "${#files[@]}" -gt 0 ] || exit 0
changes=$(git clang-format --binary clang-format --diff --quiet "$base" -- "${files[@]}" || true)
if [ -n "$changes" ] && [ "$changes" != "no modified files to format" ] &&
   [ "$changes" != "clang-format did not modify any files" ]; then
  echo "$changes"
  echo "format check: the lines above differ from .clang-format (git clang-format $base formats them)"
  exit 1
fi
