#pragma once
// What a window says of a depth the well's path does not reach: its MD is
// named, where the survey listing ends, and what is therefore not worked,
// so that a blank result is never read as a figure.

#include <string>

class PrognosisPath;

// "The open hole's MD 12010.00 ft lies beyond the survey listing, which ends
// at 12000.00 ft MD: its TVD is not known, and <consequence>." Empty where
// the path places `md` (or `md` is no depth).
std::string UnplacedDepthNote(const std::string& whose, double md, const PrognosisPath& path,
                              const std::string& lengthUnit, const std::string& consequence);
