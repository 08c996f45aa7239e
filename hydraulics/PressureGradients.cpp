#include "hydraulics/PressureGradients.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "charts/GradientTablesHook.h"
#include "charts/PressureChartTitles.h"
#include "document/ProjectDocument.h"
#include "document/WellAnnulus.h"
#include "engines/casing/GradientTables.h"
#include "engines/hydraulics/DepthOrderedTables.h"
#include "engines/surveys/CSurveys.h"
#include "hydraulics/WellControlPanel.h"
#include "input/EngineeringPageRules.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMdColumn = 1;
constexpr int kTvdColumn = 2;
constexpr int kPressureColumn = 3;
constexpr int kEmwColumn = 4;
double GradientCellNumber(const GridModel& grid, int row, int col) { return GridCellNumber(grid, row, col); }

std::string PressureUnitHeading(int pressureUnit) {
    switch (pressureUnit) {
    case 2: return "bar";
    case 3: return "Kpa";
    default: return "psi";
    }
}

// An EMW or pressure of 0 is no pressure: the message a table's value cell
// gives when one is typed or pasted.
void TellNoPressure(bool pore) {
    ShowMessage(std::string("A ") + (pore ? "pore" : "fracture") +
                " pressure of 0 is no pressure: type a value above 0, or delete the row.");
}

// True when a value cell (pressure or EMW) holds a number that is no
// pressure (0; a negative number is no number to the window).
bool NoPressureCell(const GridModel& grid, int row, int col) {
    return (col == kPressureColumn || col == kEmwColumn) && !grid.TextMatrix(row, col).empty() &&
           !(GradientCellNumber(grid, row, col) > 0.0);
}

// Reads a stored table into a grid of the table's layout and back, so that the
// stored form keeps the rows and columns it had; its rows in depth order.
void CompleteStoredTable(KeptNumbers& kept, std::string& stored, int columns, const GradientCompletion& how) {
    if (stored.empty())
        return;
    GridModel table(2, columns);
    kept.TableToGrid(TablePlace(stored), stored, table, 1, 1);
    CompleteGradientRows(table, 1, table.Rows() - 1, how);
    SortGridByDepth(table, PressureTableLayout(!how.depthByMd));
    kept.GridToTable(table, 1, 1, TablePlace(stored), stored);
}

} // namespace

void CompleteGradientRows(GridModel& table, int firstRow, int lastRow, const GradientCompletion& how) {
    static const SurveyTable kNoListing;
    const SurveyTable& listing = how.listing ? *how.listing : kNoListing;
    lastRow = std::min(lastRow, table.Rows() - 1);
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        const int typedDepth = how.depthByMd ? kMdColumn : kTvdColumn;
        const int computedDepth = how.depthByMd ? kTvdColumn : kMdColumn;
        std::string depthText;
        if (!table.TextMatrix(row, typedDepth).empty()) {
            const double typed = GradientCellNumber(table, row, typedDepth);
            double converted = 0.0;
            if (std::isfinite(typed) &&
                (how.depthByMd ? TvdFromMd(listing, typed, converted, how.units.lengthUnit)
                               : MdFromTvd(listing, typed, converted, how.units.lengthUnit)) &&
                std::isfinite(converted))
                depthText = FormatFixed(converted, 2);
        }
        table.SetTextMatrix(row, computedDepth, depthText);

        // The TVD enters as the number behind its text: a typed TVD as typed,
        // one converted from another unit at its exact value (8,030 ft is
        // 2,447.544 m behind its "2447.54"), so that the pressure worked
        // from it is the job's in every unit system; a TVD the listing gives
        // with the two decimals it shows.
        const std::string& tvdText = table.TextMatrix(row, kTvdColumn);
        const int typedValue = how.byPressure ? kPressureColumn : kEmwColumn;
        const int computedValue = how.byPressure ? kEmwColumn : kPressureColumn;
        std::string valueText;
        if (!tvdText.empty() && !table.TextMatrix(row, typedValue).empty()) {
            const double tvd = GradientCellNumber(table, row, kTvdColumn);
            const double typed = GradientCellNumber(table, row, typedValue);
            const double value = how.byPressure ? EmwFromPressure(tvd, typed, how.units, how.unknownPressureIsKpa)
                                                : PressureFromEmw(tvd, typed, how.units);
            // A value too large to hold (from a number typed with hundreds of
            // digits) leaves the cell empty rather than showing "inf".
            if (std::isfinite(value))
                valueText = FormatFixed(value, 3);
        }
        table.SetTextMatrix(row, computedValue, valueText);
    }
}

void CompleteGradientTables(ProjectDocument& doc) {
    PressureGradientData& g = doc.m_pressureGradients;
    GradientCompletion how;
    const SurveyTable listing = doc.m_keptNumbers.WorkingRows(GradientSurveyListing(doc.m_surveysPage, g.m_nSurveyListing));
    how.listing = &listing;
    how.units = ProjectGradientUnits(doc);
    how.depthByMd = g.m_bDepthByMd == 1;
    how.byPressure = g.m_bPoreByPressure == 1;
    CompleteStoredTable(doc.m_keptNumbers, g.m_strPoreTable, kPoreColumns, how);
    how.byPressure = g.m_bFracByPressure == 1;
    CompleteStoredTable(doc.m_keptNumbers, g.m_strFracTable, kFractureColumns, how);
}

