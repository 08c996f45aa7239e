#include "torque_drag/StressData.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/TorqueDragCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kStressPsiPerBar = 14.5037738;

// A string of three elements after two friction-factor pairs: the second
// element is the hand element (5 x 4.276 in, 100 klbs, 10 kftlbs, 5,000 and
// 4,000 psi, 10 degrees over 100 ft), the third 3 ft long with a dogleg of
// 0.01 rad (0.5730 degrees) and its rotating load beyond the sinusoidal
// buckling load.
struct StressFiles {
    const char* offBottom =
        "Depth(ft)\tRotating Off Bottom (klbs)\tSin Buckling (slide)(klbs)\tHel Buckling (slide)(klbs)\t"
        "PU (klbs) @ CH 0.20 OH 0.30\tPU (klbs) @ CH 0.25 OH 0.35\tSO (klbs) @ CH 0.20 OH 0.30\t"
        "SO (klbs) @ CH 0.25 OH 0.35\tTensile Limit (klbs)\tString Tension with Overpull 0.00(klbs)\t\r\n"
        "100.00\t150.00\t-30.00\t-40.00\t160.00\t170.00\t140.00\t130.00\t500.00\t150.00\t\r\n"
        "200.00\t100.00\t-30.00\t-40.00\t110.00\t120.00\t90.00\t80.00\t500.00\t100.00\t\r\n"
        "203.00\t-50.00\t-30.00\t-40.00\t-40.00\t-30.00\t-60.00\t-70.00\t500.00\t-50.00\t\r\n";
    const char* onBottom =
        "Depth(ft)\tRotating On Btm(klbs)\tSin Buckling (slide)(klbs)\tHel Buckling (slide)(klbs)\t"
        "PU (klbs) @ CH 0.20 OH 0.30\tPU (klbs) @ CH 0.25 OH 0.35\tSliding (klbs) @ CH 0.20 OH 0.30\t"
        "Sliding (klbs) @ CH 0.25 OH 0.35\tTensile Limit (klbs)\t\r\n"
        "100.00\t130.00\t-30.00\t-40.00\t160.00\t170.00\t120.00\t110.00\t500.00\t\r\n"
        "200.00\t80.00\t-30.00\t-40.00\t110.00\t120.00\t70.00\t60.00\t500.00\t\r\n"
        "203.00\t-20.00\t-30.00\t-40.00\t-40.00\t-30.00\t-25.00\t-35.00\t500.00\t\r\n";
    const char* torques =
        "Depth(ft)\tOff Btm Tq (kftlbs) @ CH 0.20 OH 0.30\tOff Btm Tq (kftlbs) @ CH 0.25 OH 0.35\t"
        "On Btm Tq (kftlbs) @ CH 0.20 OH 0.30\tOn Btm Tq (kftlbs) @ CH 0.25 OH 0.35\tTorsional Limit (kftlbs)\t\r\n"
        "100.00\t12.00\t13.00\t14.00\t15.00\t50.00\t\r\n"
        "200.00\t10.00\t11.00\t12.00\t13.00\t50.00\t\r\n"
        "203.00\t2.00\t2.50\t4.00\t4.50\t50.00\t\r\n";
    const char* sideForces =
        "Depth(ft)\tSF PU klbs/30(ft) @ CH 0.20 OH 0.30\tSF PU klbs/30(ft) @ CH 0.25 OH 0.35\t"
        "SF SO klbs/30(ft) @ CH 0.20 OH 0.30\tSF SO klbs/30(ft) @ CH 0.25 OH 0.35\tSF ROT klbs/30(ft)\t"
        "Tool Face SO\tTool Face ROT\tTool Face PU\t\r\n"
        "100.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0\t0\t0\t\r\n"
        "200.00\t1.00\t1.10\t0.90\t0.80\t0.50\t180.00\t90.00\t270.00\t\r\n"
        "203.00\t0.10\t0.10\t0.10\t0.10\t0.10\t180.00\t90.00\t270.00\t\r\n";
    const char* reamingHookloads =
        "Depth(ft)\tReaming PU (klbs) @ CH 0.20 OH 0.30\tReaming PU (klbs) @ CH 0.25 OH 0.35\t"
        "Reaming SO (klbs) @ CH 0.20 OH 0.30\tReaming SO (klbs) @ CH 0.25 OH 0.35\t\r\n"
        "100.00\t155.00\t165.00\t145.00\t135.00\t\r\n"
        "200.00\t105.00\t115.00\t95.00\t85.00\t\r\n"
        "203.00\t-45.00\t-35.00\t-55.00\t-65.00\t\r\n";
    const char* reamingTorques =
        "Depth(ft)\tReaming Tq PU (kftlbs) @ CH 0.20 OH 0.30\tReaming Tq PU (kftlbs) @ CH 0.25 OH 0.35\t"
        "Reaming Tq SO (kftlbs) @ CH 0.20 OH 0.30\tReaming Tq SO (kftlbs) @ CH 0.25 OH 0.35\t\r\n"
        "100.00\t9.00\t9.50\t8.00\t8.50\t\r\n"
        "200.00\t7.00\t7.50\t6.00\t6.50\t\r\n"
        "203.00\t1.00\t1.50\t0.50\t0.70\t\r\n";
    std::string parameters =
        "Depth(ft)\tInternal Pressure psi\tExternal Pressure psi\tOD\tID\tInc\tDelta Azi\tEff Weight\tDL\tHole ID\t\r\n"
        "100.00\t5000.00\t4000.00\t5.0000\t4.2760\t0.0000\t0.0000\t19.5000\t10.0000\t8.5000\t\r\n"
        "200.00\t5000.00\t4000.00\t5.0000\t4.2760\t10.0000\t0.0000\t19.5000\t10.0000\t8.5000\t\r\n"
        "203.00\t5000.00\t4000.00\t5.0000\t4.2760\t10.0000\t0.0000\t19.5000\t0.5730\t8.5000\t\r\n";
};


