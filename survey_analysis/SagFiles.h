#pragma once
// The two files a SAG correction run leaves for the SAG results window: the
// results table (every cell followed by a TAB, every row ended by a line end)
// and the graph of the last case's deflected shape (101 lines). Both are
// Windows text files that replace the old ones only once complete.

#include "base/TextRows.h"
#include "engines/surveys/BhaAnalysis.h"

#include <array>
#include <string>
#include <vector>

// Writes the results file, then the graph file. A file that cannot be written
// shows "Error: Could not open results file" and gives false; the graph file
// is then not touched when the results file failed.
bool WriteSagFiles(const SagResults& results, const std::string& resultsPath, const std::string& graphPath);

// What the SAG results window and the reports read back from the two files:
// the results table (row 0 the headings, 50 texts a row), the number of
// columns (the non-empty cells of the first non-blank line after the
// heading line), the graph points (distance from the bit, deflection in
// inches, slope in degrees) and the index of the sensor's point, taken from
// the fourth field of the graph's first line. Blank lines are skipped; both
// tables are as long as their files.
inline constexpr int kSagResultsCells = 50;

struct SagResultTables {
    TextRows results;
    int columnCount = 0;
    std::vector<std::array<std::string, 3>> graph;
    int sensorPoint = 0;
};

// Reads both files; when either cannot be read, false with `tables`
// untouched, after "No results: press Calculate first" when the file is not
// there (never calculated, or cleared by New or Open) or "Error: No data
// generated or results file open in another program" when it cannot be read.
bool ReadSagFiles(const std::string& resultsPath, const std::string& graphPath, SagResultTables& tables);
