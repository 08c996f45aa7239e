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

// The module's one exported function: `const UpdateCryptoFunctions* ()`.
inline constexpr const char* kUpdateCryptoEntryName = "ZzUpdateCryptoFunctions";

// The module's table, loaded at the first call; nullptr when the module
// cannot be loaded (told once on stderr, with the loader's reason).
const UpdateCryptoFunctions* UpdateCrypto();