void InstallGradientTablesCompletion() { SetGradientTablesCompletion([](ProjectDocument& doc) { CompleteGradientTables(doc); }); }

void WriteGradientTableHeadings(GridModel& pore, GridModel& fracture, const GradientUnits& units) {
    const std::string length = units.lengthUnit == 1 ? "ft" : units.lengthUnit == 2 ? "Usft" : "m";
    for (GridModel* grid : {&pore, &fracture}) {
        grid->SetTextMatrix(0, kMdColumn, "MD (" + length + ")");
        grid->SetTextMatrix(0, kTvdColumn, "TVD (" + length + ")");
    }
    if (units.pressureUnit == 2 || units.pressureUnit == 3) {
        const std::string unit = PressureUnitHeading(units.pressureUnit);
        pore.SetTextMatrix(0, kPressureColumn, "Pore Press(" + unit + ")");
        fracture.SetTextMatrix(0, kPressureColumn, "Fracture Press(" + unit + ")");
    } else {
        pore.SetTextMatrix(0, kPressureColumn, "Pore Press (psi)");
        fracture.SetTextMatrix(0, kPressureColumn, "Frac Press (psi)");
    }
    if (units.mudWeightUnit >= 2 && units.mudWeightUnit <= 6) {
        const std::string unit = MudWeightUnitLabel(units.mudWeightUnit);
        pore.SetTextMatrix(0, kEmwColumn, "Pore Press(" + unit + ")");
        fracture.SetTextMatrix(0, kEmwColumn, "Fracture Press(" + unit + ")");
    } else {
        pore.SetTextMatrix(0, kEmwColumn, "Pore Press (ppg)");
        fracture.SetTextMatrix(0, kEmwColumn, "Frac Press (ppg)");
    }
    pore.SetTextMatrix(0, 5, "Permeable Zone");
}

