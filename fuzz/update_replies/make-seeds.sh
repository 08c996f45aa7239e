#!/usr/bin/env bash
# Writes the signed seeds of the update-replies harness: releases in the form
# a publisher ships them (the program and the update module, "release.json"
# naming both with size and SHA-256, "release.sig" over its exact bytes),
# signed with scripts/sign-release.sh and the harness's own key
# (seed-signing-key.pem here, whose public half is the harness's "publicKey";
# it signs these seeds and nothing else). Run it again after a change of the
# manifest's form, so that the seeds keep reaching the install.
#
#   fuzz/update_replies/make-seeds.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
key="$here/seed-signing-key.pem"
seeds="$here/seeds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The harness's program file name, the module's, and what the release holds.
printf '#!/bin/sh\necho signed release\n' > "$work/zevuza"
printf 'the update module of the signed release' > "$work/libzz_update_crypto.so"
for version in 2.8.0.0 2.5.0.0; do
  "$root/scripts/sign-release.sh" "$work/zevuza" "$work/libzz_update_crypto.so" "$version" "$key" "$work/$version"
done

# seed NAME COMMAND PACKAGE_ENTRIES... : the command byte (0 Download and
# Install, 1 Download updates, 3 the check at start-up), the service's
# replies, and the package as a zip of the given entries ("name=file").
seed() {
  local name="$1" command="$2"
  shift 2
  python3 - "$work" "$seeds/$name" "$command" "$@" <<'PY'
import io, sys, zipfile
work, out, command, entries = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
package = io.BytesIO()
with zipfile.ZipFile(package, "w", zipfile.ZIP_DEFLATED) as archive:
    for entry in entries:
        name, _, source = entry.partition("=")
        data = source[5:].encode() if source.startswith("text:") else open(f"{work}/{source}", "rb").read()
        archive.writestr(zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0)), data, zipfile.ZIP_DEFLATED)
replies = [b'J[{"FILE_VERSION":"2.8.0.0"}]']
if command == 3:
    replies.append(b'J[{"FORCE_UPDATE":0}]')
replies += [b'J[{"FILENAME":"update-2.8.zip"}]', b"Z" + package.getvalue(), b"J[]"]
open(out, "wb").write(bytes([command]) + b"\n====\n".join(replies))
PY
}

release=(zevuza=zevuza libzz_update_crypto.so=libzz_update_crypto.so)
signed=("${release[@]}" release.json=2.8.0.0/release.json release.sig=2.8.0.0/release.sig)
extras=(report.pdf=text:x .hidden=text:y ../escape=text:z install.sh=text:rm)
seed install_signed 0 "${signed[@]}"
seed install_with_extras 0 "${signed[@]}" "${extras[@]}"
seed download_signed 1 "${signed[@]}"
seed download_with_extras 1 "${signed[@]}" "${extras[@]}"
seed start_up_install 3 "${signed[@]}"
# Signed, but of another version than the one announced.
seed install_older_signed 0 "${release[@]}" release.json=2.5.0.0/release.json release.sig=2.5.0.0/release.sig
# The manifest changed after signing: its signature no longer holds.
sed 's/"2\.8\.0\.0"/"9.9.0.0"/' "$work/2.8.0.0/release.json" > "$work/changed.json"
seed install_changed_manifest 0 "${release[@]}" release.json=changed.json release.sig=2.8.0.0/release.sig
# A signed manifest of the program alone, without its module: no release.
mkdir -p "$work/alone"
printf '{"version":"2.8.0.0","files":[{"name":"zevuza","size":%s,"sha256":"%s"}]}' \
  "$(stat -c %s "$work/zevuza")" "$(sha256sum "$work/zevuza" | cut -d' ' -f1)" > "$work/alone/release.json"
openssl pkeyutl -sign -rawin -inkey "$key" -in "$work/alone/release.json" | od -An -v -tx1 | tr -d ' \n' \
  > "$work/alone/release.sig"
seed install_program_alone 0 zevuza=zevuza release.json=alone/release.json release.sig=alone/release.sig