double Cell(const TextRows& table, int row, int column) { return CAtof(TextRowsCell(table, row, column)); }

// Stress table columns.
constexpr int kHoop = 1, kRadial = 2, kTorsional = 3, kShear = 4, kAxial = 5, kBuckling = 6, kBending = 7;

} // namespace

class StressDataTest : public ::testing::Test {
protected:
    void Write(const StressFiles& files = {}) {
        doc.m_strTempFolder = folder.Path().string() + "/";
        const struct {
            std::string ProjectDocument::*member;
            std::string text;
        } written[] = {
            {&ProjectDocument::m_strTndHlOffBtmSsResults, files.offBottom},
            {&ProjectDocument::m_strTndHlOnBtmSsResults, files.onBottom},
            {&ProjectDocument::m_strTndTqSsResults, files.torques},
            {&ProjectDocument::m_strTndSfResults, files.sideForces},
            {&ProjectDocument::m_strTndCombHlSsResults, files.reamingHookloads},
            {&ProjectDocument::m_strTndCombTqSsResults, files.reamingTorques},
            {&ProjectDocument::m_strTndParametersResults, files.parameters},
            {&ProjectDocument::m_strTndStretchResults, "Bit Depth (ft)\t\r\n"},
            {&ProjectDocument::m_strTndWrapsResults, "Bit Depth (ft)\t\r\n"},
        };
        for (const auto& w : written) {
            doc.*w.member = folder.File(doc.*w.member);
            WriteWholeFile(doc.*w.member, w.text);
        }
    }

