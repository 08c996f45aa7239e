#pragma once
// One row of the survey grid computed from the row above it, on numbers: the
// four survey methods, rates, dogleg severity, vertical section and tool face.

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

// `method`: 1 minimum curvature, 2 tangential, 3 average angle, 4 radius of
// curvature; any other value puts the position at 0. The vertical section is
// taken on `vsAzimuth` (degrees) from the origin (vsOriginNorth, vsOriginEast).
WellpathRowResult ComputeWellpathRow(const WellpathRowInput& in, int method, double perLength, double vsAzimuth,
                                     double vsOriginNorth, double vsOriginEast);

// Writes the nine cells of a computed row from `firstColumn` on: TVD, north,
// east and vertical section with eight decimals, tool face with two, dogleg
// severity, build and turn rate with four, course length with two.
void WriteWellpathRowCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out);
// Only the last five of those cells: tool face, rates and course length.
void WriteWellpathRateCells(GridModel& grid, int row, int firstColumn, const WellpathRowResult& out);
