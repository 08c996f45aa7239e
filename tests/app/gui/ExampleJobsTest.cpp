// The two example jobs shipped in data/Examples: each opens without a
// question, every calculation of its menus runs on it, and its headline
// numbers agree with hand calculations. Run under Xvfb at 1280 x 800 with
// ZZ_SCREENSHOT_DIR set, the test also takes the user guide's pictures.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "casing/CasingProgramModel.h"
#include "cementing/CementingChartTips.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CementJob.h"
#include "engines/surveys/CSurveys.h"
#include "input/CementingPageRules.h"
#include "input/SurveysPageRules.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/ui/gui/RunModal.h"
#include "reports/CombinedReport.h"
#include "reports/HydraulicsSummary.h"
#include "reports/ReportSectionBoxes.h"
#include "reports/ReportSelection.h"
#include "survey_analysis/MultiStationAnalysis.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshots.h"
#include "wellsite_tools/JarPlacementModel.h"
#include "wellsite_tools/JarPlacementReport.h"
#include "wellsite_tools/PackerSettingModel.h"
#include "wellsite_tools/TallySheet.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string ExampleJob(const char* name) { return std::string(ZZ_DATA_DIR) + "/Examples/" + name; }

// The value of a grid's row whose first cell names it.
std::string RowValue(const GridModel& grid, const std::string& label) {
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == label)
            return grid.TextMatrix(row, 1);
    ADD_FAILURE() << "no row " << label;
    return {};
}

// The column of a grid whose heading is `heading` (-1 when none is).
int ColumnHeaded(const GridModel& grid, const std::string& heading) {
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.TextMatrix(0, col) == heading)
            return col;
    ADD_FAILURE() << "no column " << heading;
    return -1;
}

class ExampleJobs : public ::testing::Test {
protected:
    void Open(const char* name) {
        w.m_doc.m_strCommandLineFile = ExampleJob(name);
        StartAndShowMainWindow(w, program, temp, 1280, 800);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(w.m_doc.m_strProjectPath, ExampleJob(name));
        ui.VerifyAllUsed(); // opened without a question
        EXPECT_EQ(w.m_doc.m_bProjectSaved, 1);
    }
    void Run(int command) {
        w.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }
    void ShowPage(int page, const char* picture) {
        w.TabCtrl()->ShowPage(page);
        QCoreApplication::processEvents();
        SaveScreenshot(w, picture);
    }
    // Runs `open` (a command, a button) and returns the class of the window
    // it opened, keeping its picture; the window is then closed unchanged.
    std::string OpenedWindow(const std::function<void()>& open, const char* picture,
                             const std::function<void(QDialog&)>& prepare = {}) {
        std::string opened;
        const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
            opened = dialog.metaObject()->className();
            dialog.show();
            if (prepare)
                prepare(dialog);
            if (dialog.width() < 900 && std::string(picture).find("chart") != std::string::npos)
                dialog.resize(1100, 700);
            QCoreApplication::processEvents();
            SaveScreenshot(dialog, picture);
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        });
        open();
        QCoreApplication::processEvents();
        SetModalInterceptor(previous);
        return opened;
    }

    TestUserInterface ui;
    QtPrintKit printKit; // the program installs it at start-up
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

