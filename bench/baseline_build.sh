#!/usr/bin/env bash
# Builds a benchmark program on the engine of a baseline commit, from
# `git archive` in a folder of its own, with this tree's source of the
# benchmark in place of the commit's, so that both builds time the same
# road with the same flags; prints the program's path.
#
# Usage: bench/baseline_build.sh COMMIT FOLDER TARGET SOURCE
#   e.g. bench/baseline_build.sh 07e5b42 build/numeric_threads_ab bench_numeric_threads_benchmark bench/numeric_threads_benchmark.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$1 folder=$2 target=$3 source_file=$4
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "$(cat "$folder/commit" 2>/dev/null)" != "$commit" ]; then
  rm -rf "$folder"
  mkdir -p "$folder/baseline-source"
  git archive "$commit" | tar -x -C "$folder/baseline-source"
  cmake -S "$folder/baseline-source" -B "$folder/baseline" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
  echo "$commit" >"$folder/commit"
fi
cmp -s "$source_file" "$folder/baseline-source/$source_file" || cp "$source_file" "$folder/baseline-source/$source_file"
cmake --build "$folder/baseline" --target "$target" -j "${JOBS:-3}" >/dev/null
echo "$folder/baseline/$target"
