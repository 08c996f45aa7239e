#pragma once
// What makes an update package trustworthy. The service's replies are sealed
// with a key that every copy of the program holds, so they prove nothing
// about who made a package. The publisher signs each release instead: the
// package carries, beside the program file, "release.json" (the version, the
// program file's name, its size in bytes and its SHA-256 in hex) and
// "release.sig", an Ed25519 signature of the exact bytes of "release.json"
// as 128 hex digits. Only the holder of the publisher's private key can make
// a signature that the public key of the installation's configuration
// accepts, and only a program whose size and digest are the signed ones, of
// a version newer than any this installation has run, is installed.

#include <cstdint>
#include <string>

// The signed description of a release.
struct ReleaseManifest {
    std::string version;
    std::string program; // the program file's name
    std::uint64_t size = 0;
    std::string sha256; // 64 lowercase hex digits
};

enum class ReleaseVerdict {
    Trusted,   // signed by the publisher, the program as signed, newer
    NotSigned, // no key, no or a bad signature, or a program unlike the signed one
    Older,     // signed, but not newer than the running or an installed version
};

// Ed25519 (RFC 8032) verification of `signature` (64 bytes) over `message`
// under `publicKey` (32 bytes). False for wrong sizes or a key that is no
// point of the curve.
bool VerifyEd25519(const std::string& message, const std::string& signature, const std::string& publicKey);

// The bytes of an even run of hex digits (either case); false for anything
// else, an empty text included.
bool DecodeHexDigits(const std::string& text, std::string& bytes);

// Checks the release unpacked in `folder`: "release.json" signed by
// `publicKeyHex` (64 hex digits) in "release.sig", naming `programName`, and
// the file of that name in `folder` of the signed size and digest, with a
// version newer than both `runningVersion` and `installedFloor` (the highest
// version installed before; may be empty). `manifest` is filled when the
// signature holds.
ReleaseVerdict CheckRelease(const std::string& folder, const std::string& programName,
                            const std::string& publicKeyHex, const std::string& runningVersion,
                            const std::string& installedFloor, ReleaseManifest& manifest);