// The field job: a deviated 8 1/2 in hole (vertical to 2,000 ft, building
// 2 deg/100 ft to 30 deg at 3,500 ft, holding to 10,000 ft) below 9 5/8 in
// 47 lb/ft casing at 5,000 ft, 10 ppg mud, a bit with three 14/32 in nozzles,
// a jar between 300 ft and 120 ft of 6 1/2 in collars (92 lb/ft).
TEST_F(ExampleJobs, FieldDrillingJobRunsEveryCalculation) {
    Open("Field_8.5in_Drilling.peng");
    ProjectDocument& doc = w.m_doc;
    ShowPage(1, "surveys-page.png");

    // The raw MWD surveys below the shoe, in nT and G. The station at
    // 5,095 ft read Gx 0.410195, Gy 0.287222, Gz 0.865589 G and Bx 4,907.6,
    // By -18,181.7, Bz 46,317.8 nT. This tool's X and Y accelerometers read
    // the other way round to the textbook's (Jamieson, Introduction to
    // Wellbore Positioning): Gx' = -0.410195, Gy' = -0.287222. Then
    //   Gx^2 + Gy^2 = 0.168260 + 0.082496 = 0.250756, G = sqrt(0.250756 +
    //   0.749244) = 1.0000 G; Inc = asin(sqrt 0.250756 / G) = asin 0.500755
    //   = 30.05 deg;
    //   B = sqrt(4,907.6^2 + 18,181.7^2 + 46,317.8^2) = 50,000 nT;
    //   Az = atan2((Gx' By - Gy' Bx) G, Bz (Gx^2 + Gy^2) - Gz (Gx' Bx + Gy' By))
    //      = atan2(7,458.04 + 1,409.57, 11,614.47 - 0.865589 x 3,209.13)
    //      = atan2(8,867.61, 8,836.68) = 45.10 deg (no declination);
    //   dip = asin((Gx' Bx + Gy' By + Gz Bz) / (G B)) = asin((3,209.13 +
    //      40,092.17) / 50,000) = asin 0.866026 = 60.00 deg.
    // Choosing the magnetometer type again while the raw listing is shown
    // works every station out afresh from its readings.
    SurveysPageRules(doc, {}).OnListingChange(kRawSurveysListing);
    auto* surveysPage = dynamic_cast<CMainDlg_Tab2*>(w.TabCtrl()->Page(1));
    ASSERT_NE(surveysPage, nullptr);
    surveysPage->RefreshFromDocument();
    const GridModel& raw = doc.m_surveysPage.m_surveyGrid;
    GridModel& rawCells = doc.m_surveysPage.m_surveyGrid;
    for (int c = 8; c <= 19; ++c)
        rawCells.SetTextMatrix(2, c, "");
    Run(33229); // Units > Magnetics > nT no XY inversion
    ASSERT_EQ(raw.TextMatrix(2, 1), "5095.00");
    EXPECT_EQ(raw.TextMatrix(2, 8), "30.05");
    EXPECT_EQ(raw.TextMatrix(2, 9), "45.10");
    EXPECT_NEAR(CAtof(raw.TextMatrix(2, 14)), 50.0, 0.001) << "total field in microtesla";
    EXPECT_NEAR(CAtof(raw.TextMatrix(2, 15)), 1.0, 0.0001) << "total gravity";
    EXPECT_NEAR(CAtof(raw.TextMatrix(2, 16)), 60.0, 0.001) << "dip";
    ShowPage(1, "raw-surveys-page.png");
    // The multi-station analysis takes the stations with their readings. Its
    // short-collar search looks for the axial reading that gives the
    // reference field (50 uT) and dip (60 deg): this tool's own Bz, 46,317.8
    // nT, kept in the unit the search works in (100 uT): 0.46318. The
    // corrected azimuth is then the raw one, 45.10 deg.
    MultiStationAnalysis msa(doc);
    msa.OnInitDialog();
    ASSERT_EQ(msa.m_stationGrid.TextMatrix(2, kMsaMd), "5095.00");
    EXPECT_EQ(msa.m_stationGrid.TextMatrix(2, kMsaUncorInc), "30.05");
    EXPECT_EQ(msa.m_stationGrid.TextMatrix(2, kMsaUncorAzi), "45.10");
    EXPECT_NEAR(CAtof(msa.m_stationGrid.TextMatrix(2, kMsaSccBz)), 0.46318, 0.00002);
    EXPECT_EQ(msa.m_stationGrid.TextMatrix(2, kMsaSccAzi), "45.10");
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kMultiStationAnalysis); }, "multi-station-analysis.png"), "CMSA");
    SurveysPageRules(doc, {}).OnListingChange(kActualSurveysListing);
    surveysPage->RefreshFromDocument();
    ShowPage(0, "main-window.png");

    // Bit pressure drop, dP = MW Q^2 / (10858 TFA^2) (orifice with Cd 0.95);
    // TFA = 3 x pi/4 x (14/32)^2 = 0.4510 sq in, MW 10 ppg:
    //   450 gpm: 10 x 202,500 / (10858 x 0.20340) = 916.9 psi
    //   500 gpm: 10 x 250,000 / (10858 x 0.20340) = 1,132.0 psi
    ui.ExpectMessage("Hydraulics calculation complete!");
    Run(MainCommand::kHydraulics);
    int cols = 0, rows = 0;
    const TextRows summary = GetHydraulicsSummaryTable(doc, cols, rows);
    const struct {
        const char* flowRate;
        double bitLoss;
    } bitCases[] = {{"450", 916.9}, {"500", 1132.0}};
    for (const auto& c : bitCases) {
        bool found = false;
        for (const auto& row : summary)
            if (row.size() > 5 && row[0] == c.flowRate) {
                found = true;
                EXPECT_NEAR(CAtof(row[5]), c.bitLoss, 0.6) << c.flowRate << " gpm";
            }
        EXPECT_TRUE(found) << c.flowRate << " gpm";
    }
    ShowPage(2, "engineering-page.png");
    EXPECT_EQ(OpenedWindow([&] { Run(32810); }, "hydraulics-spp-chart.png"), "CChartResults2");
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kPressureGradients); }, "pressure-gradients.png"),
              "CPressureGrads");

    // Torque and drag at 10,000 ft at the first of the typed flow rates.
    ui.ExpectMessage("Torque and Drag calculation complete");
    Run(MainCommand::kTorqueAndDrag);
    const GridModel& hookloads = doc.m_engineeringPage.m_hookloadGrid;
    ASSERT_GT(hookloads.Rows(), 1);
    const int last = hookloads.Rows() - 1;
    EXPECT_EQ(hookloads.TextMatrix(last, 0), "10000.00");
    // Rotating off bottom the friction acts round the pipe, not along it: the
    // hookload is the block weight and the string's buoyed weight along the
    // hole's vertical, w x dTVD x BF with BF = 1 - 10 / 65.5 = 0.847328.
    // TVD: 3,432.39 ft at the end of the build (R = 1,500 / (pi/6) =
    // 2,864.79 ft, R sin 30 = 1,432.39 ft), cos 30 = 0.866025 below.
    //   drill pipe 19.5 x 8,151.37 (TVD of MD 8,949)   = 158,951.6 lb
    //   HWDP       49.3 x 600 x 0.866025                =  25,617.0
    //   collars    92 x 420 x 0.866025                  =  33,463.2
    //   jar        92 x 30 x 0.866025                   =   2,390.2
    //   bit        100 x 1 x 0.866025                   =      86.6
    //   sum 220,508.6 lb x 0.847328 = 186.84 klbs, + 50 klbs block = 236.84
    // with the pumps off. Pumping 450 gpm, the annulus's friction pressure,
    // growing downwards, pushes up on the string's outer area: the hookload
    // falls by the sum of outer area x annular loss along each component
    // (the bore's added pressure bears on its inner shoulders and open end
    // alike and cancels). Power-law mud (Bourgoyne et al., Applied Drilling
    // Engineering): R300 = PV + YP = 25, R600 = 2 PV + YP = 40, n = 3.32
    // log(40/25) = 0.6777, K = 25 / 511^n = 0.3652; V = 24.5 Q / (Dh^2 -
    // Dp^2) ft/min, above the critical velocity everywhere, so turbulent:
    // dP/dL = 4.37e-7 MW V^1.843 (PV / (49.5 MW d))^0.157 / d, d = Dh - Dp.
    // The pipe's OD in the annulus is 95 % body and 5 % tool joint
    // (5.08125 in); the outer area is the bore and the steel of the weight
    // (w / 3.403 sq in):
    //   DP in casing 8.681 x 5.081, 5,000 ft: V 222.5, 0.012155 psi/ft,
    //     60.78 psi x 20.091 sq in                              = 1,221.0 lb
    //   DP in hole 8.5 x 5.081, 3,949 ft: V 237.5, 0.014540,
    //     57.42 psi x 20.091                                    = 1,153.6
    //   HWDP 8.5 x 5, 600 ft: V 233.3, 0.013702, 8.22 x 21.556  =   177.2
    //   collars and jar 8.5 x 6.5, 450 ft: V 367.5, 0.060472,
    //     27.21 psi x 33.245 (jar 32.975)                       =   904.1
    //   (the bit fills the hole: no annulus)
    //   3,456 lb: 236.84 - 3.46 = 233.38 klbs
    const int rotatingOff = ColumnHeaded(hookloads, "Rotating Off Bottom (klbs)");
    EXPECT_NEAR(CAtof(hookloads.TextMatrix(last, rotatingOff)), 233.38, 0.23); // 0.1 %
    EXPECT_EQ(OpenedWindow([&] { Run(32829); }, "tad-hookloads-chart.png"), "CChartResults2");

    // Jar placement. Below the jar: the bit (100 lb/ft x 1 ft) and 300 ft of
    // collars at 92 lb/ft = 27,700 lb in air; in mud x 0.847328 = 23.47 klbs;
    // along the 30 deg hole x cos 30: 23.99 klbs in air, 20.33 in mud. The
    // pump open force is the bit's drop over the jar's 10 sq in pump open
    // area: at the drilling rate, the first typed, 450 gpm, 916.9 psi x 10
    // sq in = 9.17 klbs; at 500 gpm 1,132.0 psi x 10 sq in = 11.32 klbs.
    const WellsiteSnapshot snapshot = TakeWellsiteSnapshot(doc);
    JarPlacementModel jar(snapshot, EngineJarSweepRunner(snapshot));
    ASSERT_TRUE(jar.Open());
    EXPECT_EQ(jar.JarRow(), 3);
    const struct {
        const char* label;
        double value;
    } jarCases[] = {{"Weight Below Jar Vertical (Air) klbs", 27.70}, {"Weight Below Jar Vertical (Mud) klbs", 23.47},
                    {"Weight Below Jar BHL (Air) klbs", 23.99},      {"Weight Below Jar BHL (Mud) klbs", 20.33},
                    {"Jar to Bit (ft)", 331.0}, {"Pump Open Force (klbs)", 9.17}};
    for (const auto& c : jarCases)
        EXPECT_NEAR(CAtof(RowValue(jar.ChecklistGrid(), c.label)), c.value, 0.011) << c.label;
    EXPECT_EQ(RowValue(jar.DrillingDataGrid(), "Flow Rate (gpm)"), "450");
    EXPECT_NEAR(jar.PumpOpenForceAt(500.0), 11.32, 0.01);
    // The jarring-up blow at 81.63 klbs on the jar (grid row 47). The hammer
    // is 120 ft of collars and 600 ft of HWDP (14.967 sq in, R 0.478847 at
    // the drill pipe), the string below it the bit, 300 ft of collars and the
    // jar (27.072 sq in over 331 ft), 8 in stroke. Worked phase by phase as
    // at 80 klbs in the blow's own tests (here the stroke closes at 0.151398
    // s, in the same phases: between the anvil's third and fourth returns,
    // after the hammer's first), the contact force is 0.904665 x 81.63 =
    // 73.85 klbs as the stroke closes, and the waves coming back from the
    // stuck point build it up to 2.561472 x 81.63 = 209.09 klbs within the
    // hammer's pulse: the column shows that largest force.
    GridModel& results = jar.ResultsGrid();
    const double loadAtJar = CAtof(results.TextMatrix(47, 2));
    EXPECT_NEAR(loadAtJar, 81.63, 0.011);
    EXPECT_NEAR(CAtof(results.TextMatrix(47, 3)), 2.561472 * loadAtJar, 0.02);
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kToolsJarPlacement); }, "jar-placement.png"), "CJarPlacement");
    // Its report: the project strip is one line high, and the job's long
    // description is cut short inside it, within the page's right margin at
    // 20.0 cm like everything else on the page.
    ASSERT_TRUE(OnPrintReport(doc, jar, [](int, const std::string&) { return false; }));
    ASSERT_FALSE(ui.m_openedWithDesktop.empty());
    const std::string jarReport = ui.m_openedWithDesktop.back();
    EXPECT_EQ(std::filesystem::path(jarReport).filename(), "jarReport.pdf");
    const std::vector<PdfWord> jarWords = PdfWords(jarReport);
    ASSERT_TRUE(FindPdfPhrase(jarWords, "Description: Deviated", 1));
    for (const PdfWord& word : jarWords)
        if (word.page == 1) {
            EXPECT_LE(PointsToCm(word.xMax), 20.01) << word.text; // the header ends at the margin
        }

    // Casing design of the 9 5/8 in 47 lb/ft L-80 string (wall 0.472 in,
    // D/t 20.392, yield 80,000 psi), API TR 5C3:
    //   burst 0.875 x 2 x 80,000 x 0.472 / 9.625             = 6,865 psi
    //   collapse, plastic range (13.38 < D/t < 22.47), A 3.0708,
    //     B 0.06672, C 1,955.3: 80,000 (3.0708/20.392 - 0.06672) - 1,955.3
    //                                                          = 4,754 psi
    //   pipe-body yield pi/4 (9.625^2 - 8.681^2) x 80,000     = 1,085,788.7 lbf
    // each shown whole and rounded down, as the limits they are.
    CasingProgramModel casing(doc);
    casing.OnInitDialog();
    const GridModel& section = casing.m_gridCasingProperties;
    EXPECT_EQ(section.TextMatrix(1, CasingProgramModel::m_nColPipeBurst), "6865");
    EXPECT_EQ(section.TextMatrix(1, CasingProgramModel::m_nColPipeCollapse), "4754");
    EXPECT_EQ(section.TextMatrix(1, CasingProgramModel::m_nColPipeTension), "1085788");
    // The shoe's TVD and inclination come from the surveys: 3,432.39 +
    // 1,500 x cos 30 = 4,731.43 ft at 30 deg.
    EXPECT_EQ(casing.m_gridCasingProgram.TextMatrix(1, CasingProgramModel::m_nColTVD), "4731.43");
    // A 3,000 psi pressure test: at the surface the whole test pressure
    // bears on the pipe, so the burst design factor is 6,865 / 3,000 = 2.288.
    ASSERT_TRUE(casing.OnCalculate("Pressure Test (Drilling) - Burst"));
    std::vector<std::string> loads;
    ASSERT_TRUE(ReadTextFileLines(doc.m_strCasingLoads, loads));
    ASSERT_GT(loads.size(), 2u);
    std::vector<std::string> surface;
    SplitText(surface, loads[1], "\t", 1);
    ASSERT_GT(surface.size(), 23u);
    EXPECT_EQ(surface[0], "0.00");
    EXPECT_EQ(surface[13], "3000.00") << "internal pressure at the surface";
    EXPECT_EQ(surface[23], "2.288");
    // The string hangs by the weight of the fluids, not of the test
    // pressure: 10 ppg mud inside, nothing outside (the job types no
    // formation pressure for the burst backup), so
    //   BF = (Ao - (1 - 10/65.5) Ai) / (Ao - Ai)
    //      = (72.760 - 0.84733 x 59.187) / 13.572                 = 1.66578
    // and the top holds 47 x 4,731.43 ft of TVD x 1.66578       = 370.43 klbs
    // (100 ft of vertical pipe 7.83 klbs). Buoyed by the pressure's EMW the
    // same string read about 800 klbs.
    EXPECT_EQ(surface[16], "370.43") << "string tension at the surface";
    std::vector<std::string> below;
    SplitText(below, loads[2], "\t", 1);
    ASSERT_GT(below.size(), 16u);
    EXPECT_EQ(below[15], "7.83") << "interval weight of the first 100 ft";
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kCasingDesign); }, "casing-design.png"), "CCasingProgram");

    // Reports: the selection window, then the hydraulics report as a PDF.
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kFilePrintReports); }, "reports.png"), "CReportGenerator");
    OnPrintReports(doc, [](ReportSelection& s) {
        s.m_nReportType = kReportHydraulics;
        s.m_nBoxes[ReportFlag::kIncludeLogo] = 0;
        s.OnSelectAll();
        ASSERT_TRUE(s.OnPrint());
    });
    ASSERT_FALSE(ui.m_openedWithDesktop.empty());
    const std::string report = ui.m_openedWithDesktop.back();
    EXPECT_EQ(std::filesystem::path(report).filename(), "Engineering_Report.pdf");
    EXPECT_NE(CommandOutput("pdftotext -layout '" + report + "' -").find("1132"), std::string::npos)
        << "the bit's pressure drop at 500 gpm in the report";

    // The job's description is longer than the summaries' project box (in
    // the left column, 1.0 to 9.0 cm) is wide: it wraps inside the box, clear
    // of the right column's boxes (from 9.5 cm) and their "RPM:" line.
    const std::vector<PdfWord> words = PdfWords(report);
    std::vector<std::string> described;
    SplitText(described, doc.m_strProjectDescription, " ", 0);
    ASSERT_GT(described.size(), 5u);
    const auto overlap = [](const PdfWord& a, const PdfWord& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    int boxes = 0;
    for (size_t i = 0; i + described.size() < words.size(); ++i) {
        if (words[i].text != "Description:" || PointsToCm(words[i].xMin) > 2.0)
            continue;
        ++boxes;
        for (size_t k = 0; k < described.size(); ++k) {
            const PdfWord& word = words[i + 1 + k];
            ASSERT_EQ(word.text, described[k]) << "page " << word.page;
            EXPECT_LT(PointsToCm(word.xMax), 9.0) << word.text << " on page " << word.page;
            for (const PdfWord& other : words) {
                if (other.page == word.page && other.text == "RPM:") {
                    EXPECT_FALSE(overlap(word, other)) << word.text << " on page " << word.page;
                }
            }
        }
    }
    EXPECT_GT(boxes, 0) << "no summary page with the project box";
}

