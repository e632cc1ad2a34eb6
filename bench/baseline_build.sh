#!/usr/bin/env bash
# Builds a benchmark program (or the engine itself) on the engine of a
# baseline commit, from `git archive` in a folder of its own, with this
# tree's source of the benchmark, when one is named, in place of the
# commit's (with bench/case_layout.h, which it may include), so that both
# builds time the same road; the compiler, build type, flags and launcher
# are read from the timed build's CMakeCache.txt, so that the code is the
# only difference. Prints the program's path.
#
# Usage: bench/baseline_build.sh COMMIT FOLDER TARGET SOURCE [TIMED_BUILD]
#   e.g. bench/baseline_build.sh 07e5b42 build/numeric_threads_ab bench_numeric_threads_benchmark bench/numeric_threads_benchmark.cpp build
#   bench/baseline_build.sh 07e5b42 build/kalp_ab kalp "" build   the commit's own sources alone
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$1 folder=$2 target=$3 source_file=${4:-} timed_build=${5:-${BUILD_DIR:-build}}
cached() { sed -n "s/^$1:[A-Z]*=//p" "$timed_build/CMakeCache.txt"; }
build_type=$(cached CMAKE_BUILD_TYPE)
type_flags=$(cached "CMAKE_CXX_FLAGS_${build_type^^}")
flags=$(cached CMAKE_CXX_FLAGS)
launcher=$(cached CMAKE_CXX_COMPILER_LAUNCHER)
compiler=$(readlink -f "$(cached CMAKE_CXX_COMPILER)")
wanted="$commit $compiler $build_type [$flags] [$type_flags]"
if [ "$(cat "$folder/commit" 2>/dev/null)" != "$wanted" ]; then
  rm -rf "$folder"
  mkdir -p "$folder/baseline-source"
  git archive "$commit" | tar -x -C "$folder/baseline-source"
  cmake -S "$folder/baseline-source" -B "$folder/baseline" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_"${build_type^^}"="$type_flags" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DBUILD_TESTING=OFF >/dev/null
  echo "$wanted" >"$folder/commit"
fi
if [ -n "$source_file" ]; then
  # The benchmark with the header that bridges the two engines' case storage.
  for file in "$source_file" bench/case_layout.h; do
    cmp -s "$file" "$folder/baseline-source/$file" || cp "$file" "$folder/baseline-source/$file"
  done
fi
cmake --build "$folder/baseline" --target "$target" -j "${JOBS:-3}" >/dev/null
echo "$folder/baseline/$target"
