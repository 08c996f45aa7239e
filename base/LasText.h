#pragma once
// LAS 2.0 text as logging contractors send it: the curves of the ~C section
// (each a mnemonic and a unit), the NULL value of ~W, and the data of ~A,
// one line per depth or time step or, in a wrapped file (~V "WRAP. YES"),
// one step spread over several lines, each step then holding as many values
// as there are curves.

#include <cstddef>
#include <string>
#include <vector>

struct LasCurve {
    std::string mnemonic;
    std::string unit; // as written between the dot and the first blank; empty when none
};

struct LasData {
    std::vector<LasCurve> curves;
    std::string nullText; // the ~W NULL value, empty when none
    bool wrapped = false;
    std::vector<std::vector<std::string>> rows; // the ~A steps, values equal to NULL emptied
};

// The curve's name as a heading: "TQ (KN.M)", or the mnemonic alone when the
// curve has no unit.
std::string LasCurveHeading(const LasCurve& curve);

// Reads LAS text. False, with the message in `error`, for a text without a
// ~A section, for a wrapped file without curves or whose last step is cut
// short, and for more than `mostRows` steps or `mostCells` values.
bool ParseLasData(const std::string& text, LasData& data, std::string& error, std::size_t mostRows,
                  std::size_t mostCells);
