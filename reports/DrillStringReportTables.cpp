#include "reports/DrillStringReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "reports/ReportTables.h"

#include <algorithm>
#include <vector>

namespace {

// Report column of a grid column: 1 to 6 keep their place, the Component
// column 7 is left out, Length, Total Length and Non-Magnetic close up to 7
// to 9, and columns after Non-Magnetic are not printed.
int DrillStringReportColumn(int gridColumn) {
    if (gridColumn <= kStringColWeight)
        return gridColumn;
    if (gridColumn == kStringColComponent)
        return kStringColWeight;
    return std::min(gridColumn, static_cast<int>(kStringColNonMagnetic)) - 1;
}

} // namespace

DrillStringTable GetDrillStringTable(const ProjectDocument& project) {
    const GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    DrillStringTable table;
    table.lastRow = grid.Rows() - 1;
    if (grid.Rows() == 0)
        return table;
    table.lastColumn = std::max(DrillStringReportColumn(grid.Cols() - 1), 0);
    table.rows.reserve(static_cast<size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        std::vector<std::string> row(kDrillStringReportRowTexts);
        for (int c = kStringColDescription; c <= kStringColNonMagnetic; ++c)
            if (c != kStringColComponent && c != kStringColNonMagnetic)
                row[static_cast<size_t>(DrillStringReportColumn(c))] = grid.TextMatrix(r, c);
        // The non-magnetic check box holds "-1" when ticked; any text that
        // does not read as a negative number is steel.
        if (r > 0 && !grid.TextMatrix(r, kStringColDescription).empty())
            row[static_cast<size_t>(DrillStringReportColumn(kStringColNonMagnetic))] =
                CAtof(grid.TextMatrix(r, kStringColNonMagnetic)) < 0.0 ? "Non-Mag" : "Steel";
        table.rows.push_back(std::move(row));
    }
    return table;
}

void WriteReportBhaTable(PrintDocument& document, const ProjectDocument& project,
                         const ReportPageFurniture& furniture) {
    const DrillStringTable table = GetDrillStringTable(project);
    static const std::vector<double> kWidths{0.15, 8.0, 1.0, 1.0, 1.25, 1.25, 1.75, 1.5, 2.25, 1.75};
    WriteReportTable(document, project, table.rows, kWidths, "BHA", 1.0, 3.0, ReportTableSpan{0, table.lastRow, 0, 9},
                     furniture, 1);
}
