#include "update/PayloadPacking.h"

#include "platform/zip/ZipFiles.h"
#include "tests/support/Fixtures.h"

#include <crypto++/aes.h>
#include <crypto++/gcm.h>
#include <crypto++/hex.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A configuration of the tests' own; the installation's values never appear here.
const std::string kTestKey = "test-key-0123456789-abcdefghijkl";
const std::string kTestAdditionalData = "test-aad-16bytes";

std::string Unhex(const std::string& digits) {
    std::string bytes;
    CryptoPP::StringSource(digits, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(bytes)));
    return bytes;
}

std::string RealZipBytes() {
    ScratchFolder folder;
    WriteWholeFile(folder.File("well.txt"), "MD 1000.0\nINC 12.5\n");
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    WriteWholeFile(folder.File("table.bin"), binary);
    const std::string zip = folder.File("package.zip");
    EXPECT_TRUE(ZipFiles({folder.File("well.txt"), folder.File("table.bin")}, zip));
    return ReadWholeFile(zip);
}

// The gzip stream inside a packed text, decrypted without decompressing.
std::string GzipStreamOf(const std::string& packed) {
    const std::string bytes = Unhex(packed);
    const std::size_t cipherBytes = bytes.size() - 12 - 16;
    std::string plain(cipherBytes, '\0');
    CryptoPP::GCM<CryptoPP::AES>::Decryption cipher;
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    cipher.SetKeyWithIV(reinterpret_cast<const unsigned char*>(kTestKey.data()), kTestKey.size(), raw, 12);
    EXPECT_TRUE(cipher.DecryptAndVerify(reinterpret_cast<unsigned char*>(plain.data()), raw + 12 + cipherBytes, 16,
                                        raw, 12,
                                        reinterpret_cast<const unsigned char*>(kTestAdditionalData.data()),
                                        kTestAdditionalData.size(), raw + 12, cipherBytes));
    return plain;
}

bool IsLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

