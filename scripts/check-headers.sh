#!/usr/bin/env bash
# Compiles every header of the tree on its own (a one-line translation unit
# that includes only it, syntax check only), so that a header that does not
# include what it uses fails here even though the unity build hides it.
# Core headers get the core flags (no Qt), headers under a gui/ folder the Qt
# flags, both taken from the build's compile_commands.json.
#
#   scripts/check-headers.sh [source folder] [build folder]
#
# Runs ZZ_JOBS compilers at once (default: the number of cores). Exits 1,
# naming each header and the compiler's complaint, when one fails.
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
build="$(cd "${2:-${ZZ_BUILD_DIR:-$root/build}}" && pwd)"
commands="$build/compile_commands.json"
if [ ! -f "$commands" ]; then
  echo "no $commands: build the project first" >&2
  exit 2
fi
compiler="$(grep -m1 -o '"command": "[^ ]*' "$commands" | sed 's/"command": "//')"

# The include folders, system include folders, definitions and language
# standard of the compile commands that use Qt ("gui") or do not ("core").
# Definitions holding quotes are left out: no header depends on them.
flags_of() {
  local select=(-v)
  [ "$1" = gui ] && select=()
  grep '"command"' "$commands" | grep "${select[@]}" -e '-DQT_CORE_LIB' |
    sed 's/^ *"command": "//; s/",\{0,1\}$//' | tr ' ' '\n' | awk '
      /^-isystem$/ { getline path; print "-isystem " path; next }
      /^-I/ || /^-std=/ { print; next }
      /^-D/ && !/[\\"]/ { print; next }' | sort -u | tr '\n' ' '
}
core_flags="$(flags_of core)"
gui_flags="$(flags_of gui)"
# A header that passed is checked again only when its flags changed or it, or
# a project header it includes, is newer than its pass (the compiler's
# dependency list of the last check says which). Below that, ccache keeps
# the verdicts of a fresh clone's checks. The translation units stay at fixed
# paths below the build folder so that both recognise them.
launcher=""
if command -v ccache >/dev/null; then
  launcher=ccache
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
units="$build/header-check"
export compiler launcher core_flags gui_flags root units

flags_for() {
  case "/$1" in */gui/*) flags="$gui_flags" ;; *) flags="$core_flags" ;; esac
}
export -f flags_for

# True when the header's last pass still holds (bash built-ins only: this runs
# for every header each time).
passed_before() {
  local unit="$units/${1%.h}.cpp" stored="" deps="" dep flags
  flags_for "$1"
  [ -f "$unit.ok" ] && [ -f "$unit.d" ] || return 1
  IFS= read -r stored <"$unit.ok" || true
  [ "$stored" = "$flags" ] || return 1
  IFS= read -r -d '' deps <"$unit.d" || true
  deps="${deps#*:}"
  for dep in ${deps//\\/ }; do
    [ -e "$dep" ] && [ ! "$dep" -nt "$unit.ok" ] || return 1
  done
}

check_one() {
  local header="$1" unit="$units/${1%.h}.cpp" flags
  flags_for "$header"
  mkdir -p "$(dirname "$unit")"
  rm -f "$unit.ok"
  printf '#include "%s"\n' "$header" >"$unit"
  # shellcheck disable=SC2086
  if ! output="$(cd "$root" && $launcher "$compiler" $flags -I"$root" -fsyntax-only -c "$unit" -MMD -MF "$unit.d" 2>&1)"; then
    printf '%s does not compile on its own:\n%s\n\n' "$header" "$output"
    return 1
  fi
  printf '%s\n' "$flags" >"$unit.ok"
}
export -f check_one

cd "$root"
# Generated headers of a build folder inside the tree are not the tree's own.
inside="./${build#"$root"/}"
headers="$(find . \( -path ./build -o -path './build-*' -o -path "$inside" -o -path ./.git \) -prune -o -name '*.h' -print |
  sed 's|^\./||' | sort)"
count="$(printf '%s\n' "$headers" | wc -l)"
stale=()
while read -r header; do
  passed_before "$header" || stale+=("$header")
done <<<"$headers"
if [ ${#stale[@]} -eq 0 ] || printf '%s\n' "${stale[@]}" | xargs -P "${ZZ_JOBS:-$(nproc)}" -I{} bash -c 'check_one "$1"' _ {}; then
  echo "all $count headers compile on their own (${#stale[@]} checked now)"
else
  exit 1
fi
