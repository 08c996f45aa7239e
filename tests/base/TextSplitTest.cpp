/*
 * Runs SplitAtChar over a table of texts and separators and compares the whole field list, order
 * included, with the expected one.
 */
#include "base/TextSplit.h"

#include <gtest/gtest.h>

namespace {
struct SplitCase {
    std::string text;
    std::string separator;
    std::vector<std::string> fields;
};
} // namespace

// "a..b." holds three separators, so four fields: "a", "", "b" and the "" after the last dot.
TEST(SplitAtChar, GivesOneFieldMoreThanSeparatorsAndKeepsEmptyFields) {
    const SplitCase cases[] = {
        {"2.7.0.0", ".", {"2", "7", "0", "0"}},
        {"a..b.", ".", {"a", "", "b", ""}},
        {".x", ".", {"", "x"}},
        {"", ".", {""}},
        {"no separator", ".", {"no separator"}},
        {"1.2.3", "..", {"1.2.3"}}, // a separator must be exactly one character
        {"1.2.3", "", {"1.2.3"}},
        {"a\tb", "\t", {"a", "b"}},
    };
    for (const SplitCase& c : cases) {
        // Starts non-empty, so a split that appended to the list instead of replacing it would
        // fail.
        std::vector<std::string> fields{"left over"};
        SplitAtChar(c.text, c.separator, fields);
        EXPECT_EQ(fields, c.fields) << "text \"" << c.text << "\" at \"" << c.separator << "\"";
    }
}
