#!/usr/bin/env bash
# Neon in 74 Slater functions (examples/ne74.dat), run with standard input
# closed, by this tree's engine and by the engine of a baseline commit
# (default: the last one whose Fock build visited every integral eight
# times). Builds the baseline from `git archive` in its own folder, runs the
# two in turn (A B A B ...), and prints each run's wall time, the median
# ratio and both energies against the numerical Hartree-Fock limit.
#
# Usage: bench/ne74_ab.sh [baseline-commit] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
baseline=${1:-d2c0714}
runs=${2:-3}
limit=-128.5470981  # numerical Hartree-Fock limit of neon, hartree

build=${BUILD_DIR:-build}
cmake --build "$build" --target kalp -j 4 >/dev/null
work=$build/ne74_ab
mkdir -p "$work"
if [ ! -x "$work/baseline/kalp" ]; then
  rm -rf "$work/baseline-source"
  mkdir -p "$work/baseline-source"
  git archive "$baseline" | tar -x -C "$work/baseline-source"
  cmake -S "$work/baseline-source" -B "$work/baseline" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/baseline" --target kalp -j 4 >/dev/null
fi

# run BINARY FOLDER: one run in a fresh folder; prints the wall seconds.
run() {
  rm -rf "$2"
  mkdir -p "$2/DATOS" "$2/RESULT"
  cp examples/ne74.dat "$2/DATOS/ne74.DAT"
  local start end
  start=$(date +%s.%N)
  (cd "$2" && "$1" ne74 </dev/null >console.txt)
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

energy() { sed -n 's/.*ENERGIA HARTREE-FOCK = *//p' "$1/console.txt" | head -n 1; }

new_bin=$(realpath "$build/kalp")
old_bin=$(realpath "$work/baseline/kalp")
ratios=()
for r in $(seq "$runs"); do
  t_old=$(run "$old_bin" "$work/run-baseline")
  t_new=$(run "$new_bin" "$work/run-new")
  ratio=$(awk -v a="$t_old" -v b="$t_new" 'BEGIN { printf "%.2f", a / b }')
  ratios+=("$ratio")
  printf 'run %d: baseline %7.2f s   this tree %6.2f s   ratio %6.2f\n' "$r" "$t_old" "$t_new" "$ratio"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
e_old=$(energy "$work/run-baseline")
e_new=$(energy "$work/run-new")
echo "median ratio baseline / this tree: $median"
echo "energy baseline  $e_old"
echo "energy this tree $e_new"
awk -v old="$e_old" -v new="$e_new" -v limit="$limit" 'BEGIN {
  difference = new - old
  if (difference < 0) difference = -difference
  printf "difference %.2e; above the limit by %.2e\n", difference, new - limit
}'
