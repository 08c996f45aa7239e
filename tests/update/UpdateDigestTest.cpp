#include "update/UpdateDigest.h"

#include <gtest/gtest.h>

#include <string>

TEST(UpdateDigest, Sha256OfTheStandardMessages) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks: the length no longer fits in the first.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(UpdateDigest, IteratedDigestJoinsSecondFirstThird) {
    // Test texts of the installation's shape: ten digits, six capitals, ten digits.
    const std::string word = "QWERTY", prefix = "1234567890", suffix = "0987654321";
    const std::string joined = prefix + word + suffix;
    ASSERT_EQ(joined.size(), 26u);
    // Values checked with: printf %s 1234567890QWERTY0987654321 | sha256sum (twice for n = 1).
    EXPECT_EQ(BuildIteratedDigest(word, prefix, suffix, 0),
              "d2b4a651665e390e7e7a13279e2118148a1728cbd2b42babf3a4f4268d0f92d0");
    EXPECT_EQ(BuildIteratedDigest(word, prefix, suffix, 1),
              "1532d3456ad6b017c0efe5c7aee4a606c346bdd98bccd8e6887146866c7fcab8");
    EXPECT_EQ(BuildIteratedDigest(word, prefix, suffix, 3),
              Sha256Hex(Sha256Hex(Sha256Hex(Sha256Hex(Sha256Hex(Sha256Hex(Sha256Hex(Sha256Hex(joined)))))))));
    EXPECT_EQ(BuildIteratedDigest(word, prefix, suffix, -1), joined);
    EXPECT_EQ(BuildIteratedDigest(word, prefix, suffix, -30), joined);
}
