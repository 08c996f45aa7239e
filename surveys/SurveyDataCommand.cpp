/*
 * Turns the project's survey listing into a table of evenly spaced stations and shows it as a
 * file. OnSurveyData collects the inputs from the project, and RunSurveyData takes them through
 * selection, resampling or an assumed vertical well, tortuosity, derived columns, writing and
 * viewing. Rows are counted from 1 throughout, with row 0 in front of them, and count is the index
 * of the last row. The viewer's return value decides whether the file is deleted afterwards.
 */
#include "surveys/SurveyDataCommand.h"

#include "base/DepthPlacement.h"
#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "charts/ResultsTableContent.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyAngles.h"
#include "surveys/SurveySetSelection.h"
#include "surveys/Tortuosity.h"
#include "engines/surveys/WellpathFormulas.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

bool OpenResultsFileWithDesktop(const std::string& path) {
    // Without a handler for the file nothing would appear at all: say so, and
    // where the file is, so the engineer can open it another way.
    if (!UserInterface().OpenWithDesktop(path))
        ShowMessage("Error: No program could open the survey data file " + path, kProductCaption,
                    MessageButtons::Ok, MessageIcon::Error);
    // False on success and failure alike, so RunSurveyData does not delete the file.
    return false;
}

NumericSurveyTable VerticalWellRows(double depth, int* count, double step) {
    *count = 0;
    NumericSurveyTable rows(1, NumericSurveyRow{});
    // Writing the step test as a negation also rejects NaN, and testing the quotient first keeps a
    // huge depth from filling memory.
    if (!std::isfinite(depth) || !(step > 0.0) || depth / step > kMaxResampledRows) {
        ShowMessage("Error: Survey too long to resample");
        return rows;
    }
    // Multiplying the index avoids the rounding drift of repeated addition. The strict comparison
    // leaves the final depth to the last row: depth 25 gives 10, 20, 25 and count 3, while depth
    // 20 gives 10, 20 without a duplicate.
    for (double i = 1.0; i * step < depth; i += 1.0) {
        const double md = i * step;
        NumericSurveyRow row{};
        row[1] = md;
        row[4] = md;
        rows.push_back(std::move(row));
    }
    NumericSurveyRow last{};
    last[1] = depth;
    last[4] = depth;
    rows.push_back(std::move(last));
    *count = static_cast<int>(rows.size()) - 1;
    return rows;
}

// Row 1 keeps the derived values it came with, as the loop starts at row 2. A count beyond the
// table is cut to its last row.
void CompleteSurveyDataRows(NumericSurveyTable* rows, int count, double perLength, double vsAzimuth,
                            double vsOriginNorth, double vsOriginEast) {
    NumericSurveyTable& table = *rows;
    const int last = std::min(count, static_cast<int>(table.size()) - 1);
    for (int j = 2; j <= last; ++j) {
        const NumericSurveyRow& above = table[static_cast<size_t>(j) - 1];
        NumericSurveyRow& row = table[static_cast<size_t>(j)];
        const double inc1 = above[2] * kDegToRad, inc2 = row[2] * kDegToRad;
        const double azi1 = above[3] * kDegToRad, azi2 = row[3] * kDegToRad;
        const double courseLength = row[1] - above[1];
        // Scales a change over this course to the reporting length: 1 degree over 10 m, with
        // perLength 30, has factor 3 and gives 3 degrees per 30 m.
        const double rateFactor = perLength / courseLength;
        // Rates are taken whatever the upper station's inclination: a
        // vertical upper station still gives a turn rate.
        double build = 0.0, turn = 0.0, severity = 0.0;
        // Two stations at the same depth make the factor infinite, so their rates stay zero.
        if (courseLength != 0.0) {
            build = (inc2 - inc1) * rateFactor * kRadToDeg;
            turn = WrapAzimuthChange(azi2 - azi1) * rateFactor * kRadToDeg;
            // Unchanged angles give exactly zero without passing through the cosine.
            if (!(inc1 == inc2 && azi1 == azi2))
                severity = rateFactor * DoglegFromCosine(DoglegCosine(inc1, inc2, azi2 - azi1)) * kRadToDeg;
        }
        row[7] = VerticalSectionOf(row[5], row[6], vsOriginNorth, vsOriginEast, vsAzimuth * kDegToRad);
        row[8] = ResampledRowToolFace(inc1, inc2, azi1, azi2);
        row[9] = severity;
        row[10] = build;
        row[11] = turn;
        row[12] = courseLength;
    }
}

