/*
 * Turns two neighbouring survey stations into one computed grid row and writes it as text.
 * Stations carry their sines and cosines, so a caller stepping down a well computes them once per
 * station. The course calculation derives rates and dogleg first, then the position by the chosen
 * method, and from that position the vertical section. The cell writers format the numbers and
 * touch the grid only where the text differs, so the results themselves never depend on the grid.
 */
#include "engines/surveys/WellpathRow.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "platform/grid/GridModel.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Azimuths closer than this count as equal in the radius-of-curvature method:
// its east and north divide by the azimuth change.
constexpr double kWellpathRowSameAzimuth = 1e-12;

} // namespace

// Takes degrees and stores only the cosine and sine, so one section can serve a whole run of rows
// without repeating the trigonometry.
WellpathSection WellpathSectionOf(double azimuthDegrees, double originNorth, double originEast) {
    WellpathSection section;
    section.originNorth = originNorth;
    section.originEast = originEast;
    section.cosAzimuth = std::cos(azimuthDegrees * kDegToRad);
    section.sinAzimuth = std::sin(azimuthDegrees * kDegToRad);
    return section;
}

// One-off form: it converts degrees to radians through the station and section builders and passes
// everything on, so both entry points give the same numbers.
WellpathRowResult ComputeWellpathRow(const WellpathRowInput& in, int method, double perLength, double vsAzimuth,
                                     double vsOriginNorth, double vsOriginEast) {
    return ComputeWellpathCourse(WellpathStationOf(in.md1, in.inc1, in.azi1),
                                 WellpathStationOf(in.md2, in.inc2, in.azi2), in.tvd1, in.north1, in.east1, method,
                                 perLength, WellpathSectionOf(vsAzimuth, vsOriginNorth, vsOriginEast));
}

// The upper position must already be computed, because the methods add their increments to it;
// rows therefore have to be worked out from the top down. Angles are in radians here, while rates
// and tool face come out in degrees.
WellpathRowResult ComputeWellpathCourse(const WellpathStation& upper, const WellpathStation& lower, double tvd1,
                                        double north1, double east1, int method, double perLength,
                                        const WellpathSection& section) {
    WellpathRowResult out;
    const double inc1 = upper.inc;
    const double inc2 = lower.inc;
    const double azi1 = upper.azi;
    const double azi2 = lower.azi;
    const double courseLength = lower.md - upper.md;
    // Not finite for a course of zero length, so it is used only behind the length checks below.
    const double rateFactor = perLength / courseLength;
    const double incChange = inc2 - inc1;
    const double rawAzimuthChange = azi2 - azi1;
    // A turn through north is a small turn the short way round, with its sign.
    const double azimuthChange = WrapAzimuthChange(rawAzimuthChange);

    // Two stations at the same depth keep build and turn rate at 0 instead of dividing by zero.
    // The turn rate is also 0 when leaving vertical, where the upper azimuth has no direction to
    // turn from.
    if (courseLength > 0.0) {
        out.buildRate = incChange * rateFactor * kRadToDeg;
        out.turnRate = inc1 == 0.0 ? 0.0 : azimuthChange * rateFactor * kRadToDeg;
    }

    CourseDirections course;
    course.inc1 = inc1;
    course.inc2 = inc2;
    course.azi1 = azi1;
    course.azi2 = azi2;
    course.sinInc1 = upper.sinInc;
    course.cosInc1 = upper.cosInc;
    course.sinInc2 = lower.sinInc;
    course.cosInc2 = lower.cosInc;
    // The unwrapped change is fine here because a cosine repeats every full turn.
    course.cosAzimuthChange = std::cos(rawAzimuthChange);
    const double sinInc1 = upper.sinInc;
    const double sinInc2 = lower.sinInc;
    const double cosInc1 = upper.cosInc;
    const double cosInc2 = lower.cosInc;
    const double dogleg = DoglegFromCosine(std::cos(incChange) - sinInc1 * sinInc2 * (1.0 - course.cosAzimuthChange));
    // With perLength 30, a dogleg of 2 degrees over a course of 10 gives a severity of 6.
    if (courseLength != 0.0 && !(inc1 == inc2 && azi1 == azi2))
        out.doglegSeverity = rateFactor * dogleg * kRadToDeg;

    const double averageInc = (inc1 + inc2) / 2.0;
    // Adding half the wrapped change keeps the mean on the short side: from 350 to 10 degrees it
    // is 350 + 10 = 360, north, where a plain mean would give 180. It may pass a full turn, which
    // is harmless because only its sine and cosine are used.
    const double averageAzi = azi1 + azimuthChange / 2.0;
    switch (method) {
    case 1: {
        // On a straight course the ratio factor is 1, so this is half the course length and each
        // station's direction contributes half of the step.
        const double factor = RatioFactorProduct(dogleg) * courseLength / 2.0;
        out.tvd = tvd1 + factor * (cosInc1 + cosInc2);
        out.north = north1 + factor * (sinInc1 * upper.cosAzi + sinInc2 * lower.cosAzi);
        out.east = east1 + factor * (sinInc1 * upper.sinAzi + sinInc2 * lower.sinAzi);
        break;
    }
    case 2:
        // Takes the whole course along the lower station's direction; the upper station supplies
        // only the starting position.
        out.tvd = tvd1 + courseLength * cosInc2;
        out.north = north1 + courseLength * sinInc2 * lower.cosAzi;
        out.east = east1 + courseLength * sinInc2 * lower.sinAzi;
        break;
    case 3:
        out.tvd = tvd1 + courseLength * std::cos(averageInc);
        out.north = north1 + courseLength * std::sin(averageInc) * std::cos(averageAzi);
        out.east = east1 + courseLength * std::sin(averageInc) * std::sin(averageAzi);
        break;
    case 4:
        // Both formulas divide by the inclination change, so equal inclinations take the
        // average-angle form instead. Building from 0 to 90 degrees over 100 adds 100 * (1 - 0) /
        // 1.5708 = 63.66 to the TVD.
        if (inc1 != inc2) {
            out.tvd = tvd1 + courseLength * (sinInc2 - sinInc1) / incChange;
            const double arc = courseLength * (cosInc1 - cosInc2) / incChange;
            if (std::fabs(azimuthChange) > kWellpathRowSameAzimuth) {
                // The divisor has to be the wrapped change. From 350 to 10 degrees the sines
                // differ by +0.347 and the wrapped change is +0.349, giving a step to the north;
                // the raw -5.93 would turn it south.
                out.north = north1 + arc * (lower.sinAzi - upper.sinAzi) / azimuthChange;
                out.east = east1 + arc * (upper.cosAzi - lower.cosAzi) / azimuthChange;
            } else {
                // Constant azimuth: the limit of the formula above, a plane arc.
                out.north = north1 + arc * upper.cosAzi;
                out.east = east1 + arc * upper.sinAzi;
            }
        } else {
            out.tvd = tvd1 + courseLength * std::cos(averageInc);
            out.north = north1 + courseLength * std::sin(averageInc) * std::cos(averageAzi);
            out.east = east1 + courseLength * std::sin(averageInc) * std::sin(averageAzi);
        }
        break;
    // Rates, tool face and course length are still filled in; the vertical section is then that of
    // the point (0, 0).
    default:
        break;
    }

    // (N - N0) cos V + (E - E0) sin V
    out.verticalSection =
        (out.north - section.originNorth) * section.cosAzimuth + (out.east - section.originEast) * section.sinAzimuth;
    // Must get the raw azimuths held in the course, because the turn sign does its own check for a
    // change past half a turn.
    out.toolFace = GridRowToolFace(course);
    out.courseLength = courseLength;
    return out;
}

