#!/usr/bin/env bash
# Configures and builds the project in build/ (unity build, ccache when present).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
build="${ZZ_BUILD_DIR:-$root/build}"
# CI also compiles every library source on its own (cmake/SourceCheck.cmake),
# so that a source that does not include what it uses fails there, and
# treats every warning from the project's own code as an error (ZZ_WERROR).
check=OFF
[ -n "${CI:-}" ] && check=ON
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
    -DZZ_SOURCE_CHECK=$check -DZZ_WERROR=$check
elif [ "$check" = ON ]; then
  cmake -S "$root" -B "$build" -DZZ_SOURCE_CHECK=ON -DZZ_WERROR=ON >/dev/null
fi
jobs="${ZZ_JOBS:-$(nproc)}"
cmake --build "$build" -j "$jobs"
