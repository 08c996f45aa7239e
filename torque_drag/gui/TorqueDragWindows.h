#pragma once
// The torque-and-drag commands of the main window's menus and tool bar: the
// calculation with the wait cursor, and the option windows run modally
// (through RunModal). The main window binds them and shows the pages again
// afterwards.

class ProjectDocument;
class QWidget;

// Calculate > Torque and drag; true when the run completed.
bool RunTorqueDragCommand(ProjectDocument& doc);
// Calculate > Torque and Drag Snapshot.
bool RunTorqueDragSnapshotCommand(ProjectDocument& doc);
// Options > Torque and Drag Model > Air Drilling Options.
void OnAirDrillingOptions(ProjectDocument& doc, QWidget* parent);
// Tools > Standoff Optimisation Parameters.
void OnStandoffParameters(ProjectDocument& doc, QWidget* parent);
// Options > Torque and Drag Model > Outer String Properties.
void OnOuterStringProperties(ProjectDocument& doc, QWidget* parent);
// Options > Torque and Drag Model > Step Interval.
void OnTndStepInterval(ProjectDocument& doc, QWidget* parent);
// TAD Results > Stress Data: the stress data window, when the last run left
// its files ("Error: No data generated for selected report type" when not).
void OnStressData(ProjectDocument& doc, QWidget* parent);
