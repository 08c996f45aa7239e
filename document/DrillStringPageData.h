#pragma once
// The data of the drill string, well geometry and fluids page: its grids and the texts of its
// edit fields and choice boxes. The page's window shows this data and calls
// the core handlers on it; the project file reads and writes it here.
//
// Grids (row 0 headings and column 0 row numbers unless said otherwise):
//  - m_drillStringGrid: one component per row; columns 1..10 Description, OD,
//    ID, TJ OD, TJ ID, Weight, Component (type code, shown as its name),
//    Length, Total Length (computed, grey), Non-Magnetic (check box, "-1"
//    ticked). At most 50 components.
//  - m_componentDetailsGrid: no heading row, no number column; column 0 the
//    property names (grey), column 1 the values of the current component.
//  - m_wellGeometryGrid: columns 1..5 Type (section code), MD, TVD (computed,
//    grey), ID, OD.
//  - m_rheometerGrid: no heading row; column 0 the labels "600" .. "3", "N",
//    "k" (fixed), column 1 the dial readings, n and K.
//  - m_additionalFluidsGrid: columns 1..2 volume and density.

#include "document/ComponentRecord.h"
#include "document/ComponentTypeSchema.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <string>
#include <vector>

// Drill-string grid columns.
enum DrillStringColumn : int {
    kStringColDescription = 1,
    kStringColOd = 2,
    kStringColId = 3,
    kStringColTjOd = 4,
    kStringColTjId = 5,
    kStringColWeight = 6,
    kStringColComponent = 7,
    kStringColLength = 8,
    kStringColTotalLength = 9,
    kStringColNonMagnetic = 10,
};
inline constexpr int kMaxDrillStringItems = 50;

// Well-geometry grid columns and section type codes.
enum WellGeometryColumn : int {
    kGeometryColType = 1,
    kGeometryColMd = 2,
    kGeometryColTvd = 3,
    kGeometryColId = 4,
    kGeometryColOd = 5,
};
enum HoleSectionType : int {
    kSectionOpenHole = 0,
    kSectionCasing = 1,
    kSectionLiner = 2,
    kSectionAirGap = 3,
    kSectionOpenWater = 4,
    kSectionRiser = 5,
};
extern const std::array<const char*, 6> kHoleSectionTypeNames;

struct DrillStringPageData {
    // Builds the grids with their headings, lists, grey cells and the
    // defaults a freshly opened page shows.
    DrillStringPageData();
    DrillStringPageData(const DrillStringPageData&) = delete;
    DrillStringPageData& operator=(const DrillStringPageData&) = delete;

    GridModel m_drillStringGrid{2, 11};
    GridModel m_componentDetailsGrid{0, 2, 0, 0};
    GridModel m_wellGeometryGrid{2, 6};
    GridModel m_rheometerGrid{8, 2, 0, 1};
    GridModel m_additionalFluidsGrid{2, 3};

    // Fluid box.
    std::string m_strMudWeight;
    std::string m_strPlasticViscosity;
    std::string m_strYieldPoint;
    std::string m_strCuttingsDensity;
    std::string m_strCuttingsDiameter;
    std::string m_strCuttingsThickness;
    std::string m_strMudWeightLabel;
    std::string m_strCuttingsDensityLabel;
    std::string m_strCuttingsDiameterLabel = "Diameter (in)";
    std::string m_strCuttingsThicknessLabel = "Thickness (in)";
    int m_bUserCuttingsDensity = 0;   // the cuttings edits are enabled while their check is ticked
    int m_bUserCuttingsDiameter = 0;
    int m_bUserCuttingsThickness = 0;
    int m_bUserDefinedNK = 0;         // n and K typed instead of computed; PV and YP disabled
    int m_bAdditionalFluidsEnabled = 0;
    int m_nFluidSelection = -1;       // selected entry of the fluid drop-down, -1 none
    std::vector<std::string> m_fluidNames; // the drop-down's entries: the fluids library's names in file order

    // Buoyed BHA weight line and the "Last BHA Item" check and edit under it.
    std::string m_strBhaWeight;
    std::string m_strLastBhaItem;
    int m_bUseLastBhaItem = 0;
    int m_bShowLastBhaItem = 0;       // the check and its edit are shown

    ComponentTypeSchema m_componentSchema;
    ComponentRecords m_componentRecords;
    // The records as they were before the last paste, for its undo.
    ComponentRecords m_recordsBeforePaste;

    // Last-row indexes of the three numbered grids (the blank row included).
    int m_nComponentCount = 1;
    int m_nWellGeometryCount = 1;
    int m_nAdditionalFluidCount = 1;

    // Texts 1..18 the component type names, 1..6 the section type names.
    std::array<std::string, 50> m_componentTypeNames;
    std::array<std::string, 50> m_sectionTypeNames;

    // The drill-string row remembered before a row operation.
    std::array<std::string, 11> m_rememberedCells;
    int m_nRememberedRow = 0;
    // Current cell of the drill-string grid before the last cell change.
    int m_nPrevRow = 0;
    int m_nPrevCol = 0;
    // The grid the grid menu was opened over: 1 drill string, 2 well geometry,
    // 3 rheometer, 4 none.
    int m_nMenuGrid = 0;

    // 0 while a load, a row operation, a paste or the after-edit rule changes
    // the drill-string grid (the properties grid is then left alone), else 1.
    int m_bDrillStringChanged = 0; // 1 once the page start-up is complete
    // 1 while rows are inserted, deleted, moved or dragged: a type change seen
    // then is not questioned.
    int m_bRowOperation = 0;
    // Row 1 held a Bit when the current row drag began.
    int m_bBitOnLineOneAtDrag = 0;
};
