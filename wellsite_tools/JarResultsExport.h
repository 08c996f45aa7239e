#pragma once
// The Jarring Results grid as a tab-separated Windows text file: a title,
// a rule of 84 dashes, the "Jarring Up" and "Jarring Down" group line, a
// second rule, then every grid row from the second heading row on (so the
// column headings appear once), each cell followed by two tabs.

#include <string>

class GridModel;

inline constexpr const char* kJarResultsTextFilter = "Text File (*.txt)|*.txt|All Files (*.*)|*.*|";

// The file's bytes (Windows-1252, CRLF line ends; a tab or line break
// inside a cell is written as a blank).
std::string JarResultsText(const GridModel& results);

// Asks for the file in `folder` ("Save File As") and writes it. Cancel
// writes nothing; a file that cannot be written is told ("Error: Could not
// save output file, check file is not already open") and the old one, if
// any, is left as it was. True when written.
bool OnPrintResultsToText(const GridModel& results, const std::string& folder);
