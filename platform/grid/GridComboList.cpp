/*
 * Reads the text form of a cell's choice list and matches stored codes and typed names against it.
 * ParseGridComboList does the splitting; GridComboDisplayText goes from code to name, while the
 * name functions go the other way, from an exact match to a looser search. GridListEntryRefusal
 * words the message for an entry that is not in the list. Nothing here changes the grid.
 */
#include "platform/grid/GridComboList.h"

#include "base/TextFields.h"
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <cctype>

namespace {

// A list item's name as it is compared: lower case, no blanks.
std::string ComboComparedName(const std::string& text)
{
    // Hyphens are kept: " S 135" and "s135" compare equal, "S-135" does not.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isspace(u))
            out.push_back(static_cast<char>(std::tolower(u)));
    }
    return out;
}

} // namespace

// "#1;Steel|Other" gives value "1" with text "Steel", then "Other" as both. Empty parts are
// skipped, so an index counts items and not bars: "A||B" gives two items.
std::vector<GridComboItem> ParseGridComboList(const std::string& list)
{
    std::vector<GridComboItem> items;
    if (IsGridCellButtonList(list))
        return items;
    size_t start = 0;
    while (start <= list.size()) {
        size_t bar = list.find('|', start);
        std::string part = list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!part.empty()) {
            GridComboItem item;
            // Only the first semicolon divides, so a name may hold more of them. A part with "#"
            // but no semicolon is a plain item.
            size_t semicolon = part.find(';');
            if (part[0] == '#' && semicolon != std::string::npos) {
                item.value = part.substr(1, semicolon - 1);
                item.text = part.substr(semicolon + 1);
            } else {
                item.value = part;
                item.text = part;
            }
            items.push_back(std::move(item));
        }
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return items;
}

bool IsGridCellButtonList(const std::string& list)
{
    return list == kGridCellButtonList;
}

// A value that no item carries is returned as it is, so it still shows. Codes must match exactly,
// including case and blanks.
std::string GridComboDisplayText(const std::string& list, const std::string& value)
{
    if (list.empty() || value.empty())
        return value;
    for (const GridComboItem& item : ParseGridComboList(list)) {
        if (item.value == value)
            return item.text;
    }
    return value;
}

// A name that is empty or all blanks matches no item, not even one whose own text is empty.
bool GridComboItemHasName(const GridComboItem& item, const std::string& name)
{
    const std::string wanted = ComboComparedName(name);
    return !wanted.empty() && ComboComparedName(item.text) == wanted;
}

int GridComboItemNamed(const std::vector<GridComboItem>& items, const std::string& name)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (GridComboItemHasName(items[i], name))
            return static_cast<int>(i);
    return -1;
}

int GridComboItemSought(const std::vector<GridComboItem>& items, const std::string& typed)
{
    // The full name goes first so that a longer item earlier in the list cannot take its place:
    // with "S-135T" and "S-135", typing "s-135" finds index 1, while "s13" falls through to the
    // search and finds index 0.
    const int named = GridComboItemNamed(items, typed);
    if (named >= 0)
        return named;
    // A search, not a choice: the engineer sees the item it points at
    // before taking it, so a grade's hyphen need not be typed either.
    const auto searched = [](const std::string& text) {
        std::string key = ComboComparedName(text);
        key.erase(std::remove(key.begin(), key.end(), '-'), key.end());
        return key;
    };
    const std::string wanted = searched(typed);
    // A lone "-" is empty once hyphens are removed, and an empty key would match the start of the
    // first item.
    if (wanted.empty())
        return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (searched(items[i].text).rfind(wanted, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

// Call it while the grid still holds the old text, because the text the cell keeps is read from
// there.
std::string GridListEntryRefusal(const GridModel& grid, int row, int col, const std::string& typed)
{
    std::string cell = grid.FixedRows() > 0 && col < grid.Cols() ? TrimBlanks(grid.TextMatrix(0, col)) : "";
    if (cell.empty())
        cell = "column " + std::to_string(col);
    // A row label names the row better than its number.
    const std::string label =
        grid.FixedCols() > 0 && row < grid.Rows() ? TrimBlanks(grid.TextMatrix(row, 0)) : std::string();
    // True for an empty label as well, since nothing is found in it; both cases use the row index.
    // A label such as "Bit" is used as it stands.
    const bool numberOnly = label.find_first_not_of("0123456789") == std::string::npos;
    cell += numberOnly ? ", row " + std::to_string(row) : ", " + label;
    // Shown by name, as the engineer sees it, not by the stored code.
    const std::string kept = GridComboDisplayText(grid.CellComboList(row, col), grid.TextMatrix(row, col));
    return "Error: " + cell + ": \"" + TrimBlanks(typed) + "\" is not an item of the list; the cell keeps " +
           (kept.empty() ? std::string("nothing") : "\"" + kept + "\"");
}
