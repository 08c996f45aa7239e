#pragma once
// Releases signed as a publisher signs them, with the project's signing tool
// (scripts/sign-release.sh), and the zip archives that carry them: for the
// tests of the update commands, which install only what the publisher's key
// signed.

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Runs a shell command; its standard output, and whether it succeeded.
inline bool RunTool(const std::string& command, std::string* output = nullptr) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return false;
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    if (output)
        *output = text;
    return pclose(pipe) == 0;
}

inline std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// A key pair of its own, made by the signing tool `tool` (the path of
// sign-release.sh): the private key file and the 64 hex digits of
// "publicKey".
class PublisherKey {
public:
    explicit PublisherKey(const std::string& tool) : m_tool(tool) {
        const std::string key = m_folder.File("publisher.pem");
        EXPECT_TRUE(RunTool(Quoted(tool) + " --new-key " + Quoted(key)));
        std::string hex;
        EXPECT_TRUE(RunTool(Quoted(tool) + " --public-key " + Quoted(key), &hex));
        while (!hex.empty() && (hex.back() == '\n' || hex.back() == ' '))
            hex.pop_back();
        EXPECT_EQ(hex.size(), 64u) << hex;
        m_publicHex = hex;
        m_privateKey = key;
    }
    PublisherKey(const PublisherKey&) = delete;
    PublisherKey& operator=(const PublisherKey&) = delete;

    const std::string& PublicHex() const { return m_publicHex; }
    const std::string& PrivateKeyPath() const { return m_privateKey; }
    const std::string& Tool() const { return m_tool; }

private:
    std::string m_tool;
    ScratchFolder m_folder;
    std::string m_privateKey;
    std::string m_publicHex;
};

// The update module's name in a release, and the bytes the tests' releases
// carry under it.
inline const std::string kReleaseModuleName = "libzz_update_crypto.so";
inline const std::string kReleaseModuleBytes = "the update module of the new release";

// The program file, the update module, "release.json" and "release.sig" of a
// release signed by `key` with the signing tool.
inline ZipEntries SignedRelease(const PublisherKey& key, const std::string& programName, const std::string& program,
                                const std::string& version, const std::string& module = kReleaseModuleBytes) {
    ScratchFolder work;
    WriteWholeFile(work.File(programName), program);
    WriteWholeFile(work.File(kReleaseModuleName), module);
    const std::string out = work.File("out");
    EXPECT_TRUE(RunTool(Quoted(key.Tool()) + " " + Quoted(work.File(programName)) + " " +
                        Quoted(work.File(kReleaseModuleName)) + " " + version + " " +
                        Quoted(key.PrivateKeyPath()) + " " + Quoted(out)));
    return {{programName, program},
            {kReleaseModuleName, module},
            {"release.json", ReadWholeFile(out + "/release.json")},
            {"release.sig", ReadWholeFile(out + "/release.sig")}};
}

// The Ed25519 signature by `key` of `text`, as 128 hex digits: for manifests
// the signing tool would not write.
inline std::string SignedHex(const PublisherKey& key, const std::string& text) {
    ScratchFolder work;
    WriteWholeFile(work.File("text"), text);
    std::string hex;
    EXPECT_TRUE(RunTool("openssl pkeyutl -sign -rawin -inkey " + Quoted(key.PrivateKeyPath()) + " -in " +
                            Quoted(work.File("text")) + " | od -An -v -tx1 | tr -d ' \\n'",
                        &hex));
    EXPECT_EQ(hex.size(), 128u) << hex;
    return hex;
}

// The bytes of a zip archive holding `entries` in order.
inline std::string ZipOf(const ZipEntries& entries) {
    if (entries.empty()) // the end record alone: libzip writes no file for no entry
        return std::string("PK\x05\x06", 4) + std::string(18, '\0');
    ScratchFolder folder;
    const std::string path = folder.File("archive.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                     ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    zip_close(archive);
    return ReadWholeFile(path);
}

// The value of `entries` under `name` (which must be there), to change it.
inline std::string& EntryBytes(ZipEntries& entries, const std::string& name) {
    for (auto& [entryName, bytes] : entries)
        if (entryName == name)
            return bytes;
    ADD_FAILURE() << "no entry " << name;
    static std::string none;
    return none;
}
