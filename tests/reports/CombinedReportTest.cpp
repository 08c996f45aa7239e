// File > Print Reports on the core: the window driven through its rules,
// the sections laid out into a print-kit document and handed to a writer
// that keeps what it was given.
#include "reports/CombinedReport.h"

#include "base/TextFiles.h"
#include "charts/ChartPdfExport.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "input/CalculationInputs.h"
#include "input/UnitCommands.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/PrintWriter.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/XlsxSheetReader.h"
#include "reports/ReportSelection.h"
#include "tests/reports/CombinedReportFixture.h"
#include "tests/reports/ReportPictureStandIn.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the texts of every page it is asked to write, and writes a small
// file in place of the PDF (or fails, as a viewer holding the file would).
class KeptWriter : public IPrintWriter {
public:
    // Installing the writer in the constructor and putting the previous one back in the destructor
    // keeps the replacement to the life of one test, also when an ASSERT ends the test early.
    KeptWriter() { m_previous = SetPrintWriter(this); }
    ~KeptWriter() override { SetPrintWriter(m_previous); }
    bool Write(const PrintDocument& document, const std::string& path) override {
        // Counted before the failure check, so a write that fails counts as well; the failed-write
        // test relies on this when it still expects 1 after its second print.
        ++writes;
        // Returning here leaves `pages` as the last successful write filled it and creates no file
        // at `path`.
        if (fail)
            return false;
        // Each successful write replaces the kept pages, so HasText answers for the latest report
        // only. After a print that wrote nothing it would still find the texts of the one before.
        pages.clear();
        for (const PrintPage& page : document.Pages()) {
            std::vector<std::string> texts;
            // Pictures and boxes are passed over, but their page still gets an entry below. So
            // `pages.size()` is the page count, and a page without text is an empty list.
            for (const PrintObject& object : page.objects)
                if (object.kind == PrintObjectKind::Text || object.kind == PrintObjectKind::FramedText)
                    texts.push_back(object.text);
            pages.push_back(texts);
        }
        // A real file has to exist at the path, because tests look for the report on disk after
        // printing.
        WriteWholeFile(path, "%PDF");
        return true;
    }
    // Compares whole text objects, not parts of them: looking for "Sideforces" does not find
    // "Sideforces @ 8500.0".
    bool HasText(const std::string& text) const {
        for (const auto& page : pages)
            for (const std::string& t : page)
                if (t == text)
                    return true;
        return false;
    }
    std::vector<std::vector<std::string>> pages;
    int writes = 0;
    bool fail = false;

private:
    IPrintWriter* m_previous = nullptr;
};

// A user interface that also remembers the folder each save question offered.
class FolderKeepingUserInterface : public TestUserInterface {
public:
    std::string AskSaveFileName(const std::string& title, const std::string& filter, const std::string& defaultName,
                                const std::string& folder, int* filterIndex = nullptr) override {
        // Recorded before the question is answered, so a cancelled question leaves an entry too
        // and the list shows what each question offered, in order.
        offeredFolders.push_back(folder);
        EXPECT_EQ(title, "Save Report As");
        EXPECT_EQ(filter, "PDF file (*.pdf)|*.pdf|");
        return TestUserInterface::AskSaveFileName(title, filter, defaultName, folder, filterIndex);
    }
    std::vector<std::string> offeredFolders;
};

constexpr const char* kResults = "Depth (ft)\tValue (klbs)\r\n0\t10.5\r\n1000\t20.5\r\n2000\t30.5\r\n";

