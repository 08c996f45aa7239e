#pragma once
// What makes an update package trustworthy. The service's replies are sealed
// with a key that every copy of the program holds, so they prove nothing
// about who made a package. The publisher signs each release instead: the
// package carries "release.json", which names the version and every file of
// the release (the program and its update module, each with its size in
// bytes and its SHA-256 in hex), and "release.sig", an Ed25519 signature of
// the exact bytes of "release.json" as 128 hex digits. Only the holder of the
// publisher's private key can make a signature that the public key of the
// installation's configuration accepts.
//
// Nothing of a package is unpacked before its signature holds: only the two
// small files are read from it, into memory. Then only the files the
// manifest names are taken out, each refused unless it has its signed size
// and digest; whatever else the package holds is never written anywhere.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One file of a release, as signed.
struct ReleaseFile {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256; // 64 lowercase hex digits
};

// The signed description of a release.
struct ReleaseManifest {
    std::string version;
    std::vector<ReleaseFile> files;
    // Filled by CheckReleasePackage: each file's bytes once they proved to be
    // the signed ones, by name; what an install writes.
    std::map<std::string, std::string> contents;
};

// What this installation expects of a release.
struct ReleaseExpectation {
    std::string programName;      // the program file's name
    std::string moduleName;       // the update module's file name
    std::string publicKeyHex;     // the publisher's key, 64 hex digits
    std::string runningVersion;   // the version of the running program
    std::string installedFloor;   // the highest version installed before; may be empty
    std::string announcedVersion; // the version the user was asked about
};

enum class ReleaseVerdict {
    Trusted,      // signed by the publisher, the files as signed, the version asked about and newer
    NotSigned,    // no key, no or a bad signature, a manifest that does not name exactly the program and module,
                  // or a file unlike the signed one
    NotAnnounced, // signed, but of another version than the one the user was asked about
    Older,        // signed, but not newer than the running or an installed version
};

// Ed25519 (RFC 8032) verification of `signature` (64 bytes) over `message`
// under `publicKey` (32 bytes), strict: false for wrong sizes, a key that is
// no point of the curve or of small order, a signature whose R is of small
// order or whose S is not below the group order.
bool VerifyEd25519(const std::string& message, const std::string& signature, const std::string& publicKey);

// The bytes of an even run of hex digits (either case); false for anything
// else, an empty text included.
bool DecodeHexDigits(const std::string& text, std::string& bytes);

// The manifest's members, each of its own type: "version" a text, "files" an
// array of objects with "name" (a plain file name) a text, "size" a whole
// number and "sha256" 64 lowercase hex digits. False for anything else.
bool ParseReleaseManifest(const std::string& text, ReleaseManifest& manifest);

// Checks the release package (a zip) `package` as described above. When it
// is trusted, its program and module have been written into `folder` (an
// existing, private folder ending in "/") under their own names, with
// "release.json" and "release.sig" beside them, and nothing else. `manifest`
// is filled once the signature holds.
ReleaseVerdict CheckReleasePackage(const std::string& package, const std::string& folder,
                                   const ReleaseExpectation& expected, ReleaseManifest& manifest);
