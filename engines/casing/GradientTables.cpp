/*
 * Reads an EMW off text tables at a depth and turns it into a pressure. InterpolateGradientAtMd
 * walks the rows itself by MD and shares a row index with its caller between calls. The other
 * readers build a PrognosisCurve on each call and leave the choice between MD and TVD to it.
 * PorePressuresAt sits on top, converting units on the way in and out.
 */
#include "engines/casing/GradientTables.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "engines/hydraulics/PressurePrognosis.h"

#include <algorithm>

namespace {

constexpr double kGradientMissing = -999.25;

// A row too short for the cell reads as 0; the row itself must exist, as it is not checked.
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
        // Above row 1 the lower end stays at depth 0 and EMW 0: with row 1 at 5,000 and EMW 10, an
        // MD of 2,500 gives 10 / 5,000 x 2,500 = 5.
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
    // A bracket ends at row n - 2 at the deepest, so only a start passed in too large is cut back
    // here.
    if (*startRow > n - 1)
        *startRow = n - 1;
    // Two rows at one depth would divide by zero below.
    if (!found || upperDepth == lowerDepth)
        return kGradientMissing;
    return lowerValue + (upperValue - lowerValue) / (upperDepth - lowerDepth) * (md - lowerDepth);
}

bool GradientTableReadByTvd(const GridStringTable& table, bool typedByTvd) {
    // Which side of a step errs safe does not decide how the table is read.
    return PrognosisCurve(table, typedByTvd, PrognosisKind::Pore, kDepthNumberTolerance).ReadByTvd();
}

double GradientAtTdOnMdAxis(const GridStringTable& table, bool typedByTvd, double tdTvd, double depthTolerance) {
    bool belowTheWell = false;
    for (size_t i = 1; i < table.size(); ++i) {
        const std::vector<std::string>& cells = table[i];
        // A row counts only with an EMW and a TVD but no MD; the size test comes first because it
        // guards the cell reads.
        belowTheWell = belowTheWell || (cells.size() > 4 && !cells[4].empty() && !cells[2].empty() && cells[1].empty());
    }
    // TD is the bottom of the open hole: at a step there, the deeper row,
    // whichever curve the table is.
    const PrognosisCurve curve(table, typedByTvd, PrognosisKind::Pore, depthTolerance);
    if (!belowTheWell || !curve.ReadByTvd())
        return kGradientMissing;
    return curve.AtTypedDepth(tdTvd, PrognosisSide::OpenHole);
}

double InterpolateGradientAt(const GridStringTable& table, bool typedByTvd, double md, double tvd, PrognosisKind kind,
                             double depthTolerance, PrognosisSide side) {
    return PrognosisCurve(table, typedByTvd, kind, depthTolerance).At(md, tvd, side);
}

PoreFracturePressures PorePressuresAt(const GridStringTable& poreTable, const GridStringTable& fracTable, double md,
                                      double tvd, double feetPerDepth, double ppgPerEmw, bool typedByTvd,
                                      PrognosisSide side) {
    auto emwAt = [&](const GridStringTable& table, PrognosisKind kind) {
        // The tables are entered in their own units, while the pressures below use the TVD in ft:
        // 10 ppg at 10,000 ft gives 0.052 x 10 x 10,000 = 5,200 psi.
        const double emw = InterpolateGradientAt(table, typedByTvd, md / feetPerDepth, tvd / feetPerDepth, kind,
                                                 DepthToleranceOfUnit(feetPerDepth), side);
        // The marker is matched by exact value, so it must leave here unscaled.
        return emw == kGradientMissing ? emw : emw * ppgPerEmw;
    };
    PoreFracturePressures at;
    at.poreEmw = emwAt(poreTable, PrognosisKind::Pore);
    at.fracEmw = emwAt(fracTable, PrognosisKind::Fracture);
    at.porePressure = 0.052 * at.poreEmw * tvd;
    at.fracPressure = 0.052 * at.fracEmw * tvd;
    return at;
}
