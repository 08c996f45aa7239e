#pragma once
// The pictures the report writers cannot draw without Qt, installed for them.

// Installs the SAG chart picture (survey_analysis/gui) for the report's SAG
// page; call once at start-up, beside the results-chart viewer.
void InstallReportPictureWriters();
