#!/usr/bin/env bash
# Signs a release of the program for the update service: writes
# "release.json" (the version, the program file's name, its size in bytes and
# its SHA-256 in hex) and "release.sig" (the Ed25519 signature of the exact
# bytes of release.json, as 128 hex digits) into the output folder. Put both
# into the update package beside the program file; the program installs a
# package only when the public key of its "update-service.json" accepts the
# signature and the program file is the one described.
#
#   scripts/sign-release.sh PROGRAM VERSION PRIVATE_KEY.pem OUTPUT_FOLDER
#   scripts/sign-release.sh --new-key PRIVATE_KEY.pem     makes a key pair's private half (mode 0600)
#   scripts/sign-release.sh --public-key PRIVATE_KEY.pem  prints the 64 hex digits of "publicKey"
#
# Keep the private key off every machine that serves or builds the program.
set -euo pipefail

usage() {
  sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2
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
[ $# -eq 4 ] || usage
program="$1" version="$2" key="$3" out="$4"
[ -f "$program" ] || { echo "sign-release: no program file $program" >&2; exit 1; }
[ -f "$key" ] || { echo "sign-release: no private key $key" >&2; exit 1; }
case "$version" in
  *[!0-9.]*|"") echo "sign-release: a version is digits and dots, such as 2.8.0.0" >&2; exit 1 ;;
esac
name="$(basename "$program")"
case "$name" in
  *[\"\\]*) echo "sign-release: the program file's name must not hold a quote or a backslash" >&2; exit 1 ;;
esac
mkdir -p "$out"
size="$(stat -c %s "$program")"
digest="$(sha256sum "$program" | cut -d' ' -f1)"
# One line, no line end: the signature covers these exact bytes.
printf '{"version":"%s","program":"%s","size":%s,"sha256":"%s"}' \
  "$version" "$name" "$size" "$digest" > "$out/release.json"
signature="$(mktemp)"
trap 'rm -f "$signature"' EXIT
openssl pkeyutl -sign -rawin -inkey "$key" -in "$out/release.json" -out "$signature"
od -An -v -tx1 "$signature" | tr -d ' \n' > "$out/release.sig"
echo >> "$out/release.sig"
