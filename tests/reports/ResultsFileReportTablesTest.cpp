#include "reports/ResultsFileReportTables.h"

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResultsFileReportTablesTest : public ::testing::Test {
protected:
    std::string WriteFile(const std::string& text) {
        const std::string path = folder.File("SAG_Results.xls");
        WriteWholeFile(path, text);
        return path;
    }
    std::vector<ReportTableCall> Calls(const std::string& path, int mode) {
        std::vector<ReportTableCall> calls;
        EXPECT_TRUE(ReportResultsFileCalls(project, path, "Sag Corrected Surveys", mode, furniture, calls));
        return calls;
    }
    // Drill-string row r of component type `code`, its record's slots 21 and 22.
    void SetComponent(int row, const std::string& code, const std::string& slot21, const std::string& slot22) {
        GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
        if (grid.Rows() <= row)
            grid.SetRows(row + 1);
        grid.SetTextMatrix(row, kStringColDescription, "Item");
        grid.SetTextMatrix(row, kStringColComponent, code);
        project.m_drillStringPage.m_componentRecords[static_cast<size_t>(row)][21] = slot21;
        project.m_drillStringPage.m_componentRecords[static_cast<size_t>(row)][22] = slot22;
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument project;
    ReportPageFurniture furniture{1, 1, 1, "Survey Report"};
};

TEST_F(ResultsFileReportTablesTest, BlankLinesLeaveNoRowsAndTheTableIsGrouped) {
    const std::string path = WriteFile("MD\tInc\tAzi\r\n1000\t1.5\t45\r\n\r\n2000\t3.0\t46\r\n   \r\n3000\t4.5\t47\r\n");
    const auto calls = Calls(path, 0);
    ASSERT_EQ(calls.size(), 1u);
    const ReportTableCall& table = calls[0];
    EXPECT_TRUE(table.grouped);
    EXPECT_EQ(table.title, "Sag Corrected Surveys");
    EXPECT_EQ(table.span.lastRow, 3);
    EXPECT_EQ(table.span.lastColumn, 2);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(TextRowsCell(table.cells, r, 0), std::to_string(r * 1000)) << r;
    EXPECT_EQ(table.x0, 1.0);
    EXPECT_EQ(table.y0, 3.0);
    EXPECT_EQ(table.furniture.headerTitle, "Survey Report");
}

TEST_F(ResultsFileReportTablesTest, AnEmptyFirstHeadingIsNumberedInModeOneAndCostsTheLastColumnOtherwise) {
    const std::string path = WriteFile("\tMD\tInc\tAzi\r\n1\t1000\t1.5\t45\r\n");
    struct Case {
        int mode;
        int lastColumn;
        const char* firstHeading;
    };
    const Case cases[] = {{1, 3, "Number"}, {0, 2, ""}, {2, 2, ""}, {5, 2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto calls = Calls(path, c.mode);
        ASSERT_FALSE(calls.empty());
        const ReportTableCall& table = calls.back();
        EXPECT_EQ(table.span.lastColumn, c.lastColumn);
        EXPECT_EQ(TextRowsCell(table.cells, 0, 0), c.firstHeading);
        EXPECT_EQ(calls.size(), c.mode == 1 || c.mode == 2 ? 2u : 1u);
    }
}

TEST_F(ResultsFileReportTablesTest, SagParametersGrowWithTheSteeringTools) {
    const std::string path = WriteFile("Number\tMD\r\n1\t1000\r\n");
    project.m_surveysPage.m_strSurveyOffset = "55.2";
    project.m_drillStringPage.m_strMudWeight = "10.5";
    project.m_surveysPage.m_strSagDls = "3.0";
    project.m_surveysPage.m_strSagToolFace = "0.0";
    project.m_engineeringPage.m_strWobRotating = "20";
    struct Case {
        const char* what;
        int lengthUnit;
        std::vector<std::pair<std::string, std::string>> components; // type code, slot 21
        std::vector<std::string> extraHeadings;
        std::vector<std::string> extraValues;
    };
    const Case cases[] = {
        {"neither", 1, {{"1", "x"}, {"3", "y"}}, {}, {}},
        {"motor", 1, {{"6", "1.5"}}, {"Motor Bend (deg)", "Bit to Bend Dist (ft)"}, {"1.5", "1.5d"}},
        {"two motors", 3, {{"7", "1.15"}, {"1", "x"}, {"6", "1.83"}}, {"Motor Bend (deg)", "Bit to Bend Dist (m)"},
         {"1.83", "1.83d"}},
        {"motor and RSS", 3, {{"4", "8"}, {"6", "1.5"}},
         {"Motor Bend (deg)", "Bit to Bend Dist (m)", "RSS Max DLS (deg/30)", "RSS Force/Def (%)"},
         {"1.5", "1.5d", "8", "8d"}},
        {"RSS in feet", 2, {{"4", "6"}}, {"RSS Max DLS (deg/100)", "RSS Force/Def (%)"}, {"6", "6d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.m_drillStringPage.m_drillStringGrid.SetRows(1);
        project.m_drillStringPage.m_drillStringGrid.SetRows(2);
        project.m_nLengthUnit = c.lengthUnit;
        for (size_t i = 0; i < c.components.size(); ++i)
            SetComponent(static_cast<int>(i) + 1, c.components[i].first, c.components[i].second,
                         c.components[i].second + "d");
        const auto calls = Calls(path, 1);
        ASSERT_EQ(calls.size(), 2u);
        const ReportTableCall& sag = calls[0];
        EXPECT_EQ(sag.title, "Sag Parameters");
        const std::string unit = c.lengthUnit == 1 ? " (ft)" : c.lengthUnit == 2 ? " (Usft)" : " (m)";
        std::vector<std::string> headings{"", "Sensor Offset" + unit, "Mudweight (ppg)", "Hole curvature", "Toolface",
                                          "WOB (klbs)"};
        std::vector<std::string> values{"", "55.2", "10.5", "3.0", "0.0", "20"};
        std::vector<double> widths{0.5, 3.0, 3.0, 3.0, 2.0, 1.5};
        for (size_t i = 0; i < c.extraHeadings.size(); ++i) {
            headings.push_back(c.extraHeadings[i]);
            values.push_back(c.extraValues[i]);
            widths.push_back(c.extraHeadings[i].rfind("RSS Max", 0) == 0 ? 3.5 : 2.5);
        }
        EXPECT_EQ(sag.cells, (TextRows{headings, values}));
        EXPECT_EQ(sag.columnWidths, widths);
        EXPECT_EQ(sag.span.lastColumn, 5 + static_cast<int>(c.extraHeadings.size()));
        EXPECT_EQ(sag.span.lastRow, 1);
        EXPECT_EQ(sag.breakFlag, 1);
        EXPECT_EQ(sag.furniture.headerFlag, 1);
    }
}

TEST_F(ResultsFileReportTablesTest, MagneticsParametersNameTheReferences) {
    const std::string path = WriteFile("MD\tHL\r\n1000\t50000\r\n");
    project.m_nMudWeightUnit = 2;
    project.m_surveysPage.m_strSurveyOffset = "16.8";
    project.m_drillStringPage.m_strMudWeight = "1.26";
    project.m_surveysPage.m_strTotalFieldRef = "50123.4";
    project.m_surveysPage.m_strDipRef = "71.25";
    const auto calls = Calls(path, 2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].title, "Magnetics Parameters");
    EXPECT_EQ(calls[0].cells, (TextRows{{"", "Sensor Offset", "Mudweight (sg)", "Reference HL", "Reference Dip"},
                                        {"", "16.8", "1.26", "50123.4", "71.25"}}));
    EXPECT_EQ(calls[0].columnWidths, (std::vector<double>{0.5, 3.0, 3.0, 3.0, 3.0}));
    EXPECT_EQ(calls[0].span.lastColumn, 4);
    EXPECT_EQ(calls[1].span.lastColumn, 1);
}

TEST_F(ResultsFileReportTablesTest, AMissingFileIsReportedAndPrintsNothing) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    PrintDocument document = LandscapeDocument();
    ui.ExpectMessage("Error: No data generated or file open in another program", IDOK, "Zaveza Dozudavidiz");
    WriteReportResultsFileTable(document, project, folder.File("missing.xls"), "Sag Corrected Surveys", 1, furniture);
    EXPECT_EQ(document.PageCount(), 1);
    EXPECT_TRUE(document.Pages()[0].objects.empty());
}

} // namespace
