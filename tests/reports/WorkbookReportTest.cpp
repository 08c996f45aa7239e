#include "reports/WorkbookReport.h"

#include "base/SharedFormulas.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "platform/spreadsheet/XlsxSheetReader.h"
#include "reports/ReportPlotPages.h"
#include "tests/reports/HydraulicsDiagnosticsFixture.h"
#include "tests/reports/ReportPictureStandIn.h"
#include "tests/reports/ReportSheetChecks.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const char* const kThreeColumnResults = "Depth (ft)\tTripping In (klbs)\tTripping Out (klbs)\r\n"
                                        "0\t60.5\t61.5\r\n"
                                        "1000\t75.0\t82.0\r\n";

// Report section entries the tests tick (the selection window's numbering).
enum : int {
    kTickStandoffData = 0,
    kTickStandoffSummary = 1,
    kTickStandoffChart = 2,
    kTickTndSummary = 3,
    kTickHydSummary = 4,
    kTickSpp = 8,
    kTickSppChart = 12,
    kTickEcdChart = 13,
    kTickLogo = 21,
    kTickCover = 22,
    kTickHeader = 23,
    kTickFooter = 24,
    kTickHookloads = 27,
    kTickHookloadChart = 38,
    kTickOffBottomChart = 40,
};

class WorkbookReportTest : public ::testing::Test {
protected:
    WorkbookReportTest() {
        project.m_strTempFolder = folder.Path().string() + "/";
        project.m_nReportDateWithTime = 0;
        project.m_nReportSections.fill(0);
        project.m_strLogoFile = folder.File("none.bmp");
        for (std::string* file : {&project.m_strSppResults, &project.m_strEcdResults, &project.m_strTndHlResults,
                                  &project.m_strTndHlOffBtmSsResults, &project.m_strStandoffData}) {
            *file = folder.File(*file);
            WriteWholeFile(*file, kThreeColumnResults);
        }
        for (std::string* image : {&project.m_strSppBmp, &project.m_strEcdBmp, &project.m_strHlBmp,
                                   &project.m_strTenOffBmp, &project.m_strStandoffBmp})
            *image = folder.File(*image);
    }

    void Tick(std::initializer_list<int> entries) {
        for (int entry : entries)
            project.m_nReportSections[static_cast<size_t>(entry)] = 1;
    }

    std::vector<std::string> SheetNames(const Workbook& book) const {
        std::vector<std::string> names;
        for (const auto& sheet : book.Sheets())
            names.push_back(sheet->Name());
        return names;
    }

    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument project;
    ReportPictureStandIn pictures;
};

TEST_F(WorkbookReportTest, ReportSheetPageSetUpThenChartSheetsInTableOrder) {
    Tick({kTickHeader, kTickFooter, kTickEcdChart, kTickSpp, kTickSppChart});
    Workbook book;
    BuildWorkbookReport(project, kWorkbookHydraulicsReport, book);
    EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Hydraulics Report", "Pump Pressure Chart", "ECD Chart"}));
    const Worksheet& sheet = *book.Sheets()[0];
    EXPECT_EQ(sheet.Header().text, "&LZaveza Dozudavidiz hydraulics report, generated:" + FormatDateText());
    EXPECT_EQ(sheet.Header().margin, 0.5);
    EXPECT_EQ(sheet.Footer().text, "&LPage &P of &N");
    EXPECT_EQ(sheet.Footer().margin, 0.5);
    EXPECT_TRUE(sheet.Landscape());
    EXPECT_EQ(sheet.Paper(), 9);
    EXPECT_EQ(sheet.LeftMargin(), 0.25);
    EXPECT_EQ(sheet.RightMargin(), 0.25);
    // The standpipe table: band at rows 0-1, the 3-column table in columns 4
    // to 6 from row 3; the counter ends at 7.
    EXPECT_EQ(ReportSheetText(sheet, 0, 0), "Standpipe Pressures");
    EXPECT_EQ(ReportSheetText(sheet, 3, 4), "Depth (ft)");
    EXPECT_EQ(ReportSheetNumber(sheet, 5, 6), 82.0);
    ASSERT_TRUE(sheet.HasPrintArea());
    EXPECT_EQ(sheet.PrintArea().firstRow, 0);
    EXPECT_EQ(sheet.PrintArea().lastRow, 7);
    EXPECT_EQ(sheet.PrintArea().firstColumn, 0);
    EXPECT_EQ(sheet.PrintArea().lastColumn, 11);
    EXPECT_TRUE(sheet.HasFitToPages());
    EXPECT_EQ(sheet.FitWide(), 1);
    EXPECT_EQ(sheet.FitTall(), 0);
    // Each chart sheet holds its picture at A1.
    for (size_t s = 1; s < book.Sheets().size(); ++s) {
        ASSERT_EQ(book.Sheets()[s]->Pictures().size(), 1u);
        EXPECT_EQ(book.Sheets()[s]->Pictures()[0].row, 0);
    }
    ASSERT_EQ(pictures.rendered.size(), 2u);
    EXPECT_EQ(pictures.rendered[0].inputs.resultsFile, project.m_strSppResults);
}

