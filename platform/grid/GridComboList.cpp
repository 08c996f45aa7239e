#include "platform/grid/GridComboList.h"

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
