#include "reports/HydraulicsSummary.h"

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCommand.h"
#include "platform/grid/GridModel.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kOpenFailure = "Error: Could not open results file, check file is not open in another program";

// Every text placed on any page, in order.
std::vector<std::string> AllTexts(const PrintDocument& document) {
    std::vector<std::string> texts;
    for (const PrintPage& page : document.Pages())
        for (const PrintObject& object : page.objects)
            if (object.kind == PrintObjectKind::Text || object.kind == PrintObjectKind::FramedText)
                texts.push_back(object.text);
    return texts;
}

bool HasText(const PrintDocument& document, const std::string& text) {
    for (const std::string& placed : AllTexts(document))
        if (placed == text)
            return true;
    return false;
}

void SetColumn(GridModel& grid, int column, const std::vector<std::string>& rows) {
    grid.SetRows(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        grid.SetTextMatrix(static_cast<int>(r), column, rows[r]);
}

// The diagnostics file of a real hydraulics run, written by the run's own
// writer: the small vertical well of the hydraulics command's tests (bit TFA
// 0.3313 sq in, 10 ppg Bingham mud, calculation depth 300 ft) run at 400 and
// 500 gpm.
std::string RunDiagnosticsFile(const std::filesystem::path& folder, TestUserInterface& ui) {
    std::filesystem::create_directories(folder);
    ProjectDocument run;
    FillHydraulicsFixtureProject(run, folder.string(), 3);
    SetHydraulicsFixtureColumn(run.m_engineeringPage.m_flowRateGrid, {"400.00", "500.00"});
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    EXPECT_TRUE(OnHydraulics(run));
    return run.m_strHydDiagResults;
}

// A project after a hydraulics run with two flow rates: the run's six
// results files, the page's grids as the run fills them, the surface
// settings of the MPD and riser windows.
class HydraulicsSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = std::make_unique<ProjectDocument>();
        doc->m_strTempFolder = folder.Path().string() + "/";
        doc->m_strLogoFile.clear();
        for (std::string* file : {&doc->m_strEcdResults, &doc->m_strSppResults, &doc->m_strSsResults,
                                  &doc->m_strHydDiagResults, &doc->m_strHydResults, &doc->m_strEcdSsResults}) {
            *file = folder.File(*file);
            WriteWholeFile(*file, "Depth\r\n");
        }
        doc->m_strHydDiagResults = RunDiagnosticsFile(folder.Path() / "run", ui);
        doc->m_drillStringPage.m_strCuttingsDensity = "21.7";
        doc->m_dMpdBackPressure = 150.0;
        doc->m_dRiserBoostRate = 300.0;
        GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
        string.SetRows(3);
        string.SetTextMatrix(1, 1, "Bit");
        string.SetTextMatrix(2, 1, "Drill pipe");
        EngineeringPageData& page = doc->m_engineeringPage;
        SetColumn(page.m_flowRateGrid, 1, {"Flow", "400.00", "500.00"});
        page.m_resultFlowRates = {"400.00", "500.00"};
        page.m_nResultFlowRateIndex = 0;
        page.m_strResultDepth = "1000.00";
        for (int c = 1; c <= 2; ++c)
            for (int r = 0; r < 5; ++r)
                page.m_ecdAtDepthGrid.SetTextMatrix(r, c, std::to_string(c) + "." + std::to_string(r));
        GridModel& bit = page.m_bitResultsGrid;
        const char* bitHeadings[] = {"", "Type", "Pressure", "HHP", "HSI", "Jet Vel (ft/s)", "Impact (lbf)"};
        for (int c = 0; c < 7; ++c)
            bit.SetTextMatrix(0, c, bitHeadings[c]);
        bit.SetTextMatrix(1, 1, "Bit nozzles of a long description");
        bit.SetTextMatrix(1, 2, "812.4");
        GridModel& sections = page.m_sectionResultsGrid;
        sections.SetRows(3);
        for (int c = 1; c < sections.Cols(); ++c)
            sections.SetTextMatrix(0, c, "H" + std::to_string(c));
        sections.SetTextMatrix(0, 1, "Description");
        sections.SetTextMatrix(0, sections.Cols() - 2, "Bottom (ft)");
        sections.SetTextMatrix(1, 1, "Drill pipe");
        sections.SetTextMatrix(2, 1, "Bit");
    }
    std::string OutputPath() const { return doc->m_strTempFolder + "Hydraulics Summary.pdf"; }

    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    TestUserInterface ui;
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc;
};

