#include "update/UpdateDigest.h"

#include "update/UpdateCryptoFunctions.h"

#include <cmath>
#include <cstdint>

std::string Sha256Hex(const std::string& bytes) {
    // Computed in the update module; nothing without it (told on stderr).
    const UpdateCryptoFunctions* crypto = UpdateCrypto();
    return crypto ? crypto->sha256Hex(bytes) : std::string();
}

std::string BuildIteratedDigest(std::string first, std::string second, std::string third, int n) {
    std::string text = second + first + third;
    // 2^n truncated to a whole count; past 2^62 the count no longer fits, and
    // no installation asks for anything near it.
    const int power = n > 62 ? 62 : n;
    const auto count = static_cast<std::int64_t>(std::ldexp(1.0, power));
    for (std::int64_t i = 0; i < count; ++i)
        text = Sha256Hex(text);
    return text;
}
