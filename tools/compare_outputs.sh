#!/usr/bin/env bash
# Runs two engines on every data file of a folder and compares what they
# write, file by file: the results, summaries, case files and integral files
# in RESULT/, the console and the exit status. Each run has a scratch folder
# of its own, with the data file as DATOS/<name>.DAT and no console input.
# The numbers of the timing lines ("TIEMPO EMPLEADO EN ...") are all that may
# differ: they are masked field by field, their captions and columns still
# compared; a file that differs elsewhere is listed, and the script fails.
# Usage: tools/compare_outputs.sh <kalp A> <kalp B> <folder of *.dat files>
# KALP_THREADS is passed on (default here: 2).
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 <kalp A> <kalp B> <folder of *.dat files>" >&2
  exit 2
fi
engine_a=$(realpath "$1")
engine_b=$(realpath "$2")
data_folder=$(realpath "$3")
export KALP_THREADS=${KALP_THREADS:-2}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run_engine() {  # engine, data file, folder
  local name
  name=$(basename "${2%.*}")
  mkdir -p "$3/DATOS" "$3/RESULT"
  cp "$2" "$3/DATOS/$name.DAT"
  local status=0
  (cd "$3" && "$1" "$name" </dev/null >console.txt 2>&1) || status=$?
  echo "$status" >"$3/exit_status"
  rm "$3/DATOS/$name.DAT"
}

without_timing() { LC_ALL=C perl -pe 's/( *[0-9][0-9.]*)/"#" x length($1)/ge if /TIEMPO EMPLEADO EN /' "$1"; }

compared=0 identical=0 timing_only=0 differing=0
shopt -s nullglob nocaseglob
data_files=("$data_folder"/*.dat)
if [ ${#data_files[@]} -eq 0 ]; then
  echo "no data files in $data_folder" >&2
  exit 2
fi
for data in "${data_files[@]}"; do
  name=$(basename "${data%.*}")
  run_engine "$engine_a" "$data" "$scratch/a/$name"
  run_engine "$engine_b" "$data" "$scratch/b/$name"
  files=$( (cd "$scratch/a/$name" && find . -type f; cd "$scratch/b/$name" && find . -type f) | sort -u)
  while IFS= read -r file; do
    a="$scratch/a/$name/$file" b="$scratch/b/$name/$file"
    compared=$((compared + 1))
    if [ ! -f "$a" ] || [ ! -f "$b" ]; then
      echo "only one engine wrote $name/${file#./}"
      differing=$((differing + 1))
    elif cmp -s "$a" "$b"; then
      identical=$((identical + 1))
    elif cmp -s <(without_timing "$a") <(without_timing "$b"); then
      timing_only=$((timing_only + 1))
    else
      echo "differs: $name/${file#./}"
      differing=$((differing + 1))
    fi
  done <<<"$files"
done
echo "files compared: $compared; identical: $identical; differing in timing lines only: $timing_only; differing: $differing"
[ "$differing" -eq 0 ]
