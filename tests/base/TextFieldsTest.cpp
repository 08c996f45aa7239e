/*
 * Checks how text is cut into fields and how one field survives being stored in a tab-separated
 * line. The splitting tests run tables of inputs against an output vector that already holds an
 * entry. The field tests choose the form TabFieldText writes through the lifetime of a
 * TabFieldEscaping object, so the scopes around those objects matter.
 */
#include "base/TextFields.h"

#include <gtest/gtest.h>

namespace {
using Fields = std::vector<std::string>;
} // namespace

TEST(TextFields, SplitTextTrimsAndKeepsOrDropsEmptyFields) {
    const struct {
        std::string text;
        std::string separator;
        // Trimming the whole text comes before splitting: "\ta\t\tb" loses its leading tab and
        // gives three fields with 1, two with 0.
        int keepEmpty;
        Fields fields;
    } cases[] = {
        {"\ta\t\tb", "\t", 1, {"a", "", "b"}},
        {"\ta\t\tb", "\t", 0, {"a", "b"}},
        {"  12.5   3  ", " ", 0, {"12.5", "3"}},
        {"  12.5   3  ", " ", 1, {"12.5", "", "", "3"}},
        {"a,b,", ",", 1, {"a", "b", ""}},
        {"", "\t", 1, {""}},
        {"", "\t", 0, {}},
        {" \r\n", "\t", 0, {}},
        {"a\tb\r", "\t", 1, {"a", "b"}},
        {"a\tb", "\t\t", 1, {"a\tb"}}, // a separator of two characters never splits
    };
    for (const auto& c : cases) {
        // The stale entry proves the call replaces the contents instead of appending.
        Fields fields{"left over"};
        SplitText(fields, c.text, c.separator, c.keepEmpty);
        EXPECT_EQ(fields, c.fields) << '"' << c.text << "\" keep " << c.keepEmpty;
    }
}

// Unlike SplitText with keepEmpty 1, which returns one empty field here.
TEST(TextFields, SplitTrimmedTextGivesNoFieldForAnEmptyText) {
    const struct {
        std::string text;
        std::string separator;
        Fields fields;
    } cases[] = {
        {"a\t\tb", "\t", {"a", "", "b"}},
        {"", "\t", {}},
        {"   ", "\t", {}},
        {"x,y,", ",", {"x", "y", ""}},
        {" one field ", ",", {"one field"}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& c : cases) {
        Fields fields{"left over"};
        SplitTrimmedText(fields, c.text, c.separator);
        EXPECT_EQ(fields, c.fields) << '"' << c.text << '"';
    }
}

// Nothing is trimmed, and n tabs give n + 1 cells, so a lone tab gives two.
TEST(TextFields, SplitTabLineKeepsEveryCell) {
    const struct {
        std::string line;
        Fields cells;
    } cases[] = {{"", {""}}, {"a\tb\t", {"a", "b", ""}}, {"\t", {"", ""}}, {" x ", {" x "}}};
    for (const auto& c : cases) {
        Fields cells{"left over"};
        SplitTabLine(c.line, cells);
        EXPECT_EQ(cells, c.cells) << '"' << c.line << '"';
    }
}

TEST(TabFieldText, TheOldFormBlanksLineBreaksAndTabsAndSaysSo)
{
    TabFieldEscaping plain(false);
    EXPECT_EQ(TabFieldText("C:\\logos\\new.bmp"), "C:\\logos\\new.bmp");
    EXPECT_FALSE(plain.BlankedAny()) << "a backslash reads back as it is";
    // Each character becomes one space, hence two for the CR LF pair.
    EXPECT_EQ(TabFieldText("two\tparts\r\nname"), "two parts  name");
    EXPECT_TRUE(plain.BlankedAny());
}

TEST(TabFieldText, EscapedTextsReadBackAsTyped)
{
    // A typed backslash followed by t must stay distinct from an escaped tab.
    const std::string texts[] = {
        "",
        "9 5/8in 47# L-80 BTC",
        "two\tparts\r\nname",
        "C:\\new\\table.bmp",
        "ends in a backslash\\",
        "\\t is not a tab",
        "comma, \"quotes\" and M\xC3\xBCller",
    };
    for (const std::string& text : texts) {
        std::string field;
        {
            TabFieldEscaping escaped(true);
            field = TabFieldText(text);
        }
        EXPECT_EQ(field.find_first_of("\t\r\n"), std::string::npos) << text;
        // Runs after the scope has ended, so reading back needs no active TabFieldEscaping.
        UnescapeTabField(field);
        EXPECT_EQ(field, text);
    }
    // Outside any scope the old form holds.
    EXPECT_EQ(TabFieldText("a\tb"), "a b");
}