namespace {

// Short texts compared in place: a call to the library's compare costs more
// than the few characters of a cell. The first and the last word of the
// text are compared, eight characters each from 8 to 16 characters, four
// from 4 to 7 (overlapping where the text is shorter than two words).
template <typename Word>
bool WellpathSameEnds(const char* a, const char* b, size_t size) {
    // The size must lie between one and two words: a shorter text would be read out of bounds, a
    // longer one would leave its middle unchecked. Ten characters with eight-byte words compare
    // bytes 0 to 7 and 2 to 9. Copying with memcpy allows any alignment.
    Word a1, a2, b1, b2;
    std::memcpy(&a1, a, sizeof(Word));
    std::memcpy(&b1, b, sizeof(Word));
    std::memcpy(&a2, a + size - sizeof(Word), sizeof(Word));
    std::memcpy(&b2, b + size - sizeof(Word), sizeof(Word));
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Lengths are compared first, so both views hold the bytes the word reads need. Texts of up to
// three or more than 16 characters, including empty ones, take the ordinary comparison.
bool WellpathSameText(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size())
        return false;
    if (size >= 8 && size <= 16)
        return WellpathSameEnds<std::uint64_t>(a.data(), b.data(), size);
    if (size >= 4 && size < 8)
        return WellpathSameEnds<std::uint32_t>(a.data(), b.data(), size);
    return a == b;
}

} // namespace

void WriteWellpathCell(GridModel& grid, int row, int column, double value, int decimals) {
    char buffer[kFixedTextBufferSize];
    // The formatter returns the end of the text, so subtracting the buffer gives its length; a
    // value that is not finite gives length 0, which clears a filled cell. The view points into
    // the local buffer, so the grid is handed a string of its own.
    const std::string_view text(buffer, std::isfinite(value) ? FormatFixedTo(buffer, value, decimals) - buffer : 0);
    if (!WellpathSameText(grid.TextMatrix(row, column), text))
        grid.SetTextMatrix(row, column, std::string(text));
}

void WriteWellpathRowCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out) {
    WriteWellpathCell(grid, row, firstColumn, out.tvd, 8);
    WriteWellpathCell(grid, row, firstColumn + 1, out.north, 8);
    WriteWellpathCell(grid, row, firstColumn + 2, out.east, 8);
    WriteWellpathCell(grid, row, firstColumn + 3, out.verticalSection, 8);
    WriteWellpathRateCells(grid, row, firstColumn, out);
}

// The first column is that of the whole nine-cell block, not of the tool face, so both writers
// take the same value for a row.
void WriteWellpathRateCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out) {
    WriteWellpathCell(grid, row, firstColumn + 4, out.toolFace, 2);
    WriteWellpathCell(grid, row, firstColumn + 5, out.doglegSeverity, 4);
    WriteWellpathCell(grid, row, firstColumn + 6, out.buildRate, 4);
    WriteWellpathCell(grid, row, firstColumn + 7, out.turnRate, 4);
    WriteWellpathCell(grid, row, firstColumn + 8, out.courseLength, 2);
}
