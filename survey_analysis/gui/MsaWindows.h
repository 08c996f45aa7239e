#pragma once
// The main window's commands that open the multi-station analysis and the QC
// limits windows (through RunModal).

class ProjectDocument;
class QWidget;

// Tools > Multi-Station Analysis, also the surveys page's "MSA" button.
void OnToolsMultiStationAnalysis(ProjectDocument& doc, QWidget* parent);
// Options > Raw Survey QC Limits: however the window closes, the raw listing
// is recoloured with the values then in force.
void OnRawSurveyQcLimits(ProjectDocument& doc, QWidget* parent);
