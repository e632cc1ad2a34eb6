#!/usr/bin/env bash
# Runs a screenshot check on a virtual X display of its own; skipped (status
# 77) where Xvfb is missing. scripts/setup.sh installs it.
# The server picks a free display itself and names it on a pipe once it
# takes clients (-displayfd): "xvfb-run -a" guesses a number, and two checks
# started at one moment (by ctest -j, or by another build's run) could end
# up sharing one display, each dragging and photographing the other's
# windows.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb not found: screenshot checks skipped (scripts/setup.sh installs xvfb)"
  exit 77
fi
checks=$1
shift
mkdir -p "${@: -1}"
coproc server { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null; }
server_pid=$server_PID
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
if ! read -r display <&"${server[0]}"; then
  echo "Xvfb did not start"
  exit 1
fi
status=0
env -u QT_QPA_PLATFORM DISPLAY=":$display" "$checks" "$@" || status=$?
exit "$status"
