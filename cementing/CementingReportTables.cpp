#include "cementing/CementingReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/StringGridRows.h"
#include "engines/hydraulics/VolumeTable.h"
#include "input/CementingPageRules.h"
#include "input/WellGeometryTable.h"
#include "platform/grid/GridModel.h"
#include "reports/SummaryReport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The unit texts of the cementing reports' headings.
std::string CementReportLengthText(int unit) { return unit == 1 ? "ft" : unit == 2 ? "UsFt" : "m"; }
std::string CementReportVolumeText(int unit) { return unit == 1 ? "bbl" : "m^3"; }
std::string CementReportFlowText(int unit) {
    switch (unit) {
    case 2: return "lpm";
    case 3: return "m3/min";
    case 4: return "SCFM";
    default: return "gpm";
    }
}
std::string CementReportPressureText(int unit) { return unit == 2 ? "bar" : unit == 3 ? "Kpa" : "psi"; }

std::string Parenthesised(const std::string& text) { return "(" + text + ")"; }

// The cells of `row` at `columns`, in that order ("" where the row is short).
std::vector<std::string> PickCells(const std::vector<std::string>& row, std::initializer_list<int> columns) {
    std::vector<std::string> cells;
    for (int c : columns)
        cells.push_back(static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : std::string());
    return cells;
}

const std::string& CellOf(const std::vector<std::string>& row, size_t column) {
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}

TextRows CasingStringTable(const GridModel& grid) {
    TextRows table;
    const TextRows rows = ReadGridTable(grid);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        // The string the cement job pumps down: the rows that hold a
        // component. The component type and the non-magnetic check are left
        // out.
        if (r != 0 && !StringRowHoldsComponent(grid, static_cast<int>(r)))
            continue;
        table.push_back(PickCells(row, {0, kStringColDescription, kStringColOd, kStringColId, kStringColTjOd,
                                        kStringColTjId, kStringColWeight, kStringColLength, kStringColTotalLength}));
        if (r == 0)
            table.back()[0] = "#";
    }
    return table;
}

TextRows CasingStringVolumesTable(const VolumeTable& volumes, const ProjectDocument& doc) {
    const TextRows rows = ReadGridTable(volumes);
    TextRows table;
    if (rows.empty())
        return table;
    // Row 0 keeps only the titles of its two groups: the capacities and
    // displacements, and the annular capacities per hole section.
    std::vector<std::string> groups(rows[0].size());
    for (size_t c : {size_t{3}, size_t{6}})
        if (c < groups.size())
            groups[c] = rows[0][c];
    table.push_back(std::move(groups));
    if (rows.size() < 2)
        return table;

    // The headings lose their units to a row of their own.
    std::vector<std::string> headings = rows[1];
    headings.resize(std::max<size_t>(headings.size(), 6));
    headings[2] = "Capacity";
    headings[3] = "Tot. Capacity";
    headings[4] = "Displacement";
    headings[5] = "Tot. Displacement";
    const std::string volume = CementReportVolumeText(doc.m_nVolumeUnit);
    const std::string perLength = Parenthesised(volume + "/" + CementReportLengthText(doc.m_nLengthUnit));
    std::vector<std::string> units = rows[1];
    units.resize(std::max<size_t>(units.size(), 6));
    units[0].clear();
    units[1].clear();
    units[2] = perLength;
    units[3] = Parenthesised(volume);
    units[4] = perLength;
    units[5] = Parenthesised(volume);
    if (units.size() > 7)
        std::fill(units.begin() + 6, units.end(), std::string());
    table.push_back(std::move(headings));
    table.push_back(std::move(units));

    for (size_t r = 2; r < rows.size(); ++r)
        if (!CellOf(rows[r], 1).empty() || r + 1 == rows.size())
            table.push_back(rows[r]);
    return table;
}

// A type number 0 to 5 as the name of its hole section; any other text as it is.
std::string SectionTypeText(const std::string& text) {
    if (IsNumeric(text) != 1)
        return text;
    const double value = TextToDouble(text);
    if (value != std::floor(value) || value < 0.0 || value > 5.0)
        return text;
    return WellSectionTypeName(static_cast<int>(value));
}