ChartSettings BuildPressureChartSettings(const PressureChartInput& input) {
    static const GridModel kEmptyTable(1, kFractureColumns);
    const GridModel& pore = input.pore ? *input.pore : kEmptyTable;
    const GridModel& fracture = input.fracture ? *input.fracture : kEmptyTable;
    // Row 0 stands for the surface; every row below it down to the last that
    // holds anything is plotted (a table need not end on the blank row kept
    // for typing: a paste into the last row, or an older project).
    const auto plottedRows = [](const GridModel& table) {
        int rows = table.Rows();
        const auto blank = [&table](int row) {
            for (int col = 1; col < table.Cols(); ++col)
                if (!table.TextMatrix(row, col).empty())
                    return false;
            return true;
        };
        while (rows > 1 && blank(rows - 1))
            --rows;
        return rows;
    };
    const int rows = std::max({plottedRows(pore), plottedRows(fracture), 1});
    // A prognosis typed by TVD with a row below the well: on the MD axis its
    // curve goes on to TD, one point more.
    const auto tdEmw = [&input](const GridModel& table) {
        if (!input.byMd || !input.typedByTvd || input.tdMd < 0.0 || input.tdTvd < 0.0)
            return kGradientMissing;
        GridStringTable cells;
        GridToStringTable(table, cells);
        return GradientAtTdOnMdAxis(cells, true, input.tdTvd, DepthTolerance(input.units.lengthUnit));
    };
    const double poreAtTd = tdEmw(pore);
    const double fractureAtTd = tdEmw(fracture);
    // TD's point takes the place of the table's first row below the well,
    // which has no MD to be drawn at: the curve runs on from the row above.
    const auto firstBelowTheWell = [](const GridModel& table) {
        for (int r = 1; r < table.Rows(); ++r)
            if (table.TextMatrix(r, kMdColumn).empty() && !table.TextMatrix(r, kTvdColumn).empty() &&
                !table.TextMatrix(r, kEmwColumn).empty())
                return r;
        return -1;
    };
    const int points = rows;
    const int depthColumn = input.byMd ? kMdColumn : kTvdColumn;
    const int valueColumn = input.byPressure ? kPressureColumn : kEmwColumn;

    ChartSettings chart;
    chart.title = "Pressure Gradients";
    chart.xAxis.title = PressureChartValueTitle(input.byPressure, input.units.pressureUnit, input.units.mudWeightUnit);
    chart.yAxis.title = PressureChartDepthTitle(input.byMd, input.units.lengthUnit);
    chart.yAxis.inverted = true;
    chart.backgroundColour = 0xFFE5E5E5u;
    struct SeriesLook {
        const char* name;
        ChartColour colour;
        int lineStyle;
    };
    // The safety curves (the curves moved by the margins) are dash-dot.
    constexpr SeriesLook kLooks[4] = {{"Pore", 0xFF0000FFu, 0},
                                      {"Pore + SF", 0xFF0000FFu, 3},
                                      {"Fracture", 0xFF00FF00u, 0},
                                      {"Fracture - SF", 0xFF00FF00u, 3}};
    for (const SeriesLook& look : kLooks)
        chart.series.push_back(MissingPointsSeries(look.name, look.colour, look.lineStyle, static_cast<size_t>(points)));
    // One table's curve and its safety curve; the margin is a mud weight,
    // turned into pressure at the row's TVD on the pressure axis.
    auto plotTable = [&](const GridModel& table, int p, double margin, ChartSeries& curve, ChartSeries& safety) {
        // Row 0 is the heading row: every curve starts at the surface with value 0.
        // A row of a stored table whose pressure is 0 gives no pressure: the
        // curve runs past it, as every reader does.
        if (p >= table.Rows() ||
            (p > 0 && (table.TextMatrix(p, depthColumn).empty() || table.TextMatrix(p, valueColumn).empty() ||
                       !(GradientCellNumber(table, p, valueColumn) > 0.0) ||
                       (!table.TextMatrix(p, kEmwColumn).empty() && !(GradientCellNumber(table, p, kEmwColumn) > 0.0)))))
            return;
        const double depth = p == 0 ? 0.0 : -GradientCellNumber(table, p, depthColumn);
        const double value = p == 0 ? 0.0 : GradientCellNumber(table, p, valueColumn);
        const size_t i = static_cast<size_t>(p);
        curve.x[i] = value;
        curve.y[i] = depth;
        if (!input.byPressure) {
            safety.x[i] = value + margin;
        } else if (p == 0 || !table.TextMatrix(p, kTvdColumn).empty()) {
            const double tvd = p == 0 ? 0.0 : GradientCellNumber(table, p, kTvdColumn);
            safety.x[i] = value + PressureFromEmw(tvd, margin, input.units);
        } else {
            return;
        }
        safety.y[i] = depth;
    };
    for (int p = 0; p < rows; ++p) {
        plotTable(pore, p, input.tripMargin, chart.series[0], chart.series[1]);
        plotTable(fracture, p, -input.kickTolerance, chart.series[2], chart.series[3]);
    }
    // TD's point: the EMW at TD's TVD, or its pressure there.
    auto plotTd = [&](double emw, int row, double margin, ChartSeries& curve, ChartSeries& safety) {
        if (emw == kGradientMissing || row < 1 || row >= points)
            return;
        const size_t i = static_cast<size_t>(row);
        const double value = input.byPressure ? PressureFromEmw(input.tdTvd, emw, input.units) : emw;
        curve.x[i] = value;
        curve.y[i] = -input.tdMd;
        safety.x[i] = value + (input.byPressure ? PressureFromEmw(input.tdTvd, margin, input.units) : margin);
        safety.y[i] = -input.tdMd;
    };
    plotTd(poreAtTd, firstBelowTheWell(pore), input.tripMargin, chart.series[0], chart.series[1]);
    plotTd(fractureAtTd, firstBelowTheWell(fracture), -input.kickTolerance, chart.series[2], chart.series[3]);
    if (input.casingSeats && !input.casingSeats->empty()) {
        ChartSeries shoes;
        shoes.name = "Casing Shoes";
        shoes.colour = 0xFFFF0000u;
        for (const CasingSeatPoint& seat : *input.casingSeats) {
            const double x = input.byPressure ? seat.pressure : seat.emw;
            const double y = input.byMd ? seat.md : seat.tvd;
            const bool missing = x == kGradientMissing || y == kGradientMissing;
            shoes.x.push_back(missing ? kChartMissingValue : x);
            shoes.y.push_back(missing ? kChartMissingValue : y);
        }
        chart.series.push_back(std::move(shoes));
    }
    return chart;
}

// ---- The window's state -------------------------------------------------------

namespace {

GridModel& ActiveGradientGrid(PressureGradsState& state, bool pore) { return pore ? state.m_poreGrid : state.m_fracGrid; }

GradientCompletion WindowCompletion(const PressureGradsState& state, bool pore) {
    GradientCompletion how;
    how.listing = &WindowSurveyListing(state);
    how.units = state.m_units;
    how.depthByMd = state.m_bDepthByMd == 1;
    how.byPressure = pore ? state.m_bPoreByPressure == 1 : state.m_bFracByPressure == 1;
    how.unknownPressureIsKpa = true;
    return how;
}

// Both tables' computed columns on the window's listing, every row.
void RecalcBothGradientGrids(PressureGradsState& state) {
    for (bool pore : {true, false}) {
        GridModel& grid = ActiveGradientGrid(state, pore);
        CompleteGradientRows(grid, 1, grid.Rows() - 1, WindowCompletion(state, pore));
    }
}

void FlipPair(int& first, int& second) {
    const int firstWasChecked = first == 1;
    first = firstWasChecked ? 0 : 1;
    second = firstWasChecked ? 1 : 0;
}

} // namespace

