/*
 * Orders depth tables, converts between EMW and pressure and between MD and TVD, and words the
 * notes on steps in the tables and on rows below the survey. Sorting works on a plain table of
 * texts: the grid's data rows are copied out, sorted by a layout and written back, and where the
 * caller's grid must stay as typed a copy goes through the same steps. The step note reads such a
 * sorted copy, because it finds steps by comparing neighbouring rows. The window's tables, depth
 * mode and chosen listing are read from its state and joined into one prognosis.
 */
#include "hydraulics/PressureGradsState.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kStateMdColumn = 1;
constexpr int kStateTvdColumn = 2;
constexpr int kStateEmwColumn = 4;

// The rows of a grid from row 1 on, as a table of texts.
GridStringTable GridDataRows(const GridModel& grid) {
    GridStringTable rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        std::vector<std::string> cells;
        // Column 0 is copied too, so that a column index means the same in the table as in the
        // grid and the layouts fit both. Rows do shift: table row 0 is grid row 1.
        for (int c = 0; c < grid.Cols(); ++c)
            cells.push_back(grid.TextMatrix(r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Puts the data rows of a grid in depth order (the row numbers in column 0
// stay where they are); true when a row moved.
bool SortGridRows(GridModel& grid, const DepthTableLayout& layout) {
    GridStringTable rows = GridDataRows(grid);
    // With only the heading row the table is empty and the range runs from 0 to -1, which names no
    // row.
    if (!SortByDepth(rows, 0, static_cast<int>(rows.size()) - 1, layout))
        return false;
    // Cells are written back by position from column 1. If the rows numbered 1, 2, 3 sort into the
    // order 3, 1, 2, their values move but column 0 still reads 1, 2, 3.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 1; c < rows[r].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
    return true;
}

} // namespace

std::optional<double> SortGridByDepth(GridModel& grid, const DepthTableLayout& layout) {
    const GridStringTable rows = GridDataRows(grid);
    // The check comes before any cell is written, so a refused table is left untouched. An empty
    // result means that no conflict was found, whether or not a row moved.
    if (const auto conflict = ConflictingDepth(rows, 0, static_cast<int>(rows.size()) - 1, layout))
        return conflict;
    SortGridRows(grid, layout);
    return std::nullopt;
}

// Does without the conflict check of SortGridByDepth, since here the typed order of two rows at
// one depth tells which value lies above.
void SortPressureGridByDepth(GridModel& grid, bool typedByTvd) { SortGridRows(grid, PressureTableLayout(typedByTvd)); }

std::string PressureStepsNote(const GridModel& pore, const GridModel& fracture, bool typedByTvd,
                              const GradientUnits& units) {
    const DepthTableLayout layout = PressureTableLayout(typedByTvd);
    const std::string unit = " " + LengthUnitText(units.lengthUnit) + (typedByTvd ? " TVD" : " MD");
    const std::string weight = " " + MudWeightUnitLabel(units.mudWeightUnit);
    std::string note;
    for (const GridModel* table : {&pore, &fracture}) {
        const bool isPore = table == &pore;
        // The rows that give a pressure, in depth order as the readers take
        // them (an EMW of 0 or below gives none).
        struct Valued {
            double depth, emw;
        };
        std::vector<Valued> rows;
        // GridDataRows returns copies of the texts, so the loop stays valid although the temporary
        // sorted grid is gone before its first pass. A reference into that grid would dangle here.
        for (const std::vector<std::string>& row : GridDataRows(*DepthOrderedPressureGrid(*table, typedByTvd))) {
            // A row without a depth or with a blank or worded EMW is passed over, the trailing
            // blank row included, so that it cannot split a step or stand as one of its sides.
            const std::optional<double> depth = DepthTableRowDepth(row, layout);
            if (depth && row.size() > kStateEmwColumn && IsFiniteNumeric(row[kStateEmwColumn], false) &&
                CAtof(row[kStateEmwColumn]) > 0.0)
                rows.push_back({*depth, CAtof(row[kStateEmwColumn])});
        }
        // Each pass takes one run of rows at the same depth, which the sort has made neighbours.
        // Depths must match exactly: 5000 and 5000.001 are two runs and make no step.
        for (size_t first = 0; first < rows.size();) {
            size_t last = first;
            while (last + 1 < rows.size() && rows[last + 1].depth == rows[first].depth)
                ++last;
            const double above = rows[first].emw, below = rows[last].emw;
            if (above != below) {
                // The safe side is sought over the whole run, not just its ends. Pore rows of 9,
                // 12 and 10 at one depth give 9 above, 10 below and 12 safe, so the longer
                // sentence is used; with 9 and 10 alone the safe value equals the one below and
                // the short sentence does.
                double safe = above;
                for (size_t r = first; r <= last; ++r)
                    safe = isPore ? std::max(safe, rows[r].emw) : std::min(safe, rows[r].emw);
                note += std::string(note.empty() ? "" : " ") + (isPore ? "Pore" : "Fracture") + " step at " +
                        FormatFixed(rows[first].depth, 2) + unit + ": " + FormatFixed(above, 3) + weight +
                        " above, " + FormatFixed(below, 3) + weight + " below.";
                // Where the deeper row is also the side that errs safe, every
                // depth at the step reads it.
                if (safe == below)
                    note += " A depth at the step reads " + FormatFixed(below, 3) + weight + ".";
                else
                    note += " A shoe there and the open hole below it read " + FormatFixed(below, 3) + weight +
                            ", any other depth there the " + (isPore ? "higher" : "lower") + ", " +
                            FormatFixed(safe, 3) + weight + ".";
            }
            // Since last is never less than first, this moves on by at least one row and the loop
            // ends.
            first = last + 1;
        }
    }
    return note;
}

DepthTableLayout PressureTableLayout(bool typedByTvd) {
    // The first list holds the depth columns in order of preference, the second the value columns,
    // pressure and EMW.
    return typedByTvd ? DepthTableLayout{{2, 1}, {3, 4}} : DepthTableLayout{{1, 2}, {3, 4}};
}

std::unique_ptr<GridModel> DepthOrderedPressureGrid(const GridModel& grid, bool typedByTvd) {
    auto sorted = std::make_unique<GridModel>(grid.Rows(), grid.Cols());
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            sorted->SetTextMatrix(r, c, grid.TextMatrix(r, c));
    SortGridRows(*sorted, PressureTableLayout(typedByTvd));
    return sorted;
}

GradientUnits ProjectGradientUnits(const ProjectDocument& doc) {
    // The values are matched to the fields of GradientUnits by position. All four are ints, so a
    // changed order in either place would still compile and mix up the units.
    return {doc.m_nLengthUnit, doc.m_nMudWeightUnit, doc.m_nPressureUnit, doc.m_nVolumeUnit};
}

double PressureFromEmw(double tvd, double emw, const GradientUnits& units) {
    return HydrostaticPressure(&tvd, &emw, &units.lengthUnit, &units.pressureUnit, &units.mudWeightUnit);
}

double EmwFromPressure(double tvd, double pressure, const GradientUnits& units, bool unknownPressureIsKpa) {
    const double feet = Units::LengthToFeet(tvd, units.lengthUnit);
    // Stays 0 for an unknown pressure code unless the caller asks for kPa. A pressure of 5000
    // under code 7 thus gives EMW 0 by default, and is converted as 5000 kPa with the flag set.
    double psi = 0.0;
    if (units.pressureUnit >= 1 && units.pressureUnit <= 3)
        psi = Units::PressureToPsi(pressure, units.pressureUnit);
    else if (unknownPressureIsKpa)
        psi = Units::PressureToPsi(pressure, 3);
    // Must stand before the division below, which has the depth in its divisor.
    if (feet == 0.0)
        return 0.0;
    return Units::PpgToMudWeight(psi / (feet * Units::kPsiPerFootPerPpg), units.mudWeightUnit);
}

const SurveyTable& GradientSurveyListing(const SurveysPageData& surveys, int listing) {
    if (listing == 1)
        return surveys.m_wellPlan;
    if (listing == 2)
        return surveys.m_rawSurveys;
    return surveys.m_actualSurveys;
}

// Both ways on the path the prognosis reads the tables along, so that the
// depth a table's row shows is the depth every reader puts it at (a listing
// that starts below the surface tied to a vertical hole above it; a well
// that turns up reaching a TVD first where it first gets there). An empty
// listing converts nothing.
bool TvdFromMd(const SurveyTable& listing, double md, double& out, int lengthUnit) {
    const PrognosisPath path(listing, DepthTolerance(lengthUnit));
    // The vertical test comes first, so TvdAt is not called on such a path and the caller's value
    // stays as it was.
    return !path.Vertical() && path.TvdAt(md, out);
}

bool MdFromTvd(const SurveyTable& listing, double tvd, double& out, int lengthUnit) {
    const PrognosisPath path(listing, DepthTolerance(lengthUnit));
    return !path.Vertical() && path.FirstMdAt(tvd, out);
}

const SurveyTable& WindowSurveyListing(const PressureGradsState& state) {
    // Uses the same codes as GradientSurveyListing, on the window's own copies. The combo's -1 for
    // no selection falls through to the actual surveys.
    return state.m_nSurveyListing == 1   ? state.m_planSurveys
           : state.m_nSurveyListing == 2 ? state.m_rawSurveys
                                         : state.m_actualSurveys;
}

PressurePrognosis WindowPrognosis(const PressureGradsState& state) {
    GridStringTable pore, fracture;
    GridToWorkingTable(state.m_poreGrid, pore);
    GridToWorkingTable(state.m_fracGrid, fracture);
    return PressurePrognosis(pore, fracture, state.m_bDepthByTvd == 1, WindowSurveyListing(state),
                             DepthTolerance(state.m_units.lengthUnit));
}

std::string RowsBelowTheWellNote(const GridModel& pore, const GridModel& fracture, const SurveyTable& listing,
                                 bool typedByTvd, int lengthUnit) {
    if (!typedByTvd)
        return {};
    // A marker below any real depth: it survives only if no station has a numeric TVD of 0 or
    // more, and then there is nothing to compare the rows with.
    double deepest = -1.0;
    for (const std::vector<std::string>& station : listing)
        if (station.size() > 4 && !station[4].empty() && IsFiniteNumeric(station[4], false))
            deepest = std::max(deepest, CAtof(station[4]));
    if (deepest < 0.0)
        return {};
    const std::string unit = " " + LengthUnitText(lengthUnit);
    std::string note;
    for (const GridModel* table : {&pore, &fracture})
        for (int r = 1; r < table->Rows(); ++r) {
            // The row's TVD as typed or converted, not as shown; a row within
            // 5 mm of the deepest TVD is at it, and has its MD.
            const std::string& tvdText = table->TextMatrix(r, kStateTvdColumn);
            // The 0 for an empty cell is never used, as the test below skips that row first.
            const double tvd = tvdText.empty() ? 0.0 : GridCellNumber(*table, r, kStateTvdColumn);
            // A row is reported only if it has a TVD and an EMW, lacks an MD and lies deeper than
            // the tolerance allows. With a deepest TVD of 3000 m, a row at 3000.004 is passed over
            // and one at 3000.5 is named.
            if (tvdText.empty() || !table->TextMatrix(r, kStateMdColumn).empty() ||
                table->TextMatrix(r, kStateEmwColumn).empty() || DepthReaches(deepest, tvd, DepthTolerance(lengthUnit)))
                continue;
            note += std::string(note.empty() ? "" : " ") + (table == &pore ? "Pore" : "Fracture") + " row " +
                    std::to_string(r) + " at " + FormatFixed(tvd, 2) + unit +
                    " TVD lies below the well's deepest TVD, " + FormatFixed(deepest, 2) + unit +
                    ": it has no MD and, read by TVD, counts for the pressures above it.";
        }
    return note;
}

