#pragma once
// The hydraulics results of one flow rate at the calculation depth as tables
// of the combined PDF report: the bit pressure losses and the pressure losses
// per drill-string component and hole section. Both read the diagnostics
// file of the last hydraulics run (ProjectDocument::m_strHydDiagResults).
//
// Reading the diagnostics file:
//   - The depth block: the first depth-index entry (from entry 1) whose depth
//     is at or below the engineering page's calculation depth, else the last
//     entry; its row is where reading starts. Without an entry, or with a row
//     of 0, reading starts at the file's third line.
//   - Lines are counted from 2 (the first line counts 2); reading starts with
//     the line whose count is the start row, which for an indexed depth is
//     the depth's "Depth:" line, and takes every line after it.
//   - Each line is trimmed and split at TAB, keeping empty fields inside; an
//     empty line is a separator, which opens the next block.
//   - Flow rate k (the result box's choice, 0 when none) owns the fields
//     12k to 12k + 11 of a line; a field a line lacks reads as empty.

#include "reports/ReportTableCalls.h"

#include <string>
#include <vector>

class PrintDocument;
class ProjectDocument;

// The line count at which reading starts (see above).
double HydraulicsReportStartLine(const ProjectDocument& project);
// The lines from the start line on, each trimmed and split at TAB (empty
// fields inside kept). False, with nothing shown, when the file cannot be read.
bool ReadHydraulicsDepthBlockLines(const ProjectDocument& project, std::vector<std::vector<std::string>>& taken);
// Field `index` of a split line; empty when the line has none.
const std::string& HydraulicsLineField(const std::vector<std::string>& fields, long long index);

// The bit table: the bit rows of block 2 after the first two lines taken,
// each its flow rate's fields 0, 1, 3, 5, 7 and 9 under the bit results
// grid's headings; titled "Bit pressure losses @ " + the chosen flow rate's
// text + the flow unit. Every bit row prints. False, with "Error: Could not
// open results file" shown, when the file cannot be read.
bool ReportBitPressureLossCalls(const ProjectDocument& project, const ReportPageFurniture& furniture,
                                std::vector<ReportTableCall>& calls);
void WriteReportBitPressureLosses(PrintDocument& document, const ProjectDocument& project,
                                  const ReportPageFurniture& furniture);

// The drill-string table: the lines of block 1 with a first field, after the
// first line taken, each its flow rate's fields 1 to 10; the first of them
// (the block's heading line) is the table's heading row. Titled
// `sectionTitle` + " @ " + the flow value of block 3 (field 1 of the flow
// rate, the last such line) + the flow unit. Same failure as the bit table.
bool ReportStringHydraulicsCalls(const ProjectDocument& project, const std::string& sectionTitle,
                                 const ReportPageFurniture& furniture, std::vector<ReportTableCall>& calls);
void WriteReportStringHydraulics(PrintDocument& document, const ProjectDocument& project,
                                 const std::string& sectionTitle, const ReportPageFurniture& furniture);