TEST_F(WorkbookReportTest, HeaderCarriesTheDateAndTimeWhenAsked) {
    Tick({kTickHeader});
    project.m_nReportDateWithTime = 1;
    Workbook book;
    BuildWorkbookReport(project, kWorkbookTorqueDragReport, book);
    EXPECT_EQ(book.Sheets()[0]->Header().text,
              "&LZaveza Dozudavidiz Torque and Drag report, generated:" + FormatDateTimeText());
    EXPECT_TRUE(book.Sheets()[0]->Footer().text.empty());
}

TEST_F(WorkbookReportTest, EachTypeNamesItsSheetAndCover) {
    Tick({kTickCover});
    struct Case {
        int type;
        const char* sheet;
        const char* cover;
    };
    const Case cases[] = {
        {kWorkbookHydraulicsReport, "Hydraulics Report", "Hydraulics Report"},
        {kWorkbookTorqueDragReport, "Torque and Drag Report", "Torque and Drag Report"},
        {kWorkbookSagReport, "SAG Report", "SAG report"},
        {kWorkbookMagneticsReport, "Wellpath Magnetic Interference", "Wellpath Magnetic Interference"},
        {kWorkbookSurveysReport, "Raw survey Report", "Raw survey report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        Workbook book;
        BuildWorkbookReport(project, c.type, book);
        ASSERT_EQ(SheetNames(book), std::vector<std::string>{c.sheet});
        EXPECT_EQ(ReportSheetText(*book.Sheets()[0], 10, 0), c.cover);
        EXPECT_EQ(book.Sheets()[0]->PrintArea().lastRow, 19);
    }
}

TEST_F(WorkbookReportTest, NothingTickedGivesOneEmptySheetAndSummariesChangeNothing) {
    for (int type = kWorkbookHydraulicsReport; type <= kWorkbookSurveysReport; ++type) {
        SCOPED_TRACE(type);
        project.m_nReportSections.fill(0);
        Workbook bare;
        BuildWorkbookReport(project, type, bare);
        ASSERT_EQ(bare.Sheets().size(), 1u);
        EXPECT_TRUE(bare.Sheets()[0]->Rows().empty());
        EXPECT_TRUE(bare.Sheets()[0]->Header().text.empty());

        Tick({kTickStandoffSummary, kTickTndSummary, kTickHydSummary});
        Workbook summaries;
        BuildWorkbookReport(project, type, summaries);
        ASSERT_EQ(summaries.Sheets().size(), 1u);
        EXPECT_TRUE(summaries.Sheets()[0]->Rows().empty());
    }
    EXPECT_TRUE(pictures.rendered.empty());
}

TEST_F(WorkbookReportTest, EverythingTickedGivesEachTypesChartSheetsInTableOrder) {
    // Every results file, the diagnostics file, a two-station survey
    // listing and a SAG picture drawer, so that every section has its data.
    ProjectDocument& p = project;
    for (std::string* file :
         {&p.m_strSsResults, &p.m_strHoleCleaningResults, &p.m_strTndHlOnBtmSsResults, &p.m_strTndTqResults,
          &p.m_strTndTqSsResults, &p.m_strTndCombHlResults, &p.m_strTndCombTqResults, &p.m_strTndApWobResults,
          &p.m_strTndApWobSsResults, &p.m_strTndApOpResults, &p.m_strTndApOpSsResults, &p.m_strTndSfResults,
          &p.m_strTndStretchResults, &p.m_strTndWrapsResults, &p.m_strSagResults, &p.m_strMagSpacingResults}) {
        *file = folder.File(*file);
        WriteWholeFile(*file, kThreeColumnResults);
    }
    for (std::string* image : {&p.m_strSsBmp, &p.m_strMinFlowBmp, &p.m_strCciBmp, &p.m_strAvBmp, &p.m_strCuttingsBmp,
                               &p.m_strPlanBmp, &p.m_strSectBmp, &p.m_strTenOnBmp, &p.m_strTqBmp, &p.m_strTqssBmp,
                               &p.m_strCombhlBmp, &p.m_strCombtqBmp, &p.m_strAppwobBmp, &p.m_strAppwobssBmp,
                               &p.m_strAppopBmp, &p.m_strAppopssBmp, &p.m_strSfBmp, &p.m_strStretchBmp,
                               &p.m_strWrapsBmp, &p.m_strSagBmp})
        *image = folder.File(*image);
    WriteHydraulicsDiagnosticsFixture(p, folder, 2);
    p.m_surveysPage.m_actualSurveys = {{}, {"1", "0", "0", "0", "0", "0", "0", "0"},
                                       {"2", "1000", "10", "45", "994.9", "61.7", "61.7", "87.2"}, {"3", ""}};
    SagChartPictureWriter previous = SetSagChartPictureWriter([](ProjectDocument& doc) {
        WriteWholeFile(doc.m_strSagBmp, TinyBitmap());
        return true;
    });
    project.m_nReportSections.fill(1);
    struct Case {
        int type;
        std::vector<std::string> sheets;
    };
    const Case cases[] = {
        {kWorkbookHydraulicsReport,
         {"Hydraulics Report", "Pump Pressure Chart", "ECD Chart", "Surge and Swab Chart", "Min Flow Chart",
          "CCI Chart", "AV Chart", "Cuttings % Chart", "Plan View Chart", "Section View Chart"}},
        {kWorkbookTorqueDragReport,
         {"Torque and Drag Report", "Standoff Chart", "Hookloads Chart", "Off Btm Tens Chart", "On Btm Tens Chart",
          "Drillers Tq Chart", "Snapshot Tq Chart", "Reaming HL Chart", "Reaming Tq Chart", "App WOB Chart",
          "App WOB SS Chart", "App OP Chart", "App OP SS Chart", "Sideforce Chart", "Stretch Chart", "Wraps Chart",
          "Plan View Chart", "Section View Chart"}},
        {kWorkbookSagReport, {"SAG Report", "SAG Chart"}},
        {kWorkbookMagneticsReport, {"Wellpath Magnetic Interference"}},
        {kWorkbookSurveysReport, {"Raw survey Report"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheets[0]);
        Workbook book;
        BuildWorkbookReport(project, c.type, book);
        EXPECT_EQ(SheetNames(book), c.sheets);
        for (size_t s = 1; s < book.Sheets().size(); ++s)
            EXPECT_EQ(book.Sheets()[s]->Pictures().size(), 1u) << book.Sheets()[s]->Name();
        // The report sheet: the cover, then the first section's title band.
        EXPECT_EQ(ReportSheetText(*book.Sheets()[0], 19, 0), "BHA Summary");
    }
    SetSagChartPictureWriter(std::move(previous));
}

TEST_F(WorkbookReportTest, SnapshotChartsAreDrawnWithTheSnapshotFlagRaised) {
    std::vector<int> flags;
    ResultsChartViewer stand = SetResultsChartViewer({});
    SetResultsChartViewer([&flags, &stand](ResultsChartWindowInputs& inputs) {
        flags.push_back(inputs.doc->m_nResultsFlags[3]);
        stand(inputs);
    });
    Tick({kTickHookloadChart, kTickOffBottomChart});
    Workbook book;
    BuildWorkbookReport(project, kWorkbookTorqueDragReport, book);
    SetResultsChartViewer(std::move(stand));
    EXPECT_EQ(SheetNames(book),
              (std::vector<std::string>{"Torque and Drag Report", "Hookloads Chart", "Off Btm Tens Chart"}));
    EXPECT_EQ(flags, (std::vector<int>{0, 1}));
    EXPECT_EQ(project.m_nResultsFlags[3], 0);
}

TEST_F(WorkbookReportTest, StandoffTableKeepsRowsOfTwoFieldsAndLeavesNoCopy) {
    WriteWholeFile(project.m_strStandoffData, "Depth (ft)\tStandoff (%)\r\n"
                                              "--------\r\n"
                                              "1000\t85.5\r\n"
                                              "Cent 2\r\n"
                                              "2000\t72.25\r\n");
    const std::vector<std::string> before = FolderFiles();
    Tick({kTickStandoffData, kTickStandoffChart});
    Workbook book;
    BuildWorkbookReport(project, kWorkbookTorqueDragReport, book);
    EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Torque and Drag Report", "Standoff Chart"}));
    const Worksheet& sheet = *book.Sheets()[0];
    EXPECT_EQ(ReportSheetText(sheet, 0, 0), "Casing Standoff");
    EXPECT_EQ(ReportSheetText(sheet, 3, 5), "Depth (ft)");
    EXPECT_EQ(ReportSheetNumber(sheet, 4, 5), 1000.0);
    EXPECT_EQ(ReportSheetNumber(sheet, 5, 6), 72.25);
    EXPECT_EQ(sheet.LastUsedRow(), 5);
    // No new file: the copy has gone, and the chart went into the workbook
    // from memory without a picture file.
    EXPECT_EQ(FolderFiles(), before);

    // Without the standoff data file both rows are skipped without a word.
    std::filesystem::remove(project.m_strStandoffData);
    Workbook without;
    BuildWorkbookReport(project, kWorkbookTorqueDragReport, without);
    EXPECT_EQ(SheetNames(without), std::vector<std::string>{"Torque and Drag Report"});
    EXPECT_TRUE(without.Sheets()[0]->Rows().empty());
}

TEST_F(WorkbookReportTest, SavedToTheTemporaryFolderOrAChosenPathAndOpened) {
    Tick({kTickCover, kTickHookloads});
    WorkbookReportChoices choices;
    choices.reportType = kWorkbookTorqueDragReport;
    const std::string temporary = folder.File("Engineering_Report.xlsx");
    WriteWholeFile(temporary, "an older report");
    ASSERT_TRUE(WriteWorkbookReport(project, choices));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{temporary});
    ASSERT_FALSE(ui.m_statusTexts.empty());
    EXPECT_EQ(ui.m_statusTexts.back(), "Report written to " + temporary) << "where it is, once the viewer is closed";

    // Read back: the cover title, then the hookload table.
    SheetContents contents;
    std::string error;
    ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(temporary, contents, error)) << error;
    SheetCells cells;
    ASSERT_TRUE(contents.ToCells(cells, error)) << error;
    ASSERT_GT(cells.cells.size(), 24u);
    EXPECT_EQ(cells.cells[10][0].text, "Torque and Drag Report");
    EXPECT_EQ(cells.cells[19][0].text, "Drillers Hookloads");
    EXPECT_EQ(cells.cells[22][4].text, "Depth (ft)");
    EXPECT_EQ(cells.cells[24][5].kind, SheetCellKind::Number);
    EXPECT_EQ(cells.cells[24][5].text, "75");

    // Save Report: the chosen path, whose folder is remembered.
    std::filesystem::create_directory(folder.File("reports"));
    choices.saveReport = true;
    choices.saveFolder = project.m_strTempFolder;
    const std::string chosen = folder.File("reports") + "/Well A.xlsx";
    ui.ExpectSaveFileName(chosen);
    ASSERT_TRUE(WriteWorkbookReport(project, choices));
    EXPECT_TRUE(std::filesystem::is_regular_file(chosen));
    EXPECT_EQ(choices.saveFolder, folder.File("reports") + "/");
    EXPECT_EQ(ui.m_openedWithDesktop.back(), chosen);

    // A name ending ".xls" is written as ".xlsx"; a file of the typed name stays.
    const std::string older = folder.File("reports") + "/Old.xls";
    WriteWholeFile(older, "an .xls workbook of the user's");
    ui.ExpectSaveFileName(older);
    ASSERT_TRUE(WriteWorkbookReport(project, choices));
    EXPECT_EQ(ReadWholeFile(older), "an .xls workbook of the user's");
    EXPECT_TRUE(std::filesystem::is_regular_file(older + "x"));
    EXPECT_EQ(ui.m_openedWithDesktop.back(), older + "x");

    // Cancelled: nothing written, nothing opened, the folder kept.
    ui.ExpectSaveFileName("");
    EXPECT_FALSE(WriteWorkbookReport(project, choices));
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 3u);
    EXPECT_EQ(choices.saveFolder, folder.File("reports") + "/");
}

