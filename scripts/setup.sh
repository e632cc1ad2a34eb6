#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, then configures and builds the
# given targets (scripts/setup.sh kalp), or everything when none is given.
# Idempotent: nothing is installed or rebuilt when nothing changed. JOBS
# limits the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make ninja-build libgtest-dev libgmock-dev qt6-base-dev qt6-translations-l10n xvfb xauth x11-utils xdotool fonts-dejavu-core
  libxcb1-dev poppler-utils clang libclang-rt-14-dev lld)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# DEBUG_INFO (default -g) sets the debug information of a new build folder:
# CI takes -g1, line tables only, which still name file and line in a stack
# trace and compile in two thirds of the time.
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 ${DEBUG_INFO:--g} -DNDEBUG" >/dev/null
targets=()
[ "$#" -gt 0 ] && targets=(--target "$@")
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" "${targets[@]}"
