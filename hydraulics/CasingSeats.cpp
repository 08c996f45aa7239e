#include "hydraulics/CasingSeats.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kSeatMdColumn = 1;
constexpr int kSeatPressureColumn = 3;
constexpr int kSeatEmwColumn = 4;

double SeatCellNumber(const GridModel& grid, int row, int col) { return CAtof(grid.TextMatrix(row, col)); }

// Linear interpolation of the result between two rows of a bracket.
double InterpolateBracket(double resultLow, double resultHigh, double valueLow, double valueHigh, double target) {
    return resultLow + (resultHigh - resultLow) / (valueHigh - valueLow) * (target - valueLow);
}

// The mud weight fresh water gives, per mud-weight code. The numbers are the
// fixed ones the seat selection has always used (not converted with the unit
// factors): bottom up keeps a candidate at least fresh water, top down starts
// at the surface with fresh water.
double BottomUpFreshWaterLimit(double value, int mudWeightUnit) {
    switch (mudWeightUnit) {
    case 1: return std::max(8.3454, value);
    case 2: return std::max(1.0, value);
    case 3: return value < 433.52727 ? 1.0 : value;
    case 4: return value < 62.3 ? 1.0 : value;
    case 5: return value < 1000.0 ? 1.0 : value;
    case 6: return value < 0.024 ? 1.0 : value;
    default: return value;
    }
}

double TopDownSurfaceValue(double fractureAtSurface, int mudWeightUnit) {
    switch (mudWeightUnit) {
    case 1: return 8.3454;
    case 2: return 1.0;
    case 3: return 433.52;
    case 4: return 62.7;
    case 5: return 1000.0;
    case 6: return 0.024;
    default: return fractureAtSurface;
    }
}

int CountRowsWithMdAndPressure(const GridModel& grid) {
    int count = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, kSeatMdColumn).empty() && !grid.TextMatrix(row, kSeatPressureColumn).empty())
            ++count;
    return count;
}

// The table's deepest row holding an EMW: its last row, or the one above when
// the last is the blank row kept for typing.
int DeepestEmwRow(const GridModel& grid) {
    const int last = grid.Rows() - 1;
    return grid.TextMatrix(last, kSeatEmwColumn).empty() ? last - 1 : last;
}

std::string SeatDepthText(double stored) { return stored == kGradientMissing ? std::string() : FormatFixed(-stored, 2); }

} // namespace

double InterpolateInTable(const GridModel& grid, int resultCol, int searchCol, double offset, int* row, int direction,
                          double target) {
    if (grid.Rows() <= 1)
        return kGradientMissing;
    auto value = [&](int r) { return SeatCellNumber(grid, r, searchCol) + offset; };
    auto result = [&](int r) { return SeatCellNumber(grid, r, resultCol); };
    if (direction == kSearchUp) {
        for (int r = *row; r >= 2; --r) {
            const double high = value(r), low = value(r - 1);
            if (high >= target && target >= low) {
                if (high == low)
                    return kGradientMissing;
                *row = r - 1;
                return InterpolateBracket(result(r - 1), result(r), low, high, target);
            }
        }
        return kGradientMissing;
    }
    // Every typed row counts, the deepest too: a table pasted into its last
    // row, or stored without the blank row kept for typing, ends on data.
    int end = grid.Rows();
    while (end > 1 && grid.TextMatrix(end - 1, searchCol).empty())
        --end;
    double found = kGradientMissing;
    for (int r = *row; r < end; ++r) {
        if (r == 1) {
            const double first = value(1);
            if (first >= target) {
                *row = 2;
                if (first != 0.0)
                    found = result(1) / first * target;
                break;
            }
        } else if (r > 1) {
            const double high = value(r), low = value(r - 1);
            if (high >= target && target >= low) {
                *row = r + 1;
                if (high != low)
                    found = InterpolateBracket(result(r - 1), result(r), low, high, target);
                break;
            }
        }
    }
    *row = std::min(*row, grid.Rows() - 1);
    return found;
}