// The metric liner job: 7 in liner (ID 6.184 in) from 1,800 m to 3,000 m on
// 5 in drill pipe, 9 5/8 in casing (ID 8.681 in) to 2,000 m, 8 1/2 in hole,
// surveys from a tie-on at 450 m, 1.30 sg mud.
TEST_F(ExampleJobs, MetricLinerJobRunsEveryCalculation) {
    Open("Metric_7in_Liner.peng");
    ProjectDocument& doc = w.m_doc;
    ShowPage(4, "cementing-page.png");

    // The tie-on: TVD 450 m at 450 m; building 1.5 deg/30 m to 30 deg at
    // 1,050 m (R = 600 / (pi/6) = 1,145.92 m, R sin 30 = 572.96 m) and
    // holding: 1,022.96 + 1,950 x cos 30 = 2,711.71 m at 3,000 m.
    EXPECT_EQ(doc.m_surveysPage.m_surveyGrid.TextMatrix(4, 4), "2711.71");

    // Cement volumes, annulus per metre:
    //   lap, pi/4 (0.220497^2 - 0.17780^2) = 0.0133567 m^3/m
    //   open hole, pi/4 (0.21590^2 - 0.17780^2) = 0.0117810 m^3/m
    //   lead 1,800-2,500 m: 200 x 0.0133567 + 500 x 0.0117810 = 8.56 m^3
    //   tail 2,500-3,000 m: 500 x 0.0117810 = 5.89 m^3
    // and the 24 m shoe track, pi/4 x 0.157074^2 x 24 = 0.47 m^3, which the
    // schedule's tail adds: 6.36 m^3.
    const GridModel& volumes = doc.m_cementingPage.m_cementVolumeGrid;
    EXPECT_EQ(volumes.TextMatrix(1, 5), "8.56");
    EXPECT_EQ(volumes.TextMatrix(2, 5), "5.89");
    EXPECT_EQ(doc.m_cementingPage.m_strShoeTrackCapacity, "0.47");
    // Strokes at 0.0159 m^3 per stroke: 6 / 0.0159 = 377, 8.56 / 0.0159 =
    // 538, 6.36 / 0.0159 = 400.
    const GridModel& schedule = doc.m_cementingPage.m_pumpScheduleGrid;
    const struct {
        int row;
        const char* volume;
        const char* strokes;
    } scheduleCases[] = {{1, "6.000", "377"}, {2, "8.56", "538"}, {3, "6.36", "400"}};
    for (const auto& c : scheduleCases) {
        EXPECT_EQ(schedule.TextMatrix(c.row, 2), c.volume) << c.row;
        EXPECT_EQ(schedule.TextMatrix(c.row, 3), c.strokes) << c.row;
    }
    // The cementing page's Calculate pumps the job and opens its results.
    CementJobResult job;
    // Its pumping-schedule chart says what its ECD and "Annular Press" are.
    EXPECT_EQ(OpenedWindow([&] { job = CementingPageRules(doc).OnCalculate(); }, "cementing-results.png",
                           [](QDialog& window) {
                               const QWidget* chart = window.findChild<QWidget*>("scheduleChart");
                               ASSERT_NE(chart, nullptr);
                               EXPECT_EQ(chart->toolTip(), QString::fromUtf8(kScheduleChartTip));
                           }),
              "CCementingResults");
    EXPECT_FALSE(job.m_steps.empty());

    // Packer setting: without friction the whole weight slacked off at the
    // surface reaches the packer, 20 Tons.
    const WellsiteSnapshot snapshot = TakeWellsiteSnapshot(doc);
    PackerSettingModel packer(snapshot, doc.m_dPackerSettingWeight, doc.m_dPackerDistanceFromBottom, {});
    packer.OnInitDialog();
    packer.OnCalculate();
    ASSERT_EQ(packer.ResultsGrid().TextMatrix(0, 1), "CH 0.00, OH 0.00");
    EXPECT_EQ(packer.ResultsGrid().TextMatrix(2, 1), "20.00");
    // With friction 0.20 in the casing (the whole string above the packer,
    // which sits 1,200 m off bottom at the hanger's foot, 1,800 m) the weight
    // to slack off is a soft-string (Johancsik) sum from the packer up,
    // sliding down: dT/ds = w cos I - mu |T k - w sin I|, w the buoyed
    // weight (hanger 150 kg/m, pipe 29.02 kg/m, x 0.834366), k = 1.5 deg/30 m
    // in the build (450 to 1,050 m). In the 30 deg tangent the side force
    // w sin I does not depend on T, so the 20 t reach the build whole; there
    // the packer's unloaded string has T k - w sin I near 0 at 1,050 m (T =
    // 14.26 t) and the loaded one is in compression, so friction rises low in
    // the build and falls high in it. Summed by hand in 0.05 m steps the
    // hook falls 19.46 t (37.72 t to 18.26 t), in 30 m courses 19.51 t: a
    // little less than the 20 t, so following the screen does not over-set.
    ASSERT_EQ(packer.ResultsGrid().TextMatrix(0, 2), "CH 0.20, OH 0.30");
    EXPECT_NEAR(CAtof(packer.ResultsGrid().TextMatrix(2, 2)), 19.49, 0.39); // 2 %
    // The hook load with the 20 t down is of the string the window names: by
    // default the string above the packer, the liner hung off in its hanger
    // below it; without friction the buoyed weight over the TVD each part
    // spans (BF 1 - 1.30 x 8.3454 / 65.5 = 0.834366): hanger 150 x 6 cos 30
    // = 779 kg, pipe 29.02 x (2,711.71 - 1,206 cos 30 = 1,667.28 m) = 48,385
    // kg; 49,164 kg x 0.834366 = 41.02 t, + the 25 t block - 20 t = 46.02 t.
    // With all of the string on the hook the liner adds 43.16 x 1,200 cos 30
    // = 44,853 kg: 94,017 kg x 0.834366 = 78.44 t, + 25 - 20 = 83.44 t. Both
    // count the 450 m of pipe above the first survey station, which hang from
    // the surface as in torque and drag (29.02 x 450 x 0.834366 = 10.90 t).
    EXPECT_NEAR(CAtof(packer.ResultsGrid().TextMatrix(1, 1)), 46.02, 0.005 * 46.02);
    {
        PackerSettingModel wholeString(snapshot, doc.m_dPackerSettingWeight, doc.m_dPackerDistanceFromBottom, {});
        wholeString.OnInitDialog();
        wholeString.SetStringState(PackerStringState::WholeStringOnHook);
        wholeString.OnCalculate();
        EXPECT_EQ(wholeString.ResultsGrid().TextMatrix(2, 1), "20.00");
        EXPECT_NEAR(CAtof(wholeString.ResultsGrid().TextMatrix(1, 1)), 83.44, 0.005 * 83.44);
    }
    // A station added at 0 m changes nothing, in any friction column.
    WellsiteSnapshot fromSurface = snapshot;
    fromSurface.m_actualStations.insert(fromSurface.m_actualStations.begin(), SurveyStation{});
    PackerSettingModel packerFromSurface(fromSurface, doc.m_dPackerSettingWeight, doc.m_dPackerDistanceFromBottom, {});
    packerFromSurface.OnInitDialog();
    packerFromSurface.OnCalculate();
    ASSERT_EQ(packerFromSurface.ResultsGrid().Cols(), 4);
    for (int column = 1; column < 4; ++column)
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(packerFromSurface.ResultsGrid().TextMatrix(row, column),
                      packer.ResultsGrid().TextMatrix(row, column))
                << row << ", " << column;
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kToolsPackerSetting); }, "packer-setting.png",
                           [](QDialog& window) {
                               for (QPushButton* button : window.findChildren<QPushButton*>())
                                   if (button->text() == "Calculate")
                                       button->click();
                           }),
              "CPackerSetting");

    // The work-string tally: 20 x (29.85 + 29.95 + 29.90) = 1,794.00 m, the
    // drill pipe's length on the first page.
    TallySheet tally;
    tally.Open(doc);
    EXPECT_EQ(tally.m_workStringPage.m_grid.TextMatrix(60, 5), "1794.00");
    EXPECT_TRUE(tally.OnPrintWorkStringTally());
    ASSERT_FALSE(ui.m_openedWithDesktop.empty());
    EXPECT_EQ(std::filesystem::path(ui.m_openedWithDesktop.back()).filename(), "Tally.xlsx");
    EXPECT_EQ(OpenedWindow([&] { Run(MainCommand::kCreateTallySheet); }, "tally.png",
                           [](QDialog& window) {
                               if (auto* pages = window.findChild<QTabWidget*>())
                                   pages->setCurrentIndex(2); // Work String Tally
                           }),
              "CLiner_Tally");

    // Hydraulics and torque and drag run on the liner string too.
    ui.ExpectMessage("Hydraulics calculation complete!");
    Run(MainCommand::kHydraulics);
    ui.ExpectMessage("Torque and Drag calculation complete");
    Run(MainCommand::kTorqueAndDrag);
    const GridModel& hookloads = doc.m_engineeringPage.m_hookloadGrid;
    ASSERT_GT(hookloads.Rows(), 1);
    EXPECT_EQ(hookloads.TextMatrix(hookloads.Rows() - 1, 0), "3000.00");
    // Pumps off (no third flow rate), friction 0: the pick-up load is the
    // block's 25 t and the string's buoyed weight along the vertical,
    // BF = 1 - 1.30 x 8.3454 / 65.5 = 0.834366:
    //   liner  43.16 kg/m x 1,200 x cos 30 (1,039.23 m)          = 44,853 kg
    //   hanger 150 kg/m x 6 x cos 30 (5.196 m)                   =    779
    //   pipe   29.02 kg/m x 1,667.28 m (TVD of MD 1,794: 1,022.96
    //          + 744 x cos 30)                                   = 48,385
    //   94,017 kg x 0.834366 = 78.44 t, + 25 t = 103.44 t
    const int pickUp = ColumnHeaded(hookloads, "PU (Tons) @ CH 0.00 OH 0.00");
    EXPECT_NEAR(CAtof(hookloads.TextMatrix(hookloads.Rows() - 1, pickUp)), 103.44, 0.11); // 0.1 %
}

