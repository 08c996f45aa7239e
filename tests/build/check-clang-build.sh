#!/usr/bin/env bash
# Compiles the fuzzing harnesses (as corpus replays) and every source of the
# core libraries they fuzz with clang, the compiler of scripts/fuzz.sh, in
# their own build tree: code that only the project's usual compiler takes (a
# C++20 feature clang does not have yet) fails here rather than in the next
# fuzzing round. Whether it compiles is all this asks, so clang parses and
# checks each unit in full without generating code (cmake/syntax-only.sh),
# and nothing is linked: the same linker links the usual build's replays.
#
# With warnings as errors (1, as the build that runs it has them), a warning
# clang gives in the project's own code fails the check too.
#
#   check-clang-build.sh <source folder> <build folder> <clang++> [warnings as errors: 0 or 1]
set -euo pipefail
source_dir="$1"
build="$2"
compiler="$3"
werror=OFF
[ "${4:-0}" = 1 ] && werror=ON
export CCACHE_BASEDIR="$source_dir"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
if ! grep -q '^ZZ_SYNTAX_ONLY:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=ClangCheck -DCMAKE_CXX_FLAGS_CLANGCHECK="-O0 -g0" -DZZ_SYNTAX_ONLY=ON \
    -DZZ_WERROR=$werror >/dev/null
elif ! grep -q "^ZZ_WERROR:BOOL=$werror\$" "$build/CMakeCache.txt"; then
  cmake -S "$source_dir" -B "$build" -DZZ_WERROR=$werror >/dev/null
fi
# Every object file the replay programs are linked from, and what these need
# built first (generated sources).
mapfile -t objects < <(ninja -C "$build" -t inputs zz_fuzz_replays | grep '\.o$')
[ "${#objects[@]}" -gt 0 ] || { echo "no object files found for the fuzzing harnesses" >&2; exit 1; }
ninja -C "$build" -j "${ZZ_JOBS:-2}" "${objects[@]}"
