// The BHA sensitivity window driven as the engineer drives it: a parameter
// row picked and typed, Tab over the grey cell, Calculate on the real engine,
// the results rows, the text export, Show Chart and the ways of closing.
// With ZZ_SCREENSHOT_DIR set, a picture of the window is written there.

#include "survey_analysis/gui/CSensitivity_Analysis.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/gui/CChartResults2.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

TEST(CSensitivity_AnalysisTest, ARowIsTypedCalculatedExportedAndKeptByTheCloseBox) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    FillPackedBha(doc);
    doc.m_strBhaAnFile = folder.File("BHA_An.txt");
    InstallResultsChartViewer();
    int charts = 0;
    ScriptedModals modals([&charts](QDialog& dialog) {
        auto* chart = dynamic_cast<CChartResults2*>(&dialog);
        EXPECT_NE(chart, nullptr);
        if (!chart)
            return static_cast<int>(QDialog::Rejected);
        ++charts;
        chart->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
        SaveScreenshot(*chart, "bha_sensitivity_chart.png");
        return static_cast<int>(QDialog::Accepted);
    });
    CSensitivity_Analysis window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    GridWidget* grid = window.ParamGrid();
    PickItem(grid, 1, 1, 3); // "Hole Size"
    EXPECT_EQ(grid->Model()->TextMatrix(1, 1), "Hole Size");
    EXPECT_EQ(grid->Model()->CellBackColorAt(1, 9), kGridReadOnlyColor);
    const char* row[][2] = {{"2", "12.25"}, {"3", "12.5"}, {"4", "0.25"}, {"5", "0"},
                            {"6", "30"},    {"7", "2"},    {"8", "1"},    {"10", "12"}, {"11", "x"}};
    for (const auto& cell : row)
        TypeCell(grid, 1, std::stoi(cell[0]), cell[1]);
    EXPECT_EQ(grid->Model()->TextMatrix(1, 11), "0.0"); // a letter
    TypeCell(grid, 1, 11, "20");
    grid->Model()->Select(1, 8);
    QTest::keyClick(grid, Qt::Key_Tab); // over the grey hole size
    EXPECT_EQ(grid->Model()->Col(), 10);

    QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
    ASSERT_EQ(window.ResultsRowCombo()->count(), 1);
    EXPECT_EQ(window.ResultsRowCombo()->currentText(), "Results Row 1");
    const GridModel& results = *window.ResultsGrid()->Model();
    ASSERT_EQ(results.Rows(), 3);
    EXPECT_EQ(results.TextMatrix(0, 0), "Hole Size (in)");
    EXPECT_EQ(results.TextMatrix(2, 0), "12.50");
    SaveScreenshot(window, "bha_sensitivity.png");

    window.ExportTypeCombo()->setCurrentIndex(1); // text
    ui.ExpectSaveFileName(folder.File("sensitivity.txt"));
    QTest::mouseClick(window.ExportButton(), Qt::LeftButton);
    EXPECT_EQ(ReadWholeFile(folder.File("sensitivity.txt")).substr(0, 19), "BHA Analyis Results");
    QTest::mouseClick(window.ShowChartButton(), Qt::LeftButton);
    EXPECT_EQ(charts, 1);
    EXPECT_EQ(ReadWholeFile(doc.m_strBhaAnFile).substr(0, 15), "Hole Size (in)\t");

    QTest::keyClick(&window, Qt::Key_Return); // Enter does not close it
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_NE(doc.m_strAnalysisText.find("Hole Size|12.25|12.5|0.25|0|30|2|1||12|20"), std::string::npos);

    // Esc leaves the stored rows as they were.
    CSensitivity_Analysis again(doc);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.ParamGrid()->Model()->TextMatrix(1, 3), "12.5");
    TypeCell(again.ParamGrid(), 1, 3, "13");
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_NE(doc.m_strAnalysisText.find("|12.5|"), std::string::npos);
    SetResultsChartViewer({});
}

// The packed assembly with a 1.5 deg motor in place of its near-bit
// stabiliser (bend 4 ft above the bit), swept over the inclination at tool
// face 0 in the window: sliding, the motor's three-point yield, 200 x 1.5 /
// 40.5 = 7.407 deg/100 ft (40.5 ft from the bit to the top of the string
// stabiliser's blade), adds to the rotary rate, and the motor builds.
TEST(CSensitivity_AnalysisTest, ABentMotorAtToolFaceZeroBuildsSliding) {
    TestUserInterface ui;
    ProjectDocument doc;
    FillPackedBhaWithBentMotor(doc);
    CSensitivity_Analysis window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GridWidget* grid = window.ParamGrid();
    PickItem(grid, 1, 1, 0); // "Inclination"
    const char* row[][2] = {{"2", "30"}, {"3", "30"}, {"4", "1"},       {"5", "0"},
                            {"7", "0"},  {"8", "1.5"}, {"9", "12.25"}, {"10", "12.125"}, {"11", "20"}};
    for (const auto& cell : row)
        TypeCell(grid, 1, std::stoi(cell[0]), cell[1]);
    QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
    const GridModel& results = *window.ResultsGrid()->Model();
    ASSERT_EQ(results.Rows(), 3);
    EXPECT_EQ(results.TextMatrix(0, 2), "BUR SLIDE (deg/100ft)");
    EXPECT_EQ(results.TextMatrix(1, 0), "30.00");
    const double rotary = CAtof(results.TextMatrix(1, 1));
    const double slide = CAtof(results.TextMatrix(1, 2));
    EXPECT_NEAR(slide - rotary, 200.0 * 1.5 / 40.5, 0.011);
    EXPECT_GT(slide, 7.0) << "tool face 0 builds";
    EXPECT_EQ(results.TextMatrix(1, 5), "0.00") << "no walk at tool face 0 without a walking bit";
    SaveScreenshot(window, "bha_sensitivity_motor.png");
}
