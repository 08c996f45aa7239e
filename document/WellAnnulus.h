#pragma once
// The annulus a kick rises in, as the well geometry and the drill string
// give it: around the component above the bit (the OD of drill-string row
// 2) in the deepest section of the well geometry (its ID).
//
// The well-control panel works this capacity itself where the engineer
// typed none, shows it with four decimals and stores that text. A stored
// text is the worked capacity whenever it reads as the capacity rounded at
// its own decimals: such a cell is worked again from the well, never read
// back from its rounded text as if typed (0.0021 m3/m for 0.00212186 put a
// kick 1.0 % short of the hole it rises in, and converted to bbl/ft as
// 0.0040260 for 0.0040679 moved the kick tolerance 10 %).

#include <string>

class GridModel;

// The deepest section of the well geometry: its last row, or the one above
// when the last row (the entry row) has no MD yet.
int DeepestGeometrySection(const GridModel& wellGeometry);

// The annular capacity in `volumeUnit` (1 bbls, 2 m^3) per `lengthUnit`
// (1 ft, 2 US ft, 3 m), the diameters read in `diameterUnit`. 0 when either
// diameter is missing or the component does not fit the hole.
double WellAnnularCapacity(const GridModel& wellGeometry, const GridModel& drillString, int diameterUnit,
                           int volumeUnit, int lengthUnit);

// True when `text` is `capacity` (above 0) written to the decimals the text
// has ("0.0259" for 0.0259253, "0.085057" for 0.08505703).
bool ShowsWorkedCapacity(const std::string& text, double capacity);
