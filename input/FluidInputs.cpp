/*
 * Applies the rules of the fluid box to the project document after each user action. Every edit
 * handler cleans the changed text or cell and marks the project unsaved; the edits of mud weight,
 * PV, YP and the dial readings also drop the link to the chosen library fluid. Changes that bear
 * on rheology end in UpdateRheologyNK, which reads PV, YP and the six dial readings and writes n
 * and K to the last two rows of the same grid. The additional fluids keep their own row count and
 * an enable flag, which governs both shading and editing.
 */
#include "input/FluidInputs.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CHydraulics.h"
#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "input/StringWeight.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFluidReadingRows = 6;
constexpr int kFluidNRow = 6;
constexpr int kFluidKRow = 7;
constexpr std::uint32_t kFluidWhite = 0xFFFFFF;

void FluidKeepNumber(std::string& text, std::string_view textBefore) {
    text = TypedNumberText(text, textBefore, IsNumeric);
}

// The additional fluids can be typed only while the grid is enabled.
void FluidShadeAdditionalFluids(DrillStringPageData& page) {
    const bool enabled = page.m_bAdditionalFluidsEnabled == 1;
    // The count is held apart from the grid, so it is capped at the last existing row; shading
    // starts at row 1, below the heading row.
    const int lastRow = std::min(page.m_nAdditionalFluidCount, page.m_additionalFluidsGrid.Rows() - 1);
    PageGrid::ShadeCells(enabled, 1, lastRow, 1, page.m_additionalFluidsGrid);
    PageGrid::ShadeCells(enabled, 1, lastRow, 2, page.m_additionalFluidsGrid);
}

} // namespace

// Sets the fluid selection to -1 on every call, so code that fills in a library fluid through this
// handler must set the selection again afterwards. The BHA weight text is refreshed last, once the
// cleaned mud weight is in place.
void OnMudWeightChange(ProjectDocument& doc, std::string_view textBefore) {
    DrillStringPageData& page = doc.m_drillStringPage;
    FluidKeepNumber(page.m_strMudWeight, textBefore);
    doc.m_bProjectSaved = 0;
    page.m_nFluidSelection = -1; // the typed mud no longer is the library fluid
    UpdateBhaWeightText(doc);
}

// Goes through OnUserDefinedNK rather than straight to the calculation, so the grid shading is set
// again together with n and K.
void OnPvChange(ProjectDocument& doc, std::string_view textBefore) {
    FluidKeepNumber(doc.m_drillStringPage.m_strPlasticViscosity, textBefore);
    doc.m_bProjectSaved = 0;
    doc.m_drillStringPage.m_nFluidSelection = -1;
    OnUserDefinedNK(doc);
}

void OnYpChange(ProjectDocument& doc, std::string_view textBefore) {
    FluidKeepNumber(doc.m_drillStringPage.m_strYieldPoint, textBefore);
    doc.m_bProjectSaved = 0;
    doc.m_drillStringPage.m_nFluidSelection = -1;
    OnUserDefinedNK(doc);
}

// Cuttings are not part of a library fluid, so the fluid selection stays. Unlike diameter and
// thickness, the density also triggers a refresh of the BHA weight text.
void OnCuttingsDensityChange(ProjectDocument& doc, std::string_view textBefore) {
    FluidKeepNumber(doc.m_drillStringPage.m_strCuttingsDensity, textBefore);
    UpdateBhaWeightText(doc);
    doc.m_bProjectSaved = 0;
}

void OnCuttingsDiameterChange(ProjectDocument& doc, std::string_view textBefore) {
    FluidKeepNumber(doc.m_drillStringPage.m_strCuttingsDiameter, textBefore);
    doc.m_bProjectSaved = 0;
}

void OnCuttingsThicknessChange(ProjectDocument& doc, std::string_view textBefore) {
    FluidKeepNumber(doc.m_drillStringPage.m_strCuttingsThickness, textBefore);
    doc.m_bProjectSaved = 0;
}

