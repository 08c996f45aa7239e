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
