#pragma once
// What a window says of a depth the well's path does not reach, or a
// pressure table does not reach: the depth is named, where the listing or
// the table ends, and what is therefore not worked, so that a blank result
// is never read as a figure.

#include "engines/hydraulics/PressurePrognosis.h"

#include <string>

// "The open hole's MD 12010.00 ft lies beyond the survey listing, which ends
// at 12000.00 ft MD: its TVD is not known, and <consequence>." Empty where
// the path places `md` (or `md` is no depth).
std::string UnplacedDepthNote(const std::string& whose, double md, const PrognosisPath& path,
                              const std::string& lengthUnit, const std::string& consequence);

// "The fracture table ends at 7000.00 ft MD, above the shoe's MD 8000.00 ft:
// the fracture EMW there is not known, and <consequence>." (a table read by
// TVD is named by its TVD and the depth's). Empty where the table gives the
// depth an EMW, or the path does not place the depth (UnplacedDepthNote
// names that).
std::string TableEndNote(const std::string& whose, double md, const PressurePrognosis& prognosis,
                         PrognosisKind curve, const std::string& lengthUnit, const std::string& consequence);