namespace {

// A table ends on the blank row kept for typing the next depth: after a
// paste into the last row, and for a table saved without it.
// The panel's edits and the record's fields they are kept in.
std::array<std::pair<const std::string*, const std::string*>, 10> PanelFields(const PressureGradsState& state,
                                                                              const PressureGradientData& g) {
    return {{{&state.m_strMudWeight, &g.m_strMudWeight},
             {&state.m_strWaterDepth, &g.m_strWaterDepth},
             {&state.m_strAirGap, &g.m_strAirGap},
             {&state.m_strScr, &g.m_strScr},
             {&state.m_strClf, &g.m_strClf},
             {&state.m_strPumpOut, &g.m_strPumpOut},
             {&state.m_strSidp, &g.m_strSidp},
             {&state.m_strSicp, &g.m_strSicp},
             {&state.m_strTripMargin, &g.m_strTripMargin},
             {&state.m_strKickTolerance, &g.m_strKickTolerance}}};
}

void KeepGradientEntryRow(GridModel& grid) {
    const int last = grid.Rows() - 1;
    if (last < 1 || last >= kMaxGradientRows)
        return;
    for (int col = 1; col < grid.Cols(); ++col)
        if (!grid.TextMatrix(last, col).empty()) {
            grid.AddItem(std::string());
            return;
        }
}

// A panel stored before its writers were kept, judged once as it was then
// read: the annular capacity is the one the panel worked where its text
// reads as this well's at its own decimals (the four the panel writes, the
// five significant digits a unit conversion writes), else the engineer's;
// a kick input is the engineer's where it differs from the default the
// panel writes in the units in force.
void JudgeOlderPanelInputs(GridModel& wellControl, const GradientUnits& units, const std::string& seaWaterDensity,
                           double capacity) {
    GridModel defaults(kWellControlRows, kWellControlColumns, 1, 0);
    GridModel unusedDepths(kKtDepthRows, kKtDepthColumns);
    SetUpWellControlTables(unusedDepths, defaults, units, seaWaterDensity);
    for (const auto& [row, col] : kPanelTypedInputCells) {
        const bool typed = row == 1 && col == 4 ? !(capacity > 0.0 && ShowsWorkedCapacity(wellControl.TextMatrix(row, col), capacity))
                                                : wellControl.TextMatrix(row, col) != defaults.TextMatrix(row, col);
        wellControl.SetCellWriterAt(row, col, typed ? CellWriter::Engineer : CellWriter::Program);
    }
}

} // namespace

