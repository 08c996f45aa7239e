#pragma once
// Plots > Plan View and Section View and TAD Results > Dogleg Chart: the
// wellpaths of the surveys page drawn in the chart window, from the stored
// listings rather than a results file. The well plan is resampled and given
// the project's tortuosity with its positions recomputed (ComputePlotSurveys),
// so the plan shown is the hole the calculations see.
//
// Chart records: the plan view draws into slot 7, the section view into
// slot 8, the dogleg chart into the shared slot 29 (not reset: it keeps the
// look the other charts of the slot left). Data rows hold 50 texts, row 0
// the headings (each series is named by the heading of its X column).

#include "charts/ResultsChartBuilder.h"
#include "engines/surveys/SurveyTable.h"

#include <string>

class ProjectDocument;
class ChartFormat;

inline constexpr int kPlanViewSlot = 7;
inline constexpr int kSectionViewSlot = 8;

// A listing of at least two rows is shown when it holds a station (MD,
// inclination and azimuth; for the raw listing an MD): a new project's
// listings are a tie-on row without an MD, which shows nothing.
bool ShownListing(const SurveyTable& table);
bool ShownRawListing(const SurveyTable& table);

// Applies the project's tortuosity to stations 2 to `last` and recomputes
// their TVD, north, east and vertical section (values 4 to 7) by minimum
// curvature from station 1, with the surveys page's vertical-section
// azimuth and origin; rates per 30 in metres, else per 100.
void ComputePlotSurveys(const ProjectDocument& doc, NumericSurveyTable* stations, int last);

// The well plan resampled every `step`, each station with its vertical
// section, then through ComputePlotSurveys; `count` is the last station's
// index (0 when the plan holds no station).
NumericSurveyTable PlotWellPlan(const ProjectDocument& doc, double step, int* count);

// Fill the record as the view draws it (data rows, series records, ranges,
// titles, overlays, title prefix) and return the number of listings shown;
// with none shown the record's data rows are left empty.
int FillPlanViewRecord(ProjectDocument& doc, ChartFormat& record);
int FillSectionViewRecord(ProjectDocument& doc, ChartFormat& record);
int FillDoglegRecord(ProjectDocument& doc, ChartFormat& record);

// Shows a filled record in the chart window (or, asked for a report's
// picture, renders it unseen) and empties its data rows afterwards; true when
// the user changed the chart in the window.
bool ShowViewRecord(ProjectDocument& doc, ChartFormat& record, const std::string& imageFile, bool equalScales,
                    const ReportPictureRequest& report = {});

// The commands: fill the record, show the chart window (equal scales for the
// plan and section views), then empty the record's data rows. With no
// listing to show they say so ("Error: No surveys entered", "Error: No
// surveys present", "Error: No dogleg data") and open nothing.
void OnPlanView(ProjectDocument& doc);
void OnSectionView(ProjectDocument& doc);
void OnDoglegChart(ProjectDocument& doc);
