#!/usr/bin/env bash
# Runs the README's test command (./test.sh) on a clean clone of this checkout
# inside a minimal Debian 12 root made with debootstrap: a machine on which
# nothing of the project is installed, as a new user's is. A package missing
# from scripts/install-deps.sh fails here even where it was installed by hand.
# A command given after it runs next in the same root, once ./test.sh is
# green (CI: scripts/sanitize.sh --core).
#   usage: scripts/fresh-debian.sh [command [arguments...]]
# Exit: 0 green, 1 the test command (or the one given) failed, 3 no such root can be made here
# (not root, no debootstrap, no Debian mirror, no chroot mounts).
# Cached between runs in ${ZZ_FRESH_CACHE:-$XDG_CACHE_HOME/zz-fresh-debian}: the
# minimal root as a tar (unpacked afresh for every run), the downloaded
# packages and the compiler cache. The log of the run is fresh-debian.log there.
set -u
project=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZZ_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zz-fresh-debian}
cannot() { echo "fresh-debian: $*" >&2; exit 3; }

[ "$(id -u)" -eq 0 ] || cannot "needs root for debootstrap and chroot"
mkdir -p "$cache/apt-archives/partial" "$cache/ccache" || cannot "cannot make $cache"
if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null 2>&1 || cannot "cannot install debootstrap"
fi

base=$cache/bookworm-minbase.tar
if [ ! -f "$base" ]; then
  mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null)
  [ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list 2>/dev/null)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  tmp=$(mktemp -d "$cache/base.XXXXXX")
  echo "fresh-debian: making the minimal Debian 12 root (once)"
  if ! debootstrap --variant=minbase bookworm "$tmp" "$mirror" >"$cache/debootstrap.log" 2>&1; then
    rm -rf "$tmp"
    cannot "debootstrap failed (see $cache/debootstrap.log)"
  fi
  tar -C "$tmp" --exclude=./proc --exclude=./dev --exclude=./sys -cf "$base.partial" . && mv "$base.partial" "$base"
  rm -rf "$tmp"
fi

root=$cache/root
cleanup() {
  for m in "$root/var/cache/apt/archives" "$root/ccache" "$root/dev" "$root/proc"; do
    mountpoint -q "$m" && umount -R "$m"
  done
}
cleanup
rm -rf "$root" && mkdir -p "$root" && tar -C "$root" -xf "$base" || cannot "cannot unpack the root"
# The archive's "." is the 0700 folder debootstrap ran in; a Debian root is
# 0755, and tests that act as another user must be able to reach /tmp.
chmod 0755 "$root"
mkdir -p "$root/proc" "$root/dev" "$root/ccache" "$root/var/cache/apt/archives"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/resolv.conf; do
  [ -f "$f" ] && cp "$f" "$root$f"
done
git clone -q "$project" "$root/src" || cannot "cannot clone $project"
trap cleanup EXIT
mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" &&
  mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives" &&
  mount --bind "$cache/ccache" "$root/ccache" || cannot "cannot mount /proc, /dev and the caches in the root"

echo "fresh-debian: running ./test.sh${*:+ and then $*} in a minimal Debian 12 root (log: $cache/fresh-debian.log)"
SECONDS=0
# Packages downloaded once stay in the cache: apt keeps them when told to.
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/99keep-debs"
# Each step's time is written to the log after it ends.
chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin CI=true CCACHE_DIR=/ccache \
  ZZ_JOBS="${ZZ_JOBS:-$(nproc)}" bash -c 'cd /src && ./test.sh && echo "fresh-debian: ./test.sh green after ${SECONDS} s" &&
    { [ $# -eq 0 ] || { "$@" && echo "fresh-debian: $* green after ${SECONDS} s"; }; }' fresh-debian "$@" \
  >"$cache/fresh-debian.log" 2>&1
rc=$?
if [ $rc -eq 0 ]; then
  echo "fresh-debian: green in ${SECONDS} s:"
  grep -E '^fresh-debian: |tests passed' "$cache/fresh-debian.log"
  exit 0
fi
echo "fresh-debian: FAILED after ${SECONDS} s; the end of the log:"
tail -40 "$cache/fresh-debian.log"
exit 1
