#pragma once
// One row of the survey grid computed from the row above it, on numbers: the
// four survey methods, rates, dogleg severity, vertical section and tool face.

#include "engines/surveys/SurveyAngles.h"

#include <cmath>

class GridModel;

struct WellpathRowInput {
    double md1 = 0.0, md2 = 0.0;             // measured depths of the upper and lower station
    double inc1 = 0.0, inc2 = 0.0;           // inclinations, degrees
    double azi1 = 0.0, azi2 = 0.0;           // azimuths, degrees
    double tvd1 = 0.0, north1 = 0.0, east1 = 0.0; // position of the upper station
};

struct WellpathRowResult {
    double tvd = 0.0, north = 0.0, east = 0.0, verticalSection = 0.0;
    double toolFace = 0.0; // degrees
    double doglegSeverity = 0.0, buildRate = 0.0, turnRate = 0.0; // degrees per perLength
    double courseLength = 0.0;
};

// A station's depth and direction (radians) with the sines and cosines the
// courses above and below it both take.
struct WellpathStation {
    double md = 0.0;
    double inc = 0.0, azi = 0.0;
    double sinInc = 0.0, cosInc = 1.0, sinAzi = 0.0, cosAzi = 1.0;
};
inline WellpathStation WellpathStationOf(double md, double incDegrees, double aziDegrees) {
    WellpathStation station;
    station.md = md;
    station.inc = incDegrees * kDegToRad;
    station.azi = aziDegrees * kDegToRad;
    station.sinInc = std::sin(station.inc);
    station.cosInc = std::cos(station.inc);
    station.sinAzi = std::sin(station.azi);
    station.cosAzi = std::cos(station.azi);
    return station;
}

// The line the vertical section is measured along: its origin and the cosine
// and sine of its azimuth.
struct WellpathSection {
    double originNorth = 0.0, originEast = 0.0;
    double cosAzimuth = 1.0, sinAzimuth = 0.0;
};
WellpathSection WellpathSectionOf(double azimuthDegrees, double originNorth, double originEast);

// `method`: 1 minimum curvature, 2 tangential, 3 average angle, 4 radius of
// curvature; any other value puts the position at 0. The vertical section is
// taken on `vsAzimuth` (degrees) from the origin (vsOriginNorth, vsOriginEast).
WellpathRowResult ComputeWellpathRow(const WellpathRowInput& in, int method, double perLength, double vsAzimuth,
                                     double vsOriginNorth, double vsOriginEast);
// The same from stations already worked out, for a caller stepping down many
// rows: each station's sines and cosines serve the course above and below it.
WellpathRowResult ComputeWellpathCourse(const WellpathStation& upper, const WellpathStation& lower, double tvd1,
                                        double north1, double east1, int method, double perLength,
                                        const WellpathSection& section);

// Writes `value` into a cell with fixed decimals, an empty text when it is not
// a finite number. The cell is only written when its text changes, so a row
// recomputed to what it showed costs no string and no repaint.
void WriteWellpathCell(GridModel& grid, int row, int column, double value, int decimals);

// Writes the nine cells of a computed row from `firstColumn` on: TVD, north,
// east and vertical section with eight decimals, tool face with two, dogleg
// severity, build and turn rate with four, course length with two.
void WriteWellpathRowCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out);
// Only the last five of those cells: tool face, rates and course length.
void WriteWellpathRateCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out);