void LoadPressureGradsState(ProjectDocument& doc, PressureGradsState& state) {
    CompleteGradientTables(doc);
    const PressureGradientData& g = doc.m_pressureGradients;
    state.m_units = ProjectGradientUnits(doc);
    // The listings as the window works them: each converted depth at its
    // exact value.
    const KeptNumbers& kept = doc.m_keptNumbers;
    state.m_actualSurveys = kept.WorkingRows(doc.m_surveysPage.m_actualSurveys);
    state.m_planSurveys = kept.WorkingRows(doc.m_surveysPage.m_wellPlan);
    state.m_rawSurveys = kept.WorkingRows(doc.m_surveysPage.m_rawSurveys);
    state.m_nSurveyListing = g.m_nSurveyListing >= 0 && g.m_nSurveyListing <= 2 ? g.m_nSurveyListing : -1;
    // A listing without a station converts no depth: a well surveyed but
    // never planned opens on its actual surveys.
    const bool fallBackToActual =
        !HasCompleteSurveyStation(WindowSurveyListing(state)) && HasCompleteSurveyStation(state.m_actualSurveys);
    if (fallBackToActual)
        state.m_nSurveyListing = 0;
    state.m_poreGrid.SetRows(2);
    state.m_fracGrid.SetRows(2);
    WriteGradientTableHeadings(state.m_poreGrid, state.m_fracGrid, state.m_units);
    // The permeable zone holds the words themselves: the casing design finds
    // a permeable zone by the text "YES", not by a list index.
    state.m_poreGrid.SetColComboList(5, "NO|YES");
    state.m_kept = doc.m_keptNumbers;
    state.m_kept.TableToGrid(TablePlace(g.m_strPoreTable), g.m_strPoreTable, state.m_poreGrid, 1, 1);
    state.m_kept.TableToGrid(TablePlace(g.m_strFracTable), g.m_strFracTable, state.m_fracGrid, 1, 1);
    // A depth or pressure that is no finite number ("nan", "1e999") is shown
    // empty, as a page shows such a cell.
    GridClearNonNumbers(state.m_poreGrid, kMdColumn, kEmwColumn);
    GridClearNonNumbers(state.m_fracGrid, kMdColumn, kEmwColumn);
    // A depth typed twice with two pressures is a step: its rows stay in
    // the order typed, the note says how each reader takes it.
    SortPressureGridByDepth(state.m_poreGrid, g.m_bDepthByMd != 1);
    SortPressureGridByDepth(state.m_fracGrid, g.m_bDepthByMd != 1);
    KeepGradientEntryRow(state.m_poreGrid);
    KeepGradientEntryRow(state.m_fracGrid);
    state.m_bChartByMd = g.m_bChartByMd == 1 ? 1 : 0;
    state.m_bChartByPressure = g.m_bChartByPressure == 1 ? 1 : 0;
    state.m_bDepthByMd = g.m_bDepthByMd == 1 ? 1 : 0;
    state.m_bDepthByTvd = 1 - state.m_bDepthByMd;
    state.m_bPoreByPressure = g.m_bPoreByPressure == 1 ? 1 : 0;
    state.m_bPoreByEmw = 1 - state.m_bPoreByPressure;
    state.m_bFracByPressure = g.m_bFracByPressure == 1 ? 1 : 0;
    state.m_bFracByEmw = 1 - state.m_bFracByPressure;
    state.m_bManualDepths = g.m_bManualDepths;
    state.m_nCasingSeatAnalysis = g.m_nCasingSeatAnalysis;
    auto take = [](std::string& member, const std::string& stored) { member = stored.empty() ? "0.0" : stored; };
    take(state.m_strMudWeight, g.m_strMudWeight);
    take(state.m_strWaterDepth, g.m_strWaterDepth);
    take(state.m_strAirGap, g.m_strAirGap);
    take(state.m_strScr, g.m_strScr);
    take(state.m_strClf, g.m_strClf);
    take(state.m_strPumpOut, g.m_strPumpOut);
    take(state.m_strSidp, g.m_strSidp);
    take(state.m_strSicp, g.m_strSicp);
    take(state.m_strTripMargin, g.m_strTripMargin);
    take(state.m_strKickTolerance, g.m_strKickTolerance);
    for (auto [member, stored] : PanelFields(state, g))
        state.m_kept.CopyField(*stored, *member);
    // A new project's panel has no mud weight of its own: the mud on the
    // first page is the mud in the hole.
    const std::string& pageMudWeight = doc.m_drillStringPage.m_strMudWeight;
    if (CAtof(state.m_strMudWeight) == 0.0 && IsFiniteNumeric(pageMudWeight, false) == 1 &&
        CAtof(pageMudWeight) > 0.0) {
        state.m_strMudWeight = pageMudWeight;
        state.m_kept.CopyField(pageMudWeight, state.m_strMudWeight);
    }
    ApplyInputModes(state);
    state.m_poreGrid.Select(1, 1);
    state.m_fracGrid.Select(1, 1);
    GridRenumberRows(state.m_poreGrid);
    GridRenumberRows(state.m_fracGrid);
    state.m_bPoreGridActive = 0;
    state.m_bFracGridActive = 0;
    if (fallBackToActual)
        RecalcBothGradientGrids(state); // the stored tables were completed on the empty listing

    // The well-control panel: the depths derived from the well geometry
    // unless they were typed, the stored inputs over the defaults.
    const std::string& seaWaterDensity = ProjectSeaWaterDensity(doc);
    SetUpWellControlTables(state.m_ktDepthGrid, state.m_wellControlGrid, state.m_units, seaWaterDensity);
    if (state.m_bManualDepths != 1)
        KtDepthsFromWellGeometry(state.m_ktDepthGrid, doc.m_drillStringPage.m_wellGeometryGrid);
    else
        state.m_kept.TableToGrid(TablePlace(g.m_strKtDepthTable), g.m_strKtDepthTable, state.m_ktDepthGrid, 1, 1);
    // The kick rises in this well's annulus, not in a default one. The
    // capacity is shown with the four decimals of the casing program's
    // column and, as there, the formulas take the capacity itself; a stored
    // panel whose capacity reads as this well's has it too, so that the
    // project opens again on the results it was saved with.
    const double capacity = WellAnnularCapacity(doc.m_drillStringPage.m_wellGeometryGrid,
                                                doc.m_drillStringPage.m_drillStringGrid, doc.m_nDiameterUnit,
                                                state.m_units.volumeUnit, state.m_units.lengthUnit);
    const std::string capacityText = capacity > 0.0 ? FormatFixed(capacity, 4) : std::string();
    if (!g.m_strWellControlTable.empty())
        state.m_kept.TableToGrid(TablePlace(g.m_strWellControlTable), g.m_strWellControlTable, state.m_wellControlGrid,
                                 0, 0);
    // Who wrote each input is stored with the panel: a capacity or kick
    // input the engineer typed stays, the capacity the panel worked is
    // worked again from the well as it stands (a hole changed since gives
    // its own capacity, never the old well's kept as if typed).
    if (!MarkEngineerCells(state.m_wellControlGrid, g.m_strWellControlWriters, 0, 0) &&
        !g.m_strWellControlTable.empty())
        JudgeOlderPanelInputs(state.m_wellControlGrid, state.m_units, seaWaterDensity, capacity);
    state.m_dWellCapacity = capacity;
    if (capacity > 0.0 && !state.m_wellControlGrid.EngineerWrote(1, 4))
        state.m_wellControlGrid.SetValueMatrix(1, 4, capacity, capacityText);
    state.m_ktDepthGrid.SetRows(kKtDepthRows);
    state.m_ktDepthGrid.SetCols(kKtDepthColumns);
    state.m_wellControlGrid.SetRows(kWellControlRows);
    state.m_wellControlGrid.SetCols(kWellControlColumns);
    // The stored table's headings name the units in force: every unit
    // command (the Units menu, File > New, the project reader) writes them.
    // The sea-water density is the engineering page's, read-only here: a
    // stored copy would hide a later change of it.
    state.m_wellControlGrid.SetTextMatrix(1, 3, seaWaterDensity);
    ApplyManualMode(state);
    UpdateWellControlPanel(state);
    state.m_nSaved = 1;
}

void RecalcActiveGrid(PressureGradsState& state) {
    if (state.m_bPoreGridActive != 1 && state.m_bFracGridActive != 1)
        return;
    const bool pore = state.m_bPoreGridActive == 1;
    GridModel& grid = ActiveGradientGrid(state, pore);
    CompleteGradientRows(grid, 1, grid.Rows() - 1, WindowCompletion(state, pore));
}

