#include "update/PayloadPacking.h"

#include "update/UpdateCryptoFunctions.h"

#include <stdexcept>

// The work is done in the update module; without it nothing can be packed
// or unpacked, which UpdateCrypto has already told on stderr.

std::string PackPayload(const std::string& bytes, const std::string& key, const std::string& additionalData) {
    const UpdateCryptoFunctions* crypto = UpdateCrypto();
    return crypto ? crypto->packPayload(bytes, key, additionalData) : std::string();
}

std::string UnpackPayload(const std::string& packed, const std::string& key, const std::string& additionalData,
                          std::size_t largestBytes) {
    const UpdateCryptoFunctions* crypto = UpdateCrypto();
    return crypto ? crypto->unpackPayload(packed, key, additionalData, largestBytes) : std::string();
}

std::string SealWithGcm(const std::string& plain, const std::string& key, const std::string& nonce,
                        const std::string& additionalData) {
    const UpdateCryptoFunctions* crypto = UpdateCrypto();
    if (!crypto)
        throw std::runtime_error("the update module cannot be loaded");
    return crypto->sealWithGcm(plain, key, nonce, additionalData);
}

std::string LowerHex(const std::string& bytes) {
    const UpdateCryptoFunctions* crypto = UpdateCrypto();
    return crypto ? crypto->lowerHex(bytes) : std::string();
}