// Gives each test a project whose files lie in a scratch folder, with the user interface, text
// measurer and print writer replaced. Members are destroyed in reverse order of declaration, so
// `scope` goes before the `measurer` it refers to, and the project goes before its folder.
class CombinedReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temp folder carries its closing slash and is set before FormTempFilePaths runs, so
        // that the report lands in the scratch folder at the path Output() gives.
        doc->m_strTempFolder = folder.Path().string() + "/";
        FormTempFilePaths(*doc);
        doc->m_strReportTemplatesFile = folder.File("Report_Templates.txt");
        doc->m_strLogoFile.clear();
        doc->m_strReportSaveFolder = "/program";
    }

    // Print on `type` with only the given boxes (and page options) ticked.
    ReportWindowRunner Print(int type, std::vector<int> ticked, int saveReport = 0, int outputKind = 0) {
        // Captures by value, because the runner is called after Print has returned and its
        // parameters, `ticked` among them, are gone.
        return [=](ReportSelection& s) {
            // The boxes may arrive with ticks from the project's stored selections, so all are
            // cleared before the wanted ones are set.
            s.m_nBoxes.fill(0);
            for (const int index : ticked)
                s.m_nBoxes[static_cast<size_t>(index)] = 1;
            s.m_nReportType = type;
            s.m_nSaveReport = saveReport;
            s.m_nOutputKind = outputKind;
            // A failing ASSERT inside the lambda leaves only the lambda; the test is marked as
            // failed but goes on after OnPrintReports.
            ASSERT_TRUE(s.OnPrint());
        };
    }

    // Gives nine result files the same small table. The standoff file is left out on purpose for
    // StandoffSectionsNeedTheStandoffFile, which must start without it.
    void WriteTorqueDragResults() {
        for (const std::string* file :
             {&doc->m_strTndWrapsResults, &doc->m_strTndStretchResults, &doc->m_strTndSfResults,
              &doc->m_strTndTqSsResults, &doc->m_strTndHlOnBtmSsResults, &doc->m_strTndHlOffBtmSsResults,
              &doc->m_strTndHlResults, &doc->m_strTndTqResults, &doc->m_strTndApWobSsResults})
            WriteWholeFile(*file, kResults);
    }

    std::string Output() const { return folder.File("Engineering_Report.pdf"); }

    FolderKeepingUserInterface ui;
    ScratchFolder folder;
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    KeptWriter writer;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
};

TEST(CombinedReportTitle, NameAndDescriptionBeforeTheTypesSuffix) {
    struct Case {
        const char* name;
        const char* description;
        int type;
        const char* title;
    };
    // The name and the description each bring a "-" behind them when they are not empty, and the
    // suffix starts with a space. "A" and "B" give "A-" + "B-" + " Hydraulics Report"; with both
    // empty only the suffix is left, leading space included.
    const Case cases[] = {
        {"A", "B", kReportHydraulics, "A-B- Hydraulics Report"},
        {"A", "", kReportHydraulics, "A- Hydraulics Report"},
        {"", "B", kReportHydraulics, "B- Hydraulics Report"},
        {"", "", kReportHydraulics, " Hydraulics Report"},
        {"Well 7", "", kReportTorqueDrag, "Well 7- Torque and Drag Report"},
        {"", "", kReportBhaSag, " BHA Analysis and Sag Report"},
        {"", "", kReportNonMagSpacing, " Well path magnetics Report"},
        {"", "", kReportSurveys, " Raw Survey Report"},
    };
    for (const Case& c : cases) {
        ProjectDocument doc;
        doc.m_strProjectName = c.name;
        doc.m_strProjectDescription = c.description;
        EXPECT_EQ(CombinedReportTitle(doc, c.type), c.title);
    }
    // Cover titles have their own wording and are not the suffix without its space: the suffixes
    // for these two types are " Well path magnetics Report" and " Raw Survey Report", with a
    // capital S.
    EXPECT_EQ(CombinedReportCoverTitle(kReportNonMagSpacing), "Well path magnetics");
    EXPECT_EQ(CombinedReportCoverTitle(kReportSurveys), "Raw survey Report");
}

TEST(CombinedReportSections, EveryBoxOfAPageRunsOneSectionOfItsType) {
    for (int type = 0; type < kReportTypeCount; ++type) {
        std::vector<int> flags;
        for (const CombinedReportSection& section : CombinedReportSections(type))
            flags.push_back(section.flag);
        std::vector<int> boxes;
        for (const ReportSectionBox& box : ReportPageBoxes(type))
            boxes.push_back(box.index);
        // Only the section flags are sorted, since sections need not come in box order. Comparing
        // whole lists then fails on a box without a section, a section without a box and a flag
        // used twice. It also requires ReportPageBoxes to list its boxes by rising index.
        std::sort(flags.begin(), flags.end());
        EXPECT_EQ(flags, boxes) << ReportPageNames()[type];
    }
}