    TextRows Table(int item) {
        const StressDataTables tables = ReadStressDataTables(doc);
        return BuildStressTable(tables, ListStressOperations(tables), item, StressDataUnitsOf(doc),
                                doc.m_tndComponentDepths);
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(StressDataTest, OperationListOfTwoFrictionPairs) {
    Write();
    const StressOperations list = ListStressOperations(ReadStressDataTables(doc));
    EXPECT_EQ(list.m_nSlidingCount, 2);
    EXPECT_EQ(list.m_items,
              (std::vector<std::string>{"Rotating Off Bottom ", "Rotating On Btm", "Sliding  @ CH 0.20 OH 0.30",
                                        "Sliding  @ CH 0.25 OH 0.35", "PU  @ CH 0.20 OH 0.30",
                                        "PU  @ CH 0.25 OH 0.35", "SO  @ CH 0.20 OH 0.30", "SO  @ CH 0.25 OH 0.35",
                                        "Reaming PU  @ CH 0.20 OH 0.30", "Reaming PU  @ CH 0.25 OH 0.35",
                                        "Reaming SO  @ CH 0.20 OH 0.30", "Reaming SO  @ CH 0.25 OH 0.35"}));
}

TEST_F(StressDataTest, HandElementInOilfieldUnits) {
    Write();
    doc.m_tndComponentDepths = {{}, {"Bit", "150"}, {"Drill Pipe", "0"}};
    const TextRows t = Table(0);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], (std::vector<std::string>{"Depth(ft)", "Hoop Stress(psi)", "Radial Stress(psi)",
                                              "Torsional Stress(psi)", "Shear Stress(psi)", "Axial Stress(psi)",
                                              "Buckling Stress(psi)", "Bending Stress(psi)",
                                              "Von Mises Stress(psi)", "Component"}));
    EXPECT_EQ(t[2][0], "200.00");
    EXPECT_EQ(t[2][kHoop], "2445");
    EXPECT_EQ(t[2][kRadial], "-5000");
    EXPECT_EQ(t[2][kTorsional], "10512");
    EXPECT_EQ(t[2][kBending], "10908");
    EXPECT_EQ(t[2][kAxial], "29867");
    EXPECT_EQ(t[2][kBuckling], "0");
    // The first element is never bent.
    EXPECT_EQ(t[1][kBending], "0");
    // The rotating side force is the "SF ROT" column, 0.5 klbs over the 100 ft
    // element (the tool-face angle after it would give 1024 psi).
    EXPECT_EQ(t[2][kShear], "2");
    // A 3 ft element with a dogleg is taken as 10 ft: 0.573 degrees give
    // 5.73 deg/100 ft.
    EXPECT_EQ(t[3][kBending], "6250");
    // Its -50 klbs lie beyond the sinusoidal -30 klbs: buckled.
    EXPECT_GT(Cell(t, 3, kBuckling), 0.0);
    EXPECT_EQ(t[1][9], "Drill Pipe");
    EXPECT_EQ(t[2][9], "Bit"); // below every top: the first entry
}

