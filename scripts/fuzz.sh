#!/usr/bin/env bash
# Builds the readers' libFuzzer targets with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer in a build folder of their own, and runs
# each for FUZZ_SECONDS (default 20) from its seeds and what earlier runs
# there found. The engine's and the generator's data-file readers start from
# the data files of tests/fixtures and examples, the result read-back from the
# engine results of tests/fixtures/resultados; the others from
# fuzz/corpus/<target>. A crash, hang, leak or sanitizer report
# fails the script; the input that shows it is kept in <build>/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh engine clang

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}
jobs=${JOBS:-$(nproc)}
[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -G Ninja -DKALP_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 ${DEBUG_INFO:--g}" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target fuzz_targets

# The fuzzers write each input to a file below TMPDIR: a folder of this
# run's own, removed at its end.
fuzz_temporary=$(mktemp -d)
trap 'rm -rf "$fuzz_temporary"' EXIT
export TMPDIR=$fuzz_temporary
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/artifacts"
declare -A seeds=([case_reader]="tests/fixtures examples" [integral_file]=fuzz/corpus/integral_file
  [radial_expression]=fuzz/corpus/radial_expression [generator_data_file]="tests/fixtures examples"
  [result_readback]=tests/fixtures/resultados)
# Each target runs on a processor of its own, JOBS of them at a time, so
# every one still gets its full FUZZ_SECONDS of one processor.
fuzz() {
  local target=$1 corpus="$build_dir/corpus/$1"
  mkdir -p "$corpus"
  echo "fuzzing $target for $seconds s"
  "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$target-" "$corpus" ${seeds[$target]} \
    2>"$build_dir/$target.log" || { tail -n 60 "$build_dir/$target.log"; return 1; }
  grep -E "stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" "$build_dir/$target.log"
}
targets=(case_reader integral_file radial_expression generator_data_file result_readback)
for target in "${targets[@]}"; do
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (fuzz "$target" >"$build_dir/$target.summary" && echo 0 >"$build_dir/$target.status" ||
    echo 1 >"$build_dir/$target.status") &
done
wait
failed=0
for target in "${targets[@]}"; do
  cat "$build_dir/$target.summary"
  [ "$(cat "$build_dir/$target.status")" = 0 ] || failed=1
done
exit "$failed"
