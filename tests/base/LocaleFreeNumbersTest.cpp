// The core tests run under de_DE.UTF-8 (see tests/CMakeLists.txt): these
// conversions must still write and read "." as the decimal point.
#include "base/LocaleFreeNumbers.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

TEST(LocaleFreeNumbers, RunsUnderAGermanLocaleYetWritesAndReadsDecimalPoints) {
    // Proves the test really runs where printf would write a decimal comma.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(numeric, nullptr);
    if (std::string(numeric).rfind("de_DE", 0) == 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 100.5);
        EXPECT_STREQ(buffer, "100,5");
    } else {
        ADD_FAILURE() << "core tests must run under de_DE.UTF-8, not " << numeric;
    }
    EXPECT_EQ(FormatFixed(100.5, 1), "100.5");
    EXPECT_DOUBLE_EQ(CAtof("100.5"), 100.5);
}

TEST(LocaleFreeNumbers, FormatFixedMatchesPrintf) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0, 2, "0.00"},      {1.005, 2, "1.00"},  {2.5, 0, "2"},     {3.5, 0, "4"},
        {-0.004, 2, "-0.00"}, {1234567.891, 3, "1234567.891"},     {-999.25, 2, "-999.25"},
        {0.125, 2, "0.12"},    {255.0, 0, "255"},   {1e20, 1, "100000000000000000000.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatInt(4294967295LL), "4294967295");
}

TEST(LocaleFreeNumbers, CAtofAndCAtoiReadTheLongestNumberPrefix) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"  -3.25abc", -3.25}, {"+.5", 0.5}, {"1e3", 1000.0}, {"1e", 1.0},
        {"abc", 0.0},   {"", 0.0},             {"8,5", 8.0}, {".", 0.0},      {"-", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CAtof(c.text), c.value) << c.text;
    EXPECT_EQ(CAtoi(" 42x"), 42);
    EXPECT_EQ(CAtoi("-7"), -7);
    EXPECT_EQ(CAtoi("3.9"), 3);
    EXPECT_EQ(CAtoi("x"), 0);
    EXPECT_EQ(CAtoi("99999999999999"), 2147483647);
    EXPECT_EQ(CAtoi("-99999999999999"), -2147483647 - 1);
}

TEST(LocaleFreeNumbers, ParseWholeDoubleAcceptsOnlyACompleteNumber) {
    double value = -1.0;
    EXPECT_TRUE(ParseWholeDouble(" 2.75 ", value));
    EXPECT_DOUBLE_EQ(value, 2.75);
    EXPECT_FALSE(ParseWholeDouble("2.75 ft", value));
    EXPECT_FALSE(ParseWholeDouble("", value));
    EXPECT_FALSE(ParseWholeDouble("1e999", value));
}