TEST_F(CombinedReportTest, CoverAloneIsOnePageAndNothingTickedOneBlankPage) {
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}));
    ASSERT_EQ(writer.pages.size(), 1u);
    EXPECT_TRUE(writer.HasText("Raw survey Report"));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{Output()});

    OnPrintReports(*doc, Print(kReportSurveys, {}));
    ASSERT_EQ(writer.pages.size(), 1u);
    EXPECT_TRUE(writer.pages[0].empty());
    // The list of opened files grows over both prints, so 2 means the blank report was opened as
    // well.
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 2u);
}

// A new project: every section ticked, no logo file, the charts' depth axes
// as the engineer left them. Opening the window and closing it, or printing
// with the selections as they stand, changes nothing the engineer set, so no
// save question follows; changing a selection does mark the project.
TEST_F(CombinedReportTest, PrintReportsMarksTheProjectOnlyWhenASelectionChanged) {
    struct Case {
        const char* way;
        ReportWindowRunner run;
        int savedAfter;
    };
    const Case cases[] = {
        {"Exit untouched", [](ReportSelection& s) { s.OnExit(); }, 1},
        {"close box untouched", [](ReportSelection& s) { s.OnClose(); }, 1},
        {"Print as it stands",
         [](ReportSelection& s) {
             s.m_nReportType = kReportSurveys;
             ASSERT_TRUE(s.OnPrint());
         },
         1},
        {"a section cleared, then Exit",
         [](ReportSelection& s) {
             s.m_nBoxes[5] = 0;
             s.OnExit();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Every case starts from the same state, because the one before may have changed it. With
        // all sections at 1, clearing box 5 in the last case is a real change.
        doc->m_nReportSections.fill(1);
        doc->m_strLogoFile.clear();
        // Closing the window sets this flag on a number of charts, as the next test checks.
        // Starting from 0 makes that a real change of the project's data, which still must not
        // mark the project.
        for (ChartFormat& record : doc->m_chartFormats)
            record.m_bYFlags[ChartAxisFlag::kInverted] = 0;
        // Set after the preparation and just before the call, so that a 0 afterwards can only come
        // from OnPrintReports.
        doc->m_bProjectSaved = 1;
        OnPrintReports(*doc, c.run);
        EXPECT_EQ(doc->m_bProjectSaved, c.savedAfter);
    }
}

TEST_F(CombinedReportTest, ClosingWithoutPrintWritesNothingYetTakesTimeColoursAndAxisFlags) {
    // The chart records whose depth axis the window turns over on closing. The loop at the end
    // goes through every record, so those not listed, such as 0, 7 and 9, must keep their 0.
    const int slots[] = {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 17, 18, 19, 20, 22, 24};
    for (ChartFormat& record : doc->m_chartFormats)
        record.m_bYFlags[ChartAxisFlag::kInverted] = 0;
    doc->m_bProjectSaved = 1;
    OnPrintReports(*doc, [](ReportSelection& s) {
        s.m_nIncludeTime = 0;
        s.m_crInsetButton = 0x0000FF;
        // OnClose takes the edited values into the project without printing, whereas OnCancel
        // further down drops the colour.
        s.OnClose();
    });
    EXPECT_EQ(writer.writes, 0);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    EXPECT_EQ(doc->m_nReportDateWithTime, 0);
    EXPECT_EQ(doc->m_crReportColours[1], 0x0000FFu);
    // The changed time option and colour mark the project here; the same way out with nothing
    // touched leaves it saved, as the test above shows.
    EXPECT_EQ(doc->m_bProjectSaved, 0);
    for (size_t slot = 0; slot < doc->m_chartFormats.size(); ++slot) {
        const bool set = std::find(std::begin(slots), std::end(slots), static_cast<int>(slot)) != std::end(slots);
        EXPECT_EQ(doc->m_chartFormats[slot].m_bYFlags[ChartAxisFlag::kInverted], set ? 1 : 0) << slot;
    }
    // Esc: the colour copies stay as they were.
    OnPrintReports(*doc, [](ReportSelection& s) {
        s.m_crInsetButton = 0x00FF00;
        s.OnCancel();
    });
    EXPECT_EQ(doc->m_crReportColours[1], 0x0000FFu);
    // A window that ends without any of its ways out asks for no report either.
    OnPrintReports(*doc, [](ReportSelection&) {});
    EXPECT_EQ(writer.writes, 0);
}

TEST_F(CombinedReportTest, SaveReportAsOffersTheLastFolderAndCancelWritesNothing) {
    // An empty file name stands for a cancelled save question.
    ui.ExpectSaveFileName("");
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}, 1));
    EXPECT_EQ(writer.writes, 0);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    EXPECT_FALSE(std::filesystem::exists(Output()));

    // The folder has to exist before printing, since the writer creates its file directly at the
    // chosen path.
    std::filesystem::create_directory(folder.File("saved"));
    const std::string chosen = folder.File("saved") + "/Well 7.pdf";
    ui.ExpectSaveFileName(chosen);
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}, 1));
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{chosen});

    ui.ExpectSaveFileName("");
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}, 1));
    // Cancelling does not move the remembered folder, so the second question offers "/program"
    // again. The file chosen there makes its own folder the offer of the third.
    EXPECT_EQ(ui.offeredFolders, (std::vector<std::string>{"/program", "/program", folder.File("saved")}));
}

