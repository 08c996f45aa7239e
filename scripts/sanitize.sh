#!/usr/bin/env bash
# Builds the project and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs every test there. Any
# out-of-bounds access, use after free, leak or undefined behaviour ends the
# test that caused it with the sanitizer's report. Not part of ./test.sh: the
# sanitized build takes as long again as the normal one.
#
# With --thread first, ThreadSanitizer instead, in build-tsan/: any data race
# or lock-order inversion between the threads of a run ends its test with the
# report. The work spread over threads is the torque-and-drag run's and the
# BHA sensitivity sweep's, so that is where to point it.
#
# With --core, only the programs that need no display are built and run: the
# test programs of the core folders (but update's, which look at the built
# workbench program) and the replays of the fuzzing harnesses' seeds and
# reproducers (ctest's label "core"), without the windows' libraries. CI
# (.ci/run) runs "scripts/sanitize.sh --core" after ./test.sh.
#
#   scripts/sanitize.sh [ctest arguments...]     e.g. scripts/sanitize.sh -R platform/grid
#   scripts/sanitize.sh --thread [ctest arguments...]   e.g. scripts/sanitize.sh --thread -R torque_drag
#   scripts/sanitize.sh --core [ctest arguments...]
#
# ZZ_JOBS sets the build and test jobs (default: all cores); ZZ_ASAN_BUILD_DIR
# and ZZ_TSAN_BUILD_DIR the build folders. With CI set, as in scripts/build.sh,
# a compiler warning from the project's own code fails the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
mode=address
core=false
while [ $# -gt 0 ]; do
  case "$1" in
    --thread) mode=thread ;;
    --core) core=true ;;
    *) break ;;
  esac
  shift
done
werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs="${ZZ_JOBS:-$(nproc)}"
if [ "$mode" = thread ]; then
  build="${ZZ_TSAN_BUILD_DIR:-$root/build-tsan}"
  flags="-fsanitize=thread -fno-omit-frame-pointer"
else
  build="${ZZ_ASAN_BUILD_DIR:-$root/build-asan}"
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -O1 keeps the run fast and the stacks readable; line tables name the lines.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1 $flags" \
    -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="$flags" -DZZ_WERROR=$werror
elif [ "$werror" = ON ]; then
  cmake -S "$root" -B "$build" -DZZ_WERROR=ON >/dev/null
fi
if $core; then
  cmake --build "$build" -j "$jobs" --target zz_core_tests
  set -- -L '^core$' "$@"
else
  cmake --build "$build" -j "$jobs"
fi

export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT
suppressions="$root/scripts/sanitize-suppressions"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:abort_on_error=0:suppressions=$suppressions/asan.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.txt:print_suppressions=0"
# A race report fails the test (exit code 66) at the end of the test program.
# A test that runs a program (pdftotext, a forked other user) from a process
# whose Qt threads are running forks with threads alive; the child execs at
# once, so ThreadSanitizer is told to let it.
export TSAN_OPTIONS="halt_on_error=0:exitcode=66:second_deadlock_stack=1:die_after_fork=0:suppressions=$suppressions/tsan.txt"
# Tests to leave out, as a gtest filter list ("Suite.Test:Suite.Test"), while
# a fault they show is being mended; none today.
known="${ZZ_SANITIZE_KNOWN-}"
if [ -n "$known" ]; then
  export GTEST_FILTER="-$known"
  echo "Skipping the known faults: $known"
fi
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 1200 "$@"