void ApplyInputModes(PressureGradsState& state) {
    for (bool pore : {true, false}) {
        GridModel& grid = ActiveGradientGrid(state, pore);
        const int row = grid.Row();
        const int col = grid.Col();
        const int byPressure = pore ? state.m_bPoreByPressure : state.m_bFracByPressure;
        const int editable[5] = {0, state.m_bDepthByMd, state.m_bDepthByTvd, byPressure, 1 - byPressure};
        for (int c = 1; c <= 4; ++c)
            GridShadeCells(editable[c], 1, grid.Rows() - 1, c, grid);
        grid.Select(row, col);
    }
}

bool AfterGradientEdit(PressureGradsState& state, bool pore, int row, int col) {
    GridModel& grid = ActiveGradientGrid(state, pore);
    if (row < 1 || row >= grid.Rows() || col < 1 || col >= grid.Cols())
        return false;
    const bool lastColumn = col == grid.Cols() - 1;
    const bool textColumn = pore && lastColumn;
    std::string text = grid.TextMatrix(row, col);
    if (!textColumn) {
        // Blanks alone (a space starts the edit of the row it inserts) are
        // no entry, not a depth or pressure of 0.
        if (text.find_first_not_of(' ') == std::string::npos && !text.empty()) {
            text.clear();
            grid.SetTextMatrix(row, col, text);
        }
        if (!IsFiniteNumeric(text, false)) {
            grid.SetTextMatrix(row, col, "");
            return false;
        }
        if (NoPressureCell(grid, row, col)) {
            grid.SetTextMatrix(row, col, "");
            TellNoPressure(pore);
            return false;
        }
        if (!text.empty())
            grid.SetTextMatrix(row, col, FormatFixed(TextToDouble(text), 3));
    }
    state.m_bPoreGridActive = pore ? 1 : 0;
    state.m_bFracGridActive = pore ? 0 : 1;
    RecalcActiveGrid(state);
    state.m_bPoreGridActive = 0;
    state.m_bFracGridActive = 0;
    // The permeable-zone text does not make a pore row complete; every
    // fracture column counts.
    std::vector<int> mask(static_cast<size_t>(grid.Cols()), 0);
    mask[0] = 1;
    if (pore)
        mask[static_cast<size_t>(grid.Cols() - 1)] = 1;
    grid.Select(row, col);
    GridKeepBlankRowMasked(grid, mask, kMaxGradientRows);
    // A finished row moves to its place by depth. A depth typed twice with
    // two pressures is a step (a formation top, a leak-off at a shoe): the
    // row typed second stands below the first.
    const std::string movedRow =
        grid.TextMatrix(row, 1) + "|" + grid.TextMatrix(row, 2) + "|" + grid.TextMatrix(row, 4);
    const bool finished = (!grid.TextMatrix(row, 1).empty() || !grid.TextMatrix(row, 2).empty()) &&
                          (!grid.TextMatrix(row, 3).empty() || !grid.TextMatrix(row, 4).empty());
    if (finished) {
        SortPressureGridByDepth(grid, state.m_bDepthByTvd == 1);
        // The current cell follows the row it was in.
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 1) + "|" + grid.TextMatrix(r, 2) + "|" + grid.TextMatrix(r, 4) == movedRow) {
                grid.Select(r, col);
                break;
            }
    }
    ApplyInputModes(state);
    UpdateWellControlPanel(state);
    state.m_nSaved = 0;
    return true;
}

void FlipDepthInput(PressureGradsState& state) {
    FlipPair(state.m_bDepthByMd, state.m_bDepthByTvd);
    state.m_nSaved = 0;
    ApplyInputModes(state);
}

void FlipPoreInput(PressureGradsState& state) {
    FlipPair(state.m_bPoreByPressure, state.m_bPoreByEmw);
    state.m_nSaved = 0;
    ApplyInputModes(state);
}

void FlipFracInput(PressureGradsState& state) {
    FlipPair(state.m_bFracByPressure, state.m_bFracByEmw);
    state.m_nSaved = 0;
    ApplyInputModes(state);
}

void FlipChartDepth(PressureGradsState& state) {
    state.m_bChartByMd = state.m_bChartByMd == 1 ? 0 : 1;
    state.m_nSaved = 0;
}

void FlipChartValue(PressureGradsState& state) {
    state.m_bChartByPressure = state.m_bChartByPressure == 1 ? 0 : 1;
    state.m_nSaved = 0;
}

void ChangeSurveyListing(PressureGradsState& state, int listing) {
    // Another listing changes what a save stores: closing then asks.
    if (listing != state.m_nSurveyListing)
        state.m_nSaved = 0;
    state.m_nSurveyListing = listing;
    RecalcBothGradientGrids(state);
    state.m_bPoreGridActive = 0;
    state.m_bFracGridActive = 0;
    // The panel's depths first, so that its results use the new listing.
    UpdateWellControlPanel(state);
}

