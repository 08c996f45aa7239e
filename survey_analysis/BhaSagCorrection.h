#pragma once
// Calculate > BHA Analysis and SAG Correction and Survey Correction Results >
// BHA Analysis / SAG Correction: the BHA's deflected shape and the SAG
// correction of the survey sensor from the drill string, the open hole and
// the surveys page's SAG settings, its two results files, and the results
// window on them. On the raw surveys the corrected inclination and the
// correction go back into the stored listing and the survey grid.

#include "survey_analysis/SagFiles.h"

#include <functional>
#include <string>

class GridModel;
class ProjectDocument;

// Returned while no open-hole section is usable.
inline constexpr double kSagNoHoleSize = -999999.0;

// The ID of the last open-hole row of the well-geometry grid (type "0") whose
// MD and ID cells are not empty, as a number; kSagNoHoleSize when none.
double SagHoleSize(const GridModel& wellGeometry);

// The run: stores the survey grid into its listing, checks the open hole
// ("Error: No open hole section present"), runs the engine with the page
// inputs, writes the two results files, copies the corrected inclinations of
// a raw-surveys run back and recolours the survey grid. 1 when both files
// were written, else 0 (the engine or the writer has said why).
int RunBhaSagCorrection(ProjectDocument& doc);

// What the results window shows.
struct SagResultsContent {
    SagResultTables tables;
    std::string exportFolder;
    std::string logoFile;
    std::string imagePath; // the chart picture of the reports
    int lengthUnit = 1;
    int diameterUnit = 1;
    // The note of results older than their inputs (empty when current).
    std::string staleNote;
};

// Reads the two files of the last run into a content; false (after the
// reader's message) when they cannot be read.
bool ReadSagResultsContent(const ProjectDocument& doc, SagResultsContent& content);

// Shows the results of the last run through the installed viewer; false when
// the files cannot be read (no window then).
bool OnBhaSagResults(ProjectDocument& doc);

// The results window, installed by the program; without one the results are
// read but not shown.
using SagResultsViewer = std::function<void(ProjectDocument& doc, const SagResultsContent& content)>;
// Installs `viewer` (empty: none); returns the previous one.
SagResultsViewer SetSagResultsViewer(SagResultsViewer viewer);
