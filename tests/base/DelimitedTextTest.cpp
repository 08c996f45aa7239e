#include "base/DelimitedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DelimitedTable Read(const std::string& text, FieldSeparator chosen) {
    DelimitedTable table;
    std::string error;
    EXPECT_TRUE(ReadDelimitedText(text, chosen, table, 1000, 100000, error)) << error;
    return table;
}

} // namespace

// One station row written the ways files carry it; each must give the same
// three fields, whatever form the engineer left selected.
TEST(DelimitedText, EveryFormOfARowGivesTheSameFields) {
    const struct {
        const char* what;
        const char* text;
        FieldSeparator chosen;
        FieldSeparator found;
    } cases[] = {
        {"tabs", "MD\tInc\tAzi\n1026.56\t19.45\t100.25\n", FieldSeparator::Tab, FieldSeparator::Tab},
        {"right-aligned blanks", "      MD     Inc     Azi\n 1026.56   19.45  100.25\n", FieldSeparator::Blanks,
         FieldSeparator::Blanks},
        {"blanks with the TAB form left selected", "  MD  Inc  Azi\r\n 1026.56   19.45  100.25\r\n",
         FieldSeparator::Tab, FieldSeparator::Blanks},
        {"quoted thousands separators", "MD,Inc,Azi\n\"1,026.56\",19.45,\"100.25\"\n", FieldSeparator::Comma,
         FieldSeparator::Comma},
        {"a blank before the quote", "MD, Inc, Azi\n\"1,026.56\", 19.45, 100.25\n", FieldSeparator::Comma,
         FieldSeparator::Comma},
        {"semicolons read as comma form", "MD;Inc;Azi\n1026.56;19.45;100.25\n", FieldSeparator::Comma,
         FieldSeparator::Semicolon},
        {"semicolons with decimal commas", "MD;Inc;Azi\n1026,56;19,45;100,25\n", FieldSeparator::Comma,
         FieldSeparator::Semicolon},
        {"semicolons with thousands and points", "MD;Inc;Azi\n1,026.56;19.45;100.25\n", FieldSeparator::Semicolon,
         FieldSeparator::Semicolon},
        {"unquoted thousands in a TAB file", "MD\tInc\tAzi\n1,026.56\t19.45\t100.25\n", FieldSeparator::Tab,
         FieldSeparator::Tab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DelimitedTable table = Read(c.text, c.chosen);
        EXPECT_EQ(table.separator, c.found);
        ASSERT_EQ(table.rows.size(), 2u);
        EXPECT_EQ(table.rows[1], (std::vector<std::string>{"1026.56", "19.45", "100.25"}));
        EXPECT_EQ(table.rows[0].size(), 3u);
        EXPECT_TRUE(table.misaligned.empty());
    }
}

TEST(DelimitedText, QuotedFieldsHoldSeparatorsLineBreaksAndQuotes) {
    const DelimitedTable table =
        Read("\"Depth, m\",\"Note \"\"a\"\"\",\"two\nlines\"\n1000,x,y\n", FieldSeparator::Comma);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Depth, m", "Note \"a\"", "two\nlines"}));
    // In a TAB file a quote is text.
    EXPECT_EQ(Read("\"a\"\tb\n", FieldSeparator::Tab).rows[0], (std::vector<std::string>{"\"a\"", "b"}));
}

// Commas that are no thousands separators stay: the text is no number, and
// a reader of it must say so rather than take a part of it.
TEST(DelimitedText, OnlyTrueThousandsSeparatorsAreTakenOut) {
    const DelimitedTable table = Read("a\t\"1,5\"\t12,34\t1,234,5\t-12,345,678\t1,000\n", FieldSeparator::Tab);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"a", "\"1,5\"", "12,34", "1,234,5", "-12345678", "1000"}));
    // A semicolon file whose numbers carry decimal points keeps "12,5" as it stands.
    EXPECT_EQ(Read("a;b\n1.5;12,5\n", FieldSeparator::Semicolon).rows[1], (std::vector<std::string>{"1.5", "12,5"}));
}

// A fixed-width line missing a value: its values go under the columns they
// stand under, the missing one empty; a line whose values stand under no
// column is named, never shifted into the columns on its left.
TEST(DelimitedText, AShortFixedWidthLineKeepsItsValuesUnderTheirColumns) {
    const std::string text = "      MD     Inc     Azi     TVD\n"
                             " 1000.00   10.00   45.00  995.00\n"
                             " 1100.00           46.00 1093.00\n"
                             " 1200.00   12.00   47.00 1190.00\n"
                             "     1300.00   13.00        1280.00\n"
                             " 1400.00   14.00   48.00 1375.00\n";
    const DelimitedTable table = Read(text, FieldSeparator::Blanks);
    ASSERT_EQ(table.rows.size(), 6u);
    EXPECT_EQ(table.rows[2], (std::vector<std::string>{"1100.00", "", "46.00", "1093.00"}));
    EXPECT_EQ(table.misaligned, (std::vector<int>{4}));
}

TEST(DelimitedText, TooManyRowsOrFieldsAreRefused) {
    DelimitedTable table;
    std::string error;
    EXPECT_FALSE(ReadDelimitedText("1\n2\n3\n", FieldSeparator::Tab, table, 2, 100, error));
    EXPECT_EQ(error, "Error: The file has too many lines to load");
    EXPECT_TRUE(table.rows.empty());
    EXPECT_FALSE(ReadDelimitedText("1\t2\t3\n", FieldSeparator::Tab, table, 10, 3, error));
    EXPECT_EQ(error, "Error: The file has too many values to load");
}
