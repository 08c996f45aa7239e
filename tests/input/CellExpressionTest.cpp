/*
 * Runs tables of typed cell text through the expression evaluator, the entry rule built for number
 * cells, and the variant that reports refusal separately. The entry rule turns refused text into a
 * zero string, so only the optional result can tell a refusal from a typed zero.
 */
#include "input/CellExpression.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

struct EvaluationCase {
    const char* text;
    bool ok;
    double value;
};

TEST(CellExpression, EvaluatesFractionsAndMixedNumbersAndRefusesWhatIsNotOneFiniteNumber) {
    const EvaluationCase cases[] = {
        {"17/2", true, 8.5},    {"8+1/2", true, 8.5},   {"8 1/2", true, 8.5},     {"13 3/8", true, 13.375},
        {"2.5 1/4", true, 2.75}, {"8,5", true, 8.5},     {"1/0", false, 0.0},      {"sqrt(-1)", false, 0.0},
        {"1,2,3", false, 0.0},  {"8++", false, 0.0},    {"", false, 0.0},         {"12", true, 12.0},
    };
    for (const EvaluationCase& c : cases) {
        // Starts at -1 so that the refused cases, which expect 0.0, prove the evaluator overwrites
        // the caller's value even when it returns false.
        double value = -1.0;
        EXPECT_EQ(EvaluateCellExpression(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

struct EntryCase {
    const char* typed;
    bool commaIsPoint;
    const char* kept;
};

TEST(CellExpression, EntryRuleKeepsNumbersEvaluatesFractionsAndRefusesSignsAndLetters) {
    // Fractions come back with three decimals (8 + 1/2 gives "8.500"), while a plain number such
    // as "12.25" keeps its typed digits.
    const EntryCase cases[] = {
        {"8 1/2", true, "8.500"},   {"13 3/8", true, "13.375"}, {"8,5", true, "8.5"},
        {"9 5/8\"", true, "9.625"}, {"17/2", true, "8.500"},    {"12.25", true, "12.25"},
        {"-5", true, "0.0"},        {"8-1/2", true, "0.0"},     {"1e3", true, "0.0"},
        {"(8)", true, "0.0"},       {"8\xC2\xA3", true, "0.0"}, {"1/0", true, "0.000"},
        {"8,5", false, "0.0"},      {"1/2", false, "0.500"},    {"", true, ""},
        {"8/", true, "8/"}, // the last character is never tested: read later as 8
    };
    for (const EntryCase& c : cases)
        EXPECT_EQ(ApplyNumberEntryRule(c.typed, c.commaIsPoint), c.kept) << c.typed;
}

TEST(CellExpression, AcceptedEntryTellsARefusalFromATypedZero) {
    const struct {
        const char* typed;
        const char* kept; // nullptr: refused
    } cases[] = {{"0.0", "0.0"}, {"0", "0"},     {"8 1/2", "8.500"}, {"-5", nullptr}, {"8,5", nullptr},
                 {"1e3", nullptr}, {"1/0", nullptr}, {"0/1", "0.000"}};
    // With the comma not a decimal point, "8,5" is refused; "0/1" is a real zero and stays
    // "0.000", whereas "1/0" yields no value.
    for (const auto& c : cases) {
        const std::optional<std::string> kept = AcceptedNumberEntry(c.typed, false);
        EXPECT_EQ(kept.has_value(), c.kept != nullptr) << c.typed;
        if (kept && c.kept) {
            EXPECT_EQ(*kept, c.kept) << c.typed;
        }
    }
}
