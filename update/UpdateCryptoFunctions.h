#pragma once
// The cipher and digest code of the update commands lives in a module of its
// own, libzz_update_crypto.so beside the program, with the Crypto++ library
// it is built on. That library is large (tens of thousands of relocations)
// and only the update commands need it, so the program loads it at their
// first use rather than at every start. This is the table the module hands
// over; PayloadPacking.h and UpdateDigest.h describe each function.

#include <cstddef>
#include <string>

struct UpdateCryptoFunctions {
    std::string (*packPayload)(const std::string& bytes, const std::string& key, const std::string& additionalData);
    std::string (*unpackPayload)(const std::string& packed, const std::string& key,
                                 const std::string& additionalData, std::size_t largestBytes);
    std::string (*sealWithGcm)(const std::string& plain, const std::string& key, const std::string& nonce,
                               const std::string& additionalData);
    std::string (*lowerHex)(const std::string& bytes);
    std::string (*sha256Hex)(const std::string& bytes);
    bool (*verifyEd25519)(const std::string& message, const std::string& signature, const std::string& publicKey);
};

// The module's file name beside the program; an update replaces it with the
// program, as one release.
inline constexpr const char* kUpdateCryptoModuleName = "libzz_update_crypto.so";
// The module's two exported functions: `const UpdateCryptoFunctions* ()`,
// and `const char* ()` giving the version of the program it was built with.
inline constexpr const char* kUpdateCryptoEntryName = "ZzUpdateCryptoFunctions";
inline constexpr const char* kUpdateCryptoVersionName = "ZzUpdateCryptoVersion";

// The table of the module at `path`, or nullptr with `problem` saying why:
// it is missing, does not load, or was built for another version of the
// program than this one (ZZ_VERSION_TEXT), or names none (a module from
// before versions were named). A table of another version may be laid out
// otherwise, so such a module is never called. A module refused stays loaded.
const UpdateCryptoFunctions* LoadUpdateCryptoModule(const std::string& path, std::string& problem);

// The module beside the running program, loaded at the first call; nullptr
// when it cannot be used (told once on stderr, with the reason).
const UpdateCryptoFunctions* UpdateCrypto();
// Why UpdateCrypto() gives nullptr, as a sentence for the user; empty when
// the module is in use.
const std::string& UpdateCryptoProblem();
