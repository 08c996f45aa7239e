#include "hydraulics/HydraulicsCommand.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsResultsFiles.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class HydraulicsCommandTest : public ::testing::Test {
protected:
    void SetUp() override { FillHydraulicsFixtureProject(doc, folder.Path().string(), 7); }

    // A run of the fixture that completes.
    void RunToCompletion() {
        ui.ExpectMessage(kNoTripSpeedsWarning);
        ui.ExpectMessage("Hydraulics calculation complete!");
        ASSERT_TRUE(OnHydraulics(doc));
    }
    std::vector<std::string> Lines(const std::string& path) const {
        std::vector<std::string> lines;
        EXPECT_TRUE(ReadTextFileLines(path, lines)) << path;
        return lines;
    }
    std::vector<std::string> Cells(const std::string& line) const {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            cells.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        EXPECT_EQ(start, line.size()) << "every cell ends with a TAB: " << line;
        return cells;
    }
    bool AnyResultsFile() const {
        for (const std::string& path : HydraulicsResultsPathsOf(doc).All())
            if (std::filesystem::exists(path))
                return true;
        return false;
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(HydraulicsCommandTest, CompletedRunWritesTheSevenFilesAndShowsTheCalculationDepth) {
    RunToCompletion();
    EXPECT_EQ(ui.Shown().back(), "Zaveza Dozudavidiz: Hydraulics calculation complete!");

    for (const std::string& path : HydraulicsResultsPathsOf(doc).All()) {
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_NE(std::filesystem::path(path).filename().string().find("7.txt"), std::string::npos) << path;
    }
    // Three steps: the count line, the heading line, three step lines and nine empty lines.
    const std::vector<std::string> summary = Lines(doc.m_strHydResults);
    ASSERT_EQ(summary.size(), 14u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Cells(summary[i]).size(), 7u) << "line " << i + 1;
    for (size_t i = 5; i < 14; ++i)
        EXPECT_EQ(summary[i], "");
    EXPECT_EQ(Cells(summary[4])[1], "300.00");
    const std::string bytes = ReadWholeFile(doc.m_strHydResults);
    EXPECT_EQ(bytes.substr(0, 5), "1\t0\t4");
    EXPECT_NE(bytes.find("\r\n"), std::string::npos) << "Windows line ends";

    EXPECT_EQ(Cells(Lines(doc.m_strSsResults)[0]), (std::vector<std::string>{"Depth (ft)", "Mud Weight"}));
    EXPECT_EQ(Cells(Lines(doc.m_strSsResults)[4]), (std::vector<std::string>{"300.00", "10"}));
    const std::vector<std::string> spp = Cells(Lines(doc.m_strSppResults)[0]);
    EXPECT_EQ(spp, (std::vector<std::string>{"Depth (ft)", "SPP(psi)@400.00(gpm)"}));
    const std::vector<std::string> ecd = Cells(Lines(doc.m_strEcdResults)[0]);
    ASSERT_EQ(ecd.size(), 5u);
    EXPECT_EQ(ecd[0], "Depth (ft)");
    EXPECT_EQ(ecd[1], "Clean ECD(ppg)@400.00(gpm)");
    EXPECT_EQ(ecd[2], "Dirty ECD(ppg)@400.00(gpm)");
    EXPECT_EQ(ecd[3], "Mud Weight");
    EXPECT_EQ(ecd[4], "ECD Snapshot @ 400.00(gpm)");
    // The pump pressure of the last step is the summary's, copied as text.
    EXPECT_EQ(Cells(Lines(doc.m_strSppResults)[4])[1], Cells(summary[4])[2]);

    const EngineeringPageData& page = doc.m_engineeringPage;
    EXPECT_EQ(page.m_resultFlowRates, std::vector<std::string>{"400.00"});
    EXPECT_EQ(page.m_nResultFlowRateIndex, 0);
    EXPECT_EQ(page.m_strResultDepth, "300");
    EXPECT_EQ(page.m_strHydMaxDepth, "300");
    EXPECT_EQ(page.m_ecdAtDepthGrid.TextMatrix(0, 1), "400.00");
    EXPECT_EQ(page.m_ecdAtDepthGrid.TextMatrix(1, 1), Cells(summary[4])[2]) << "SPP";
    // The diagnostics file keeps two decimals of the ECDs.
    EXPECT_EQ(page.m_ecdAtDepthGrid.TextMatrix(3, 1), FormatFixed(CAtof(Cells(summary[4])[3]), 2)) << "clean ECD";
    EXPECT_EQ(page.m_ecdAtDepthGrid.TextMatrix(4, 1), FormatFixed(CAtof(Cells(summary[4])[4]), 2)) << "dirty ECD";
    EXPECT_FALSE(page.m_ecdAtDepthGrid.TextMatrix(2, 1).empty()) << "annular loss";
    // At 300 ft the collars reach above the surface: they are the top interval.
    EXPECT_EQ(page.m_sectionResultsGrid.TextMatrix(1, 1), "Collars");
    EXPECT_EQ(page.m_sectionResultsGrid.TextMatrix(1, 2), "Casing");
    EXPECT_EQ(page.m_bitResultsGrid.TextMatrix(1, 1), "Bit (TFA 0.3313)");
    EXPECT_EQ(doc.m_nHydResultRow + 3.0, page.m_hydDepthIndex.back().m_dStartRow);
    EXPECT_EQ(doc.m_nHydComponentCount, 3);
}

TEST_F(HydraulicsCommandTest, CommandCases) {
    struct Case {
        const char* name;
        int lengthUnit;
        double stand;
        double standAfter;
    } cases[] = {{"5 ft", 1, 5.0, 10.0}, {"2 m", 3, 2.0, 3.0}, {"5 m", 3, 5.0, 5.0}};
    // The stand floor is applied before the n and K check ends the command.
    doc.m_drillStringPage.m_bUserDefinedNK = 1;
    for (const Case& c : cases) {
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_dStandLength = c.stand;
        ui.ExpectMessage("Error: No N & K values entered");
        EXPECT_FALSE(OnHydraulics(doc)) << c.name;
        EXPECT_DOUBLE_EQ(doc.m_dStandLength, c.standAfter) << c.name;
    }
    EXPECT_FALSE(AnyResultsFile());
}

TEST_F(HydraulicsCommandTest, OneOfTheTwoUserValuesIsEnough) {
    doc.m_drillStringPage.m_bUserDefinedNK = 1;
    doc.m_drillStringPage.m_rheometerGrid.SetTextMatrix(6, 1, "0.7");
    doc.m_drillStringPage.m_rheometerGrid.SetTextMatrix(7, 1, "");
    RunToCompletion();
}

TEST_F(HydraulicsCommandTest, AirDrillingIsAnnouncedAndRuns) {
    doc.m_nFlowUnit = 4;
    ui.ExpectMessage("Warning: Air Drilling mode enabled, mud weight will be ignored");
    // The cuttings are lifted by the air itself. 400 SCFM around the collars
    // in the 8.835 in casing rises at 400 x 183.4 / (8.835^2 - 6.5^2) = 2,049
    // ft/min = 34.1 ft/s (around the bit 12,633 ft/min), far above the
    // cuttings' slip in a 1.5 ppg, PV 5 fluid (0.25 in of 21.7 ppg: a = 5 /
    // (0.25 x 1.5) = 13.3, vs = 13.3 x 0.45 x (sqrt(36800 x 0.25 / 13.3^2 x
    // (21.7 / 1.5 - 1) + 1) - 1) / 60 = 2.54 ft/s, Ft = 1 - 2.54 / 34.1 =
    // 0.93). (Sized by the 53.5 gpm the SCFM stand for in the losses, the
    // annulus would rise at 0.61 ft/s and be taken for one that does not
    // clean.) At the first stand the air column the run takes from its gas
    // gradient is worked on absolute pressure: 1.5 x 0.052 x 100 + 14.696 =
    // 22.50 psia at 66.4 F (526.07 R), 0.0027818 ppg with Z 0.99693, so
    // a = 5 / (0.25 x 0.0027818) = 7,189 and vs = 0.45 a (sqrt(36800 x 0.25
    // / a^2 x (21.7 / 0.0027818 - 1) + 1) - 1) / 60 = 29.41 ft/s, Ft = 1 -
    // 29.41 / 34.15 = 0.139 and the load 1.8 x 50 x 8.5^2 / (14.71 x 0.139 x
    // 53.5) = 59.5 %: the hole cleans. (On gauge pressure the air weighed
    // 0.000963 ppg there, its slip came to 33.77 ft/s and the load to 754 %:
    // a hole that did not clean, an artefact of gas that weighed nothing.)
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    ASSERT_TRUE(OnHydraulics(doc));
}

// The air column as the results show it, at 2,000 SCFM down to 2,000 ft:
// the gas of gravity 1.5 / 8.3454 = 0.1797 weighed at the pressure of a
// 1.5 ppg column at the bit, absolute, and the static temperature there. By
// hand at 2,000 ft: p = 0.052 x 1.5 x 2,000 + 14.696 = 170.696 psia,
// T = 65 + 1.4 x 20 = 93 F = 552.67 R (307.04 K); Tr = 307.04 / 190.8 =
// 1.6092, Pr = 170.696 / 14.5038 / 45.79 = 0.25702, A = 0.42747 Pr / Tr^2.5
// = 0.033446, B = 0.08664 Pr / Tr = 0.013838, and the Redlich-Kwong cubic
// Z^3 - Z^2 + (A - B - B^2) Z - A B = 0 has its largest root at Z = 0.98068
// (by Newton's method from 1); rho = 0.17974 x 28.967 x 170.696 / (0.98068
// x 10.732 x 552.67) = 0.152790 lb/ft3 x 0.133681 = 0.020425 ppg, 0.0024475
// sg (/ 8.3454), 2.4475 kg/m3 (/ 0.0083454). At 1,000 ft the same steps give
// 92.696 psia, 538.67 R, Z = 0.98842 and 0.011291 ppg (0.0013530 sg, 1.3530
// kg/m3). The "Mud Weight" column shows each with three significant figures.
// Surge and swab are added to and taken from the air-drilling base of 1.5
// ppg at every depth, not the 10 ppg typed on the page, which plays no part:
// their "Mud Weight" column shows that base, 1.50 ppg, 1.5 / 8.3454 = 0.17974
// sg (0.180) and 179.74 kg/m3.
TEST_F(HydraulicsCommandTest, TheAirColumnIsShownWithTheDecimalsItNeeds) {
    doc.m_nFlowUnit = 4;
    SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_flowRateGrid, {"2000.00"});
    doc.m_engineeringPage.m_strHydCalcDepth = "2000";
    const struct {
        int mudWeightUnit;
        const char* at1000;
        const char* at2000;
        const char* surgeSwabBase;
    } cases[] = {{1, "0.0113", "0.0204", "1.50"}, {2, "0.00135", "0.00245", "0.180"}, {5, "1.35", "2.45", "179.74"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mudWeightUnit);
        doc.m_nMudWeightUnit = c.mudWeightUnit;
        ui.ExpectMessage("Warning: Air Drilling mode enabled, mud weight will be ignored");
        ui.ExpectMessage(kNoTripSpeedsWarning);
        ui.ExpectMessage("Hydraulics calculation complete!");
        ASSERT_TRUE(OnHydraulics(doc));
        // The column's cells in the rows of the bit at 1,000 and 2,000 ft.
        const auto at1000And2000 = [this](const std::vector<std::string>& lines, size_t column) {
            std::vector<std::string> shown;
            for (const std::string& line : lines) {
                const std::vector<std::string> cells = Cells(line);
                if (cells.size() > column && (cells[0] == "1000.00" || cells[0] == "2000.00"))
                    shown.push_back(cells[column]);
            }
            return shown;
        };
        const std::vector<std::string> ecd = Lines(doc.m_strEcdResults);
        ASSERT_EQ(Cells(ecd[0])[3], "Mud Weight");
        EXPECT_EQ(at1000And2000(ecd, 3), (std::vector<std::string>{c.at1000, c.at2000}));

        const std::vector<std::string> ss = Lines(doc.m_strSsResults);
        ASSERT_EQ(Cells(ss[0]), (std::vector<std::string>{"Depth (ft)", "Mud Weight"}));
        EXPECT_EQ(at1000And2000(ss, 1), (std::vector<std::string>{c.surgeSwabBase, c.surgeSwabBase}));
    }
}