double MaxInColumn(const GridModel& grid, int firstRow, int* lastRow, int col) {
    const int last = grid.Rows() - 1;
    if (last < 1)
        return kGradientMissing;
    firstRow = std::clamp(firstRow, 1, last);
    const int end = std::clamp(*lastRow, 1, last);
    double maximum = -99999999.0;
    int maximumRow = firstRow;
    for (int r = firstRow; r <= end; ++r) {
        const double v = SeatCellNumber(grid, r, col);
        if (v > maximum) {
            maximum = v;
            maximumRow = r;
        }
    }
    *lastRow = maximumRow - 1;
    return maximum;
}

double MinEmwBelow(const GridModel& grid, int* firstRow, int lastRow, double depth, int depthCol) {
    const int rowsLast = grid.Rows() - 1;
    if (rowsLast < 1)
        return kGradientMissing;
    const int first = *firstRow <= 0 ? 1 : *firstRow;
    if (lastRow == 0 || lastRow > rowsLast)
        lastRow = rowsLast;
    double minimum = 999999999.0;
    int minimumRow = -1;
    for (int r = first; r <= lastRow; ++r) {
        const double emw = SeatCellNumber(grid, r, kSeatEmwColumn);
        if (emw < minimum && emw != 0.0 && SeatCellNumber(grid, r, depthCol) > depth) {
            minimum = emw;
            minimumRow = r;
        }
    }
    if (minimumRow >= 0) {
        *firstRow = minimumRow + 1;
        return minimum;
    }
    *firstRow = lastRow;
    if (lastRow > 1)
        return SeatCellNumber(grid, lastRow - 1, kSeatEmwColumn);
    return minimum;
}

CasingSeatPoint MakeCasingSeatPoint(const PressureGradsState& state, double depth, double emw) {
    CasingSeatPoint point;
    const SurveyTable& listing = WindowSurveyListing(state);
    if (state.m_bChartByMd == 1) {
        point.md = -depth;
        double tvd = 0.0;
        if (FormatFixed(depth, 2) == "0.00" || FormatFixed(depth, 2) == "-0.00")
            point.tvd = 0.0;
        else
            point.tvd = TvdFromMd(listing, depth, tvd) ? -tvd : kGradientMissing;
    } else {
        point.tvd = -depth;
        double md = 0.0;
        point.md = MdFromTvd(listing, depth, md) ? -md : kGradientMissing;
    }
    point.emw = emw;
    point.pressure = point.tvd == kGradientMissing ? kGradientMissing : PressureFromEmw(-point.tvd, emw, state.m_units);
    return point;
}

void WriteCasingSeatHeadings(GridModel& grid, const GradientUnits& units) {
    const std::string length = units.lengthUnit == 1 ? "ft" : units.lengthUnit == 2 ? "Usft" : "m";
    const std::string mudWeight =
        units.mudWeightUnit >= 2 && units.mudWeightUnit <= 6 ? MudWeightUnitLabel(units.mudWeightUnit) : "ppg";
    grid.SetTextMatrix(0, 1, "MD (" + length + ")");
    grid.SetTextMatrix(0, 2, "TVD (" + length + ")");
    grid.SetTextMatrix(0, 3, "MW (" + mudWeight + ")");
}

