#pragma once
// A whole results file (the tab-separated table an engine wrote) as a table
// of the combined PDF report, folded into column groups that repeat the first
// column as the row label. The SAG results come after a "Sag Parameters"
// table (mode 1), the magnetics results after a "Magnetics Parameters" table
// (mode 2); any other mode prints the results table alone.

#include "reports/ReportTableCalls.h"

#include <string>
#include <vector>

class PrintDocument;
class ProjectDocument;

// The tables in print order. The results file is read as ReadResultsFile
// reads it: blank lines leave no row, every line keeps its first 50 cells and
// the columns are the heading line's non-empty cells. In mode 1 the heading
// of column 0 becomes "Number" and one column more is printed.
// The SAG parameters: sensor offset, mud weight, hole curvature, toolface and
// weight on bit, then the bend and bit-to-bend distance of the string's motor
// (the last component of type 6 or 7) and the maximum dogleg and force of its
// rotary steerable tool (the last of type 4), each only when the string has
// one. False, with "Error: No data generated or file open in another
// program" shown, when the file cannot be read.
bool ReportResultsFileCalls(const ProjectDocument& project, const std::string& path, const std::string& sectionTitle,
                            int mode, const ReportPageFurniture& furniture, std::vector<ReportTableCall>& calls);

void WriteReportResultsFileTable(PrintDocument& document, const ProjectDocument& project, const std::string& path,
                                 const std::string& sectionTitle, int mode, const ReportPageFurniture& furniture);
