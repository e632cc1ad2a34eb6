#!/usr/bin/env bash
# The thread scaling benchmark (bench_numeric_threads_benchmark) of this
# tree and of a baseline commit, built with the same flags and run in turn
# in the same session, with the load average before, between and after.
# The baseline is built from `git archive` in a folder of its own, with
# this tree's bench/numeric_threads_benchmark.cpp in place, so that both
# time the same cases.
#
# Usage: bench/numeric_threads_benchmark.sh [he4|atom10] [baseline-commit]
#   (both cases when none is given; baseline 07e5b42; BASELINE=none: this tree alone)
set -euo pipefail
cd "$(dirname "$0")/.."
case_name=${1:-}
baseline=${2:-${BASELINE:-07e5b42}}
build=${BUILD_DIR:-build}
source_file=bench/numeric_threads_benchmark.cpp
cmake --build "$build" --target bench_numeric_threads_benchmark -j "${JOBS:-3}" >/dev/null

if [ "$baseline" != none ]; then
  ab=$build/numeric_threads_ab
  if [ "$(cat "$ab/commit" 2>/dev/null)" != "$baseline" ]; then
    rm -rf "$ab"
    mkdir -p "$ab/baseline-source"
    git archive "$baseline" | tar -x -C "$ab/baseline-source"
    cmake -S "$ab/baseline-source" -B "$ab/baseline" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
    echo "$baseline" >"$ab/commit"
  fi
  cmp -s "$source_file" "$ab/baseline-source/$source_file" || cp "$source_file" "$ab/baseline-source/$source_file"
  cmake --build "$ab/baseline" --target bench_numeric_threads_benchmark -j "${JOBS:-3}" >/dev/null
  echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "baseline $baseline:"
  "$ab/baseline/bench_numeric_threads_benchmark" $case_name
  echo "load average between: $(cut -d' ' -f1-3 /proc/loadavg)"
fi
echo "this tree ($(git rev-parse --short HEAD)):"
"$build/bench_numeric_threads_benchmark" $case_name
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
