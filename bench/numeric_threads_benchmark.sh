#!/usr/bin/env bash
# The thread scaling benchmark (bench_numeric_threads_benchmark) of this
# tree and of a baseline commit, built with the same flags and run in turn
# in the same session, with the load average and the host's steal time
# (bench/machine_load.sh) before, between and after.
# The baseline is built by bench/baseline_build.sh, with this tree's
# bench/numeric_threads_benchmark.cpp, so that both time the same cases.
#
# Usage: bench/numeric_threads_benchmark.sh [he4|atom10] [baseline-commit]
#   (both cases when none is given; baseline 264c82a, whose walks are serial; BASELINE=none: this tree alone)
set -euo pipefail
cd "$(dirname "$0")/.."
case_name=${1:-}
baseline=${2:-${BASELINE:-264c82a}}
build=${BUILD_DIR:-build}
source bench/machine_load.sh
cmake --build "$build" --target bench_numeric_threads_benchmark -j "${JOBS:-3}" >/dev/null

if [ "$baseline" != none ]; then
  baseline_bench=$(bench/baseline_build.sh "$baseline" "$build/numeric_threads_ab" bench_numeric_threads_benchmark bench/numeric_threads_benchmark.cpp)
  machine_load before
  echo "baseline $baseline:"
  "$baseline_bench" $case_name
  machine_load between
fi
echo "this tree ($(git rev-parse --short HEAD)):"
"$build/bench_numeric_threads_benchmark" $case_name
machine_load after
