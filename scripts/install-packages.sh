#!/usr/bin/env bash
# Installs the Debian packages of the given parts that a fresh machine
# lacks, with apt-get (through sudo when not run as root); nothing when all
# are there. Parts: engine (compiler and build tools, all the engine
# needs), tests (GoogleTest), generator (Qt 6 and the X tools of its
# screenshot checks), clang (the sanitizer and fuzz builds), format
# (clang-format for scripts/check-format.sh).
# Usage: scripts/install-packages.sh engine [tests generator clang]
set -euo pipefail

declare -A parts=(
  [engine]="g++ cmake ninja-build lld"
  [tests]="libgtest-dev libgmock-dev"
  [generator]="qt6-base-dev qt6-translations-l10n libxcb1-dev xvfb xauth x11-utils xdotool openbox fonts-dejavu-core
               poppler-utils"
  [clang]="clang libclang-rt-14-dev"
  [format]="clang-format python3"
)
missing=()
for part in "$@"; do
  [ -n "${parts[$part]+set}" ] || { echo "install-packages.sh: no part named $part" >&2; exit 2; }
  for package in ${parts[$part]}; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
