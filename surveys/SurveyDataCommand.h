#pragma once
// The survey-data command: the survey set for calculations resampled every 10
// length units, with tortuosity applied and every row completed with vertical
// section, tool face, dogleg severity, build and turn rates and course length,
// written as a results file and shown to the user.

#include "document/MainWindowRecords.h"
#include "engines/surveys/SurveyTable.h"

#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

// Shows a results file; returns true when the file is no longer needed and
// may be deleted.
using ResultsFileViewer = std::function<bool(const std::string& path)>;

// Opens the file with the desktop's handler. The handler reads the file after
// this returns, so the file is kept (it is replaced by the next run). When the
// desktop cannot open it (no handler for the file), a message box says so.
bool OpenResultsFileWithDesktop(const std::string& path);

// What the command reads from the project.
struct SurveyDataInputs {
    const SurveyTable* actualSurveys = nullptr;
    const SurveyTable* wellPlan = nullptr;
    int surveySelection = 0;             // 0 actual, 1 plan, 2 composite
    std::string tndCalcDepth;            // torque-and-drag calculation depth: the depth of an assumed vertical well
    TortuositySettings tortuosity;
    int lengthUnit = 1;                  // 3 = metres: rates per 30, else per 100
    std::string vsAzimuth, vsOriginNorth, vsOriginEast;
    std::vector<std::string> headings;   // the survey grid's headings of columns 1 to 12
    std::string resultsPath;             // the survey results file
};

// Rows every `step` length units from `step` down to `depth`, after row 0 at
// the surface, with a last row at `depth`: a vertical well, TVD = MD. Sets
// `count` to the last row's index; refuses (message, count 0) a depth too deep
// to step through.
NumericSurveyTable VerticalWellRows(double depth, int* count, double step = 10.0);

// Fills vertical section [7], tool face [8], dogleg severity [9], build [10]
// and turn rate [11] and course length [12] of rows 2 to `count` from the row
// above each.
void CompleteSurveyDataRows(NumericSurveyTable* rows, int count, double perLength, double vsAzimuth,
                            double vsOriginNorth, double vsOriginEast);

// The headings line, then one line of the 12 values "%.2f" per row 1 to
// `count`, each value followed by a TAB, CRLF line ends. False when the file
// cannot be written.
bool WriteSurveyDataFile(const std::string& path, const std::vector<std::string>& headings,
                         const NumericSurveyTable& rows, int count);

// Runs the command; shows "Error: Could not open output file" when the file
// cannot be written.
void RunSurveyData(const SurveyDataInputs& inputs, const ResultsFileViewer& viewer = OpenResultsFileWithDesktop);

// The command on the project: the listings and the vertical-section texts of
// the surveys page, the survey-set choice and the torque-and-drag calculation
// depth of the engineering page, the tortuosity settings and the length unit;
// the file is the project's survey results file (m_strSurveyData). Without a
// viewer the file is shown in the results table (ShowResultsTable).
void OnSurveyData(ProjectDocument& doc, const ResultsFileViewer& viewer = {});

// The survey-data and tortuosity commands are offered only while the surveys
// page is shown (page 1) and its listing is not the raw surveys (index 2).
bool SurveyCommandsEnabled(int currentPage, int listingSelection);
// Options > Raw Survey QC Limits and Tools > Multi-Station Analysis work on
// raw sensor surveys: offered only while the surveys page (page 1) shows the
// raw listing (index 2).
bool RawSurveyCommandsEnabled(int currentPage, int listingSelection);
