#pragma once
// The hydraulics summary: a short portrait PDF of what an engineer checks
// after a hydraulics run (model settings, cuttings, wellbore, drilling and
// surface parameters, fluid and rheology, the bit losses at the chosen flow
// rate, one row of key results per flow rate, the drill string and the
// results at the page's depth), with the pump-pressure and ECD charts when
// it stands alone. Laid out on the summaries' shared skeleton (SummaryReport.h).

#include "base/TextRows.h"

#include <string>

class PrintDocument;
class ProjectDocument;

// Mode 0: its own document, "Hydraulics Summary.pdf" in the temporary
// folder, written and opened, with the two charts. Mode 1: the same pages
// without charts appended to `document`, which then continues landscape on
// a fresh page. False when the summary was not written (a results file of
// the run missing, an old output that cannot be deleted, a failed write).
bool WriteHydraulicsSummary(ProjectDocument& project, int mode, PrintDocument* document);

// One row per flow rate of the engineering page's flow-rate grid (a last row
// without a rate counts not), 11 columns: flow rate, SPP, annular loss,
// clean and dirty ECD at the page's depth, then the bit's pressure loss,
// horsepower, horsepower per square inch, jet velocity and impact force;
// column 10 is empty. Row 0 holds the headings.
TextRows GetHydraulicsSummaryTable(const ProjectDocument& project, int& columnCount, int& rowCount);

// Fills the bit columns 5 to 9 of `table` from the diagnostics results file
// of the run; a file that cannot be opened is told ("Error: Could not open
// results file, check file is not open in another program") and leaves them
// empty.
void ReadBitSummaryResults(const ProjectDocument& project, TextRows& table);
