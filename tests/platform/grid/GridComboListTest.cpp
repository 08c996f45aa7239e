#include "platform/grid/GridComboList.h"

#include <gtest/gtest.h>

namespace {
std::string ItemsText(const std::vector<GridComboItem>& items)
{
    std::string text;
    for (const GridComboItem& item : items)
        text += "[" + item.value + "=" + item.text + "]";
    return text;
}
} // namespace

TEST(GridComboList, ReadsNumberedAndPlainItems)
{
    struct Case {
        std::string list;
        std::string items;
    } cases[] = {
        {"|#0;A|#1;B", "[0=A][1=B]"},
        {"#0;Drill Pipe|#1;HWDP|#2;", "[0=Drill Pipe][1=HWDP][2=]"},
        {"Yes|No", "[Yes=Yes][No=No]"},
        {"|Yes||No|", "[Yes=Yes][No=No]"},
        {"#5 bad", "[#5 bad=#5 bad]"},
        {"...", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemsText(ParseGridComboList(c.list)), c.items) << c.list;
}

TEST(GridComboList, CellShowsTheItemTextOfItsStoredNumber)
{
    struct Case {
        std::string list, value, shown;
    } cases[] = {
        {"|#0;A|#1;B", "1", "B"},
        {"|#0;A|#1;B", "0", "A"},
        {"|#0;A|#1;B", "7", "7"},
        {"|#0;A|#1;B", "", ""},
        {"Yes|No", "No", "No"},
        {"", "12.5", "12.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridComboDisplayText(c.list, c.value), c.shown) << c.list << " / " << c.value;
    EXPECT_TRUE(IsGridCellButtonList("..."));
    EXPECT_FALSE(IsGridCellButtonList("|#0;..."));
}

// A name typed into a list cell names its item without case and blanks;
// typed into the open list it points at the item of that name, or at the
// first whose name begins with it, hyphens aside too.
TEST(GridComboList, TypedNamesFindTheirItemWithoutCaseAndBlanksAndTheListsSearchWithoutHyphensToo)
{
    const std::vector<GridComboItem> grades =
        ParseGridComboList("|#0;H-40|#1;N-80|#2;P-105|#3;P-110|#4;HCP-110|#5;User Defined");
    struct Case {
        const char* typed;
        int named;  // the whole name
        int sought; // as typed so far into the open list
    } cases[] = {
        {"p110", -1, 3},    {"P-110", 3, 3},  {" p - 105 ", 2, 2}, {"p", -1, 2},  {"p1", -1, 2}, {"p11", -1, 3},
        {"hcp110", -1, 4},  {"h", -1, 0},     {"user defined", 5, 5}, {"userdef", -1, 5},
        {"x-95", -1, -1},   {"", -1, -1},     {" - ", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridComboItemNamed(grades, c.typed), c.named) << c.typed;
        EXPECT_EQ(GridComboItemSought(grades, c.typed), c.sought) << c.typed;
    }
}