TEST(PayloadPacking, TextZipAndEmptyBytesRoundTrip) {
    const std::vector<std::string> inputs = {
        R"({"sqlExec" : "SELECT 1","COMPANYID" : "ab","COMPUTERNAME" : "rig-7"})",
        RealZipBytes(),
        std::string(),
        std::string(300000, 'x'),
    };
    for (const std::string& input : inputs) {
        const std::string packed = PackPayload(input, kTestKey, kTestAdditionalData);
        EXPECT_TRUE(IsLowerHex(packed));
        EXPECT_GE(packed.size(), 92u);
        const std::string gzip = GzipStreamOf(packed);
        EXPECT_EQ(packed.size(), 24 + 2 * (gzip.size() + 16));
        testing::internal::CaptureStderr();
        EXPECT_EQ(UnpackPayload(packed, kTestKey, kTestAdditionalData), input);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(PayloadPacking, EveryMessageHasItsOwnNonce) {
    const std::string text = "the same request twice";
    const std::string first = PackPayload(text, kTestKey, kTestAdditionalData);
    const std::string second = PackPayload(text, kTestKey, kTestAdditionalData);
    EXPECT_NE(first.substr(0, 24), second.substr(0, 24));
    EXPECT_EQ(UnpackPayload(first, kTestKey, kTestAdditionalData), text);
    EXPECT_EQ(UnpackPayload(second, kTestKey, kTestAdditionalData), text);
}

TEST(PayloadPacking, TooShortTextIsDroppedSilently) {
    const std::string packed = PackPayload("", kTestKey, kTestAdditionalData);
    testing::internal::CaptureStderr();
    EXPECT_EQ(UnpackPayload(packed.substr(0, 89), kTestKey, kTestAdditionalData), "");
    EXPECT_EQ(UnpackPayload("", kTestKey, kTestAdditionalData), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PayloadPacking, AnyChangedDigitFailsVerification) {
    const std::string packed = PackPayload("SELECT FILE_VERSION", kTestKey, kTestAdditionalData);
    // The nonce, the first and last ciphertext digit, and the tag's first and last.
    const std::vector<std::size_t> positions = {0, 23, 24, packed.size() - 33, packed.size() - 32,
                                                packed.size() - 1};
    for (std::size_t at : positions) {
        std::string changed = packed;
        changed[at] = changed[at] == '0' ? '1' : '0';
        testing::internal::CaptureStderr();
        EXPECT_EQ(UnpackPayload(changed, kTestKey, kTestAdditionalData), "") << at;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("Caught HashVerificationFailed...\n", 0), 0u) << at << err;
        EXPECT_EQ(err.substr(err.size() - 2), "\n\n") << at;
    }
    // Another key or other additional data fail the same way.
    testing::internal::CaptureStderr();
    EXPECT_EQ(UnpackPayload(packed, "another-key-0123456789-abcdefghi", kTestAdditionalData), "");
    EXPECT_EQ(UnpackPayload(packed, kTestKey, "other-aad-16byte"), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Caught HashVerificationFailed..."), std::string::npos);
}

TEST(PayloadPacking, VerifiedButNotGzipGivesNothing) {
    const std::string nonce(12, '\x5a');
    const std::string notGzip = "this is no gzip stream, only text that was encrypted";
    const std::string packed = LowerHex(nonce) + LowerHex(SealWithGcm(notGzip, kTestKey, nonce, kTestAdditionalData));
    testing::internal::CaptureStderr();
    EXPECT_EQ(UnpackPayload(packed, kTestKey, kTestAdditionalData), "");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Caught Gunzip error...\n", 0), 0u) << err;
}

TEST(PayloadPacking, UnusableKeyIsReportedNotThrown) {
    testing::internal::CaptureStderr();
    const std::string packed = PackPayload("text", "short key", kTestAdditionalData);
    EXPECT_EQ(packed.size(), 24u);
    EXPECT_EQ(UnpackPayload(PackPayload("text", kTestKey, kTestAdditionalData), "short key", kTestAdditionalData),
              "");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Caught InvalidArgument...\n", 0), 0u) << err;
}

TEST(PayloadPacking, GcmMatchesThePublishedVector) {
    // AES-256-GCM, zero key, zero 96-bit nonce, 16 zero bytes, no additional data.
    const std::string sealed = SealWithGcm(std::string(16, '\0'), std::string(32, '\0'), std::string(12, '\0'), "");
    EXPECT_EQ(LowerHex(sealed), "cea7403d4d606b6e074ec5d3baf39d18"
                                "d0d1c8a799996bf0265b98b5d48ab919");
}

TEST(PayloadPacking, GzipToolReadsTheStream) {
    const std::string text = "FILE_VERSION 2.8.0.0\nFILENAME update.zip\n";
    ScratchFolder folder;
    const std::string path = folder.File("stream.gz");
    WriteWholeFile(path, GzipStreamOf(PackPayload(text, kTestKey, kTestAdditionalData)));
    FILE* pipe = popen(("gzip -dc '" + path + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out, text);
}

// The unpacked limit is 16 MiB = 16 x 1,048,576 = 16,777,216 bytes: a payload
// of exactly that unpacks, one byte more unpacks to nothing. And the longest
// reply read is long enough for the packed text of the largest payload that
// compresses not at all (random bytes: stored blocks, every byte two digits).
TEST(PayloadPacking, UnpackedPayloadsStopAtSixteenMebibytes) {
    ASSERT_EQ(kLargestUnpackedPayloadBytes, 16777216u);
    for (const std::size_t size : {std::size_t{16777216}, std::size_t{16777217}}) {
        const std::string packed = PackPayload(std::string(size, 'z'), kTestKey, kTestAdditionalData);
        testing::internal::CaptureStderr();
        const std::string unpacked = UnpackPayload(packed, kTestKey, kTestAdditionalData);
        const std::string errors = testing::internal::GetCapturedStderr();
        if (size == 16777216) {
            EXPECT_EQ(unpacked.size(), size);
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_EQ(unpacked, "");
            EXPECT_NE(errors, "");
        }
    }
    std::string random(kLargestUnpackedPayloadBytes, '\0');
    std::uint32_t state = 2463534242u;
    for (char& c : random) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state >> 24);
    }
    const std::string packed = PackPayload(random, kTestKey, kTestAdditionalData);
    EXPECT_LT(packed.size() + 64, kLargestPackedReplyBytes);
    EXPECT_EQ(UnpackPayload(packed, kTestKey, kTestAdditionalData), random);
}
