#pragma once
// A full project for the combined report: the hydraulics fixture well
// (tests/hydraulics) run through Calculate > Hydraulics with five flow rates
// and two tripping speeds, a well plan beside its actual surveys, and the
// results a torque-and-drag run with centralisers leaves (every results file
// of the Torque and Drag report, the standoff data, the summary tables),
// written as that run writes them: tab-separated tables of depth rows.

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCommand.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"

#include <string>

// A results table of 101 depths to 10,000 ft and three value columns.
inline std::string CombinedReportResultsTable(const std::string& quantity) {
    std::string text =
        "Depth (ft)\tTripping In " + quantity + "\tTripping Out " + quantity + "\tRotating " + quantity + "\r\n";
    for (int r = 0; r <= 100; ++r)
        text += FormatFixed(100.0 * r, 2) + "\t" + FormatFixed(50.0 + 1.25 * r, 2) + "\t" +
                FormatFixed(60.0 + 1.5 * r, 2) + "\t" + FormatFixed(55.0 + 1.4 * r, 2) + "\r\n";
    return text;
}

// False when the hydraulics run did not complete.
inline bool FillCombinedReportProject(ProjectDocument& doc, const std::string& folder) {
    FillHydraulicsFixtureProject(doc, folder, 0);
    doc.m_strLogoFile.clear();
    doc.m_strReportTemplatesFile = folder + "/Report_Templates.txt";
    doc.m_strProjectName = "Well 7";
    doc.m_strProjectDescription = "12 1/4 section";
    EngineeringPageData& page = doc.m_engineeringPage;
    SetHydraulicsFixtureColumn(page.m_flowRateGrid, {"200.00", "300.00", "400.00", "500.00", "600.00"});
    SetHydraulicsFixtureColumn(page.m_tripSpeedGrid, {"60.00", "90.00"});
    page.m_strHydCalcDepth = "10000";
    page.m_strTndCalcDepth = "9500.0";
    doc.m_surveysPage.m_wellPlan = doc.m_surveysPage.m_actualSurveys;
    if (!OnHydraulics(doc))
        return false;

    for (std::string* file : {&doc.m_strTndHlResults, &doc.m_strTndHlOffBtmSsResults, &doc.m_strTndHlOnBtmSsResults,
                              &doc.m_strTndCombHlResults, &doc.m_strTndApWobResults, &doc.m_strTndApWobSsResults,
                              &doc.m_strTndApOpResults, &doc.m_strTndApOpSsResults})
        ReplaceFileContents(*file, CombinedReportResultsTable("(klbs)"));
    for (std::string* file : {&doc.m_strTndTqResults, &doc.m_strTndTqSsResults, &doc.m_strTndCombTqResults})
        ReplaceFileContents(*file, CombinedReportResultsTable("(ft-lbs)"));
    ReplaceFileContents(doc.m_strTndSfResults, CombinedReportResultsTable("(lbf/30ft)"));
    ReplaceFileContents(doc.m_strTndStretchResults, CombinedReportResultsTable("(ft)"));
    ReplaceFileContents(doc.m_strTndWrapsResults, CombinedReportResultsTable("(turns)"));
    std::string standoff = "Depth\tInc\tOD\tD1\tD2\tMid\tCent\tSpacing\tRestore\tRunning\tSide\tType\r\n";
    for (int r = 1; r <= 30; ++r)
        standoff += FormatInt(5000 + 40 * r) + "\t12.5\t9.5\t0.1\t0.2\t70\t85.5\t40\t5.2\t1.1\t0.8\t\t1\r\n";
    ReplaceFileContents(doc.m_strStandoffData, standoff);
    doc.m_tndSummary = {{"Operation", "FF Cased", "FF Open", "Hookload"},
                        {"Rotating", "0.20", "0.30", "180.5"},
                        {"Tripping Out", "0.20", "0.30", "201.0"}};
    doc.m_tndCentralizers = {{"Type", "OD", "Spacing", "From", "To", "Force"},
                             {"Bow", "9.5", "40", "5000", "6200", "5"}};
    return true;
}
