#!/usr/bin/env bash
# The Gaussian benchmark (bench_gaussian_benchmark) of this tree against the
# same benchmark built on the engine of a baseline commit, and, where psi4
# is installed, psi4 on the same molecule and contracted basis.
#
# The baseline is built from `git archive` in a folder of its own
# (bench/baseline_build.sh), with this tree's bench/gaussian_benchmark.cpp
# in place of its own, so that both time the same road, and with this
# build's compiler, type and flags (read from its CMakeCache.txt), so that
# the code is the only other party. The two run at the same moment, as a
# pair, on the same thread count (one thread, then every core the process
# may use, each count a pair of its own, so that neither meets a load the
# other does not), so that the load of a shared machine falls on both
# alike; RUNS=n runs n pairs in turn. The script prints both tables of each
# pair, the load average and the host's steal time (bench/machine_load.sh)
# before it and after each thread count, the ratio of the integrals' CPU
# seconds (which that load disturbs less than wall time) and the energies'
# differences, and, over several pairs, the minimum, median and maximum of
# the ratio.
#
# psi4 runs on the thread counts kalp ran on, converged as kalp is (its
# energy change to CONVERGENCE, 1e-9 by default), with the ratios of wall
# times (kalp's integrals + SCF + MP2 against psi4's energy call) and of
# CPU times (kalp's integral CPU time + SCF + MP2), and is given
# PSI4_TIMEOUT seconds (default 900) per run: on the 100-function case it
# takes hours, and a bound then says how far ahead kalp is at least.
#
# Usage: bench/gaussian_benchmark.sh [30|100] [baseline-commit]
#   (both sizes when no size is given; baseline 3b03cb6)
#   THREADS=4 bench/gaussian_benchmark.sh 100   on 4 threads only ("1 8": those counts)
#   GAUSSIANS=6 bench/gaussian_benchmark.sh 30  at another count
#   CONVERGENCE=1e-12 bench/gaussian_benchmark.sh 100  the SCF (kalp's and psi4's) to another level
#   RUNS=5 bench/gaussian_benchmark.sh 30       five pairs
#   BASELINE=none                                this tree alone
#   BUILD_DIR=build-release                      another build of this tree
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=${1:-30 100}
baseline=${2:-${BASELINE:-3b03cb6}}
build=${BUILD_DIR:-build}
cmake --build "$build" --target bench_gaussian_benchmark -j "${JOBS:-3}" >/dev/null
bench=$build/bench_gaussian_benchmark
source bench/machine_load.sh
bench_options=()
[ -n "${GAUSSIANS:-}" ] && bench_options+=(--gaussians "$GAUSSIANS")
convergence=${CONVERGENCE:-1e-9}
bench_options+=(--convergence "$convergence")
thread_counts=${THREADS:-1 $(nproc)}

runs=${RUNS:-1}

if [ "$baseline" != none ]; then
  baseline_bench=$(bench/baseline_build.sh "$baseline" "$build/gaussian_ab" bench_gaussian_benchmark bench/gaussian_benchmark.cpp "$build")
fi

work=$(mktemp -d)
baseline_pid=
trap 'rm -rf "$work"; [ -z "$baseline_pid" ] || kill "$baseline_pid" 2>/dev/null' EXIT
psi4_timeout=${PSI4_TIMEOUT:-900}
# Run in the scratch folder: psi4 leaves timer.dat where it runs.
has_psi4() { (cd "$work" && /usr/bin/python3 -c 'import sys; sys.path.insert(0, "/usr/lib/x86_64-linux-gnu"); import psi4' 2>/dev/null); }
# The table lines of a run: threads, wall, cpu, ..., E(HF), E(MP2).
table() { awk '$1 ~ /^[0-9]+$/ && $2 ~ /^[0-9.]+$/ { $1 = $1; print }' "$1"; }

