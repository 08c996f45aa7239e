#pragma once
// Calculate > Torque and drag and Calculate > Torque and Drag Snapshot:
// gathers the drill string, well geometry and mud of the first page, the
// engineering page's torque-and-drag inputs and the survey set, runs the
// torque-and-drag engine, writes its results files and fills the driller's
// hookload and torque grids of the engineering page.

class ProjectDocument;

// The command. A step interval below 1 is raised to 10 in the document
// first. Errors and warnings of the run go through ShowMessage, progress to
// the status bar. A completed drilling-mode run loads the hookload and torque
// files into the driller's grids and shows "Torque and Drag calculation
// complete"; true then. A run that stops on its checks, or a results file that
// cannot be written ("Error: Could not open output file"), leaves the grids
// empty and reports no completion. With m_bSnapshotRun set the drilling-mode
// files are not written, no completion is shown and a missing hookload file
// is not reported. Cancel at the vertical-well question ends it with nothing
// run.
bool OnTorqueAndDrag(ProjectDocument& doc);

// The same at the calculation depth alone, with m_bSnapshotRun set around it.
bool OnTorqueAndDragSnapshot(ProjectDocument& doc);
