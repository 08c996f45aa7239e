#include "update/UpdateRelease.h"

#include "update/UpdateCryptoFunctions.h"
#include "update/UpdateDigest.h"
#include "update/UpdateVersion.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A manifest and a signature are a few hundred bytes; anything much larger
// is not read at all.
constexpr std::uintmax_t kLargestManifestBytes = 64 * 1024;

// The whole of a regular file (no link, no folder) of at most `largest`
// bytes; false otherwise.
bool ReadSmallRegularFile(const fs::path& path, std::uintmax_t largest, std::string& bytes) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::is_regular_file(status))
        return false;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largest)
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return bytes.size() == size;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLowerHexDigest(const std::string& text) {
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The manifest's members, each of its own type; false when any is missing
// or of another type.
bool ParseManifest(const std::string& text, ReleaseManifest& manifest) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    const auto version = json.find("version");
    const auto program = json.find("program");
    const auto size = json.find("size");
    const auto sha256 = json.find("sha256");
    if (version == json.end() || !version->is_string() || program == json.end() || !program->is_string() ||
        size == json.end() || !size->is_number_unsigned() || sha256 == json.end() || !sha256->is_string())
        return false;
    manifest.version = version->get<std::string>();
    manifest.program = program->get<std::string>();
    manifest.size = size->get<std::uint64_t>();
    manifest.sha256 = sha256->get<std::string>();
    return IsLowerHexDigest(manifest.sha256);
}

} // namespace

bool VerifyEd25519(const std::string& message, const std::string& signature, const std::string& publicKey) {
    const UpdateCryptoFunctions* crypto = UpdateCrypto();
    return crypto != nullptr && crypto->verifyEd25519(message, signature, publicKey);
}

bool DecodeHexDigits(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.empty() || text.size() % 2 != 0)
        return false;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const int high = HexValue(text[at]);
        const int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

ReleaseVerdict CheckRelease(const std::string& folder, const std::string& programName,
                            const std::string& publicKeyHex, const std::string& runningVersion,
                            const std::string& installedFloor, ReleaseManifest& manifest) {
    manifest = ReleaseManifest();
    std::string publicKey, manifestText, signatureText, signature;
    if (publicKeyHex.size() != 64 || !DecodeHexDigits(publicKeyHex, publicKey))
        return ReleaseVerdict::NotSigned;
    const fs::path root(folder);
    if (!ReadSmallRegularFile(root / "release.json", kLargestManifestBytes, manifestText) ||
        !ReadSmallRegularFile(root / "release.sig", kLargestManifestBytes, signatureText))
        return ReleaseVerdict::NotSigned;
    // The signature file may end with a line end, as text tools write it.
    while (!signatureText.empty() && (signatureText.back() == '\n' || signatureText.back() == '\r' ||
                                      signatureText.back() == ' '))
        signatureText.pop_back();
    if (!DecodeHexDigits(signatureText, signature) || !VerifyEd25519(manifestText, signature, publicKey))
        return ReleaseVerdict::NotSigned;
    ReleaseManifest signedManifest;
    if (!ParseManifest(manifestText, signedManifest))
        return ReleaseVerdict::NotSigned;
    manifest = signedManifest;
    // The program checked is the one named by the installation, never a path
    // the manifest makes up.
    std::string program;
    if (signedManifest.program != programName || programName.empty() ||
        !ReadSmallRegularFile(root / programName, signedManifest.size, program) ||
        program.size() != signedManifest.size || Sha256Hex(program) != signedManifest.sha256)
        return ReleaseVerdict::NotSigned;
    if (!IsNewerVersion(runningVersion, signedManifest.version) ||
        (!installedFloor.empty() && !IsNewerVersion(installedFloor, signedManifest.version)))
        return ReleaseVerdict::Older;
    return ReleaseVerdict::Trusted;
}
