#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# The working catalogues of the windows under test go here, not to the user's own.
export XDG_DATA_HOME="$runtime/data"
trap 'rm -rf "$runtime"' EXIT
cd "${ZZ_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "${ZZ_JOBS:-$(nproc)}" "$@"
