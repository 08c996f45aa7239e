// The core tests run under de_DE.UTF-8 (see tests/CMakeLists.txt): these
// conversions must still write and read "." as the decimal point.
#include "base/LocaleFreeNumbers.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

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
