#!/usr/bin/env bash
# Installs what the engine needs (the compiler and build tools: no Qt, no
# GoogleTest), builds the engine alone and runs it on a bundled example in a
# scratch folder, then shows the summary file.
# Usage: scripts/run-example.sh [example-name]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh kalp
name=${1:-helio}
scratch=$(mktemp -d)
mkdir -p "$scratch/DATOS" "$scratch/RESULT"
cp "examples/$name.dat" "$scratch/DATOS/$name.DAT"
status=0
(cd "$scratch" && "$OLDPWD/${BUILD_DIR:-build}/kalp" "$name" </dev/null >console.txt) || status=$?
echo "Engine finished with exit status $status in $scratch"
if [ -f "$scratch/RESULT/$name.MIN" ]; then
  echo "---- RESULT/$name.MIN ----"
  iconv -f CP1252 -t UTF-8 "$scratch/RESULT/$name.MIN" | tr -d '\r'
fi
tail -n 12 "$scratch/console.txt"
exit "$status"
