#include "update/UpdateCryptoFunctions.h"
#include "update/UpdateDigest.h"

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
