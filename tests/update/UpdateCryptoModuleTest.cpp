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
//
// A sanitizer's instrumentation writes the source file of every global into
// the tables it checks them by, and those of a build include the generated
// sources in the build folder (the unity files, the meta-object code): that
// build is for finding faults and is never shipped, so the check is for the
// uninstrumented builds, the ones installed.
TEST(UpdateCryptoModule, ProgramHoldsNoPathOfTheBuildFolder) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an instrumented build names its generated sources by design";
#endif
    for (const std::string& path : {std::string(ZZ_PROGRAM), std::string(ZZ_UPDATE_CRYPTO_MODULE)}) {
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
        if (*v.message) {
            ASSERT_TRUE(DecodeHexDigits(v.message, message));
        }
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

// A module must be of the program's own version: one of another version, or
// one from before modules named their version, is refused and never called,
// with a message that says which module and why.
TEST(UpdateCryptoModule, AModuleOfAnotherVersionIsRefused) {
    struct Case {
        std::string path;
        bool used;
        std::string problem;
    };
    const Case cases[] = {
        {ZZ_UPDATE_CRYPTO_MODULE, true, ""},
        {ZZ_OTHER_VERSION_MODULE, false,
         std::string("The update module ") + ZZ_OTHER_VERSION_MODULE +
             " is of version 0.9.0.0, not of this program's version " + ZZ_VERSION_TEXT +
             ": install the program again."},
        {ZZ_UNVERSIONED_MODULE, false,
         std::string("The update module ") + ZZ_UNVERSIONED_MODULE +
             " is of version unknown (older), not of this program's version " + ZZ_VERSION_TEXT +
             ": install the program again."},
        {"/nonexistent/libzz_update_crypto.so", false, "The update module /nonexistent/libzz_update_crypto.so is missing."},
    };
    for (const Case& c : cases) {
        std::string problem = "before";
        const UpdateCryptoFunctions* functions = LoadUpdateCryptoModule(c.path, problem);
        EXPECT_EQ(functions != nullptr, c.used) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
        if (functions != nullptr) {
            EXPECT_EQ(functions->sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        }
    }
}

// Strict Ed25519: keys and signatures of small order, and an S not below the
// group order, are refused before the verification equation is looked at;
// each of these passes the plain equation [S]B = R + [k]A. The RFC 8032
// vectors above still verify. The forgeries were computed with the curve
// arithmetic of RFC 8032, section 5.1 (Python's integers): under the
// all-zero key (a point of order 4), R the neutral point and S = 0 verify
// every message whose k = SHA-512(R || A || M) mod L is a multiple of 4, as
// for "forged manifest 0"; under a key of order 8, those whose k is a
// multiple of 8 ("forged manifest 12"); under the neutral key, every message;
// under the RFC's test-1 key, S = k a mod L with R the neutral point. Crypto++
// alone accepts every one of them.
TEST(UpdateCryptoModule, Ed25519RefusesSmallOrderKeysAndSignatures) {
    const std::string neutral = "01" + std::string(62, '0');
    const std::string zero(64, '0');
    const std::string rfcKey = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
    struct Case {
        const char* what;
        std::string publicKey;
        std::string message;
        std::string signature;
    };
    const Case cases[] = {
        {"the all-zero key, R neutral, S = 0", zero, "forged manifest 0", neutral + std::string(64, '0')},
        {"the neutral key, R neutral, S = 0", neutral, "any manifest at all", neutral + std::string(64, '0')},
        {"a key of order 8, R neutral, S = 0",
         "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05", "forged manifest 12",
         neutral + std::string(64, '0')},
        {"the non-canonical neutral key (p + 1)",
         "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f", "", neutral + std::string(64, '0')},
        {"the RFC key, R neutral, S = k a", rfcKey, "release",
         neutral + "b7f94db4353a23e2d5ac9ef2bc49bf96a44865d55490390a1d2a49e08395b206"},
        {"the RFC test 1 signature with S + L", rfcKey, "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901554c8c7872aa064e049dbb3013fbf29380d25bf5f0595bbe24655141438e7a101b"},
    };
    for (const Case& c : cases) {
        std::string key, signature;
        ASSERT_TRUE(DecodeHexDigits(c.publicKey, key)) << c.what;
        ASSERT_TRUE(DecodeHexDigits(c.signature, signature)) << c.what;
        EXPECT_FALSE(VerifyEd25519(c.message, signature, key)) << c.what;
    }
}