ChartSettings BuildPressureChart(const PressureGradsState& state) {
    // A table left out of order (two pressures at one depth) is drawn in
    // depth order all the same, as every reader reads it.
    const auto pore = DepthOrderedPressureGrid(state.m_poreGrid, state.m_bDepthByTvd == 1);
    const auto fracture = DepthOrderedPressureGrid(state.m_fracGrid, state.m_bDepthByTvd == 1);
    // On the MD axis of a well that is not vertical a table read by TVD is
    // drawn as every reader reads it along the hole: at each MD the value at
    // that MD's TVD (through a build it bends, along a lateral it stays),
    // not as straight lines from one row's MD to the next.
    const PressurePrognosis prognosis = WindowPrognosis(state);
    const auto alongHole = [&](PressurePrognosis::Curve kind, int columns) -> std::unique_ptr<GridModel> {
        double firstMd = 0.0, tdMd = 0.0, tdTvd = 0.0;
        if (state.m_bChartByMd != 1 || prognosis.Path().Vertical() || !prognosis.CurveOf(kind).ReadByTvd() ||
            !prognosis.FirstRowMd(kind, firstMd) || !prognosis.Td(tdMd, tdTvd))
            return nullptr;
        const std::vector<PrognosisPoint> points = prognosis.AlongHole(kind, firstMd, std::max(firstMd, tdMd));
        auto grid = std::make_unique<GridModel>(static_cast<int>(points.size()) + 1, columns);
        for (size_t i = 0; i < points.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            grid->SetTextMatrix(row, kMdColumn, FormatFixed(points[i].md, 9));
            grid->SetTextMatrix(row, kTvdColumn, FormatFixed(points[i].tvd, 9));
            grid->SetTextMatrix(row, kPressureColumn,
                                FormatFixed(PressureFromEmw(points[i].tvd, points[i].emw, state.m_units), 9));
            grid->SetTextMatrix(row, kEmwColumn, FormatFixed(points[i].emw, 12));
        }
        return grid;
    };
    const auto poreAlongHole = alongHole(PressurePrognosis::Curve::Pore, kPoreColumns);
    const auto fractureAlongHole = alongHole(PressurePrognosis::Curve::Fracture, kFractureColumns);
    PressureChartInput input;
    input.pore = poreAlongHole ? poreAlongHole.get() : pore.get();
    input.fracture = fractureAlongHole ? fractureAlongHole.get() : fracture.get();
    input.byMd = state.m_bChartByMd == 1;
    input.byPressure = state.m_bChartByPressure == 1;
    input.tripMargin = state.m_kept.Number(state.m_strTripMargin);
    input.kickTolerance = state.m_kept.Number(state.m_strKickTolerance);
    input.units = state.m_units;
    input.casingSeats = &state.m_casingSeats;
    input.typedByTvd = state.m_bDepthByTvd == 1;
    // TD: the deepest station of the window's listing.
    for (const std::vector<std::string>& station : WindowSurveyListing(state)) {
        if (station.size() < 5 || station[1].empty() || station[4].empty() || !IsFiniteNumeric(station[1], false))
            continue;
        if (CAtof(station[1]) > input.tdMd) {
            input.tdMd = CAtof(station[1]);
            input.tdTvd = CAtof(station[4]);
        }
    }
    return BuildPressureChartSettings(input);
}

namespace {

// The depths table as the project keeps it. A typed table is read back from
// its texts; a cell that still holds a value the panel derived before
// Manual was ticked is kept as that value, so that the project opens again
// on the figures it was saved with.
void StoreKtDepthTable(std::string& out, const GridModel& depths, bool manual) {
    GridModel stored(depths.Rows(), depths.Cols());
    for (int row = 0; row < depths.Rows(); ++row)
        for (int col = 0; col < depths.Cols(); ++col) {
            const double* kept = manual ? depths.ValueMatrix(row, col) : nullptr;
            stored.SetTextMatrix(row, col, kept ? FormatShortest(*kept) : depths.TextMatrix(row, col));
        }
    GridToCellText(out, stored, 1, 1);
}

} // namespace

void SaveToProject(const PressureGradsState& state, ProjectDocument& doc) {
    PressureGradientData& g = doc.m_pressureGradients;
    KeptNumbers kept = state.m_kept;
    kept.GridToTable(state.m_poreGrid, 1, 1, TablePlace(g.m_strPoreTable), g.m_strPoreTable);
    kept.GridToTable(state.m_fracGrid, 1, 1, TablePlace(g.m_strFracTable), g.m_strFracTable);
    StoreKtDepthTable(g.m_strKtDepthTable, state.m_ktDepthGrid, state.m_bManualDepths == 1);
    kept.ForgetTable(TablePlace(g.m_strKtDepthTable));
    kept.GridToTable(state.m_wellControlGrid, 0, 0, TablePlace(g.m_strWellControlTable), g.m_strWellControlTable);
    g.m_strWellControlWriters = EngineerCellsText(state.m_wellControlGrid, 0, 0);
    g.m_nFracRows = state.m_fracGrid.Rows() - 1;
    g.m_nPoreRows = state.m_poreGrid.Rows() - 1;
    g.m_strMudWeight = state.m_strMudWeight;
    g.m_strWaterDepth = state.m_strWaterDepth;
    g.m_strAirGap = state.m_strAirGap;
    g.m_strScr = state.m_strScr;
    g.m_strClf = state.m_strClf;
    g.m_strPumpOut = state.m_strPumpOut;
    g.m_strSidp = state.m_strSidp;
    g.m_strSicp = state.m_strSicp;
    g.m_strTripMargin = state.m_strTripMargin;
    g.m_strKickTolerance = state.m_strKickTolerance;
    for (auto [member, stored] : PanelFields(state, g))
        kept.CopyField(*member, *stored);
    // The numbers behind the texts saved go to the project with them.
    doc.m_keptNumbers = std::move(kept);
    g.m_nCasingSeatAnalysis = state.m_nCasingSeatAnalysis;
    g.m_nSurveyListing = state.m_nSurveyListing;
    g.m_bManualDepths = state.m_bManualDepths;
    g.m_bDepthByMd = state.m_bDepthByMd == 1 ? 1 : 0;
    g.m_bPoreByPressure = state.m_bPoreByPressure == 1 ? 1 : 0;
    g.m_bFracByPressure = state.m_bFracByPressure == 1 ? 1 : 0;
    g.m_bChartByMd = state.m_bChartByMd;
    g.m_bChartByPressure = state.m_bChartByPressure;
    doc.m_bProjectSaved = 0;
}

