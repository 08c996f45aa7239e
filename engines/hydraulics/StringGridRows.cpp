/*
 * Tests single grid rows for the cells they need and builds the searches over whole grids on those
 * tests. The functions keep no state and only read the grid passed in, so they can be called in
 * any order. Both last-entry searches pass their row test to GridLastEntryRow, so changing a test
 * can also move the last row.
 */
#include "engines/hydraulics/StringGridRows.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <string>
#include <utility>
#include <vector>

bool StringRowHoldsComponent(const GridModel& drillString, int row) {
    return GridCellsFilled(drillString, row, {kStringRowsOd, kStringRowsId, kStringRowsWeight, kStringRowsLength});
}

bool GeometryRowHoldsSection(const GridModel& wellGeometry, int row) {
    if (!GridCellsFilled(wellGeometry, row, {kGeometryRowsType, kGeometryRowsMd}))
        return false;
    // The type cell holds the index of its list entry, or the entry's name.
    const std::string& text = wellGeometry.TextMatrix(row, kGeometryRowsType);
    double type = -1.0;
    // Text that parses as a number is judged by index alone, other text by exact, case-sensitive
    // name: "4" and "Open Water" need no ID, "open water" does.
    const bool noWall = ParseWholeDouble(text, type)
                            ? type == kGeometryRowsAirGap || type == kGeometryRowsOpenWater
                            : text == "Air Gap" || text == "Open Water";
    return noWall || GridCellFilled(wellGeometry, row, kGeometryRowsId);
}

bool InnerStringRowHoldsSection(const GridModel& innerString, int row) {
    return GridCellsFilled(innerString, row, {kInnerRowsOd, kInnerRowsId, kInnerRowsLength});
}

std::string InnerStringRowMissing(const GridModel& innerString, int row) {
    std::vector<const char*> missing;
    // A description alone makes the row typed, but its absence is never reported.
    bool typed = GridCellFilled(innerString, row, kInnerRowsDescription);
    for (const auto& [col, name] : {std::pair{kInnerRowsOd, "OD"}, {kInnerRowsId, "ID"}, {kInnerRowsLength, "length"}}) {
        if (GridCellFilled(innerString, row, col))
            typed = true;
        else
            missing.push_back(name);
    }
    if (!typed || missing.empty())
        return {};
    std::string text = missing.front();
    // With all three missing, k = 1 gives "OD, ID" and k = 2 "OD, ID or length".
    for (size_t k = 1; k < missing.size(); ++k)
        text += (k + 1 == missing.size() ? " or " : ", ") + std::string(missing[k]);
    return text;
}

int InnerStringHalfTypedRow(const GridModel& innerString) {
    // Starting at row 1 leaves 0 free to mean none.
    for (int row = 1; row < innerString.Rows(); ++row)
        if (!InnerStringRowMissing(innerString, row).empty())
            return row;
    return 0;
}

int StringLastEntryRow(const GridModel& drillString) {
    return GridLastEntryRow(drillString, [&](int row) { return StringRowHoldsComponent(drillString, row); });
}

int GeometryLastEntryRow(const GridModel& wellGeometry) {
    return GridLastEntryRow(wellGeometry, [&](int row) { return GeometryRowHoldsSection(wellGeometry, row); });
}