TEST_F(HydraulicsCommandTest, CancelAtTheVerticalWellQuestionKeepsTheLastResults) {
    RunToCompletion();
    const std::string shownSpp = doc.m_engineeringPage.m_ecdAtDepthGrid.TextMatrix(1, 1);
    doc.m_surveysPage.m_actualSurveys.assign(2, SurveyTableRow(40));
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Warning: No surveys entered, assume vertical well", IDCANCEL);
    EXPECT_FALSE(OnHydraulics(doc));
    EXPECT_EQ(ui.Shown().back(), "Zaveza Dozudavidiz: Warning: No surveys entered, assume vertical well");
    EXPECT_EQ(doc.m_engineeringPage.m_ecdAtDepthGrid.TextMatrix(1, 1), shownSpp);
    EXPECT_TRUE(std::filesystem::exists(doc.m_strHydDiagResults));
}

TEST_F(HydraulicsCommandTest, FailedRunLeavesNoResultsAndEmptyGrids) {
    RunToCompletion();
    doc.m_engineeringPage.m_strHydCalcDepth = "0";
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Calculation depth must be greater than zero\n");
    EXPECT_FALSE(OnHydraulics(doc));
    EXPECT_FALSE(AnyResultsFile());
    const EngineeringPageData& page = doc.m_engineeringPage;
    EXPECT_EQ(page.m_ecdAtDepthGrid.TextMatrix(1, 1), "");
    EXPECT_EQ(page.m_ecdAtDepthGrid.TextMatrix(0, 1), "");
    EXPECT_EQ(page.m_sectionResultsGrid.Rows(), 2);
    EXPECT_EQ(page.m_sectionResultsGrid.TextMatrix(1, 1), "");
    EXPECT_EQ(page.m_bitResultsGrid.TextMatrix(1, 1), "");
    EXPECT_TRUE(page.m_resultFlowRates.empty());
}

