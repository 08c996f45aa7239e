#include "engines/surveys/WellpathRow.h"

#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "platform/grid/GridModel.h"

#include <cmath>

namespace {

// Azimuths closer than this count as equal in the radius-of-curvature method:
// its east and north divide by the azimuth change.
constexpr double kWellpathRowSameAzimuth = 1e-12;

} // namespace

WellpathRowResult ComputeWellpathRow(const WellpathRowInput& in, int method, double perLength, double vsAzimuth,
                                     double vsOriginNorth, double vsOriginEast) {
    WellpathRowResult out;
    const double inc1 = in.inc1 * kDegToRad;
    const double inc2 = in.inc2 * kDegToRad;
    const double azi1 = in.azi1 * kDegToRad;
    const double azi2 = in.azi2 * kDegToRad;
    const double courseLength = in.md2 - in.md1;
    const double rateFactor = perLength / courseLength;
    const double incChange = inc2 - inc1;
    const double rawAzimuthChange = azi2 - azi1;
    // A turn through north is a small turn the short way round, with its sign.
    const double azimuthChange = WrapAzimuthChange(rawAzimuthChange);

    if (courseLength > 0.0) {
        out.buildRate = incChange * rateFactor * kRadToDeg;
        out.turnRate = inc1 == 0.0 ? 0.0 : azimuthChange * rateFactor * kRadToDeg;
    }

    const double sinInc1 = std::sin(inc1);
    const double sinInc2 = std::sin(inc2);
    const double cosInc1 = std::cos(inc1);
    const double cosInc2 = std::cos(inc2);
    const double dogleg = DoglegFromCosine(std::cos(incChange) - sinInc1 * sinInc2 * (1.0 - std::cos(rawAzimuthChange)));
    if (courseLength != 0.0 && !(inc1 == inc2 && azi1 == azi2))
        out.doglegSeverity = rateFactor * dogleg * kRadToDeg;

    const double averageInc = (inc1 + inc2) / 2.0;
    const double averageAzi = azi1 + azimuthChange / 2.0;
    switch (method) {
    case 1: {
        const double factor = RatioFactorProduct(dogleg) * courseLength / 2.0;
        out.tvd = in.tvd1 + factor * (cosInc1 + cosInc2);
        out.north = in.north1 + factor * (sinInc1 * std::cos(azi1) + sinInc2 * std::cos(azi2));
        out.east = in.east1 + factor * (sinInc1 * std::sin(azi1) + sinInc2 * std::sin(azi2));
        break;
    }
    case 2:
        out.tvd = in.tvd1 + courseLength * cosInc2;
        out.north = in.north1 + courseLength * sinInc2 * std::cos(azi2);
        out.east = in.east1 + courseLength * sinInc2 * std::sin(azi2);
        break;
    case 3:
        out.tvd = in.tvd1 + courseLength * std::cos(averageInc);
        out.north = in.north1 + courseLength * std::sin(averageInc) * std::cos(averageAzi);
        out.east = in.east1 + courseLength * std::sin(averageInc) * std::sin(averageAzi);
        break;
    case 4:
        if (inc1 != inc2) {
            out.tvd = in.tvd1 + courseLength * (sinInc2 - sinInc1) / incChange;
            const double arc = courseLength * (cosInc1 - cosInc2) / incChange;
            if (std::fabs(azimuthChange) > kWellpathRowSameAzimuth) {
                out.north = in.north1 + arc * (std::sin(azi2) - std::sin(azi1)) / azimuthChange;
                out.east = in.east1 + arc * (std::cos(azi1) - std::cos(azi2)) / azimuthChange;
            } else {
                // Constant azimuth: the limit of the formula above, a plane arc.
                out.north = in.north1 + arc * std::cos(azi1);
                out.east = in.east1 + arc * std::sin(azi1);
            }
        } else {
            out.tvd = in.tvd1 + courseLength * std::cos(averageInc);
            out.north = in.north1 + courseLength * std::sin(averageInc) * std::cos(averageAzi);
            out.east = in.east1 + courseLength * std::sin(averageInc) * std::sin(averageAzi);
        }
        break;
    default:
        break;
    }

    out.verticalSection =
        VerticalSectionOf(out.north, out.east, vsOriginNorth, vsOriginEast, vsAzimuth * kDegToRad);
    out.toolFace = GridRowToolFace(inc1, inc2, azi1, azi2);
    out.courseLength = courseLength;
    return out;
}

void WriteWellpathRowCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out) {
    grid.SetTextMatrix(row, firstColumn, FormatSurveyCell(out.tvd, 8));
    grid.SetTextMatrix(row, firstColumn + 1, FormatSurveyCell(out.north, 8));
    grid.SetTextMatrix(row, firstColumn + 2, FormatSurveyCell(out.east, 8));
    grid.SetTextMatrix(row, firstColumn + 3, FormatSurveyCell(out.verticalSection, 8));
    WriteWellpathRateCells(grid, row, firstColumn, out);
}

void WriteWellpathRateCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out) {
    grid.SetTextMatrix(row, firstColumn + 4, FormatSurveyCell(out.toolFace, 2));
    grid.SetTextMatrix(row, firstColumn + 5, FormatSurveyCell(out.doglegSeverity, 4));
    grid.SetTextMatrix(row, firstColumn + 6, FormatSurveyCell(out.buildRate, 4));
    grid.SetTextMatrix(row, firstColumn + 7, FormatSurveyCell(out.turnRate, 4));
    grid.SetTextMatrix(row, firstColumn + 8, FormatSurveyCell(out.courseLength, 2));
}
