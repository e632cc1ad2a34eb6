#!/usr/bin/env bash
# Runs the screenshot checks on a virtual X display; skipped (status 77)
# where xvfb-run is missing. scripts/setup.sh installs it.
set -euo pipefail
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run not found: screenshot checks skipped (scripts/setup.sh installs xvfb)"
  exit 77
fi
checks=$1
shift
mkdir -p "${@: -1}"
exec xvfb-run -a -s "-screen 0 1024x768x24" env -u QT_QPA_PLATFORM "$checks" "$@"