TEST_F(HydraulicsSummaryTest, SectionOfTheCombinedReportPrintsTheSettingsAsHeld) {
    WriteWholeFile(OutputPath(), "old");
    PrintDocument document("combined");
    document.SetAutoBreak(true);
    ASSERT_TRUE(WriteHydraulicsSummary(*doc, 1, &document));
    for (const char* text : {"Density: 21.7ppg", "MPD Back Pressure: 150.00 psi", "Riser Boost Rate: 300.00 gpm",
                             "Include Stabilisers / Centralisers:Yes", "Rheological Model: Bingham Plastic",
                             "Surge & Swab Reference: Bit", "Surge & Swab Calc Type: Open Ended", "Project Details",
                             "Wellbore Geometry", "Drill String Summary", "Flow Rate (gpm)"})
        EXPECT_TRUE(HasText(document, text)) << text;
    EXPECT_TRUE(HasText(document, "Pressure Loss Details @ 400.00gpm"));
    EXPECT_TRUE(HasText(document, "Bit nozzles of a lon"));
    EXPECT_TRUE(HasText(document, "812.40"));
    // Mode 1: the old file is gone, nothing written or opened, and the
    // caller goes on landscape on a fresh page.
    EXPECT_FALSE(std::filesystem::exists(OutputPath()));
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    EXPECT_TRUE(document.Pages().back().objects.empty());
    EXPECT_EQ(document.Pages().back().orientation, PrintOrientation::Landscape);
    EXPECT_EQ(document.Pages().front().orientation, PrintOrientation::Portrait);
}

TEST_F(HydraulicsSummaryTest, ModelNamesAndNoSelectedFlowRate) {
    const std::pair<int, const char*> models[] = {
        {0, "Bingham Plastic"}, {1, "Power Law"}, {2, "Herschel Bulkley"}, {3, "Robertson Stiff"}};
    doc->m_engineeringPage.m_nResultFlowRateIndex = -1;
    doc->m_engineeringPage.m_strResultDepth = "250.00";
    for (const auto& [index, name] : models) {
        doc->m_engineeringPage.m_hydraulicsModelCombo = index;
        PrintDocument document("combined");
        ASSERT_TRUE(WriteHydraulicsSummary(*doc, 1, &document));
        EXPECT_TRUE(HasText(document, std::string("Rheological Model: ") + name)) << name;
        EXPECT_TRUE(HasText(document, "Pressure Loss Details @ gpm"));
        EXPECT_TRUE(HasText(document, "Hydraulics Snapshot @ 250.00ft gpm"));
    }
}

TEST_F(HydraulicsSummaryTest, SummaryRowsComeFromThePageAndTheDiagnostics) {
    int columns = 0;
    int rows = 0;
    TextRows table = GetHydraulicsSummaryTable(*doc, columns, rows);
    EXPECT_EQ(columns, 11);
    ASSERT_EQ(rows, 2);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Flow Rate (gpm)", "SPP (psi)", "Ann P. Loss (psi)",
                                                  "Clean ECD (ppg)", "Dirty ECD (ppg)", "Bit P. Loss (psi)", "HHP",
                                                  "HSI", "Jet Vel (ft/s)", "Impact (lbf)", ""}));
    // The bit through its nozzles, 10 ppg, TFA 0.3313 sq in, 8.5 in bit, by
    // hand: loss = MW Q^2 / (10858 TFA^2), HHP = loss Q / 1714, HSI = HHP /
    // (pi/4 D^2) = HHP / 56.745, jet velocity = Q / TFA = 231 Q / (720 TFA) ft/s, impact =
    // (MW Q / 60) Vn / 32.174 lbf.
    // 400 gpm: 1342.5 psi, 313.3 hp, 5.52, 387.4 ft/s, 802.6 lbf;
    // 500 gpm: 2097.7 psi, 611.9 hp, 10.78, 484.2 ft/s, 1254.1 lbf.
    EXPECT_EQ(table[1], (std::vector<std::string>{"1.0", "1.1", "1.2", "1.3", "1.4", "1343", "313", "5.52", "387",
                                                  "803", ""}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"2.0", "2.1", "2.2", "2.3", "2.4", "2098", "612", "10.78", "484",
                                                  "1254", ""}));
    // A flow-rate grid whose last row holds no rate gives no summary row.
    doc->m_engineeringPage.m_flowRateGrid.SetTextMatrix(2, 1, "");
    table = GetHydraulicsSummaryTable(*doc, columns, rows);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(table.size(), 2u);
}

TEST_F(HydraulicsSummaryTest, UnreadableDiagnosticsLeaveTheBitColumnsDashed) {
    // A folder of the file's name: it exists but cannot be read as a file.
    std::filesystem::remove(doc->m_strHydDiagResults);
    std::filesystem::create_directory(doc->m_strHydDiagResults);
    ui.ExpectMessage(kOpenFailure);
    int columns = 0;
    int rows = 0;
    const TextRows table = GetHydraulicsSummaryTable(*doc, columns, rows);
    for (int c = 5; c <= 9; ++c)
        EXPECT_TRUE(table[1][static_cast<size_t>(c)].empty()) << c;
    // The summary is still written, the bit columns dashed.
    ui.ExpectMessage(kOpenFailure);
    PrintDocument document("combined");
    ASSERT_TRUE(WriteHydraulicsSummary(*doc, 1, &document));
    EXPECT_FALSE(HasText(document, "812"));
    EXPECT_TRUE(HasText(document, "-"));
}