TextRows WellGeometryTable(const GridModel& grid) {
    TextRows table;
    const TextRows rows = ReadGridTable(grid);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (CellOf(row, kGeometryColType).empty() || CellOf(row, kGeometryColMd).empty())
            continue;
        // The report gives the outer diameter before the inner.
        std::vector<std::string> cells =
            PickCells(row, {0, kGeometryColType, kGeometryColMd, kGeometryColTvd, kGeometryColOd, kGeometryColId});
        if (r == 0)
            cells[0] = "#";
        else
            cells[1] = SectionTypeText(cells[1]);
        table.push_back(std::move(cells));
    }
    return table;
}

TextRows WellVolumesTable(const VolumeTable& volumes) {
    const TextRows rows = ReadGridTable(volumes);
    TextRows table;
    for (size_t r = 0; r < rows.size(); ++r)
        if (r <= 1 || r + 1 == rows.size() || !CellOf(rows[r], 1).empty())
            table.push_back(rows[r]);
    if (!table.empty() && !table[0].empty())
        table[0][0] = "#";
    return table;
}

std::string ComboText(int index, const auto& items) {
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : "";
}

TextRows CementingParametersTable(const ProjectDocument& doc) {
    const CementingPageData& page = doc.m_cementingPage;
    const std::string length = Parenthesised(CementReportLengthText(doc.m_nLengthUnit));
    const std::string volume = CementReportVolumeText(doc.m_nVolumeUnit);
    TextRows table{
        {"Csg. Depth", "Displacement", "Circ Flow Rate", "Pump Output", "Circ Stk Rate", "Hyd. Model", "Float Depth",
         "Shoe Track Cap.", "Inner String", "MPD Pressure"},
        {length, "", Parenthesised(CementReportFlowText(doc.m_nFlowUnit)), "(" + volume + "/stk)", "(Stks/Min)", "",
         length, Parenthesised(volume), "", Parenthesised(CementReportPressureText(doc.m_nPressureUnit))},
        {page.m_strStringDepth, ComboText(page.m_displacementTypeCombo, kCementDisplacementTypes),
         page.m_strCementFlowRate, page.m_strPumpOutput, page.m_strStrokeRate,
         ComboText(page.m_cementHydModelCombo, kCementHydraulicsModels),
         FormatFixed(CAtof(page.m_strStringDepth) - CAtof(page.m_strShoeToFloat), 2), page.m_strShoeTrackCapacity,
         page.m_bInnerString == 1 ? "Yes" : "No", FormatFixed(doc.m_dMpdBackPressure, 2)}};
    // Without MPD the back-pressure column goes.
    if (!(doc.m_dMpdBackPressure > 0.0))
        for (std::vector<std::string>& row : table)
            row.resize(9);
    return table;
}

} // namespace

TextRows ReadGridTable(const GridModel& grid) { return SummaryGridTexts(grid); }

TextRows ReadGridTable(const VolumeTable& table) {
    TextRows rows(static_cast<size_t>(table.Rows()));
    for (int r = 0; r < table.Rows(); ++r)
        for (int c = 0; c < table.Cols(); ++c)
            rows[static_cast<size_t>(r)].push_back(table.Text(r, c));
    return rows;
}

void GatherReportTables(const ProjectDocument& doc, CementingReportTableTexts& tables) {
    const CementingPageData& page = doc.m_cementingPage;
    const CementVolumeTables& volumes = page.m_volumeTables;
    tables[0] = CasingStringTable(doc.m_drillStringPage.m_drillStringGrid);
    tables[1] = CasingStringVolumesTable(volumes.m_stringTable, doc);
    tables[2] = WellGeometryTable(doc.m_drillStringPage.m_wellGeometryGrid);
    tables[3] = WellVolumesTable(volumes.m_sectionTable);
    tables[4] = CementingParametersTable(doc);
    tables[5] = ReadGridTable(volumes.m_circulationTable);
    tables[6] = ReadGridTable(page.m_cementVolumeGrid);
    tables[7] = ReadGridTable(page.m_pumpScheduleGrid);
    tables[8] = ReadGridTable(page.m_innerStringGrid);
}