TEST_F(CombinedReportTest, AMissingLogoFileClearsTheLogoOption) {
    doc->m_strLogoFile = folder.File("gone.bmp");
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeLogo, ReportFlag::kIncludeCover}));
    EXPECT_EQ(doc->m_nReportSections[ReportFlag::kIncludeLogo], 0);
    // The missing logo does not stop the report: the cover is still printed.
    EXPECT_EQ(writer.pages.size(), 1u);
}

TEST_F(CombinedReportTest, SnapshotFlagIsOnOnlyWhileItsChartsRender) {
    WriteTorqueDragResults();
    std::vector<std::pair<std::string, int>> renders;
    const ResultsChartViewer previous = SetResultsChartViewer([&](ResultsChartWindowInputs& inputs) {
        renders.emplace_back(inputs.imageFile, inputs.doc->m_nResultsFlags[3]);
    });
    // Hookload chart, off-bottom and on-bottom tension charts (snapshots), apparent WOB snapshot.
    OnPrintReports(*doc, Print(kReportTorqueDrag, {38, 40, 39, 46}));
    // The viewer refers to the local `renders`, so it has to be taken out before the test ends;
    // otherwise a later chart would write to a vector that is gone.
    SetResultsChartViewer(previous);
    // The order is that of the report's sections. It cannot come from the list given to Print,
    // which only sets boxes: 40 stands before 39 there, but {39, 40} would tick the same ones.
    const std::vector<std::pair<std::string, int>> expected{
        {doc->m_strHlBmp, 0}, {doc->m_strTenOffBmp, 1}, {doc->m_strTenOnBmp, 1}, {doc->m_strAppwobssBmp, 1}};
    EXPECT_EQ(renders, expected);
    EXPECT_EQ(doc->m_nResultsFlags[3], 0);
}

TEST_F(CombinedReportTest, StandoffSectionsNeedTheStandoffFile) {
    WriteTorqueDragResults();
    ReportPictureStandIn pictures;
    const std::vector<int> ticked{ReportFlag::kStandoffData, ReportFlag::kStandoffChart, 52};
    OnPrintReports(*doc, Print(kReportTorqueDrag, ticked));
    // Box 52 needs no standoff file. Its text shows that the report was printed and only the two
    // standoff sections were left out.
    EXPECT_TRUE(writer.HasText("Pipe wraps"));
    EXPECT_FALSE(writer.HasText("Casing Standoff"));
    EXPECT_TRUE(pictures.rendered.empty());

    WriteWholeFile(doc->m_strStandoffData, "Depth\tStandoff\r\n1000\t85\r\n");
    OnPrintReports(*doc, Print(kReportTorqueDrag, ticked));
    EXPECT_TRUE(writer.HasText("Casing Standoff"));
    // The first print added no picture, so the single entry belongs to the second. The ASSERT also
    // guards the index on the following line.
    ASSERT_EQ(pictures.rendered.size(), 1u);
    EXPECT_EQ(pictures.rendered[0].inputs.imageFile, doc->m_strStandoffBmp);
}

