#pragma once
// Results files of a realistic size for the report and chart benchmarks: a
// depth column every 5 ft and hookload-like series that drift and wave.

#include "base/LocaleFreeNumbers.h"

#include <cmath>
#include <fstream>
#include <string>

// Writes `rows` rows of a depth and `series` series ("Case 1 (klbs)" ...)
// as a tab-separated results file.
inline void WriteBenchChartResults(const std::string& path, int series, int rows) {
    std::ofstream out(path, std::ios::binary);
    out << "Depth (ft)";
    for (int s = 1; s <= series; ++s)
        out << "\tCase " << s << " (klbs)";
    out << "\r\n";
    for (int r = 0; r < rows; ++r) {
        const double depth = r * 5.0;
        out << FormatFixed(depth, 1);
        for (int s = 1; s <= series; ++s)
            out << '\t' << FormatFixed(60.0 + s * 8.0 + 0.012 * depth + 3.0 * std::sin(depth / (400.0 * s)), 2);
        out << "\r\n";
    }
}