TEST_F(HydraulicsSummaryTest, MissingResultsFileStopsBeforeAnything) {
    WriteWholeFile(OutputPath(), "old");
    std::filesystem::remove(doc->m_strSsResults);
    for (int mode : {0, 1}) {
        ui.ExpectMessage("Error: No data generated for selected report type");
        PrintDocument document("combined");
        EXPECT_FALSE(WriteHydraulicsSummary(*doc, mode, &document));
        EXPECT_TRUE(document.Pages().front().objects.empty());
        EXPECT_EQ(ReadWholeFile(OutputPath()), "old");
        EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    }
}

TEST_F(HydraulicsSummaryTest, LongDescriptionIsCutToItsHeading) {
    const std::string longName(80, 'D');
    doc->m_drillStringPage.m_drillStringGrid.SetTextMatrix(2, 1, longName);
    PrintDocument document("combined");
    ASSERT_TRUE(WriteHydraulicsSummary(*doc, 1, &document));
    const std::string heading = doc->m_drillStringPage.m_drillStringGrid.TextMatrix(0, 1) + std::string(35, ' ');
    // A fixed pitch measures by characters: the cut value is as long as the heading.
    bool cut = false;
    for (const std::string& text : AllTexts(document))
        if (!text.empty() && text.find_first_not_of('D') == std::string::npos && text.size() > 20) {
            cut = true;
            EXPECT_EQ(text.size(), heading.size());
        }
    EXPECT_TRUE(cut);
}

TEST_F(HydraulicsSummaryTest, SnapshotHeadingShowsTopAndContinuesOnFramedPages) {
    GridModel& grid = doc->m_engineeringPage.m_sectionResultsGrid;
    const int rows = 120;
    grid.SetRows(rows);
    for (int r = 1; r < rows; ++r)
        grid.SetTextMatrix(r, 1, "Row " + std::to_string(r));
    PrintDocument document("combined");
    document.SetAutoBreak(true);
    ASSERT_TRUE(WriteHydraulicsSummary(*doc, 1, &document));
    EXPECT_TRUE(HasText(document, "Top (ft)"));
    EXPECT_FALSE(HasText(document, "Bottom (ft)"));
    // Later pages carry the summary frame and rows from 2.5, no heading row.
    ASSERT_GE(document.PageCount(), 4);
    const PrintPage& later = document.Pages()[static_cast<size_t>(document.PageCount()) - 2];
    EXPECT_NE(FindText(later, "Hydraulics Summary"), nullptr);
    EXPECT_EQ(FindText(later, grid.TextMatrix(0, 2)), nullptr);
    bool rowAtTop = false;
    for (const PrintObject& object : later.objects)
        if (object.text.rfind("Row ", 0) == 0 && std::abs(object.rect.top - 2.5) < 1e-9)
            rowAtTop = true;
    EXPECT_TRUE(rowAtTop);
}

TEST_F(HydraulicsSummaryTest, BothLogosCentreTheTitle) {
    measurer.SetPicture(folder.File("logo.bmp"), 1200, 375);
    measurer.SetPicture(folder.File("customer.png"), 600, 300);
    WriteWholeFile(folder.File("logo.bmp"), "x");
    doc->m_strLogoFile = folder.File("logo.bmp");
    doc->m_strCustomerLogoFile = folder.File("customer.png");
    // A snapshot long enough for later pages.
    GridModel& sections = doc->m_engineeringPage.m_sectionResultsGrid;
    sections.SetRows(120);
    for (int r = 1; r < sections.Rows(); ++r)
        sections.SetTextMatrix(r, 1, "Row " + std::to_string(r));
    PrintDocument document("combined");
    document.SetAutoBreak(true);
    ASSERT_TRUE(WriteHydraulicsSummary(*doc, 1, &document));
    const PrintPage& first = document.Pages().front();
    const PrintObject* title = FindText(first, "Hydraulics Summary");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR((title->rect.left + title->rect.right) * 0.5, 10.5, 1e-9);
    std::vector<PrintRect> pictures;
    for (const PrintObject& object : first.objects)
        if (object.kind == PrintObjectKind::Picture)
            pictures.push_back(object.rect);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NEAR(pictures[1].right, 19.0, 1e-9);
    EXPECT_GE(pictures[1].left, title->rect.right - 1e-9);
    // Later pages carry the company logo only, at the left.
    ASSERT_GE(document.PageCount(), 3);
    for (int p = 1; p + 1 < document.PageCount(); ++p) {
        std::vector<PrintRect> logos;
        for (const PrintObject& object : document.Pages()[static_cast<size_t>(p)].objects)
            if (object.kind == PrintObjectKind::Picture)
                logos.push_back(object.rect);
        ASSERT_EQ(logos.size(), 1u) << "page " << p + 1;
        EXPECT_NEAR(logos[0].left, 1.0, 1e-9);
    }
}

} // namespace
