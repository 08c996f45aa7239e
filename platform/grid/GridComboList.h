#pragma once
// The drop-down list text of a grid column, read into its items.
//
// "|#0;A|#1;B"  numbered items: the list shows A and B, the cell stores "0" or "1".
// "A|B|C"       plain items: the list shows and the cell stores the texts.
// "..."         no list: the cell shows a button that raises the cell-button event.
// ""            no list: the cell is edited as text.

#include <string>
#include <vector>

class GridModel;

struct GridComboItem {
    std::string value; // what the cell stores
    std::string text;  // what the list and the cell show
};

inline constexpr const char* kGridCellButtonList = "...";

// Items in list order; empty items are skipped.
std::vector<GridComboItem> ParseGridComboList(const std::string& list);
bool IsGridCellButtonList(const std::string& list);
// The item a text typed or pasted into a list cell names: its text compared
// without case and blanks ("p-110", " P - 110" and "P-110" name the same
// grade); -1 when no item has that name.
bool GridComboItemHasName(const GridComboItem& item, const std::string& name);
int GridComboItemNamed(const std::vector<GridComboItem>& items, const std::string& name);
// The item the characters typed into an open list point at: the item of
// that name, else the first whose name, without case, blanks and hyphens,
// begins with them ("p110" and "p11" point at P-110, never at P-105); -1
// when none does.
int GridComboItemSought(const std::vector<GridComboItem>& items, const std::string& typed);

// The message that refuses a text typed into a list cell: it names the cell
// by its column heading and its row (the row's label where the grid has one)
// and says what the cell keeps.
std::string GridListEntryRefusal(const GridModel& grid, int row, int col, const std::string& typed);

// What a cell holding `value` shows in a column with `list`: the item's text
// for a numbered list, otherwise the value itself.
std::string GridComboDisplayText(const std::string& list, const std::string& value);
