#include "engines/hydraulics/StringGridRows.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <string>

bool StringRowHoldsComponent(const GridModel& drillString, int row) {
    return GridCellsFilled(drillString, row, {kStringRowsOd, kStringRowsId, kStringRowsWeight, kStringRowsLength});
}

bool GeometryRowHoldsSection(const GridModel& wellGeometry, int row) {
    if (!GridCellsFilled(wellGeometry, row, {kGeometryRowsType, kGeometryRowsMd}))
        return false;
    // The type cell holds the index of its list entry, or the entry's name.
    const std::string& text = wellGeometry.TextMatrix(row, kGeometryRowsType);
    double type = -1.0;
    const bool noWall = ParseWholeDouble(text, type)
                            ? type == kGeometryRowsAirGap || type == kGeometryRowsOpenWater
                            : text == "Air Gap" || text == "Open Water";
    return noWall || GridCellFilled(wellGeometry, row, kGeometryRowsId);
}

int StringLastEntryRow(const GridModel& drillString) {
    return GridLastEntryRow(drillString, [&](int row) { return StringRowHoldsComponent(drillString, row); });
}

int GeometryLastEntryRow(const GridModel& wellGeometry) {
    return GridLastEntryRow(wellGeometry, [&](int row) { return GeometryRowHoldsSection(wellGeometry, row); });
}