TEST_F(HydraulicsCommandTest, UnwritableFolderReportsAndLeavesNothing) {
    RunToCompletion();
    const size_t shownBefore = ui.Shown().size();
    const std::string oldDiagnostics = doc.m_strHydDiagResults;
    ScratchFolder other;
    FillHydraulicsFixtureProject(doc, (other.Path() / "gone").string(), 7);
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Error: Could not open output file");
    EXPECT_FALSE(OnHydraulics(doc));
    for (size_t i = shownBefore; i < ui.Shown().size(); ++i)
        EXPECT_EQ(ui.Shown()[i].find("complete"), std::string::npos) << ui.Shown()[i];
    EXPECT_FALSE(AnyResultsFile());
    EXPECT_EQ(doc.m_engineeringPage.m_ecdAtDepthGrid.TextMatrix(1, 1), "");
    EXPECT_TRUE(std::filesystem::exists(oldDiagnostics)) << "another folder's files are not this run's";
}

TEST_F(HydraulicsCommandTest, AReadOnlyDerivedFileIsReported) {
    // A folder in place of the SPP file: the run's own four are written, the
    // derived one cannot be.
    std::filesystem::create_directory(doc.m_strSppResults);
    std::filesystem::create_directory(doc.m_strSppResults + "/keep");
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Error: Could not open output file");
    EXPECT_FALSE(OnHydraulics(doc));
    EXPECT_FALSE(std::filesystem::exists(doc.m_strHydResults));
    EXPECT_FALSE(std::filesystem::exists(doc.m_strEcdResults));
}

} // namespace

namespace {

TEST(HydraulicsCommandOnANewProject, TheRunsChecksAreReportedAndNothingIsWritten) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strTempFolder = folder.Path().string() + "/";
    FormTempFilePaths(doc);
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Warning: No surveys entered, assume vertical well", IDOK);
    ui.ExpectMessage("No flowrates entered\nNo drill string entered\nNo well geometery\n"
                     "Calculation depth must be greater than zero\nInsufficient mud data for hydraulic model "
                     "selected\nMud Weight missing\n");
    EXPECT_FALSE(OnHydraulics(doc));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
