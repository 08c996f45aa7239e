#pragma once
// The survey-correction commands of the main window with their windows: BHA
// analysis and SAG correction with its results window (and the chart picture
// of the reports), wellpath magnetic interference with its results window,
// and the BHA sensitivity analysis. Calculations run with the wait cursor.

class ProjectDocument;
class QWidget;

// Installs the SAG and magnetics results windows (parented to `parent`) as
// the viewers of their results; call once when the main window is built.
void InstallSurveyAnalysisWindows(QWidget* parent);
// Calculate > BHA Analysis and SAG Correction.
void RunBhaSagCorrectionCommand(ProjectDocument& doc);
// Both SAG charts of the last run rendered into m_strSagBmp, without showing
// a window; false when the results cannot be read or the picture written.
bool WriteSagChartPicture(ProjectDocument& doc);
// Calculate > Wellpath magnetic interference.
void RunWellpathMagneticInterferenceCommand(ProjectDocument& doc);
// Calculate > BHA Sensitivity Analysis.
void OnBhaSensitivityAnalysis(ProjectDocument& doc, QWidget* parent);