// ---- Editing the two tables -----------------------------------------------------

namespace {

// The table the menu and key commands act on; nullptr when none is marked.
GridModel* MarkedGradientGrid(PressureGradsState& state) {
    if (state.m_bPoreGridActive == 1)
        return &state.m_poreGrid;
    if (state.m_bFracGridActive == 1)
        return &state.m_fracGrid;
    return nullptr;
}

void MarkGradientGrid(PressureGradsState& state, bool pore) {
    state.m_bPoreGridActive = pore ? 1 : 0;
    state.m_bFracGridActive = pore ? 0 : 1;
}

} // namespace

namespace {

// A row command of the shared grid helpers on the marked table; the rows
// are shaded again, and a deletion works the panel again.
bool RowCommandOnMarked(PressureGradsState& state, void (*command)(GridModel&), bool deletesData) {
    GridModel* grid = MarkedGradientGrid(state);
    if (!grid)
        return false;
    command(*grid);
    ApplyInputModes(state);
    if (deletesData)
        UpdateWellControlPanel(state);
    state.m_nSaved = 0;
    return true;
}

} // namespace

bool InsertRowBeforeActive(PressureGradsState& state) {
    return RowCommandOnMarked(state, &GridInsertRowBeforeNoCount, false);
}

bool InsertRowAfterActive(PressureGradsState& state) {
    return RowCommandOnMarked(state, &GridInsertRowAfterNoCount, false);
}

bool DeleteRowsActive(PressureGradsState& state) {
    return RowCommandOnMarked(state, &GridDeleteSelectedRowsNoCount, true);
}

void CopyActive(PressureGradsState& state) {
    if (GridModel* grid = MarkedGradientGrid(state))
        GridCopySelection(*grid);
}

bool PasteActive(PressureGradsState& state) {
    GridModel* grid = MarkedGradientGrid(state);
    if (!grid)
        return false;
    const int poreRow = state.m_poreGrid.Row();
    GridPasteSelectionNoCount(*grid, kMaxGradientRows);
    state.m_poreGrid.SetRow(poreRow);
    // Pasted words cannot stand for depths or pressures: they would be read
    // as 0 and give rows at the surface. A pasted pressure of 0 is none.
    bool noPressure = false;
    for (int row = 1; row < grid->Rows(); ++row)
        for (int col = kMdColumn; col <= kEmwColumn; ++col) {
            if (!IsFiniteNumeric(grid->TextMatrix(row, col), false))
                grid->SetTextMatrix(row, col, "");
            if (NoPressureCell(*grid, row, col)) {
                grid->SetTextMatrix(row, col, "");
                noPressure = true;
            }
        }
    if (noPressure)
        TellNoPressure(grid == &state.m_poreGrid);
    GridRenumberRows(*grid);
    RecalcActiveGrid(state);
    // Pasted rows take their places by depth as typed ones do.
    SortPressureGridByDepth(*grid, state.m_bDepthByTvd == 1);
    KeepGradientEntryRow(*grid);
    ApplyInputModes(state);
    UpdateWellControlPanel(state);
    state.m_nSaved = 0;
    return true;
}

bool HandleGridKey(PressureGradsState& state, int charCode, bool pore) {
    MarkGradientGrid(state, pore);
    GridModel& grid = ActiveGradientGrid(state, pore);
    if (grid.Row() < 1)
        return false;
    switch (charCode) {
    case kGridCharBackspace: {
        const int columns = std::abs(grid.ColSel() - grid.Col()) + 1;
        const bool wholeRows = columns == grid.Cols() - 1;
        if (!wholeRows) {
            GridClearSelection(grid);
            RecalcActiveGrid(state);
            UpdateWellControlPanel(state);
            state.m_nSaved = 0;
            return true;
        }
        return DeleteRowsActive(state);
    }
    case ' ': return InsertRowBeforeActive(state);
    case kGridCharCopy: CopyActive(state); return false;
    case kGridCharPaste: return PasteActive(state);
    default: return false;
    }
}

bool MarkTableForMenu(PressureGradsState& state, bool inPore, bool inFracture) {
    state.m_bPoreGridActive = 0;
    state.m_bFracGridActive = 0;
    if (inPore)
        MarkGradientGrid(state, true);
    else if (inFracture)
        MarkGradientGrid(state, false);
    return inPore || inFracture;
}