// The files of a real run: vertical to 1,000 ft, then building at 2 deg/100
// ft, 10 ft elements. The 5 in heavy-weight pipe in the build bends to
// E r k = 30e6 x 2.5 x 2 / 68754.9 psi; the string above the build not at all.
TEST_F(StressDataTest, BendingOfARealRunFollowsTheBuildRate) {
    FillTorqueDragFixture(doc, folder.Path().string());
    ui.ExpectMessage("Torque and Drag calculation complete");
    ASSERT_TRUE(OnTorqueAndDrag(doc));
    const TextRows t = Table(0);
    int checked = 0;
    for (size_t r = 1; r < t.size(); ++r) {
        const double depth = CAtof(t[r][0]);
        if (depth > 20.0 && depth <= 990.0) {
            EXPECT_EQ(t[r][kBending], "0") << depth;
            ++checked;
        } else if (depth > 1010.0 && depth < 1190.0) {
            EXPECT_EQ(t[r][kBending], "2182") << depth;
            EXPECT_EQ(t[r][9], "HWDP") << depth;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(StressDataTest, EachOperationReadsItsOwnColumns) {
    Write();
    // The first pick-up item: off-bottom column 4 (110 klbs), no torque.
    TextRows t = Table(4);
    EXPECT_EQ(t[2][kTorsional], "0");
    EXPECT_NEAR(Cell(t, 2, kAxial), 110000.0 / 5.27459 + 10908.3, 1.0);
    // Sliding: the deepest element's on-bottom torque (4 kftlbs) on every row.
    t = Table(2);
    EXPECT_EQ(t[1][kTorsional], "4205");
    EXPECT_EQ(t[2][kTorsional], "4205");
    EXPECT_NEAR(Cell(t, 2, kAxial), 70000.0 / 5.27459 + 10908.3, 1.0);
    // Rotating on bottom: the first on-bottom torque column (12 kftlbs).
    t = Table(1);
    EXPECT_EQ(t[2][kTorsional], "12615");
    // Reaming out with the second pair: 115 klbs and 7.5 kftlbs.
    t = Table(9);
    EXPECT_EQ(t[2][kTorsional], "7884");
    // An item the list does not hold shows the headings alone.
    EXPECT_EQ(Table(12).size(), 1u);
}

// The same string in kdaN, kNm, bar and mm gives the same stresses in bar;
// kPa headings read "(Kpa)"; in metres the dogleg is per 30 m.
TEST_F(StressDataTest, UnitsOfTheFilesAndTheStresses) {
    StressFiles files;
    // 100 klbs in kdaN: a pound-force is 4.4482216152605 N.
    const double kdaN = 100000.0 * 4.4482216152605 / 10000.0, kNm = 10.0 * 1000.0 / 737.5621493;
    const std::string offBottom = std::string(files.offBottom);
    std::string text = offBottom.substr(0, offBottom.find("200.00"));
    text += "200.00\t" + FormatFixed(kdaN, 6) + "\t-30\t-40\t1\t1\t1\t1\t500\t1\t\r\n";
    const std::string torques = std::string(files.torques);
    std::string torqueText = torques.substr(0, torques.find("200.00"));
    torqueText += "200.00\t" + FormatFixed(kNm, 6) + "\t1\t1\t1\t50\t\r\n";
    files.parameters =
        "Depth(ft)\tInternal Pressure Bar\tExternal Pressure Bar\tOD\tID\tInc\tDelta Azi\tEff Weight\tDL\tHole ID\t\r\n"
        "100.00\t0\t0\t127\t108.6104\t0\t0\t0\t10.0000\t215.9\t\r\n"
        "200.00\t" +
        FormatFixed(5000.0 / kStressPsiPerBar, 6) + "\t" + FormatFixed(4000.0 / kStressPsiPerBar, 6) +
        "\t127\t108.6104\t0\t0\t0\t10.0000\t215.9\t\r\n";
    files.offBottom = "";
    files.torques = "";
    Write(files);
    WriteWholeFile(doc.m_strTndHlOffBtmSsResults, text);
    WriteWholeFile(doc.m_strTndTqSsResults, torqueText);
    doc.m_nWeightUnit = 3;
    doc.m_nTorqueUnit = 2;
    doc.m_nPressureUnit = 2;
    doc.m_nDiameterUnit = 2;
    TextRows t = Table(0);
    EXPECT_EQ(t[0][kHoop], "Hoop Stress(Bar)");
    EXPECT_NEAR(Cell(t, 2, kHoop), 2445.4 / kStressPsiPerBar, 0.6);
    EXPECT_NEAR(Cell(t, 2, kTorsional), 10512.0 / kStressPsiPerBar, 0.6);
    EXPECT_NEAR(Cell(t, 2, kBending), 10908.3 / kStressPsiPerBar, 0.6);
    EXPECT_NEAR(Cell(t, 2, kAxial), 29867.0 / kStressPsiPerBar, 0.6);

    doc.m_nPressureUnit = 3;
    t = Table(0);
    EXPECT_EQ(t[0][kHoop], "Hoop Stress(Kpa)");
    EXPECT_NEAR(Cell(t, 2, kBending), 10908.3 * 6.894757293168, 5.0); // 6.894757293168 kPa a psi

    // 10 degrees over 30 m is 10 deg/30 m, a little more than 10 deg/100 ft.
    doc.m_nPressureUnit = 1;
    doc.m_nLengthUnit = 3;
    files = StressFiles{};
    files.parameters = "Depth(m)\tInternal Pressure psi\tExternal Pressure psi\tOD\tID\tInc\tDelta Azi\tEff "
                       "Weight\tDL\tHole ID\t\r\n"
                       "30.00\t0\t0\t127\t108.6104\t0\t0\t0\t10.0000\t215.9\t\r\n"
                       "60.00\t0\t0\t127\t108.6104\t0\t0\t0\t10.0000\t215.9\t\r\n";
    Write(files);
    t = Table(0);
    EXPECT_NEAR(Cell(t, 2, kBending), 10908.3 * 100.0 / (30.0 / 0.3048), 1.0);
}

TEST_F(StressDataTest, MissingFilesAreToldAndShowNoRows) {
    const struct {
        std::string ProjectDocument::*missing;
        bool opens;
    } cases[] = {
        {&ProjectDocument::m_strTndWrapsResults, false},
        {&ProjectDocument::m_strTndHlOffBtmSsResults, false},
        {&ProjectDocument::m_strTndCombHlSsResults, true}, // not one the launcher asks for
    };
    for (const auto& c : cases) {
        Write();
        std::filesystem::remove(doc.*c.missing);
        if (!c.opens)
            ui.ExpectMessage("Error: No data generated for selected report type");
        EXPECT_EQ(StressDataFilesExist(doc), c.opens);
    }
    // Tables that cannot be read are told once each and give no rows.
    std::filesystem::remove(doc.m_strTndParametersResults);
    ui.ExpectMessage("No results: press Calculate first");
    ui.ExpectMessage("No results: press Calculate first");
    const StressDataTables tables = ReadStressDataTables(doc);
    const TextRows t = BuildStressTable(tables, ListStressOperations(tables), 0, {}, {});
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][1], "Hoop Stress(psi)");
}

// View Chart draws the table's stress columns against depth in the scratch
// record, which keeps the look the user gave it, and leaves no file behind.
TEST_F(StressDataTest, ViewChartDrawsTheStressColumnsThenRemovesTheFiles) {
    Write();
    const TextRows t = Table(0);
    ChartFormat& scratch = doc.m_chartFormats[29];
    scratch.m_strLegendPosition = "LEFT";
    std::vector<ResultsChartWindowInputs> shown;
    std::string seen;
    std::vector<std::string> headings;
    const ResultsChartViewer previous = SetResultsChartViewer([&](ResultsChartWindowInputs& inputs) {
        shown.push_back(inputs);
        seen = ReadWholeFile(inputs.resultsFile);
        headings.assign(inputs.format->m_dataRows[0].begin(), inputs.format->m_dataRows[0].begin() + 10);
        WriteWholeFile(inputs.imageFile, "BM");
    });
    ViewStressChart(doc, t, "Rotating Off Bottom ");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].format, &scratch);
    EXPECT_EQ(shown[0].imageFile, doc.m_strTempFolder + "temp.bmp");
    EXPECT_EQ(scratch.m_strLegendPosition, "LEFT");
    EXPECT_NE(scratch.m_strTitle.find("Rotating Off Bottom  - Stress Data"), std::string::npos);
    EXPECT_EQ(scratch.m_strXAxisTitle, "Stress (psi)");
    EXPECT_EQ(scratch.m_strYAxisTitle, "Depth(ft)");
    EXPECT_EQ(scratch.m_bYFlags[3], 1);
    EXPECT_EQ(headings, (std::vector<std::string>{"Depth(ft)", "Hoop Stress(psi)", "Radial Stress(psi)",
                                                  "Torsional Stress(psi)", "Shear Stress(psi)",
                                                  "Axial Stress(psi)", "Buckling Stress(psi)",
                                                  "Bending Stress(psi)", "Von Mises Stress(psi)", ""}));
    const std::string firstLines = "Depth(ft)\tHoop Stress(psi)\tRadial Stress(psi)\tTorsional Stress(psi)\t"
                                   "Shear Stress(psi)\tAxial Stress(psi)\tBuckling Stress(psi)\tBending "
                                   "Stress(psi)\tVon Mises Stress(psi)\t\r\n100.00\t";
    EXPECT_EQ(seen.substr(0, firstLines.size()), firstLines);
    EXPECT_FALSE(std::filesystem::exists(doc.m_strTempFolder + "temp.xls"));
    EXPECT_FALSE(std::filesystem::exists(doc.m_strTempFolder + "temp.bmp"));

    // A folder that takes no file: told, nothing drawn.
    doc.m_strTempFolder = folder.File("none") + "/";
    ui.ExpectMessage("Error: Could not open output file");
    ViewStressChart(doc, t, "x");
    EXPECT_EQ(shown.size(), 1u);
    SetResultsChartViewer(previous);
}