// Help > Help opens the guide built beside the program; Open documentation
// folder opens the folder holding it as PDF.
TEST(ExampleJobsHelp, HelpOpensTheGuideBesideTheProgram) {
    TestUserInterface ui;
    ScratchFolder temp;
    CZevuzaZadodazorirDlg w;
    w.m_doc.m_strProgramFolder = std::string(ZZ_PROGRAM_DIR) + "/";
    w.m_doc.m_strTempFolder = temp.Path().string() + "/";
    ASSERT_TRUE(w.OnInitDialog());
    w.CommandAction(MainCommand::kHelpHelp)->trigger();
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 1u);
    const std::filesystem::path help = ui.m_openedWithDesktop[0];
    EXPECT_EQ(help.filename(), "Zaveza Dozudavidiz Help.html");
    EXPECT_TRUE(std::filesystem::is_regular_file(help));
    const std::string text = ReadWholeFile(help.string());
    EXPECT_NE(text.find("<html"), std::string::npos);
    EXPECT_NE(text.find("The example jobs"), std::string::npos);

    w.CommandAction(MainCommand::kHelpDocumentationFolder)->trigger();
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ui.m_openedWithDesktop[1]) /
                                                 "Zaveza Dozudavidiz User Guide.pdf"));
}

// On a machine without a desktop browser or file manager the opener finds
// nothing to open the guide with: the user is told where it lies.
TEST(ExampleJobsHelp, WithoutABrowserHelpSaysWhereTheGuideIs) {
    TestUserInterface ui;
    ui.m_desktopOpens = false;
    ScratchFolder temp;
    CZevuzaZadodazorirDlg w;
    w.m_doc.m_strProgramFolder = std::string(ZZ_PROGRAM_DIR) + "/";
    w.m_doc.m_strTempFolder = temp.Path().string() + "/";
    ASSERT_TRUE(w.OnInitDialog());
    const std::string help = std::string(ZZ_PROGRAM_DIR) + "/Zaveza Dozudavidiz Help.html";
    ASSERT_TRUE(std::filesystem::is_regular_file(help));
    ui.ExpectMessage("Help file: " + help + "\nNo web browser opened it: open that file in one.", IDOK,
                     "Zaveza Dozudavidiz");
    w.CommandAction(MainCommand::kHelpHelp)->trigger();
    ui.VerifyAllUsed();
    const std::string manuals = std::string(ZZ_PROGRAM_DIR) + "/Manuals";
    ui.ExpectMessage("Documentation folder: " + manuals + "\nNo file manager opened it.", IDOK, "Zaveza Dozudavidiz");
    w.CommandAction(MainCommand::kHelpDocumentationFolder)->trigger();
    EXPECT_EQ(ui.m_openedWithDesktop, (std::vector<std::string>{help, manuals}));
}

} // namespace
