#include "document/DrillStringPageData.h"

#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"

#include <initializer_list>
#include <vector>

const std::array<const char*, 6> kHoleSectionTypeNames{"Open Hole",  "Casing",     "Liner",
                                                       "Air Gap",    "Open Water", "Riser"};

namespace {

void DrillStringPageHeadings(GridModel& grid, std::initializer_list<const char*> headings) {
    int col = 1;
    for (const char* heading : headings)
        grid.SetTextMatrix(0, col++, heading);
}

} // namespace

DrillStringPageData::DrillStringPageData() {
    m_componentSchema.FillDefaults();
    std::vector<std::string> componentNames;
    for (int code = 0; code < kComponentTypeCount; ++code) {
        m_componentTypeNames[static_cast<std::size_t>(code + 1)] = kComponentTypeNames[static_cast<std::size_t>(code)];
        componentNames.emplace_back(kComponentTypeNames[static_cast<std::size_t>(code)]);
    }
    std::vector<std::string> sectionNames;
    for (std::size_t code = 0; code < kHoleSectionTypeNames.size(); ++code) {
        m_sectionTypeNames[code + 1] = kHoleSectionTypeNames[code];
        sectionNames.emplace_back(kHoleSectionTypeNames[code]);
    }

    DrillStringPageHeadings(m_drillStringGrid, {"Description", "OD (in)", "ID (in)", "TJ OD (in)", "TJ ID (in)",
                                                "Weight (lb/ft)", "Component", "Length (ft)", "Total Length (ft)",
                                                "Non-Magnetic"});
    DrillStringPageHeadings(m_wellGeometryGrid, {"Type", "MD (ft)", "TVD (ft)", "ID (in)", "OD (in)"});
    DrillStringPageHeadings(m_additionalFluidsGrid, {"Vol (bbls)", "Density (ppg)"});
    GridSetColumnListFromVector(m_drillStringGrid, componentNames, kStringColComponent);
    GridSetColumnListFromVector(m_wellGeometryGrid, sectionNames, kGeometryColType);
    m_drillStringGrid.SetColCellType(kStringColNonMagnetic, GridCellType::CheckBox);

    m_strCuttingsDensity = "21.7";
    m_strCuttingsDiameter = "0.125";
    m_strCuttingsThickness = "0.125";
    m_strCuttingsDensityLabel = "Density (ppg)";
    m_strMudWeightLabel = "Mud Weight (ppg)";

    static constexpr std::array<const char*, 8> kRheometerLabels{"600", "300", "200", "100", "6", "3", "N", "k"};
    for (int row = 0; row < 8; ++row)
        m_rheometerGrid.SetTextMatrix(row, 0, kRheometerLabels[static_cast<std::size_t>(row)]);
    PageGrid::ShadeCells(false, 6, 7, 1, m_rheometerGrid);

    GridRenumberRows(m_drillStringGrid);
    GridRenumberRows(m_wellGeometryGrid);
    GridRenumberRows(m_additionalFluidsGrid);
    for (int col : {kStringColTotalLength, kStringColTjOd, kStringColTjId})
        PageGrid::ShadeCells(false, 1, 1, col, m_drillStringGrid);
    PageGrid::ShadeCells(false, 1, 1, kGeometryColTvd, m_wellGeometryGrid);
    PageGrid::ShadeCells(false, 1, 1, 1, m_additionalFluidsGrid);
    PageGrid::ShadeCells(false, 1, 1, 2, m_additionalFluidsGrid);
    m_drillStringGrid.Select(1, 1);
    m_wellGeometryGrid.Select(1, 1);
    // The start-up is a completed change: the first type picked on a fresh
    // page shows its properties at once.
    m_bDrillStringChanged = 1;
}
