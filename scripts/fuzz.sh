#!/usr/bin/env bash
# Builds the fuzzing harnesses of fuzz/ with clang and libFuzzer (under
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/ and runs
# each for the given time, at most ZZ_FUZZ_PARALLEL (default 3) at once.
#
#   scripts/fuzz.sh [seconds] [harness...]      default: 60 seconds, every harness
#
# Each harness grows its working corpus in build-fuzz/corpus/<name>/, started
# from fuzz/<name>/seeds/; an input that crashes, leaks, hangs or runs out of
# memory is saved in fuzz/<name>/findings/. The log of each run is
# build-fuzz/logs/<name>.log; the summary line per harness gives its
# executions and findings. Exits non-zero when anything was found.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/*/seeds; do harnesses+=("$(basename "$(dirname "$dir")")"); done
fi
parallel="${ZZ_FUZZ_PARALLEL:-3}"
jobs="${ZZ_JOBS:-$(nproc)}"

# libFuzzer comes with clang's runtime libraries.
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
"$root/scripts/install-deps.sh"

export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
build="${ZZ_FUZZ_BUILD_DIR:-$root/build-fuzz}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DZZ_FUZZ=ON -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz \
    -DCMAKE_CXX_FLAGS_FUZZ="-O1 -g1 -fsanitize=fuzzer-no-link $flags" \
    -DCMAKE_EXE_LINKER_FLAGS_FUZZ="$flags"
fi
targets=()
for name in "${harnesses[@]}"; do targets+=("zz_fuzz_$name"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

mkdir -p "$build/logs"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# The harnesses' scratch files, in memory where possible (see fuzz/common/FuzzScratch.h).
scratch_base=/dev/shm
[ -w "$scratch_base" ] || scratch_base="${TMPDIR:-/tmp}"
export ZZ_FUZZ_SCRATCH_ROOT="$(mktemp -d "$scratch_base/zz-fuzz-run.XXXXXX")"
trap 'rm -rf "$runtime" "$ZZ_FUZZ_SCRATCH_ROOT"' EXIT

run_one() {
  local name="$1"
  local corpus="$build/corpus/$name" findings="$root/fuzz/$name/findings"
  mkdir -p "$corpus" "$findings"
  # One fuzzing job in a child process that is restarted after each finding,
  # so a run goes on for its whole time and collects every finding. An input
  # that runs 25 s is a finding in itself, although the .xls reader gives up
  # only after 60 s.
  "$build/fuzz/zz_fuzz_$name" "$corpus" "$root/fuzz/$name/seeds" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -artifact_prefix="$findings/" -print_final_stats=1 -close_fd_mask=1 \
    >"$build/logs/$name.log" 2>&1 || true
  # The last status line of the fork mode: "#<executions>: cov: ... oom/timeout/crash: 0/0/0 time: ..."
  local status executions counts found
  status="$(grep -a '^#[0-9]*: cov:' "$build/logs/$name.log" | tail -1)"
  executions="$(sed -n 's/^#\([0-9]*\):.*/\1/p' <<<"$status")"
  counts="$(sed -n 's/.*oom\/timeout\/crash: \([0-9/]*\).*/\1/p' <<<"$status")"
  found="$(ls "$findings" 2>/dev/null | wc -l)"
  echo "$name: ${seconds}s, ${executions:-?} executions, oom/timeout/crash ${counts:-?}," \
    "corpus $(ls "$corpus" | wc -l) inputs, ${found} inputs in fuzz/$name/findings/"
}

status=0
running=0
for name in "${harnesses[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
for name in "${harnesses[@]}"; do
  if [ -n "$(ls "$root/fuzz/$name/findings" 2>/dev/null)" ]; then status=1; fi
  rmdir "$root/fuzz/$name/findings" 2>/dev/null || true
done
exit "$status"
