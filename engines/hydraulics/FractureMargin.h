#pragma once
// Where an equivalent circulating density passes the formation's fracture
// gradient. The comparison that matters is in open hole: behind casing (or a
// riser) the formation does not see the annulus pressure, so a crossing there
// (the mudline behind the riser, say) is no loss of returns. Below the
// deepest shoe every interval where the ECD line lies above the fracture line
// is named, with its largest excess; where the fracture table stops above the
// bottom of the open hole, the depth it stops at is given so that nobody reads
// "stays below" for depths that were never compared (API RP 13D, ECD
// management; Bourgoyne et al., Applied Drilling Engineering ch. 6).
//
// Units are the caller's and must agree: MDs in one length unit, ECD and
// fracture gradient in one mud-weight unit.

#include <string>
#include <vector>

// One point of a line down the hole: an MD and the ECD or gradient there.
struct DepthValue {
    double m_dMd = 0.0;
    double m_dValue = 0.0;
};

// One interval where the ECD is above the fracture gradient.
struct FractureExcess {
    double m_dTopMd = 0.0;
    double m_dBottomMd = 0.0;
    double m_dMaxExcess = 0.0; // ECD - fracture gradient at its largest
};

struct FractureComparison {
    bool m_bCompared = false;            // some open hole had both lines
    std::vector<FractureExcess> m_intervals; // from the top down
    double m_dOpenHoleTop = 0.0;         // the deepest shoe the comparison started from
    bool m_bOpenHole = false;            // the ECD line reaches below that shoe
    bool m_bNoOpenHole = false;          // the ECD line ends at or above that shoe
    bool m_bTableStartsBelow = false;    // the fracture table starts below the open hole's top
    double m_dTableStartMd = 0.0;        // its first MD then
    bool m_bTableEndsAbove = false;      // the fracture table stops above the open hole's bottom
    double m_dTableEndMd = 0.0;          // its last MD then
};

// What a comparison left out, one note each, with the MD it applies at:
// "no open hole below the deepest shoe at <MD> <unit>: ECD not compared with
// the fracture gradient", "fracture table starts at <MD> <unit>: not compared
// above", "fracture table ends at <MD> <unit>: not compared below", or, when
// no depth of the open hole had both lines for another reason (an ECD line
// without a value), "ECD not compared with the fracture gradient in open
// hole".
// Empty when the whole open hole was compared. `lengthText` follows each MD
// ("ft MD"). The results text, the chart lines and the reports all word
// their notes with this.
struct FractureNote {
    double m_dMd = 0.0;
    std::string m_strText;
};
std::vector<FractureNote> FractureCoverageNotes(const FractureComparison& comparison, const std::string& lengthText);

// The comparisons of several ECD lines (the steps of a job, the flow rates of
// a run) against one fracture table and shoe, taken together: compared where
// any was, no open hole only where none had any, the table's start and end
// as any of them found. The intervals are left out (the caller merges them).
FractureComparison CombineFractureCoverage(const std::vector<FractureComparison>& comparisons);

// The deepest shoe of a well geometry: the largest MD of its casing, liner,
// riser, air-gap and open-water rows (types 1 to 5); the open hole lies at and
// below it. 0 when every row is open hole.
double DeepestShoeMd(const std::vector<int>& types, const std::vector<double>& mds);

// Compares an ECD line (points by increasing MD, drawn straight between them;
// non-finite values and -999.25 are gaps) with a fracture line (points with an
// MD and a gradient above 0, straight between them) from `openHoleTop` down.
// A table that ends within `depthTolerance` (5 mm in the lines' length unit,
// DepthTolerance) of the hole's bottom covers it.
FractureComparison CompareEcdWithFracture(const std::vector<DepthValue>& ecd, const std::vector<DepthValue>& fracture,
                                          double openHoleTop, double depthTolerance);

// Joins intervals that overlap or touch (several pumping steps of one job):
// the union of their depths, the largest excess. `firstIndex` (one per
// interval, the caller's step index) keeps the smallest of each joined group.
void MergeFractureIntervals(std::vector<FractureExcess>& intervals, std::vector<int>& firstIndex);
