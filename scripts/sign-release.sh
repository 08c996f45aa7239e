#!/usr/bin/env bash
# Signs a release of the program for the update service: writes
# "release.json" and "release.sig" into the output folder. release.json names
# the version and each file of the release, the program and its update
# module (libzz_update_crypto.so), with its size in bytes and its SHA-256 in
# hex; release.sig is the Ed25519 signature of the exact bytes of
# release.json, as 128 hex digits. Put both into the update package beside
# the two files. The program reads nothing else of a package before the
# public key of its "update-service.json" accepts the signature, then takes
# out only the two files named, each of its signed size and digest, and
# installs them together, when the version is the one the service announced.
#
#   scripts/sign-release.sh PROGRAM MODULE VERSION PRIVATE_KEY.pem OUTPUT_FOLDER
#   scripts/sign-release.sh --new-key PRIVATE_KEY.pem     makes a key pair's private half (mode 0600)
#   scripts/sign-release.sh --public-key PRIVATE_KEY.pem  prints the 64 hex digits of "publicKey"
#
# VERSION is one to four fields of one to nine digits each, such as 2.8.0.0.
# Keep the private key off every machine that serves or builds the program.
set -euo pipefail

usage() {
  sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

public_key_hex() {
  # The DER form of an Ed25519 public key ends with the 32 key bytes.
  openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | od -An -v -tx1 | tr -d ' \n'
}

case "${1-}" in
  --new-key)
    [ $# -eq 2 ] || usage
    [ ! -e "$2" ] || { echo "sign-release: $2 exists; not overwritten" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$2")
    exit 0 ;;
  --public-key)
    [ $# -eq 2 ] || usage
    public_key_hex "$2"
    echo
    exit 0 ;;
  -*|"") usage ;;
esac
[ $# -eq 5 ] || usage
program="$1" module="$2" version="$3" key="$4" out="$5"
[ -f "$program" ] || { echo "sign-release: no program file $program" >&2; exit 1; }
[ -f "$module" ] || { echo "sign-release: no module file $module" >&2; exit 1; }
[ -f "$key" ] || { echo "sign-release: no private key $key" >&2; exit 1; }
if ! [[ "$version" =~ ^[0-9]{1,9}(\.[0-9]{1,9}){0,3}$ ]]; then
  echo "sign-release: a version is one to four fields of one to nine digits, such as 2.8.0.0" >&2
  exit 1
fi
# One entry of "files" for a file of the release.
file_entry() {
  local name
  name="$(basename "$1")"
  case "$name" in
    *[\"\\]*) echo "sign-release: the file name $name must not hold a quote or a backslash" >&2; exit 1 ;;
  esac
  printf '{"name":"%s","size":%s,"sha256":"%s"}' \
    "$name" "$(stat -c %s "$1")" "$(sha256sum "$1" | cut -d' ' -f1)"
}
program_entry="$(file_entry "$program")"
module_entry="$(file_entry "$module")"
[ "$(basename "$program")" != "$(basename "$module")" ] || { echo "sign-release: the program and the module share a name" >&2; exit 1; }
mkdir -p "$out"
# One line, no line end: the signature covers these exact bytes.
printf '{"version":"%s","files":[%s,%s]}' "$version" "$program_entry" "$module_entry" > "$out/release.json"
signature="$(mktemp)"
trap 'rm -f "$signature"' EXIT
openssl pkeyutl -sign -rawin -inkey "$key" -in "$out/release.json" -out "$signature"
od -An -v -tx1 "$signature" | tr -d ' \n' > "$out/release.sig"
echo >> "$out/release.sig"
