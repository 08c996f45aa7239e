#pragma once
// The two files a SAG correction run leaves for the SAG results window: the
// results table (every cell followed by a TAB, every row ended by a line end)
// and the graph of the last case's deflected shape (101 lines). Both are
// Windows text files that replace the old ones only once complete.

#include "engines/surveys/BhaAnalysis.h"

#include <string>

// Writes the results file, then the graph file. A file that cannot be written
// shows "Error: Could not open results file" and gives false; the graph file
// is then not touched when the results file failed.
bool WriteSagFiles(const SagResults& results, const std::string& resultsPath, const std::string& graphPath);