const char* DefaultCuttingsDensity(int mudWeightUnit) {
    static constexpr std::array<const char*, 5> kDensities{"21.7", "2.6", "0.41", "162.3", "2600"};
    // Unit codes count from 1 and the table from 0, so unit 3 gives "0.41"; a code outside 1 to 5
    // gives an empty text instead of reading past the table.
    return mudWeightUnit >= 1 && mudWeightUnit <= 5 ? kDensities[static_cast<std::size_t>(mudWeightUnit - 1)] : "";
}

void OnUserCuttingsDensity(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    doc.m_bProjectSaved = 0;
    const std::string density = DefaultCuttingsDensity(doc.m_nMudWeightUnit);
    // Runs after the box has changed: unticked brings the default back, ticked keeps the present
    // text as a start for typing. A unit without a default leaves the text alone.
    if (page.m_bUserCuttingsDensity != 1 && !density.empty())
        page.m_strCuttingsDensity = density;
}

void OnUserCuttingsDiameter(ProjectDocument& doc) { doc.m_bProjectSaved = 0; }

void OnUserCuttingsThickness(ProjectDocument& doc) { doc.m_bProjectSaved = 0; }

void OnEnableAdditionalFluids(ProjectDocument& doc) {
    FluidShadeAdditionalFluids(doc.m_drillStringPage);
    doc.m_bProjectSaved = 0;
}

void OnAdditionalFluidsAfterEdit(ProjectDocument& doc, int row, int col) {
    DrillStringPageData& page = doc.m_drillStringPage;
    // An edit may fill the last row or empty one, so the row rule runs after each edit, with
    // kMaxDrillStringItems as the limit.
    PageGrid::KeepBlankRow(page.m_additionalFluidsGrid, page.m_nAdditionalFluidCount, row, col, 0, 0, 0, false,
                           kMaxDrillStringItems);
    doc.m_bProjectSaved = 0;
}

bool OnAdditionalFluidsBeforeEdit(const DrillStringPageData& page, int row, int col) {
    // True cancels the edit. The enable flag is tested by itself, so a disabled grid refuses every
    // cell whatever its shading.
    return page.m_bAdditionalFluidsEnabled != 1 || GridIsCellReadOnly(page.m_additionalFluidsGrid, row, col);
}

void OnAdditionalFluidsKey(ProjectDocument& doc, int key) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_additionalFluidsGrid;
    if (key != 8 || page.m_bAdditionalFluidsEnabled != 1)
        return;
    PageGrid::ClearSelection(grid);
    PageGrid::KeepBlankRow(grid, page.m_nAdditionalFluidCount, grid.Row(), grid.Col(), 0, 0, 0, false,
                           kMaxDrillStringItems);
    doc.m_bProjectSaved = 0;
}

void OnRheometerAfterEdit(ProjectDocument& doc, int row, int col) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_rheometerGrid;
    // This test covers all the rows, n and K included, while the comparison below covers dial
    // readings only.
    if (IsNumeric(grid.TextMatrix(row, col)) != 1)
        grid.SetTextMatrix(row, col, std::string());
    // Readings must not rise as the speed falls; they are compared as numbers
    // so that a reading with decimals counts with its value.
    if (row >= 1 && row < kFluidReadingRows) {
        const std::string& above = grid.TextMatrix(row - 1, 1);
        const std::string& reading = grid.TextMatrix(row, 1);
        // With 40 in the row above, a typed 45 is emptied while 40 or 38 stays. An empty cell on
        // either side skips the test, so readings can be entered in any order.
        if (!above.empty() && !reading.empty() && TextToDouble(reading) > TextToDouble(above))
            grid.SetTextMatrix(row, 1, std::string());
    }
    page.m_nFluidSelection = -1;
    doc.m_bProjectSaved = 0;
    OnUserDefinedNK(doc);
    grid.Select(row, col);
}

bool OnRheometerBeforeEdit(const DrillStringPageData& page, int row, int col) {
    return GridIsCellReadOnly(page.m_rheometerGrid, row, col);
}

