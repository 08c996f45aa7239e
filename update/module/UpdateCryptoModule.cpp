// The update commands' cipher and digest code on Crypto++, built as a module
// of its own that the program loads at the first update command (see
// update/UpdateCryptoFunctions.h). Only its table is exported.
#include "update/UpdateCryptoFunctions.h"

#include <crypto++/aes.h>
#include <crypto++/filters.h>
#include <crypto++/gcm.h>
#include <crypto++/gzip.h>
#include <crypto++/hex.h>
#include <crypto++/osrng.h>
#include <crypto++/sha.h>
#include <crypto++/xed25519.h>

#include <iostream>

namespace {

constexpr std::size_t kPayloadNonceBytes = 12;
constexpr std::size_t kPayloadTagBytes = 16;
// Shorter texts cannot hold a nonce, a minimal gzip stream and a tag; they are
// dropped without a word, as the service's own client does.
constexpr std::size_t kShortestPackedText = 90;

const unsigned char* BytePointer(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BytePointer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void ReportPayloadError(const char* what, const std::exception& error) {
    std::cerr << what << '\n' << error.what() << '\n' << '\n';
}

std::string GzipBytes(const std::string& bytes) {
    std::string compressed;
    CryptoPP::Gzip zipper(new CryptoPP::StringSink(compressed), 6, 15, true);
    zipper.Put(BytePointer(bytes), bytes.size());
    zipper.MessageEnd();
    return compressed;
}

// A string sink that refuses to grow past a limit: a few kilobytes of gzip
// can inflate to gigabytes, so the limit holds while the bytes come, not
// after they have all been held.
class LimitedStringSink : public CryptoPP::Bufferless<CryptoPP::Sink> {
public:
    LimitedStringSink(std::string& output, std::size_t largestBytes)
        : m_output(output), m_largestBytes(largestBytes) {}
    std::size_t Put2(const CryptoPP::byte* bytes, std::size_t length, int, bool) override {
        if (length > m_largestBytes - m_output.size())
            throw CryptoPP::Exception(CryptoPP::Exception::INVALID_DATA_FORMAT, "unpacked payload too large");
        m_output.append(reinterpret_cast<const char*>(bytes), length);
        return 0;
    }

private:
    std::string& m_output;
    std::size_t m_largestBytes;
};

std::string GunzipBytes(const std::string& compressed, std::size_t largestBytes) {
    std::string bytes;
    CryptoPP::Gunzip unzipper(new LimitedStringSink(bytes, largestBytes));
    unzipper.Put(BytePointer(compressed), compressed.size());
    unzipper.MessageEnd();
    return bytes;
}

std::string DecodeHex(const std::string& text) {
    std::string bytes;
    CryptoPP::StringSource(text, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(bytes)));
    return bytes;
}

std::string LowerHex(const std::string& bytes) {
    std::string text;
    CryptoPP::StringSource(bytes, true, new CryptoPP::HexEncoder(new CryptoPP::StringSink(text), false));
    return text;
}

std::string SealWithGcm(const std::string& plain, const std::string& key, const std::string& nonce,
                        const std::string& additionalData) {
    CryptoPP::GCM<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(BytePointer(key), key.size(), BytePointer(nonce), nonce.size());
    std::string sealed(plain.size() + kPayloadTagBytes, '\0');
    unsigned char* out = BytePointer(sealed);
    cipher.EncryptAndAuthenticate(out, out + plain.size(), kPayloadTagBytes, BytePointer(nonce), nonce.size(),
                                  BytePointer(additionalData), additionalData.size(), BytePointer(plain),
                                  plain.size());
    return sealed;
}

std::string PackPayload(const std::string& bytes, const std::string& key, const std::string& additionalData) {
    std::string nonce(kPayloadNonceBytes, '\0');
    CryptoPP::AutoSeededRandomPool random;
    random.GenerateBlock(BytePointer(nonce), nonce.size());
    std::string packed = LowerHex(nonce);
    try {
        packed += LowerHex(SealWithGcm(GzipBytes(bytes), key, nonce, additionalData));
    } catch (const CryptoPP::AuthenticatedSymmetricCipher::BadState& error) {
        ReportPayloadError("Caught BadState...", error);
    } catch (const CryptoPP::InvalidArgument& error) {
        ReportPayloadError("Caught InvalidArgument...", error);
    } catch (const CryptoPP::Exception& error) {
        ReportPayloadError("Caught Exception...", error);
    }
    return packed;
}

std::string UnpackPayload(const std::string& packed, const std::string& key, const std::string& additionalData,
                          std::size_t largestBytes) {
    if (packed.size() < kShortestPackedText)
        return {};
    const std::string bytes = DecodeHex(packed);
    if (bytes.size() < kPayloadNonceBytes + kPayloadTagBytes) {
        // Mostly non-digits: too little is left to hold a nonce and a tag.
        ReportPayloadError("Caught InvalidArgument...", CryptoPP::InvalidArgument("packed text too short"));
        return {};
    }
    const std::size_t cipherBytes = bytes.size() - kPayloadNonceBytes - kPayloadTagBytes;
    const unsigned char* nonce = BytePointer(bytes);
    const unsigned char* ciphertext = nonce + kPayloadNonceBytes;
    const unsigned char* tag = ciphertext + cipherBytes;
    std::string compressed(cipherBytes, '\0');
    try {
        CryptoPP::GCM<CryptoPP::AES>::Decryption cipher;
        cipher.SetKeyWithIV(BytePointer(key), key.size(), nonce, kPayloadNonceBytes);
        if (!cipher.DecryptAndVerify(BytePointer(compressed), tag, kPayloadTagBytes, nonce, kPayloadNonceBytes,
                                     BytePointer(additionalData), additionalData.size(), ciphertext,
                                     cipherBytes)) {
            ReportPayloadError("Caught HashVerificationFailed...",
                               CryptoPP::HashVerificationFilter::HashVerificationFailed());
            return {};
        }
    } catch (const CryptoPP::AuthenticatedSymmetricCipher::BadState& error) {
        ReportPayloadError("Caught BadState...", error);
        return {};
    } catch (const CryptoPP::InvalidArgument& error) {
        ReportPayloadError("Caught InvalidArgument...", error);
        return {};
    }
    // Verified bytes that are no gzip stream come from a service fault; they
    // are told on stderr like the other failures and give no answer, never a
    // half-decompressed one.
    try {
        return GunzipBytes(compressed, largestBytes);
    } catch (const CryptoPP::Exception& error) {
        ReportPayloadError("Caught Gunzip error...", error);
        return {};
    }
}

std::string Sha256Hex(const std::string& bytes) {
    std::string digest(CryptoPP::SHA256::DIGESTSIZE, '\0');
    CryptoPP::SHA256().CalculateDigest(reinterpret_cast<unsigned char*>(digest.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return LowerHex(digest);
}

// Ed25519 encodings (the y coordinate, little-endian, the top bit the sign
// of x) of the points of small order, those whose multiple by the cofactor 8
// is the neutral point: the neutral point, the point of order 2, the two of
// order 4 and the four of order 8 (two y values, either sign), and the two
// non-canonical encodings p and p + 1 of y = 0 and y = 1. The same list as
// libsodium's strict verification (ge25519_has_small_order).
constexpr unsigned char kSmallOrderPoints[][32] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4, 0x89, 0xf2, 0xef, 0x98, 0xf0,
     0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6, 0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x05},
    {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b, 0x76, 0x0d, 0x10, 0x67, 0x0f,
     0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39, 0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0x7a},
    {0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0xed, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0xee, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
};

// The group order L = 2^252 + 27742317777372353535851937790883648493, little-endian.
constexpr unsigned char kGroupOrder[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                           0xa2, 0xde, 0xf9, 0xde, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};

// Whether a point's encoding is of small order, whatever its sign bit.
bool HasSmallOrder(const unsigned char* point) {
    for (const auto& small : kSmallOrderPoints) {
        unsigned char differs = static_cast<unsigned char>((point[31] & 0x7f) ^ small[31]);
        for (int i = 0; i < 31; ++i)
            differs |= static_cast<unsigned char>(point[i] ^ small[i]);
        if (differs == 0)
            return true;
    }
    return false;
}

// Whether the y of a point's encoding is below p = 2^255 - 19 (RFC 8032,
// section 5.1.3: a larger one is no encoding).
bool IsCanonicalPoint(const unsigned char* point) {
    if ((point[31] & 0x7f) != 0x7f)
        return true;
    for (int i = 30; i > 0; --i)
        if (point[i] != 0xff)
            return true;
    return point[0] < 0xed;
}

// Whether a little-endian scalar is below the group order L (RFC 8032,
// section 5.1.7: a signature's S of L or more is refused).
bool IsBelowGroupOrder(const unsigned char* scalar) {
    for (int i = 31; i >= 0; --i) {
        if (scalar[i] != kGroupOrder[i])
            return scalar[i] < kGroupOrder[i];
    }
    return false;
}

bool VerifyEd25519(const std::string& message, const std::string& signature, const std::string& publicKey) {
    if (signature.size() != CryptoPP::ed25519Verifier::SIGNATURE_LENGTH ||
        publicKey.size() != CryptoPP::ed25519Verifier::PUBLIC_KEYLENGTH)
        return false;
    // Strict verification. A public key of small order lets anyone make
    // signatures that the plain equation [S]B = R + [k]A accepts (under the
    // all-zero key, R the neutral point and S = 0 pass for one message in
    // four), and a small-order R or an S of L or more makes one signature
    // many: all are refused before the equation is looked at.
    const unsigned char* key = BytePointer(publicKey);
    const unsigned char* r = BytePointer(signature);
    const unsigned char* s = r + 32;
    if (HasSmallOrder(key) || !IsCanonicalPoint(key) || HasSmallOrder(r) || !IsCanonicalPoint(r) ||
        !IsBelowGroupOrder(s))
        return false;
    try {
        const CryptoPP::ed25519Verifier verifier(key);
        return verifier.VerifyMessage(BytePointer(message), message.size(), r, signature.size());
    } catch (const CryptoPP::Exception&) {
        return false; // a public key that is no point of the curve verifies nothing
    }
}

} // namespace

#ifndef ZZ_VERSION_TEXT
#error "the module is built with the program's version"
#endif

// The version of the program this module was built with: the program uses
// no module of another version, whose table may differ from its own.
extern "C" __attribute__((visibility("default"))) const char* ZzUpdateCryptoVersion() {
    return ZZ_VERSION_TEXT;
}

extern "C" __attribute__((visibility("default"))) const UpdateCryptoFunctions* ZzUpdateCryptoFunctions() {
    static const UpdateCryptoFunctions functions{PackPayload, UnpackPayload, SealWithGcm, LowerHex, Sha256Hex,
                                                  VerifyEd25519};
    return &functions;
}