TEST_F(CombinedReportTest, SnapshotTablesCarryTheCalculationDepthAsTyped) {
    WriteTorqueDragResults();
    doc->m_engineeringPage.m_strTndCalcDepth = "8500.0";
    OnPrintReports(*doc, Print(kReportTorqueDrag, {28, 55}));
    // The depth goes into the title as the typed string: a value put through a number format could
    // come out as "8500" or "8500.00", and the whole-text comparison would fail.
    EXPECT_TRUE(writer.HasText("Off Bottom Tensions - Snapshot @ 8500.0"));
    EXPECT_TRUE(writer.HasText("Sideforces @ 8500.0"));
}

TEST_F(CombinedReportTest, AFailedWriteOrAnOldReportThatStaysIsToldAndNothingOpened) {
    writer.fail = true;
    ui.ExpectMessage("Error: Could not save output file, check file is not already open", IDOK, "Zaveza Dozudavidiz");
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}));
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());

    writer.fail = false;
    // A directory with something in it at the report's path cannot be removed like a file, which
    // plays the part of an old report that stays.
    std::filesystem::create_directories(Output() + "/held");
    ui.ExpectMessage("Error: Could not save output file, check file is not already open");
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}));
    // Still the one write of the first print: the second gives up on the old report before it
    // reaches the writer.
    EXPECT_EQ(writer.writes, 1);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
}

TEST_F(CombinedReportTest, ExcelReportWritesTheWorkbookInsteadOfThePdf) {
    const std::string workbook = folder.File("Engineering_Report.xlsx");
    OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}, 0, kReportOutputExcel));
    EXPECT_EQ(writer.writes, 0);
    EXPECT_FALSE(std::filesystem::exists(Output()));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{workbook});
    SheetContents contents;
    std::string error;
    // Reading the file back shows that it is a workbook that can be opened and not just a file
    // with the right name.
    ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(workbook, contents, error)) << error;
}

TEST_F(CombinedReportTest, SectionsOfStaleResultsCarryTheNoteAndPrintingAsksOnce) {
    // A hydraulics run, then the drill string changes (the liner string in
    // place of the drilling string): the bit losses and the string hydraulics
    // of the old string must not print as if they were the new one's.
    ui.ExpectMessage("Hydraulics calculation complete!");
    ASSERT_TRUE(FillCombinedReportProject(*doc, folder.Path().string()));
    const std::vector<int> ticked{5, 7, 11}; // BHA table (input), bit losses, string hydraulics
    OnPrintReports(*doc, Print(kReportHydraulics, ticked));
    // No question is expected before this print, because the run inside FillCombinedReportProject
    // belongs to the inputs as they stand.
    EXPECT_FALSE(writer.HasText(kStaleResultsNote)) << "results of the project as it stands";

    // One changed cell of the drill string grid is enough: the inputs no longer match those of the
    // run.
    doc->m_drillStringPage.m_drillStringGrid.SetTextMatrix(2, 2, "7");
    EXPECT_TRUE(ResultsAreStale(*doc, CalculationKind::Hydraulics));
    EXPECT_FALSE(ResultsAreStale(*doc, CalculationKind::TorqueDrag)) << "no torque-and-drag run was recorded";

    // No: printed with the note on the two results sections, not on the BHA table.
    ui.ExpectMessage(kStaleResultsQuestion, IDNO);
    int recalculated = 0;
    OnPrintReports(*doc, Print(kReportHydraulics, ticked), [&](CalculationKind) { ++recalculated; });
    EXPECT_EQ(recalculated, 0);
    int notes = 0;
    for (const auto& page : writer.pages)
        notes += static_cast<int>(std::count(page.begin(), page.end(), std::string(kStaleResultsNote)));
    // One note for the bit losses (7) and one for the string hydraulics (11), counted over all
    // pages because the sections may share a page or not.
    EXPECT_EQ(notes, 2);
    ASSERT_FALSE(writer.pages.empty());
    EXPECT_EQ(std::count(writer.pages[0].begin(), writer.pages[0].end(), std::string(kStaleResultsNote)), 0)
        << "the BHA table, an input, comes first and has no note";

    // Yes: the hydraulics run again first, and nothing is stale.
    ui.ExpectMessage(kStaleResultsQuestion, IDYES);
    ui.ExpectMessage("Hydraulics calculation complete!");
    // Printing only says which calculation is needed; the callback has to run it. Without the
    // OnHydraulics call the results would stay stale and the note would still be printed.
    OnPrintReports(*doc, Print(kReportHydraulics, ticked), [&](CalculationKind kind) {
        ++recalculated;
        EXPECT_EQ(kind, CalculationKind::Hydraulics);
        OnHydraulics(*doc);
    });
    // The counter goes on from the No case, where it stayed 0, so 1 means exactly one
    // recalculation for two stale sections.
    EXPECT_EQ(recalculated, 1);
    EXPECT_FALSE(writer.HasText(kStaleResultsNote));

    // A unit is an input too: results in feet are stale in a metric project.
    OnUnitsLength(*doc, 3);
    EXPECT_TRUE(ResultsAreStale(*doc, CalculationKind::Hydraulics));
}