TEST_F(StressDataTest, ExportByTheChosenFilter) {
    Write();
    doc.m_tndComponentDepths = {{}, {"Bit", "150"}, {"Drill Pipe", "0"}};
    const TextRows t = Table(0);
    GridModel grid(static_cast<int>(t.size()), kStressTableColumns);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < kStressTableColumns; ++c)
            grid.SetTextMatrix(r, c, t[static_cast<size_t>(r)][static_cast<size_t>(c)]);

    ui.ExpectSaveFileName(folder.File("stress.txt"), 1);
    ExportStressData(grid, folder.Path().string());
    const std::string text = ReadWholeFile(folder.File("stress.txt"));
    EXPECT_EQ(text.substr(0, 9 + 86), "Results\r\n" + std::string(84, '-') + "\r\n");
    EXPECT_NE(text.find("Depth(ft)\t\tHoop Stress(psi)\t\t"), std::string::npos);
    EXPECT_NE(text.find("\t\tDrill Pipe\t\t\r\n"), std::string::npos);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());

    ui.ExpectSaveFileName(folder.File("stress.xlsx"), 2);
    ExportStressData(grid, folder.Path().string());
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.File("stress.xlsx")));

    for (int filter : {1, 2}) {
        ui.ExpectSaveFileName(folder.File("no/such/folder/stress.out"), filter);
        ui.ExpectMessage("Error: Could not save output file");
        ExportStressData(grid, folder.Path().string());
    }
}