bool CalcCasingSeats(PressureGradsState& state) {
    const auto poreInOrder = DepthOrderedPressureGrid(state.m_poreGrid);
    const auto fractureInOrder = DepthOrderedPressureGrid(state.m_fracGrid);
    const GridModel& pore = *poreInOrder;
    const GridModel& fracture = *fractureInOrder;
    if (CountRowsWithMdAndPressure(pore) == 0 || CountRowsWithMdAndPressure(fracture) == 0)
        return false;
    const bool bottomUp = state.m_nCasingSeatAnalysis == 0;
    const double tripMargin = CAtof(state.m_strTripMargin);
    const double kickTolerance = CAtof(state.m_strKickTolerance);
    const int depthCol = state.m_bChartByMd == 1 ? 1 : 2;
    const int mudWeightUnit = state.m_units.mudWeightUnit;
    std::vector<CasingSeatPoint>& seats = state.m_casingSeats;
    seats.clear();
    // Every section moves at least one row through a table, so this many
    // sections means the tables hold something no staircase can follow.
    const int sectionLimit = pore.Rows() + fracture.Rows() + 2;

    if (bottomUp) {
        int p = DeepestEmwRow(pore);
        int f = DeepestEmwRow(fracture);
        double depth = SeatCellNumber(pore, p, depthCol);
        double previous = 0.0;
        for (int section = 0; section < sectionLimit; ++section) {
            double candidate = 0.0;
            if (section > 0) {
                candidate = InterpolateInTable(pore, kSeatEmwColumn, depthCol, 0.0, &p, kSearchUp, depth);
                candidate = BottomUpFreshWaterLimit(candidate, mudWeightUnit);
                if (candidate <= 0.0)
                    candidate = previous;
            }
            double mudWeight = candidate + tripMargin;
            // The section exposes every pore entry above its bottom; a single
            // remaining row counts as well, or its pressure would be ignored.
            if (p >= 1)
                mudWeight = std::max(mudWeight, MaxInColumn(pore, 1, &p, kSeatEmwColumn) + tripMargin);
            previous = mudWeight;
            seats.push_back(MakeCasingSeatPoint(state, depth, mudWeight));
            const double top =
                InterpolateInTable(fracture, depthCol, kSeatEmwColumn, -kickTolerance, &f, kSearchUp, mudWeight);
            depth = std::max(0.0, std::min(top, depth));
            seats.push_back(MakeCasingSeatPoint(state, depth, mudWeight));
            if (depth <= 0.0)
                break;
        }
    } else {
        int p = 1, f = 1;
        int poreLast = pore.Rows() - 1, fractureLast = fracture.Rows() - 1;
        const double totalDepth =
            std::max(MaxInColumn(pore, 1, &poreLast, depthCol), MaxInColumn(fracture, 1, &fractureLast, depthCol));
        double depth = 0.0;
        for (int section = 0; section < sectionLimit; ++section) {
            const double above =
                InterpolateInTable(fracture, kSeatEmwColumn, depthCol, 0.0, &f, kSearchDown, depth - 0.1);
            const double weakest = MinEmwBelow(fracture, &f, fracture.Rows() - 1, depth, depthCol);
            const double start = depth == 0.0 ? TopDownSurfaceValue(above, mudWeightUnit) : above;
            const double allowed = weakest > start && start > 0.0 ? start : weakest;
            const double mudWeight = allowed - kickTolerance;
            seats.push_back(MakeCasingSeatPoint(state, depth, mudWeight));
            const double bottom =
                InterpolateInTable(pore, depthCol, kSeatEmwColumn, tripMargin, &p, kSearchDown, mudWeight);
            depth = bottom > totalDepth || bottom < 0.0 ? totalDepth : bottom;
            seats.push_back(MakeCasingSeatPoint(state, depth, mudWeight));
            if (depth >= totalDepth)
                break;
        }
    }

    GridModel& grid = state.m_casingSeatGrid;
    const int pairs = static_cast<int>(seats.size()) / 2;
    grid.SetRows(pairs + 1);
    for (int i = 0; i < pairs; ++i) {
        const int row = bottomUp ? pairs - i : i + 1;
        const CasingSeatPoint& seat = bottomUp ? seats[2 * i] : seats[2 * i + 1];
        char label[32];
        std::snprintf(label, sizeof label, "Casing Seat #%d", row);
        grid.SetTextMatrix(row, 0, label);
        grid.SetTextMatrix(row, 1, SeatDepthText(seat.md));
        grid.SetTextMatrix(row, 2, SeatDepthText(seat.tvd));
        grid.SetTextMatrix(row, 3, FormatFixed(seat.emw, 2));
    }
    return true;
}
