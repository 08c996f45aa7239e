// The torque-and-drag summary and workbook of a project converted to SI and
// to Canadian units, read back as a user sees them (pdftotext; the workbook
// read from its file): every label names the unit its figure is in. The
// run's stretch is worked in inches and shown in the project's diameter
// unit, as the stretch results file and chart show it: inches in the SI
// preset (which keeps pipe sizes in inches), millimetres in the Canadian.

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "input/UnitConversion.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/XlsxSheetReader.h"
#include "project/ProjectReset.h"
#include "reports/ExcelReportOutput.h"
#include "reports/TorqueDragSummary.h"
#include "surveys/SurveySetSelection.h"
#include "tests/app/gui/ReportPdfTest.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/TorqueDragCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SummaryUnitLabelsTest : public ReportPdfTest {
protected:
    // The scripted answers stand in for the message boxes the start-up installs.
    void SetUp() override {
        ReportPdfTest::SetUp();
        scripted = std::make_unique<TestUserInterface>();
    }
    void TearDown() override { scripted.reset(); }

    // The torque-and-drag fixture from File > New, converted to a preset and
    // run (a vertical well, as the run proposes without surveys).
    std::unique_ptr<ProjectDocument> RunConverted(void (*preset)(ProjectDocument&), const std::string& where) {
        auto doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        ResetProject(*doc);
        FillTorqueDragFixture(*doc, where);
        doc->m_strLogoFile.clear();
        doc->m_surveysPage.m_actualSurveys.assign(1, SurveyTableRow(40));
        doc->m_engineeringPage.m_surveySelectionCombo = kCalcCompositeListing;
        if (preset) {
            scripted->ExpectMessage("", IDYES); // Convert
            preset(*doc);
        }
        scripted->ExpectMessage("No surveys entered, assume vertical well", IDOK);
        scripted->ExpectMessage("Torque and Drag calculation complete");
        EXPECT_TRUE(OnTorqueAndDrag(*doc));
        return doc;
    }

    std::unique_ptr<TestUserInterface> scripted;
};

// The last row's stretch of the stretch results file: the pick-up stretch
// of the first friction pair with the bit at the calculation depth.
double FileStretchAtDepth(const std::string& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextFileLines(path, lines)) << path;
    std::string last;
    for (const std::string& line : lines)
        if (!line.empty())
            last = line;
    const size_t tab = last.find('\t');
    return tab == std::string::npos ? -1.0 : CAtof(last.substr(tab + 1));
}

TEST_F(SummaryUnitLabelsTest, EveryLabelOfTheSummaryAndWorkbookNamesItsUnit) {
    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        std::vector<std::string> labels;
        std::vector<std::string> foreign; // field units no label of this project may name
    } cases[] = {
        {"API", nullptr, {"Stretch (in)", "Surface Wt (klbs)", "PV: 15 cP", "YP: 10 lbf/100ft^2"}, {"(mm)", "(m)"}},
        {"SI",
         UnitMenuSetSi,
         {"Stretch (in)", "Surface Wt (Tons)", "Calculation Depth: 457.20m", "PV: 15 cP"},
         {"(ft)", "(klbs)", "ppg"}},
        {"Canadian",
         UnitMenuSetCanadian,
         {"Stretch (mm)", "Surface Wt (kdaN)", "Calculation Depth: 457.20m", "PV: 15 cP"},
         {"(ft)", "(klbs)", "(in)", "ppg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder where;
        auto doc = RunConverted(c.preset, where.Path().string());

        // The summary's stretch is the stretch results file's, in its unit.
        const TextRows& summary = doc->m_tndSummary;
        ASSERT_GE(summary.size(), 4u);
        size_t tripOut = 0;
        for (size_t r = 1; r < summary.size(); ++r)
            if (summary[r][0] == "Tripping Out" && tripOut == 0)
                tripOut = r;
        ASSERT_GT(tripOut, 0u);
        EXPECT_NEAR(CAtof(summary[tripOut][3]), FileStretchAtDepth(doc->m_strTndStretchResults), 0.006);

        ASSERT_TRUE(WriteTorqueDragSummary(*doc, 0, nullptr));
        const std::string pdf = doc->m_strTempFolder + "Tnd Summary.pdf";
        Keep(pdf, std::string("tnd-summary-") + c.name + ".pdf");
        const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
        for (const std::string& label : c.labels)
            EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
        for (const std::string& unit : c.foreign)
            EXPECT_EQ(text.find(unit), std::string::npos) << unit << "\n" << text;

        // The torque-and-drag workbook, as its file reads back; the well has
        // no surveys to list.
        doc->m_nReportSections[49] = 0; // "Actual Surveys"
        doc->m_nReportSections[56] = 0; // "Wellplan Surveys"
        doc->m_nReportSections[64] = 0; // "Plan View"
        doc->m_nReportSections[65] = 0; // "Section View"
        RunExcelReport(*doc, 1, 0);
        const std::string workbook = doc->m_strTempFolder + "Engineering_Report.xlsx";
        SheetContents contents;
        std::string error;
        ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(workbook, contents, error)) << error;
        std::vector<std::vector<std::string>> table;
        ASSERT_TRUE(contents.ToTable(table, error)) << error;
        std::string cells;
        for (const auto& row : table)
            for (const std::string& cell : row)
                cells += cell + "\n";
        const std::string stretchHeading =
            std::string("Stretch PU ") + (doc->m_nDiameterUnit == 2 ? "(mm)" : "(in)") + " @ ";
        EXPECT_NE(cells.find(stretchHeading), std::string::npos) << cells;
        for (const std::string& unit : c.foreign)
            EXPECT_EQ(cells.find(unit), std::string::npos) << unit;
    }
}

} // namespace