for size in $sizes; do
  : >"$work/ratios.txt"
  for run in $(seq "$runs"); do
    [ "$runs" -gt 1 ] && echo "pair $run of $runs:"
    : >"$work/baseline.txt"
    : >"$work/kalp.txt"
    machine_load before
    for threads in $thread_counts; do
      if [ "$baseline" != none ]; then
        "$baseline_bench" "$size" --threads "$threads" "${bench_options[@]}" >>"$work/baseline.txt" &
        baseline_pid=$!
      fi
      "$bench" "$size" --threads "$threads" "${bench_options[@]}" >>"$work/kalp.txt"
      if [ -n "$baseline_pid" ]; then
        wait "$baseline_pid"
        baseline_pid=
      fi
      machine_load "after $threads threads"
    done
    if [ "$baseline" != none ]; then
      echo "baseline $baseline:"
      cat "$work/baseline.txt"
      echo "this tree ($(git rev-parse --short HEAD)):"
    fi
    cat "$work/kalp.txt"
    [ "$baseline" != none ] || continue
    # Lines of the same thread count side by side: the thread count, then
    # the baseline's fields 2.. (cpu in 5, E(HF) in 13, E(MP2) in 14), then
    # this tree's, o fields further on.
    join <(table "$work/baseline.txt" | cut -d' ' -f1-14 | sort -k1,1) \
      <(table "$work/kalp.txt" | cut -d' ' -f1-14 | sort -k1,1) | sort -n | awk -v ratios="$work/ratios.txt" '{
        o = (NF - 1) / 2
        d_hf = $(13 + o) - $13; if (d_hf < 0) d_hf = -d_hf
        d_mp2 = $(14 + o) - $14; if (d_mp2 < 0) d_mp2 = -d_mp2
        printf "  %2d threads: integral cpu %.2f s against %.2f s, %.3f of the baseline (%.2fx); |dE(HF)| %.1e, |dE(MP2)| %.1e\n",
          $1, $(5 + o), $5, $(5 + o) / $5, $5 / $(5 + o), d_hf, d_mp2
        printf "%d %.4f\n", $1, $(5 + o) / $5 >> ratios
      }'
  done
  if [ "$runs" -gt 1 ] && [ "$baseline" != none ]; then
    # Per thread count, over the pairs: min, median and max of the ratio.
    sort -k1,1n -k2,2g "$work/ratios.txt" | awk '
      function report() { if (n) printf "  %2d threads over %d pairs: integral cpu ratio min %.3f, median %.3f, max %.3f\n",
                                          t, n, r[1], (n % 2 ? r[(n + 1) / 2] : (r[n / 2] + r[n / 2 + 1]) / 2), r[n] }
      $1 != t { report(); t = $1; n = 0 }
      { r[++n] = $2 }
      END { report() }'
  fi
  if ! has_psi4; then
    echo "  psi4 not installed: no comparison"
    continue
  fi
  "$bench" "$size" "${bench_options[@]}" --psi4-input >"$work/psi4.in"
  for threads in $thread_counts; do
    kalp_total=$(awk -v t="$threads" '$1 == t && $2 ~ /^[0-9.]+$/ { print $11; exit }' "$work/kalp.txt")
    kalp_cpu=$(awk -v t="$threads" '$1 == t && $2 ~ /^[0-9.]+$/ { print $5 + $7 + $9; exit }' "$work/kalp.txt")
    if [ -z "$kalp_total" ]; then
      echo "  psi4 on $threads threads skipped: kalp's table has no run on $threads threads to compare with"
      continue
    fi
    status=0
    timeout "$psi4_timeout" /usr/bin/python3 bench/gaussian_psi4.py "$work/psi4.in" "$threads" "$convergence" \
      >"$work/psi4.txt" || status=$?
    if [ "$status" = 0 ]; then
      wall=$(awk '$1 == "wall" { print $2 }' "$work/psi4.txt")
      cpu=$(awk '$1 == "cpu" { print $2 }' "$work/psi4.txt")
      printf '  psi4 on %2d threads %9.2f s (%9.2f s)   %s  kalp/psi4 wall %.3f, cpu %.3f\n' "$threads" "$wall" "$cpu" \
        "$(tail -n 2 "$work/psi4.txt" | tr '\n' ' ')" "$(awk -v a="$kalp_total" -v b="$wall" 'BEGIN { print a / b }')" \
        "$(awk -v a="$kalp_cpu" -v b="$cpu" 'BEGIN { print a / b }')"
    elif [ "$status" = 124 ]; then
      printf '  psi4 on %2d threads did not finish in %s s   kalp/psi4 below %.3f\n' "$threads" "$psi4_timeout" \
        "$(awk -v a="$kalp_total" -v b="$psi4_timeout" 'BEGIN { print a / b }')"
    else
      echo "  psi4 on $threads threads failed (exit status $status): no comparison"
    fi
  done
  machine_load "after psi4"
done
