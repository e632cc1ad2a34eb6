#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, then configures and builds the
# given targets (scripts/setup.sh kalp), or everything when none is given.
# The engine alone (the target kalp) needs only the compiler and the build
# tools: a new build folder made for it leaves out the tests and the
# generator (KALP_ENGINE_ONLY), and any other target brings them in.
# Idempotent: nothing is installed or rebuilt when nothing changed. JOBS
# limits the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

engine_only=OFF
[ "$#" -gt 0 ] && [ "$*" = kalp ] && engine_only=ON
if [ "$engine_only" = ON ]; then
  scripts/install-packages.sh engine
else
  scripts/install-packages.sh engine tests generator
fi

# DEBUG_INFO (default -g) sets the debug information of a new build folder:
# CI takes -g1, line tables only, which still name file and line in a stack
# trace and compile in two thirds of the time. WARNINGS_AS_ERRORS=ON (what
# CI sets) makes the folder's warnings fail the build, whether the folder is
# new or found; set to OFF it turns that off in a found folder.
build_dir=${BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 ${DEBUG_INFO:--g} -DNDEBUG" -DKALP_ENGINE_ONLY="$engine_only" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}" >/dev/null
else
  settings=()
  [ "$engine_only" = OFF ] && grep -qs '^KALP_ENGINE_ONLY:BOOL=ON$' "$build_dir/CMakeCache.txt" &&
    settings+=(-DKALP_ENGINE_ONLY=OFF)
  [ -n "${WARNINGS_AS_ERRORS:-}" ] &&
    ! grep -qsx "CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]*=$WARNINGS_AS_ERRORS" "$build_dir/CMakeCache.txt" &&
    settings+=(-DCMAKE_COMPILE_WARNING_AS_ERROR="$WARNINGS_AS_ERRORS")
  [ "${#settings[@]}" -eq 0 ] || cmake -S . -B "$build_dir" "${settings[@]}" >/dev/null
fi
targets=()
[ "$#" -gt 0 ] && targets=(--target "$@")
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" "${targets[@]}"
