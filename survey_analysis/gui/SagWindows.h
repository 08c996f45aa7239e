#pragma once
// The BHA analysis and SAG correction commands of the main window with their
// windows: the run with the wait cursor, then the results window; the results
// window on the files of the last run; and the chart picture of the reports.

class ProjectDocument;
class QWidget;

// Installs the results window (parented to `parent`) as the viewer of the
// SAG results; call once when the main window is built.
void InstallSagResultsWindow(QWidget* parent);
// Calculate > BHA Analysis and SAG Correction.
void RunBhaSagCorrectionCommand(ProjectDocument& doc);
// Both SAG charts of the last run rendered into m_strSagBmp, without showing
// a window; false when the results cannot be read or the picture written.
bool WriteSagChartPicture(ProjectDocument& doc);
