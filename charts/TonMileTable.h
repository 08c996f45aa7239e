#pragma once
// The round-trip ton-miles of a trip from a drilling hook-load results file:
// the hook load running in and the hook load pulling out, each times the
// length it acts over, summed from the surface down to a chosen depth.
//
// The file's heading row names the columns: the first heading holding
// "Rotating", the pick-up loads from the first "PU" heading up to the column
// before the first "SO" heading, and as many slack-off loads from the "SO"
// heading on. A file that lacks one of them, or lists the slack-off loads
// before the pick-up ones, cannot be laid out so and gives no ton-miles.

#include "base/TextRows.h"

#include <string>
#include <vector>

struct TonMileTable {
    TextRows m_rows;              // row 0 the headings
    double m_dMaxDepth = -999999.0; // the deepest depth of column 0
    double m_dLengthFactor = 1.0;   // feet per length unit
    double m_dLoadFactor = 1.0;     // klbs per weight unit
    int m_nRotatingCol = -1;
    int m_nSlackOffCol = -1;
    int m_nSlackOffLastCol = -1;
    int m_nPickUpCol = -1;
    int m_nPickUpLastCol = -1;
    std::vector<std::string> m_tripIn;  // "Rotating" heading, then the slack-off headings
    std::vector<std::string> m_tripOut; // "Rotating" heading, then the pick-up headings

    // False when the columns could not be found: no ton-miles then.
    bool IsLaidOut() const { return m_nRotatingCol >= 0 && m_nPickUpCol >= 0 && m_nSlackOffCol >= 0; }
};

// Reads the file (the table reading rule) and lays out the two lists, with
// the factors of the unit codes: US survey feet and metres turn into feet,
// tonnes and kdaN into klbs. A file that cannot be opened is told ("Error: No
// data generated or results file open in another program") and leaves the
// table empty; false then.
bool ReadTonMileTable(const std::string& path, int lengthUnit, int weightUnit, TonMileTable& table);

// The depth text an edit keeps: itself when it is a number no deeper than the
// deepest row, else the deepest depth ("%.2f").
std::string TonMileDepthText(const TonMileTable& table, const std::string& text);

// Ton-miles ("%.2f") of the rows down to and including `depth`, with entry
// `tripIn` of the trip-in list and `tripOut` of the trip-out list (0 is
// "Rotating"); each row's length step runs from the row above (the first
// row's from the surface). Empty when the table has no rows or no layout.
std::string CalculateTonMiles(const TonMileTable& table, int tripIn, int tripOut, double depth);
