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

bool VerifyEd25519(const std::string& message, const std::string& signature, const std::string& publicKey) {
    if (signature.size() != CryptoPP::ed25519Verifier::SIGNATURE_LENGTH ||
        publicKey.size() != CryptoPP::ed25519Verifier::PUBLIC_KEYLENGTH)
        return false;
    try {
        const CryptoPP::ed25519Verifier verifier(BytePointer(publicKey));
        return verifier.VerifyMessage(BytePointer(message), message.size(), BytePointer(signature),
                                      signature.size());
    } catch (const CryptoPP::Exception&) {
        return false; // a public key that is no point of the curve verifies nothing
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) const UpdateCryptoFunctions* ZzUpdateCryptoFunctions() {
    static const UpdateCryptoFunctions functions{PackPayload, UnpackPayload, SealWithGcm, LowerHex, Sha256Hex,
                                                  VerifyEd25519};
    return &functions;
}
