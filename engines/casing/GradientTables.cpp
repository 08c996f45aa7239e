#include "engines/casing/GradientTables.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>

namespace {

constexpr double kGradientMissing = -999.25;

double GradientCell(const GridStringTable& table, int row, int cell) {
    const std::vector<std::string>& cells = table[static_cast<size_t>(row)];
    return static_cast<size_t>(cell) < cells.size() ? CAtof(cells[static_cast<size_t>(cell)]) : 0.0;
}

} // namespace

double InterpolateGradientAtMd(const GridStringTable& table, double depthOffset, int* startRow, double md) {
    const int n = static_cast<int>(table.size());
    if (n == 0)
        return kGradientMissing;
    auto depth = [&](int i) { return GradientCell(table, i, 1) + depthOffset; };
    auto value = [&](int i) { return GradientCell(table, i, 4); };
    double lowerDepth = 0.0, lowerValue = 0.0, upperDepth = 0.0, upperValue = 0.0;
    bool found = false;
    for (int i = std::max(*startRow, 1); i < n - 1; ++i) {
        if (i == 1 && depth(1) >= md) {
            upperDepth = depth(1);
            upperValue = value(1);
            *startRow = 2;
            found = true;
            break;
        }
        if (i > 1 && depth(i) >= md && md >= depth(i - 1)) {
            lowerDepth = depth(i - 1);
            lowerValue = value(i - 1);
            upperDepth = depth(i);
            upperValue = value(i);
            *startRow = i + 1;
            found = true;
            break;
        }
    }
    if (*startRow > n - 1)
        *startRow = n - 1;
    if (!found || upperDepth == lowerDepth)
        return kGradientMissing;
    return lowerValue + (upperValue - lowerValue) / (upperDepth - lowerDepth) * (md - lowerDepth);
}

namespace {

bool GradientRowHasValue(const std::vector<std::string>& cells) {
    return cells.size() > 4 && !cells[4].empty();
}

bool GradientRowHasTvd(const std::vector<std::string>& cells) {
    return cells.size() > 2 && !cells[2].empty();
}

// Half the last digit of a depth shown with two decimals.
constexpr double kGradientDepthTolerance = 0.005;

} // namespace

bool GradientTableReadByTvd(const GridStringTable& table, bool typedByTvd) {
    if (!typedByTvd)
        return false;
    bool any = false;
    for (size_t i = 1; i < table.size(); ++i) {
        if (!GradientRowHasValue(table[i]))
            continue;
        if (!GradientRowHasTvd(table[i]))
            return false;
        any = true;
    }
    return any;
}

double InterpolateGradientAtTvd(const GridStringTable& table, double tvd) {
    double upperDepth = 0.0, upperValue = 0.0;
    bool first = true;
    for (size_t i = 1; i < table.size(); ++i) {
        const std::vector<std::string>& cells = table[i];
        if (!GradientRowHasValue(cells) || !GradientRowHasTvd(cells))
            continue;
        const double depth = CAtof(cells[2]);
        const double value = CAtof(cells[4]);
        if (tvd <= depth) {
            // Above the first row the EMW grows from 0 at the surface.
            const double lowerDepth = first ? 0.0 : upperDepth;
            const double lowerValue = first ? 0.0 : upperValue;
            if (depth <= lowerDepth)
                return value;
            return lowerValue + (value - lowerValue) / (depth - lowerDepth) * (tvd - lowerDepth);
        }
        upperDepth = depth;
        upperValue = value;
        first = false;
    }
    // A depth on the deepest row, but for the rounding of its typed TVD.
    if (!first && tvd - upperDepth <= kGradientDepthTolerance)
        return upperValue;
    return kGradientMissing;
}

double GradientAtTdOnMdAxis(const GridStringTable& table, bool typedByTvd, double tdTvd) {
    bool belowTheWell = false;
    for (size_t i = 1; i < table.size(); ++i)
        belowTheWell = belowTheWell || (GradientRowHasValue(table[i]) && GradientRowHasTvd(table[i]) &&
                                        (table[i].size() < 2 || table[i][1].empty()));
    if (!belowTheWell || !GradientTableReadByTvd(table, typedByTvd))
        return kGradientMissing;
    return InterpolateGradientAtTvd(table, tdTvd);
}

double InterpolateGradientAt(const GridStringTable& table, bool typedByTvd, double md, double tvd) {
    if (GradientTableReadByTvd(table, typedByTvd))
        return InterpolateGradientAtTvd(table, tvd);
    int row = 1;
    return InterpolateGradientAtMd(table, 0.0, &row, md);
}

PoreFracturePressures PorePressuresAt(const GridStringTable& poreTable, const GridStringTable& fracTable, double md,
                                      double tvd, double feetPerDepth, double ppgPerEmw, bool typedByTvd) {
    auto emwAt = [&](const GridStringTable& table) {
        const double emw = InterpolateGradientAt(table, typedByTvd, md / feetPerDepth, tvd / feetPerDepth);
        return emw == kGradientMissing ? emw : emw * ppgPerEmw;
    };
    PoreFracturePressures at;
    at.poreEmw = emwAt(poreTable);
    at.fracEmw = emwAt(fracTable);
    at.porePressure = 0.052 * at.poreEmw * tvd;
    at.fracPressure = 0.052 * at.fracEmw * tvd;
    return at;
}