void OnRheometerKey(ProjectDocument& doc, int key) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_rheometerGrid;
    if (key == 8 || key == 46) {
        PageGrid::ClearSelection(grid);
    } else if (key == 3) {
        if (grid.Row() >= 0)
            GridCopySelection(grid);
        // Copying changes nothing, so it leaves before the project is marked unsaved and n and K
        // are recomputed.
        return;
    } else if (key == 22) {
        if (grid.Row() < 0)
            return;
        GridPasteAll(grid);
    } else {
        return;
    }
    doc.m_bProjectSaved = 0;
    UpdateRheologyNK(doc);
}

// Shades whichever half is not for typing: the six readings turn grey when n and K are typed, and
// the n and K rows turn grey when they are computed. OnRheometerBeforeEdit asks the grid whether a
// cell is read-only, so this shading has to follow each change of the mode.
void OnUserDefinedNK(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_rheometerGrid;
    const bool userDefined = page.m_bUserDefinedNK == 1;
    grid.SetCol(1);
    for (int row = 0; row < kFluidReadingRows; ++row)
        grid.SetCellBackColorAt(row, 1, userDefined ? kGridReadOnlyColor : kFluidWhite);
    for (int row : {kFluidNRow, kFluidKRow})
        grid.SetCellBackColorAt(row, 1, userDefined ? kFluidWhite : kGridReadOnlyColor);
    UpdateRheologyNK(doc);
}

void RefreshFluidInputs(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& fluids = page.m_additionalFluidsGrid;
    GridRenumberRows(fluids);
    // The heading row is not counted, so a grid of 4 rows gives 3; the count never drops below 1.
    // It must be set before the shading, which uses it as its last row.
    page.m_nAdditionalFluidCount = std::max(fluids.Rows() - 1, 1);
    FluidShadeAdditionalFluids(page);
    OnUserDefinedNK(doc);
}

// The first model in the box has position 0 and code 1; a box with no choice, at -1, gives 0, the
// code for none.
int CurrentRheologyModel(const ProjectDocument& doc) { return doc.m_engineeringPage.m_hydraulicsModelCombo + 1; }

void UpdateRheologyNK(ProjectDocument& doc) { UpdateRheologyNK(doc, CurrentRheologyModel(doc)); }

void UpdateRheologyNK(ProjectDocument& doc, int model) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_rheometerGrid;
    // The numbers kept behind converted texts, as the runs read them.
    double pv = doc.m_keptNumbers.Number(page.m_strPlasticViscosity);
    double yp = doc.m_keptNumbers.Number(page.m_strYieldPoint);
    RheometerReadings readings;
    readings.m_dR600 = GridCellNumber(grid, 0, 1);
    readings.m_dR300 = GridCellNumber(grid, 1, 1);
    readings.m_dR200 = GridCellNumber(grid, 2, 1);
    readings.m_dR100 = GridCellNumber(grid, 3, 1);
    readings.m_dR6 = GridCellNumber(grid, 4, 1);
    readings.m_dR3 = GridCellNumber(grid, 5, 1);
    // -1 marks a value as not computed. All six are handed to the calculation, but only the pipe
    // values of n and K reach the grid.
    double nPipe = -1.0, nAnnulus = -1.0, kPipe = -1.0, kAnnulus = -1.0, nPowerLaw = -1.0, kPowerLaw = -1.0;
    CHydraulics hydraulics;
    hydraulics.CalcRheologyParams(pv, yp, readings, model, nPipe, nAnnulus, kPipe, kAnnulus,
                                  nPowerLaw, kPowerLaw);
    if (page.m_bUserDefinedNK == 1)
        return; // the typed n and K stay
    const std::string n = FormatFixed(nPipe, 3);
    const std::string k = FormatFixed(kPipe, 3);
    // n and K are shown together or not at all: if either still holds -1, or its three-decimal
    // text does not pass as a signed number, both cells are emptied so no stale value stays beside
    // changed readings.
    const bool shown = nPipe != -1.0 && kPipe != -1.0 && IsSignedNumeric(n) == 1 && IsSignedNumeric(k) == 1;
    grid.SetTextMatrix(kFluidNRow, 1, shown ? n : std::string());
    grid.SetTextMatrix(kFluidKRow, 1, shown ? k : std::string());
}
