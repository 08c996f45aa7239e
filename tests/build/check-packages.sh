#!/usr/bin/env bash
# Proves that scripts/install-deps.sh installs everything the configured build
# uses: every CMake package configuration, pkg-config file and library that
# configure found must belong to a Debian package of the list or to one of
# their dependencies (Depends and Pre-Depends; a Recommends is not installed
# on a machine set up with --no-install-recommends).
#   usage: check-packages.sh <build-folder> <source-folder> [--without PACKAGE]...
# --without takes a package out of the list, to show that the check notices.
set -uo pipefail
build=$1
source=$2
shift 2
without=()
while [ $# -gt 0 ]; do
  case $1 in
    --without) without+=("$2"); shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "no $cache: configure first" >&2; exit 2; }
command -v dpkg-query >/dev/null && command -v apt-cache >/dev/null || { echo "not a Debian system" >&2; exit 2; }

listed=()
while read -r package; do
  skip=0
  for w in "${without[@]}"; do [ "$package" = "$w" ] && skip=1; done
  [ $skip -eq 0 ] && listed+=("$package")
done < <("$source/scripts/install-deps.sh" --list)

# The listed packages and everything they depend on, as installed here.
declare -A allowed
while read -r name; do
  name=${name#<}
  name=${name%>}
  allowed[${name%%:*}]=1
done < <(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ')

# The files configure used.
files=()
while IFS='=' read -r key value; do
  [ -d "$value" ] || continue
  for config in "$value"/*Config.cmake "$value"/*-config.cmake; do
    [ -f "$config" ] && files+=("$config")
  done
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$cache" | sed 's/:PATH=/=/')
while IFS='=' read -r key value; do
  [ -f "$value" ] && files+=("$value")
done < <(grep -E '^(pkgcfg_lib_[^:]+|[A-Z0-9_]+_LIBRARY):FILEPATH=/' "$cache" | sed 's/:FILEPATH=/=/')
while IFS='=' read -r key module; do
  dir=$(pkg-config --variable=pcfiledir "$module" 2>/dev/null)
  [ -n "$dir" ] && [ -f "$dir/$module.pc" ] && files+=("$dir/$module.pc")
done < <(grep -E '^[A-Z0-9_]+_MODULE_NAME:INTERNAL=' "$cache" | sed 's/:INTERNAL=/=/')
[ ${#files[@]} -gt 0 ] || { echo "configure used no package files: nothing checked" >&2; exit 1; }

# Every file the allowed packages install, from dpkg's own lists (asking
# dpkg -S file by file takes minutes).
lists=()
for package in "${!allowed[@]}"; do
  for list in "/var/lib/dpkg/info/$package.list" /var/lib/dpkg/info/"$package":*.list; do
    [ -f "$list" ] && lists+=("$list")
  done
done
known=$(mktemp)
trap 'rm -f "$known"' EXIT
cat "${lists[@]}" >"$known"

# With merged /usr a file may be recorded under /lib or /usr/lib, so every
# spelling of the file and of its link target is looked for.
mapfile -t reals < <(readlink -f "${files[@]}")
missing=$(for i in "${!files[@]}"; do
            f=${files[$i]} r=${reals[$i]}
            printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$f" "$r" "${f#/usr}" "${r#/usr}" "/usr$f" "/usr$r"
          done | awk -F'\t' 'NR == FNR { known[$0] = 1; next }
                              { for (i = 1; i <= NF; i++) if ($i in known) next; print $1 }' "$known" -)
failed=0
while read -r file; do
  [ -n "$file" ] || continue
  owner=$(dpkg-query -S "$(readlink -f "$file")" 2>/dev/null | sed -n 's/^\(.*\): .*$/\1/p')
  echo "MISSING: $file (package ${owner:-none}) is neither in scripts/install-deps.sh nor a dependency of a package there"
  failed=1
done <<<"$missing"
if [ $failed -eq 0 ]; then
  echo "all ${#files[@]} package files configure used come from the list or its dependencies"
fi
exit $failed
