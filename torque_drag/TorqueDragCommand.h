#pragma once
// Calculate > Torque and drag and Calculate > Torque and Drag Snapshot:
// gathers the drill string, well geometry and mud of the first page, the
// engineering page's torque-and-drag inputs and the survey set, runs the
// torque-and-drag engine, writes its results files and fills the driller's
// hookload and torque grids of the engineering page.

#include "engines/torque_drag/TorqueDragRun.h"

#include <vector>

class ProjectDocument;

// The pipe classes' remaining wall, in percent: the number after each class
// name, as the runs of the string (torque and drag, the outer string's
// shrinkage) take it.
std::vector<double> PipeClassPercentages(const ProjectDocument& doc);

// The run the command makes, before anything is written or shown: the
// stations of the survey set (or a vertical well) at the step interval, the
// inputs of the pages as the numbers behind their texts, the engine's
// results in the user's units. `flowGpm` is the run's flow rate. False when
// there are no stations (a refused listing, or Cancel at the vertical-well
// question), with nothing run.
bool RunTorqueAndDragOnProject(ProjectDocument& doc, TorqueDragRunResult& run, double& flowGpm);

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
