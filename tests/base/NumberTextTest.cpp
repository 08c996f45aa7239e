/*
 * Tables of texts pin down how typed numbers are checked, converted and tidied. The checks
 * tolerate some odd last characters, and the conversions give 0 for texts that do not pass, so the
 * tables matter most at those edges. The later tests cover turning a decimal comma into a point
 * while typing and removing thousands separators.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The expected number is a 1 or 0 verdict in the checking tests and the converted value in the
// TextToInt test.
struct TestCase {
    std::string text;
    int expected;
};
} // namespace

// A text of one character passes whatever it is, and so does the empty one; "1a2" fails because
// its letter is not last.
TEST(NumberText, IsAllDigitsNeverLooksAtTheLastCharacter) {
    const TestCase cases[] = {
        {"", 1}, {"a", 1}, {"7", 1}, {"12a", 1}, {"12 ", 1}, {"0123456789", 1},
        {"1a2", 0}, {" 1", 0}, {"-5", 0}, {"1.5", 0},
    };
    for (const TestCase& c : cases)
        EXPECT_EQ(IsAllDigits(c.text), c.expected) << '"' << c.text << '"';
}

// Point and comma share one allowance, so "1.2,3" fails like "1.2.3". The last character may be a
// sign or symbol, as in "12%", but not a letter, as in "12a". The literal "\xB5" "5" is split
// because a hex escape would otherwise take the 5 as another of its digits.
TEST(NumberText, IsNumericTakesUnsignedDecimalTextsWithOnePoint) {
    const TestCase cases[] = {
        // accepted
        {"", 1}, {".", 1}, {"12.5", 1}, {"12,5", 1}, {"5-", 1}, {"12%", 1}, {"12 ", 1}, {"0", 1}, {",5", 1},
        // rejected
        {"1.2.3", 0}, {"1,2,3", 0}, {"1.2,3", 0}, {"-5", 0}, {"1e5", 0}, {" 12", 0}, {"12a", 0}, {"Z", 0},
        {"1 2", 0}, {"5\xB5", 1}, {"\xB5" "5", 0},
    };
    for (const TestCase& c : cases)
        EXPECT_EQ(IsNumeric(c.text), c.expected) << '"' << c.text << '"';
}

// Unlike IsNumeric, this accepts a letter at the end ("5a"). The minus is counted, not placed:
// "1-2" passes, while "-5-" has two and fails.
TEST(NumberText, IsSignedNumericAllowsOneMinusAnywhereAndALastLetter) {
    const TestCase cases[] = {
        // accepted
        {"-5", 1}, {"5-", 1}, {"1-2", 1}, {"-", 1}, {"", 1}, {"-1.5", 1}, {"-1,5", 1}, {"5a", 1}, {"-.", 1},
        // rejected
        {"--5", 0}, {"1.2.3", 0}, {"a5", 0}, {"-1.2,3", 0}, {" -5", 0}, {"-5-", 0},
    };
    for (const TestCase& c : cases)
        EXPECT_EQ(IsSignedNumeric(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberText, IsFiniteNumericRefusesNumbersTooLargeForADouble) {
    // 400 nines lie beyond the largest double, about 1.8e308; the first 300 of them, just under
    // 1e300, still fit.
    const std::string huge(400, '9');
    const struct {
        std::string text;
        bool signedNumber;
        int expected;
    } cases[] = {
        {"12.5", false, 1}, {"-12.5", true, 1}, {"-12.5", false, 0}, {"abc", true, 0}, {"", false, 1},
        {huge, false, 0},   {"-" + huge, true, 0}, {huge.substr(0, 300), false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFiniteNumeric(c.text, c.signedNumber), c.expected) << '"' << c.text.substr(0, 12) << '"';
}

// "12x" passes the digit check and gives 12, but "1x2" fails it and gives 0, not the leading 1.
// "a" passes yet has no digit to read, so it is 0 too.
TEST(NumberText, TextToIntReadsTheLeadingDigitsOfAcceptedTexts) {
    const TestCase cases[] = {
        {"12x", 12}, {"1x2", 0}, {"a", 0}, {"", 0}, {"250", 250}, {"5-", 5}, {"-5", 0}, {"007", 7},
    };
    for (const TestCase& c : cases)
        EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

// The comma passes IsNumeric but ends the reading, so "1,5" gives 1.0. A refused text such as
// "1.2.3" or "1e5" gives 0, not the value of its first part.
TEST(NumberText, TextToDoubleStopsAtTheCommaAndGivesZeroForNonNumbers) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"2.75", 2.75}, {"1,5", 1.0}, {"abc", 0.0}, {"", 0.0}, {"-5", 0.0}, {"12 ", 12.0},
        {"12%", 12.0},  {".5", 0.5},  {".", 0.0},   {"1e5", 0.0}, {"5-", 5.0}, {"1.2.3", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToDouble(c.text), c.expected) << '"' << c.text << '"';
}

// Only an accepted text has its comma changed: "12,5" becomes "12.5", whereas refusing "1,2,3"
// returns the earlier "1,2" with its comma intact.
TEST(NumberText, ATypedNumberKeepsItsCommaAsAPointAndARefusedTextGivesWayToTheTextBefore) {
    const struct {
        const char* typed;
        const char* before;
        bool signedNumber;
        const char* kept;
    } cases[] = {
        {"12,5", "12", false, "12.5"},  {"12.", "12", false, "12."},  {"12.5a", "12.5", false, "12.5"},
        {"1e", "1", false, "1"},        {"1,2,3", "1,2", false, "1,2"}, {"", "12.5", false, ""},
        {"-1,5", "-1", true, "-1.5"},   {"-1,5", "1", false, "1"},    {"--1", "-1", true, "-1"},
        {"12000x", "12000", false, "12000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumberText(c.typed, c.before, c.signedNumber ? IsSignedNumeric : IsNumeric), c.kept)
            << '"' << c.typed << "\" over \"" << c.before << '"';
    // Read directly, "12,5" would stop at the comma and give 12; passing it through
    // TypedNumberText first keeps the fraction.
    EXPECT_DOUBLE_EQ(TextToDouble(TypedNumberText("12,5", "", IsNumeric)), 12.5) << "read as shown";
}

// Only the commas are judged, so "abc" is accepted unchanged. The first group needs one to three
// digits and each later one exactly three, with no comma after the point.
TEST(NumberText, ThousandsSeparatorsOnlyBetweenGroupsOfThreeDigits) {
    struct Case {
        std::string text;
        bool accepted;
        std::string after;
    } cases[] = {
        {"1,234.5", true, "1234.5"},     {"-12,345,678", true, "-12345678"}, {"999,999", true, "999999"},
        {"1234.5", true, "1234.5"},      {"", true, ""},                     {"abc", true, "abc"},
        {"1140,0,0", false, "1140,0,0"}, {"1,5", false, "1,5"},              {"12,34", false, "12,34"},
        {"1,234,5", false, "1,234,5"},   {"1234,567", false, "1234,567"},    {",123", false, ",123"},
        {"1,,234", false, "1,,234"},     {"1,234.5,6", false, "1,234.5,6"},  {"1.5,000", false, "1.5,000"},
        {"1,", false, "1,"},             {"-,123", false, "-,123"},
    };
    for (const Case& c : cases) {
        // A copy, because the function edits its argument in place; a refused text must come back
        // untouched.
        std::string text = c.text;
        EXPECT_EQ(RemoveThousandsSeparators(text), c.accepted) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}
