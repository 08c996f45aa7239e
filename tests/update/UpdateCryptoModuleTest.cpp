#include "update/UpdateCryptoFunctions.h"
#include "update/UpdateDigest.h"
#include "update/UpdateRelease.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// The shared libraries `ldd` lists for a program or module.
std::string SharedLibrariesOf(const std::string& path) {
    std::string listing;
    if (FILE* pipe = popen(("ldd '" + path + "' 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            listing += buffer;
        pclose(pipe);
    }
    return listing;
}
} // namespace

// Crypto++ is loaded with the update module at the first update command,
// never with the program at start-up.
TEST(UpdateCryptoModule, CryptoLibraryComesWithTheModuleNotWithTheProgram) {
    const std::string program = SharedLibrariesOf(ZZ_PROGRAM);
    ASSERT_NE(program.find("libQt6Widgets"), std::string::npos) << program;
    EXPECT_EQ(program.find("libcrypto++"), std::string::npos) << program;
    const std::string module = SharedLibrariesOf(ZZ_UPDATE_CRYPTO_MODULE);
    EXPECT_NE(module.find("libcrypto++"), std::string::npos) << module;

    ASSERT_NE(UpdateCrypto(), nullptr);
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The program as built names no path of the folder it was built in: not the
// place of its update module, not the compile folder of its debug
// information. (It finds the module beside itself.)
TEST(UpdateCryptoModule, ProgramHoldsNoPathOfTheBuildFolder) {
    for (const std::string path : {std::string(ZZ_PROGRAM), std::string(ZZ_UPDATE_CRYPTO_MODULE)}) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr) << path;
        std::string bytes;
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
        ASSERT_GT(bytes.size(), 100000u) << path;
        EXPECT_EQ(bytes.find(ZZ_BUILD_DIR), std::string::npos) << path;
    }
}

// RFC 8032, section 7.1, tests 1 and 2: the published keys, messages and
// signatures; any changed bit of the signature or message fails.
TEST(UpdateCryptoModule, Ed25519VerifiesThePublishedVectors) {
    struct Vector {
        const char* publicKey;
        const char* message;
        const char* signature;
    };
    const Vector vectors[] = {
        {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
        {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
    };
    for (const Vector& v : vectors) {
        std::string key, message, signature;
        ASSERT_TRUE(DecodeHexDigits(v.publicKey, key));
        if (*v.message)
            ASSERT_TRUE(DecodeHexDigits(v.message, message));
        ASSERT_TRUE(DecodeHexDigits(v.signature, signature));
        EXPECT_TRUE(VerifyEd25519(message, signature, key)) << v.publicKey;
        std::string changed = signature;
        changed[5] = static_cast<char>(changed[5] ^ 0x01);
        EXPECT_FALSE(VerifyEd25519(message, changed, key));
        EXPECT_FALSE(VerifyEd25519(message + "x", signature, key));
        EXPECT_FALSE(VerifyEd25519(message, signature.substr(0, 63), key));
    }
    // The two keys are not each other's.
    std::string key1, signature1;
    DecodeHexDigits(vectors[0].publicKey, key1);
    DecodeHexDigits(vectors[1].signature, signature1);
    EXPECT_FALSE(VerifyEd25519("\x72", signature1, key1));
}
