#pragma once
// The fluids library: a TAB-separated text file of named drilling fluids. The
// first line is the heading line; every further line is one fluid, fields
// 0 name, 1 density (ppg), 2 PV, 3 YP, 4..9 the 600, 300, 200, 100, 6 and 3
// rpm dial readings, 10 and 11 the gels, 12 the funnel viscosity and 13 the
// temperature of the readings (degrees Celsius).

#include <string>
#include <vector>

inline constexpr int kFluidLineFields = 100; // a line is read up to its 100th field
inline constexpr int kFluidFieldCount = 14;  // fields the program writes per fluid

// The fields of `line` split at `separator`: always kFluidLineFields texts,
// the fields the line lacks empty and those past the 100th dropped.
void SplitLineFields(const std::string& line, char separator, std::vector<std::string>& fields);

// Whether a library line is a fluid: a first field that is neither empty nor
// the heading's "Description".
bool IsFluidName(const std::string& firstField);

// The lines of the library (UTF-8, line ends removed). False when it cannot
// be read; `error` then holds the cause code.
bool ReadFluidCatalogLines(const std::string& path, std::vector<std::string>& lines, int* error = nullptr);

// Replaces the library with `rows`, every field followed by a TAB and every
// line by CRLF; the old file is replaced only once the new one is complete. A
// file that cannot be written shows "Can't open fluids file <path> , error :
// <cause>" and returns false.
bool WriteFluidCatalog(const std::string& path, const std::vector<std::vector<std::string>>& rows);
// The same for lines already joined (without their line ends).
bool WriteFluidCatalogLines(const std::string& path, const std::vector<std::string>& lines);
// The message shown when the library cannot be opened or written.
std::string FluidCatalogOpenErrorText(const std::string& path, int error);

// `name` made unique against `taken`: "Water", then "Water(2)", "Water(3)",
// ... (the first of these that `taken` refuses).
template <typename Taken>
std::string UniqueFluidName(const std::string& name, const Taken& taken) {
    std::string candidate = name;
    for (int counter = 2; taken(candidate); ++counter)
        candidate = name + "(" + std::to_string(counter) + ")";
    return candidate;
}
