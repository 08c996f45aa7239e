#!/usr/bin/env bash
# Installs what is missing, builds, and starts the workbench: ./run.sh [project.peng]
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No graphical display: set DISPLAY (or run under Xvfb: xvfb-run -s '-screen 0 1600x900x24' ./run.sh)." >&2
  exit 2
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${ZZ_BUILD_DIR:-$root/build}/bin/ZevuzaZadodazorir" "$@"
