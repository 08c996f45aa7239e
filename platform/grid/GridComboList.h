#pragma once
// The drop-down list text of a grid column, read into its items.
//
// "|#0;A|#1;B"  numbered items: the list shows A and B, the cell stores "0" or "1".
// "A|B|C"       plain items: the list shows and the cell stores the texts.
// "..."         no list: the cell shows a button that raises the cell-button event.
// ""            no list: the cell is edited as text.

#include <string>
#include <vector>

struct GridComboItem {
    std::string value; // what the cell stores
    std::string text;  // what the list and the cell show
};

inline constexpr const char* kGridCellButtonList = "...";

// Items in list order; empty items are skipped.
std::vector<GridComboItem> ParseGridComboList(const std::string& list);
bool IsGridCellButtonList(const std::string& list);
// What a cell holding `value` shows in a column with `list`: the item's text
// for a numbered list, otherwise the value itself.
std::string GridComboDisplayText(const std::string& list, const std::string& value);
