#include "update/UpdateRelease.h"

#include "base/PartialFiles.h"
#include "platform/zip/ZipFiles.h"
#include "update/UpdateCryptoFunctions.h"
#include "update/UpdateDigest.h"
#include "update/UpdateVersion.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace {

// A manifest and a signature are a few hundred bytes; anything much larger
// is not read at all.
constexpr std::uint64_t kLargestManifestBytes = 64 * 1024;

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

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Writes `bytes` as a new file at `path` (never over a file or through a
// link). False on any error, with nothing left behind.
bool WriteNewFile(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteAllBytes(fd, bytes.data(), bytes.size());
    if (close(fd) != 0 || !written) {
        unlink(path.c_str());
        return false;
    }
    return true;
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

bool ParseReleaseManifest(const std::string& text, ReleaseManifest& manifest) {
    manifest = ReleaseManifest();
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    const auto version = json.find("version");
    const auto files = json.find("files");
    if (version == json.end() || !version->is_string() || files == json.end() || !files->is_array())
        return false;
    ReleaseManifest read;
    read.version = version->get<std::string>();
    for (const nlohmann::json& file : *files) {
        if (!file.is_object())
            return false;
        const auto name = file.find("name");
        const auto size = file.find("size");
        const auto sha256 = file.find("sha256");
        if (name == file.end() || !name->is_string() || size == file.end() || !size->is_number_unsigned() ||
            sha256 == file.end() || !sha256->is_string())
            return false;
        ReleaseFile entry{name->get<std::string>(), size->get<std::uint64_t>(), sha256->get<std::string>()};
        if (!IsPlainName(entry.name) || !IsLowerHexDigest(entry.sha256))
            return false;
        read.files.push_back(entry);
    }
    manifest = read;
    return true;
}

ReleaseVerdict CheckReleasePackage(const std::string& package, const std::string& folder,
                                   const ReleaseExpectation& expected, ReleaseManifest& manifest) {
    manifest = ReleaseManifest();
    std::string publicKey, manifestText, signatureText, signature;
    if (expected.publicKeyHex.size() != 64 || !DecodeHexDigits(expected.publicKeyHex, publicKey))
        return ReleaseVerdict::NotSigned;
    // The two small files, read into memory and nowhere else, under a limit
    // that holds while they inflate.
    if (ReadZipEntry(package, "release.json", kLargestManifestBytes, manifestText) != ZipEntryRead::Read ||
        ReadZipEntry(package, "release.sig", kLargestManifestBytes, signatureText) != ZipEntryRead::Read)
        return ReleaseVerdict::NotSigned;
    // The signature file may end with a line end, as text tools write it.
    std::string signatureHex = signatureText;
    while (!signatureHex.empty() &&
           (signatureHex.back() == '\n' || signatureHex.back() == '\r' || signatureHex.back() == ' '))
        signatureHex.pop_back();
    if (!DecodeHexDigits(signatureHex, signature) || !VerifyEd25519(manifestText, signature, publicKey))
        return ReleaseVerdict::NotSigned;
    ReleaseManifest signedManifest;
    if (!ParseReleaseManifest(manifestText, signedManifest))
        return ReleaseVerdict::NotSigned;
    manifest = signedManifest;
    // A release is the program and its module, together: one without the
    // other, or with files this installation does not know, is not one
    // that can be installed here.
    const std::set<std::string> expectedNames{expected.programName, expected.moduleName};
    std::set<std::string> named;
    for (const ReleaseFile& file : signedManifest.files)
        named.insert(file.name);
    if (expected.programName.empty() || expected.moduleName.empty() || named != expectedNames ||
        signedManifest.files.size() != expectedNames.size())
        return ReleaseVerdict::NotSigned;
    // The release installed is the one the user was asked about, and newer
    // than anything run or installed here: an older signed release replayed
    // would bring back the faults it was replaced for.
    // Both are versions and nothing else, and the same text: a suffix or a
    // field more on either side is another release.
    if (!IsVersionText(signedManifest.version))
        return ReleaseVerdict::NotSigned;
    if (!expected.announcedVersion.empty() && signedManifest.version != expected.announcedVersion)
        return ReleaseVerdict::NotAnnounced;
    if (!IsNewerVersion(expected.runningVersion, signedManifest.version) ||
        (!expected.installedFloor.empty() && !IsNewerVersion(expected.installedFloor, signedManifest.version)))
        return ReleaseVerdict::Older;
    // Each named file is read whole, no larger than signed, and written
    // only once its size and digest are the signed ones.
    for (const ReleaseFile& file : signedManifest.files) {
        std::string bytes;
        if (ReadZipEntry(package, file.name, file.size, bytes) != ZipEntryRead::Read || bytes.size() != file.size ||
            Sha256Hex(bytes) != file.sha256 || !WriteNewFile(folder + file.name, bytes))
            return ReleaseVerdict::NotSigned;
        manifest.contents[file.name] = std::move(bytes);
    }
    if (!WriteNewFile(folder + "release.json", manifestText) || !WriteNewFile(folder + "release.sig", signatureText))
        return ReleaseVerdict::NotSigned;
    return ReleaseVerdict::Trusted;
}
