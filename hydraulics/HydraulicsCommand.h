#pragma once
// Calculate > Hydraulics: gathers the drill string, well geometry and fluids
// of the first page, the engineering parameters, the drilling data and the
// survey set chosen on the engineering page, runs the hydraulics engine,
// writes its seven results files and shows the results at the calculation
// depth on the engineering page.

#include "base/TextRows.h"

#include <string>
#include <vector>

class ProjectDocument;

// The command. Questions, warnings and errors go through ShowMessage, the
// progress to the status bar. A run that completes writes the seven results
// files (deleted first), fills the engineering page's results and shows
// "Hydraulics calculation complete!"; true then. A run that stops on its
// checks, or files that cannot be written, leave no results file and empty
// result grids. Cancel at the vertical-well question and the missing n and K
// message end the command with nothing changed.
bool OnHydraulics(ProjectDocument& doc);

// The floor of the surge-and-swab stand length: 3 in metres, 10 in the other
// length units. A shorter stand is raised to it in the document.
void ApplyStandLengthFloor(ProjectDocument& doc);

// Where the ECD snapshot of a run (row 0 headings, then depth and one ECD per
// flow rate, in the project's units) passes the fracture gradient of the
// pressure-gradient table in open hole, below the deepest shoe of the well
// geometry: one "Warning: ..." line per flow rate and interval, with its MDs
// and largest excess, and a "Note: ..." for what was not compared (no open
// hole below the deepest shoe, the fracture table starting below the shoe or
// ending above the calculation depth). The dirty ECD at the bit of every
// step (the run's summary table: row 0 the flow rates in cells 2 + 5 v, row 1
// headings, then bit depth in cell 1 and the dirty ECD in cell 4 + 5 v) is
// compared the same way, for every flow rate whose hole cleans; a cell that
// says "not clean" is no point of its line. Empty without fracture points, or
// when the whole open hole was compared and the ECD stays below.
std::vector<std::string> HydraulicsFractureNotes(const ProjectDocument& doc, const TextRows& ecdSnapshot,
                                                 const TextRows& summary);