// On a desktop with no program for PDFs or workbooks nothing opens: the
// report must say where it was written, and that file must be there.
TEST_F(CombinedReportTest, AReportNothingOpensSaysWhereItWasWritten) {
    ui.m_desktopOpens = false;
    const struct Case {
        int kind;
        std::string path;
    } cases[] = {{kReportOutputPdf, Output()}, {kReportOutputExcel, folder.File("Engineering_Report.xlsx")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ui.ExpectMessage("Report written to " + c.path, IDOK, "Zaveza Dozudavidiz");
        OnPrintReports(*doc, Print(kReportSurveys, {ReportFlag::kIncludeCover}, 0, c.kind));
        EXPECT_TRUE(std::filesystem::is_regular_file(c.path));
        // The list holds the attempts of both cases, so the current one is the last entry. A path
        // is recorded even though nothing opened.
        EXPECT_EQ(ui.m_openedWithDesktop.back(), c.path) << "opening was tried first";
    }
}

// The BHA sag and wellpath magnetics reports ask about their own runs: a SAG
// input makes the SAG report's results stale and leaves the magnetics
// report's current, and the other way round.
TEST_F(CombinedReportTest, SurveyCorrectionReportsAskAboutTheirOwnRuns) {
    // The stored selections decide which results a report depends on, so only the sections these
    // two reports need are left ticked.
    doc->m_nReportSections.fill(0);
    for (int entry : {57, 58, 59, 60, 61}) // both reports' BHA tables, results tables and the SAG chart
        doc->m_nReportSections[static_cast<size_t>(entry)] = 1;
    // Both runs are recorded with the inputs as they are now. Without a record nothing could
    // become stale, as the torque-and-drag check in the stale results test shows.
    RecordCalculationInputs(*doc, CalculationKind::Sag);
    RecordCalculationInputs(*doc, CalculationKind::Magnetics);
    EXPECT_TRUE(StaleResultsOfReport(*doc, kReportBhaSag).empty());
    EXPECT_TRUE(StaleResultsOfReport(*doc, kReportNonMagSpacing).empty());

    doc->m_surveysPage.m_strSagDls = "2.5";
    EXPECT_EQ(StaleResultsOfReport(*doc, kReportBhaSag), std::vector<CalculationKind>{CalculationKind::Sag});
    EXPECT_TRUE(StaleResultsOfReport(*doc, kReportNonMagSpacing).empty());

    doc->m_surveysPage.m_strLatitude = "60.0";
    // The SAG results are still stale from the change above, yet the magnetics report names only
    // its own run.
    EXPECT_EQ(StaleResultsOfReport(*doc, kReportNonMagSpacing),
              std::vector<CalculationKind>{CalculationKind::Magnetics});
}

} // namespace
