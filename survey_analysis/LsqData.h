#pragma once
// The least-squares data file of the multi-station search as the least-squares
// view reads it: per line the bias candidate with the residuals of the X, Y
// and Z bias sweeps, and the scale-factor candidate with those of the three
// scale-factor sweeps. The heading line counts as a first entry 0 of every
// list, which the charts leave out.

#include "platform/chart/ChartSettings.h"

#include <array>
#include <string>
#include <vector>

struct LsqData {
    std::vector<double> biasValues, sfValues;
    std::vector<double> lsqBx, lsqBy, lsqBz, lsqSx, lsqSy, lsqSz;
};

// View > LSQ Chart is offered only after a search: false when the file is not
// a regular file, after ResultsFileMissingMessage ("No results: press
// Calculate first" when there is none, as after New or Open).
bool LsqDataFileFound(const std::string& path);

// Reads the file; false when it cannot be opened, after "No results: press
// Calculate first" when it is not there, else "Error: No data generated or
// results file open in another program". A line with fewer fields
// than eight gives 0 for the missing ones; a field that is no number reads 0.
bool ReadLsqDataFile(const std::string& path, LsqData& data);

// The six charts: residual against bias for X, Y and Z, then against scale
// factor, each titled "Bias X - Min:" ... "Scale Z - Min:" followed directly
// by the result text of its axis (bias X, Y, Z, scale X, Y, Z).
std::array<ChartSettings, 6> LsqViewCharts(const LsqData& data, const std::array<std::string, 6>& results);
