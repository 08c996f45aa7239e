#!/usr/bin/env bash
# Builds the fuzzing harnesses (as corpus replays) and the core libraries
# they fuzz with clang, the compiler of scripts/fuzz.sh, in their own build
# tree: code that only the project's usual compiler takes (a C++20 feature
# clang does not have yet) fails here rather than in the next fuzzing round.
#
#   check-clang-build.sh <source folder> <build folder> <clang++>
set -euo pipefail
source_dir="$1"
build="$2"
compiler="$3"
export CCACHE_BASEDIR="$source_dir"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
if [ ! -f "$build/CMakeCache.txt" ]; then
  # No optimisation and no debug information: only whether it compiles counts.
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=ClangCheck -DCMAKE_CXX_FLAGS_CLANGCHECK="-O0 -g0" >/dev/null
fi
cmake --build "$build" -j "${ZZ_JOBS:-2}" --target zz_fuzz_replays
