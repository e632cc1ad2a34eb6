#!/usr/bin/env bash
# Builds the whole tree with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own (so that CI
# proves that clang builds all of it too) and runs every engine and
# platform test there. Any finding ends the program it occurs in with exit
# status 86 (a test that runs the engine sees that status), so it fails the
# test and this script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh engine tests generator clang

build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${JOBS:-$(nproc)}
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# A folder configured before with another compiler starts afresh.
grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build_dir/CMakeCache.txt" ||
  rm -rf "$build_dir/CMakeCache.txt" "$build_dir/CMakeFiles"
[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 ${DEBUG_INFO:--g} $sanitize" -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$sanitize" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}" >/dev/null
# The build runs a program of its own (the help pictures' maker, on Qt):
# what it leaves allocated at its end is no finding of the tests.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build_dir" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:exitcode=86:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86
ctest --test-dir "$build_dir" -L '^(engine|platform|numbers)$' --output-on-failure -j "$jobs"