TEST_F(WorkbookReportTest, AFailedSaveIsToldAndNothingOpened) {
    Tick({kTickHookloads});
    WorkbookReportChoices choices;
    choices.reportType = kWorkbookTorqueDragReport;
    choices.saveReport = true;
    std::vector<std::string> targets{folder.File("Hookloads.xls") + "/report.xlsx"}; // a "folder" that is a file
    WriteWholeFile(folder.File("Hookloads.xls"), "not a folder");
    if (geteuid() != 0) { // the superuser writes into read-only folders
        std::filesystem::create_directory(folder.File("locked"));
        std::filesystem::permissions(folder.File("locked"), std::filesystem::perms(0555));
        targets.push_back(folder.File("locked") + "/report.xlsx");
    }
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        ui.ExpectSaveFileName(target);
        ui.ExpectMessage("Error: Could not save output file, check file is not already open", IDOK,
                         "Zaveza Dozudavidiz");
        EXPECT_FALSE(WriteWorkbookReport(project, choices));
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    // An old report that cannot be removed (here a folder of that name with
    // a file in it) is never taken for this run's.
    choices.saveReport = false;
    std::filesystem::create_directory(folder.File("Engineering_Report.xlsx"));
    WriteWholeFile(folder.File("Engineering_Report.xlsx") + "/inside.txt", "x");
    ui.ExpectMessage("Error: Could not save output file, check file is not already open", IDOK,
                     "Zaveza Dozudavidiz");
    EXPECT_FALSE(WriteWorkbookReport(project, choices));
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    if (geteuid() != 0)
        std::filesystem::permissions(folder.File("locked"), std::filesystem::perms(0755));
}