namespace {

// The library's own conversions, which the helpers must agree with bit for
// bit: std::to_chars in fixed notation, and std::from_chars after the sign
// (CAtof's general reader).
std::string LibraryFixed(double value, int decimals) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

double LibraryRead(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return negative ? -value : value;
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

} // namespace

TEST(LocaleFreeNumbers, FixedTextsOfAwkwardValues) {
    // Half-way cases of the binary value go to the even neighbour; a value that
    // rounds to zero keeps its minus sign; the text reads back to the double
    // nearest it.
    struct Case {
        double value;
        int decimals;
        const char* text;
        double readBack;
    } cases[] = {
        {1.0 / 512, 8, "0.00195312", 0.00195312},   {3.0 / 512, 8, "0.00585938", 0.00585938},
        {1.005, 2, "1.00", 1.0},                    {2.675, 2, "2.67", 2.67},
        {-2.5, 0, "-2", -2.0},                      {123456.785, 2, "123456.79", 123456.79},
        {-1e-9, 8, "-0.00000000", -0.0},            {-0.0, 2, "-0.00", -0.0},
        {1e-9, 8, "0.00000000", 0.0},               {90071992.5474099, 8, "90071992.54740991", 90071992.54740991},
        {4.9e-324, 3, "0.000", 0.0},                {1e20, 1, "100000000000000000000.0", 1e20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
        EXPECT_TRUE(SameBits(FixedTextValue(c.value, c.decimals), c.readBack));
    }
    // No number reads back as 0.
    EXPECT_TRUE(SameBits(FixedTextValue(std::nan(""), 8), 0.0));
    EXPECT_TRUE(SameBits(FixedTextValue(-HUGE_VAL, 8), 0.0));
}

TEST(LocaleFreeNumbers, FixedTextsAgreeWithTheLibraryBitForBit) {
    // Random depths and positions, half-way binary fractions k / 2^j, decimals
    // ending in 5, values at the edge of the exact range (2^53 / 10^d), tiny
    // and huge values and any bit pattern at all, each with every number of
    // decimals from 0 to 12.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto sign = [&] { return unit(random) < 0.5 ? -1.0 : 1.0; };
    const std::function<double(int)> kinds[] = {
        [&](int) { return sign() * unit(random) * 40000.0; },
        [&](int) {
            const double oddNumerator = std::floor(unit(random) * 1e6) * 2 + 1;
            return sign() * std::ldexp(oddNumerator, -1 - static_cast<int>(unit(random) * 40));
        },
        [&](int d) { return sign() * (std::floor(unit(random) * 1e9) * 10 + 5) / std::pow(10.0, d + 1); },
        [&](int d) { return sign() * std::ldexp(1.0, 53) / std::pow(10.0, d) * (0.999 + unit(random) * 0.002); },
        [&](int) { return sign() * std::pow(10.0, unit(random) * 40 - 20); },
        [&](int) { return std::bit_cast<double>(random()); },
    };
    int mismatches = 0;
    for (int i = 0; i < 4000; ++i) {
        for (const auto& kind : kinds) {
            for (int decimals = 0; decimals <= 12; ++decimals) {
                const double value = kind(decimals);
                if (!std::isfinite(value))
                    continue;
                const std::string expected = LibraryFixed(value, decimals);
                const bool same = FormatFixed(value, decimals) == expected &&
                                  SameBits(FixedTextValue(value, decimals), LibraryRead(expected)) &&
                                  SameBits(CAtof(expected), LibraryRead(expected));
                if (!same && ++mismatches <= 5)
                    ADD_FAILURE() << std::hexfloat << value << " with " << decimals << " decimals";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(LocaleFreeNumbers, CAtofReadsPlainDecimalsAsTheLibraryDoes) {
    // Up to 24 digits with the point anywhere and either sign: past 2^53 or
    // past 19 digits the general reader takes over, with the same result.
    std::mt19937_64 random(88);
    int mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 24);
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (!SameBits(CAtof(text), LibraryRead(text)) && ++mismatches <= 5)
            ADD_FAILURE() << text;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(SameBits(CAtof("-0"), -0.0));
    EXPECT_TRUE(SameBits(CAtof("9007199254740993"), 9007199254740992.0));
    EXPECT_TRUE(SameBits(CAtof(" 1.5e2x"), 150.0));
}

TEST(LocaleFreeNumbers, ANumberBeyondADoublesRangeReadsAsTheCLibraryReadsIt) {
    // Below the smallest subnormal (4.9e-324) the C library reads 0, above
    // the largest double (1.8e308) infinity, whatever the text's form: a
    // long decimal, one with a positive exponent that leaves it tiny, or an
    // exponent alone. The sign stays.
    const std::string zeros330(330, '0');
    const std::string digits400 = "1" + std::string(400, '0');
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"0." + zeros330 + "1", 0.0},
        {"0." + zeros330 + "1e5", 0.0},
        {"0." + zeros330 + "1E+6", 0.0},
        {"-0." + zeros330 + "1", -0.0},
        {"000." + zeros330 + "7", 0.0},
        {"1e-400", 0.0},
        {"0.1e-330", 0.0},
        {digits400, HUGE_VAL},
        {"0." + zeros330 + "1e700", HUGE_VAL}, // 1e369
        {"1e400", HUGE_VAL},
        {"-" + digits400 + ".5", -HUGE_VAL},
        {"0.001e311", 1e308}, // the largest power of ten a double holds
        {"0.001e312", HUGE_VAL},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameBits(CAtof(c.text), c.value)) << c.text.substr(0, 12) << "... " << CAtof(c.text);
    // In range it reads as ever: 1e-300 written with 299 zeros after the point.
    EXPECT_DOUBLE_EQ(CAtof("0." + std::string(299, '0') + "1") * 1e300, 1.0);
}

TEST(LocaleFreeNumbersTest, TextShowsAValueRoundedAtItsOwnDecimals) {
    // L-80's 80,000 psi in bar (14.5037738 psi a bar) is 5,515.8048: written
    // "5515.8" at one decimal, never "5515.9".
    struct Case {
        std::string text;
        double value;
        int decimals;
        bool shows;
    };
    const Case cases[] = {
        {"5515.8", 5515.8048, 1, true}, {"5515.9", 5515.8048, 1, false}, {"0.72", 0.7222, 2, true},
        {"3810", 3810.4, 0, true},      {"3811", 3810.4, 0, false},      {"262.690", 262.69, 3, true},
        {"", 0.0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalsShown(c.text), c.decimals) << c.text;
        EXPECT_EQ(ShowsRounded(c.text, c.value), c.shows) << c.text;
    }
    EXPECT_FALSE(ShowsRounded("1", std::nan("")));
}
