#!/usr/bin/env bash
# The Gaussian benchmark (bench_gaussian_benchmark) and, where psi4 is
# installed, psi4 on the same molecule and contracted basis in the same
# run, on one thread and on all cores, with the ratios of wall times
# (kalp's integrals + SCF + MP2 against psi4's energy call) and of CPU
# times (kalp's integral CPU time + SCF + MP2), steadier where other work
# shares the machine. psi4 is given
# PSI4_TIMEOUT seconds (default 900) per run: on the 100-function case it
# takes hours, and a bound then says how far ahead kalp is at least.
#
# Usage: bench/gaussian_benchmark.sh [30|100]   (both when no argument)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake --build "$build" --target bench_gaussian_benchmark -j 4 >/dev/null
bench=$build/bench_gaussian_benchmark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)
psi4_timeout=${PSI4_TIMEOUT:-900}
# Run in the scratch folder: psi4 leaves timer.dat where it runs.
has_psi4() { (cd "$work" && /usr/bin/python3 -c 'import sys; sys.path.insert(0, "/usr/lib/x86_64-linux-gnu"); import psi4' 2>/dev/null); }

for size in ${1:-30 100}; do
  echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$bench" "$size" | tee "$work/kalp.txt"
  if ! has_psi4; then
    echo "  psi4 not installed: no comparison"
    continue
  fi
  "$bench" "$size" --psi4-input >"$work/psi4.in"
  for threads in 1 "$cores"; do
    kalp_total=$(awk -v t="$threads" '$1 == t && $2 ~ /^[0-9.]+$/ { print $11; exit }' "$work/kalp.txt")
    kalp_cpu=$(awk -v t="$threads" '$1 == t && $2 ~ /^[0-9.]+$/ { print $5 + $7 + $9; exit }' "$work/kalp.txt")
    if timeout "$psi4_timeout" /usr/bin/python3 bench/gaussian_psi4.py "$work/psi4.in" "$threads" >"$work/psi4.txt"; then
      wall=$(awk '$1 == "wall" { print $2 }' "$work/psi4.txt")
      cpu=$(awk '$1 == "cpu" { print $2 }' "$work/psi4.txt")
      printf '  psi4 on %2d threads %9.2f s (%9.2f s)   %s  kalp/psi4 wall %.3f, cpu %.3f\n' "$threads" "$wall" "$cpu" \
        "$(tail -n 2 "$work/psi4.txt" | tr '\n' ' ')" "$(awk -v a="$kalp_total" -v b="$wall" 'BEGIN { print a / b }')" \
        "$(awk -v a="$kalp_cpu" -v b="$cpu" 'BEGIN { print a / b }')"
    else
      printf '  psi4 on %2d threads did not finish in %s s   kalp/psi4 below %.3f\n' "$threads" "$psi4_timeout" \
        "$(awk -v a="$kalp_total" -v b="$psi4_timeout" 'BEGIN { print a / b }')"
    fi
  done
  echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