bool WriteSurveyDataFile(const std::string& path, const std::vector<std::string>& headings,
                         const NumericSurveyTable& rows, int count) {
    std::string text;
    for (size_t c = 0; c < 12; ++c) {
        // Heading 0 belongs to column 1. A missing heading still gets its tab, which keeps the
        // columns aligned.
        text += c < headings.size() ? headings[c] : std::string();
        text += '\t';
    }
    text += "\r\n";
    const int last = std::min(count, static_cast<int>(rows.size()) - 1);
    for (int j = 1; j <= last; ++j) {
        const NumericSurveyRow& row = rows[static_cast<size_t>(j)];
        for (size_t c = 1; c <= 12; ++c) {
            // Element 0 of a row is not written, and a row that is too short is filled with zeros.
            text += FormatSurveyCell(c < row.size() ? row[c] : 0.0, 2);
            text += '\t';
        }
        text += "\r\n";
    }
    return ReplaceFileContents(path, text);
}

void RunSurveyData(const SurveyDataInputs& inputs, const ResultsFileViewer& viewer) {
    static const SurveyTable kNoListing;
    SurveyTable surveys;
    int assumeVertical = 0;
    // A null listing is replaced by an empty one, because the function takes references. The
    // listing comes back empty on Cancel or an unknown selection; a listing without stations still
    // has its heading row.
    GetCalcSurveys(inputs.actualSurveys ? *inputs.actualSurveys : kNoListing,
                   inputs.wellPlan ? *inputs.wellPlan : kNoListing, inputs.surveySelection, &surveys,
                   &assumeVertical, DepthTolerance(inputs.lengthUnit));
    if (surveys.empty())
        return; // the vertical-well question was cancelled

    NumericSurveyTable rows;
    int count = 0;
    // Set only when the composite selection finds no stations and the user accepts a vertical
    // well.
    if (assumeVertical == 1) {
        rows = VerticalWellRows(CAtof(inputs.tndCalcDepth), &count);
    } else {
        CSurveys engine;
        const double step = 10.0;
        engine.ResampleSurveys(&surveys, &rows, &count, &step, 0, 1);
    }
    // Tortuosity comes before the derived columns so that these are computed from the rows it
    // leaves.
    ApplyTortuosity(inputs.tortuosity, &rows, count);
    const double perLength = inputs.lengthUnit == 3 ? 30.0 : 100.0;
    CompleteSurveyDataRows(&rows, count, perLength, CAtof(inputs.vsAzimuth), CAtof(inputs.vsOriginNorth),
                           CAtof(inputs.vsOriginEast));

    // After a failed write the viewer is not called, so an older file is not presented as this
    // run's result.
    if (!WriteSurveyDataFile(inputs.resultsPath, inputs.headings, rows, count)) {
        ShowMessage(FileSaveFailureMessage(inputs.resultsPath, "Error: Could not open output file"));
        return;
    }
    if (viewer && viewer(inputs.resultsPath))
        std::remove(inputs.resultsPath.c_str());
}

void OnSurveyData(ProjectDocument& doc, const ResultsFileViewer& viewer) {
    SurveyDataInputs inputs;
    inputs.actualSurveys = &doc.m_surveysPage.m_actualSurveys;
    inputs.wellPlan = &doc.m_surveysPage.m_wellPlan;
    inputs.surveySelection = doc.m_engineeringPage.m_surveySelectionCombo;
    inputs.tndCalcDepth = doc.m_engineeringPage.m_strTndCalcDepth;
    inputs.tortuosity = doc.m_tortuosity;
    inputs.lengthUnit = doc.m_nLengthUnit;
    inputs.vsAzimuth = doc.m_surveysPage.m_strVsAzimuth;
    inputs.vsOriginNorth = doc.m_surveysPage.m_strVsOriginNS;
    inputs.vsOriginEast = doc.m_surveysPage.m_strVsOriginEW;
    // Starting at column 1 makes headings[0] the heading of column 1, as WriteSurveyDataFile
    // expects.
    for (int col = 1; col <= 12; ++col)
        inputs.headings.push_back(doc.m_surveysPage.m_surveyGrid.TextMatrix(0, col));
    inputs.resultsPath = doc.m_strSurveyData;
    // An empty std::function tests false, which selects the built-in results table below.
    if (viewer) {
        RunSurveyData(inputs, viewer);
        return;
    }
    // The file stays: the next run replaces it.
    RunSurveyData(inputs, [&doc](const std::string& path) {
        ShowResultsTable(doc, path);
        return false;
    });
}

// On page 1 exactly one of this function and RawSurveyCommandsEnabled returns true; on other pages
// both return false.
bool SurveyCommandsEnabled(int currentPage, int listingSelection) {
    return currentPage == 1 && listingSelection != 2;
}

bool RawSurveyCommandsEnabled(int currentPage, int listingSelection) {
    return currentPage == 1 && listingSelection == 2;
}