// The ECD's table of the workbook opens with the last run's fracture notes,
// read back from the saved file; the standpipe table beside it has none.
TEST_F(WorkbookReportTest, TheEcdTableCarriesTheRunsFractureNotes) {
    constexpr int kTickEcd = 9;
    project.m_engineeringPage.m_hydFractureNotes = {
        "Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in open hole from 9000.00 to 10000.00 ft "
        "MD by up to 0.25 ppg",
        "Note: fracture table ends at 9800.00 ft MD: not compared below"};
    Tick({kTickSpp, kTickEcd});
    WorkbookReportChoices choices;
    choices.reportType = kWorkbookHydraulicsReport;
    ASSERT_TRUE(WriteWorkbookReport(project, choices));

    SheetContents contents;
    std::string error;
    ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(folder.File("Engineering_Report.xlsx"), contents, error)) << error;
    SheetCells cells;
    ASSERT_TRUE(contents.ToCells(cells, error)) << error;
    std::vector<std::string> columnA;
    for (const auto& row : cells.cells)
        columnA.push_back(row.empty() ? "" : row[0].text);
    // Standpipe band rows 0-1, table rows 3-5, counter 7; the ECD band rows
    // 7-8, the notes rows 10 and 11, then the table from row 13.
    ASSERT_GT(columnA.size(), 15u);
    EXPECT_EQ(columnA[0], "Standpipe Pressures");
    EXPECT_EQ(columnA[7], "ECD's");
    EXPECT_EQ(columnA[10], project.m_engineeringPage.m_hydFractureNotes[0]);
    EXPECT_EQ(columnA[11], project.m_engineeringPage.m_hydFractureNotes[1]);
    EXPECT_EQ(cells.cells[13][4].text, "Depth (ft)");
    const auto notes = std::count_if(columnA.begin(), columnA.end(), [](const std::string& text) {
        return text.find("fracture") != std::string::npos;
    });
    EXPECT_EQ(notes, 2) << "the notes stand once, with the ECD's table only";
}

} // namespace
