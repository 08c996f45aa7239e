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
    bool m_bTableEndsAbove = false;      // the fracture table stops above the open hole's bottom
    double m_dTableEndMd = 0.0;          // its last MD then
};

// The deepest shoe of a well geometry: the largest MD of its casing, liner,
// riser, air-gap and open-water rows (types 1 to 5); the open hole lies at and
// below it. 0 when every row is open hole.
double DeepestShoeMd(const std::vector<int>& types, const std::vector<double>& mds);

// Compares an ECD line (points by increasing MD, drawn straight between them;
// non-finite values and -999.25 are gaps) with a fracture line (points with an
// MD and a gradient above 0, straight between them) from `openHoleTop` down.
FractureComparison CompareEcdWithFracture(const std::vector<DepthValue>& ecd, const std::vector<DepthValue>& fracture,
                                          double openHoleTop);

// Joins intervals that overlap or touch (several pumping steps of one job):
// the union of their depths, the largest excess. `firstIndex` (one per
// interval, the caller's step index) keeps the smallest of each joined group.
void MergeFractureIntervals(std::vector<FractureExcess>& intervals, std::vector<int>& firstIndex);
