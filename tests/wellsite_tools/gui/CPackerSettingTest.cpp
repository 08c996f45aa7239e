#include "wellsite_tools/gui/CPackerSetting.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "wellsite_tools/gui/WellsiteToolsWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

void FillPackerProject(ProjectDocument& doc) {
    doc.ApplyInitialRecordValues();
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(3);
    geometry.SetTextMatrix(1, 1, "1"); // casing
    geometry.SetTextMatrix(1, 2, "5000");
    geometry.SetTextMatrix(1, 3, "9.625");
    geometry.SetTextMatrix(1, 4, "8.681");
    geometry.SetTextMatrix(2, 1, "0"); // open hole
    geometry.SetTextMatrix(2, 2, "10000");
    geometry.SetTextMatrix(2, 4, "8.5");
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(2);
    const char* pipe[] = {"1", "Drill pipe", "5", "4.276", "", "", "19.5", "10", "10000", "10000"};
    for (int c = 0; c < 10 && c < string.Cols(); ++c)
        string.SetTextMatrix(1, c, pipe[c]);
    doc.m_drillStringPage.m_strMudWeight = "10";
    GridModel& friction = doc.m_engineeringPage.m_frictionFactorGrid;
    friction.SetRows(3);
    friction.SetTextMatrix(1, 1, "0.15");
    friction.SetTextMatrix(1, 2, "0.25");
    friction.SetTextMatrix(2, 1, "");
    doc.m_engineeringPage.m_strBlockWeight = "40";
    doc.m_engineeringPage.m_strTndCalcDepth = "10000";
    doc.m_cementingPage.m_strStringDepth = "0";
    doc.m_dPackerSettingWeight = 30.0;
    doc.m_dPackerDistanceFromBottom = 0.0;
    doc.m_bProjectSaved = 1;
}

// A sweep whose string above the packer has a slack-off hookload of 205 and
// falls 28 under the setting weight, and whose whole string has 260 and
// falls 27, whatever the friction.
PackerSweepRunner ScriptedSweep() {
    return [](const PackerSweepRequest&) {
        StringForceSweepResult r;
        r[kSweepSlackOffAboveOffset] = 205.0;
        r[kSweepSetDownFallAboveOffset] = 28.0;
        r[kSweepSlackOffHookload] = 260.0;
        r[kSweepSetDownFallWholeString] = 27.0;
        return r;
    };
}

} // namespace

TEST(CPackerSetting, EditsStayInTheProjectAndCalculateFillsTheResults) {
    ProjectDocument doc;
    FillPackerProject(doc);
    const PackerSweepRunner runner = ScriptedSweep();
    CPackerSetting window(doc, nullptr, runner);
    EXPECT_EQ(window.windowTitle(), "Packer Setting Analysis");
    EXPECT_EQ(window.SettingWeightCaption()->text(), "Packer Setting Weight (klbs)");
    EXPECT_EQ(window.StringDepthCaption()->text(), "String Depth (ft)");
    EXPECT_EQ(window.SettingWeightEdit()->text(), "30.00");
    EXPECT_EQ(window.StringDepthEdit()->text(), "10000.00");
    // The schematic set the empty cementing string depth to the bottom of the well.
    EXPECT_EQ(doc.m_cementingPage.m_strStringDepth, "10000.00");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    const ChartSettings schematic = window.Chart()->Settings();
    EXPECT_EQ(schematic.title, "Well Schematic");
    EXPECT_TRUE(std::any_of(schematic.annotations.begin(), schematic.annotations.end(),
                            [](const ChartAnnotation& a) { return a.text == "8.681 Casing"; }));
    doc.m_bProjectSaved = 1;

    // A letter is undone and changes nothing; a number is kept in the project.
    window.SettingWeightEdit()->setFocus();
    window.SettingWeightEdit()->end(false);
    QTest::keyClick(window.SettingWeightEdit(), Qt::Key_A);
    EXPECT_EQ(window.SettingWeightEdit()->text(), "30.00");
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    window.DistanceEdit()->selectAll();
    QTest::keyClicks(window.DistanceEdit(), "15");
    EXPECT_DOUBLE_EQ(doc.m_dPackerDistanceFromBottom, 15.0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    window.CalculateButton()->click();
    GridModel& grid = window.Model().ResultsGrid();
    ASSERT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), "CH 0.15, OH 0.25");
    EXPECT_EQ(grid.TextMatrix(1, 1), "177.00"); // 205 - 28
    EXPECT_EQ(grid.TextMatrix(2, 1), "28.00");
    // The window names the state of the string the two rows are of; the
    // other state is one choice away and works the results again.
    EXPECT_EQ(window.StringStateCombo()->currentText(), kPackerHungOffBelow);
    EXPECT_TRUE(window.ResultsNote()->text().startsWith("String above the packer, the liner or tail below it hung off"));
    window.StringStateCombo()->setCurrentIndex(1);
    emit window.StringStateCombo()->activated(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "233.00"); // 260 - 27
    EXPECT_EQ(grid.TextMatrix(2, 1), "27.00");
    EXPECT_TRUE(window.ResultsNote()->text().startsWith("Whole string on the hook"));
    window.StringStateCombo()->setCurrentIndex(0);
    emit window.StringStateCombo()->activated(0);
    EXPECT_EQ(grid.TextMatrix(1, 1), "177.00");
    window.resize(1280, 800);
    window.show();
    SaveScreenshot(window, "packer-setting.png");
    window.CloseButton()->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(CPackerSetting, OpensFromTheToolsCommandOnTheEngine) {
    ProjectDocument doc;
    FillPackerProject(doc);
    int runs = 0;
    ScriptedModals modals([&runs](QDialog& dialog) {
        ++runs;
        auto& window = dynamic_cast<CPackerSetting&>(dialog);
        window.CalculateButton()->click();
        // Vertical frictionless? No: 0.15 / 0.25 in a vertical hole still
        // sees no side force, so all of W reaches the packer.
        EXPECT_EQ(window.Model().ResultsGrid().TextMatrix(2, 1), "30.00");
        return QDialog::Accepted;
    });
    OnPackerSetting(doc, nullptr);
    EXPECT_EQ(runs, 1);
}

TEST(CPackerSetting, EveryFrictionPairsColumnIsInSight) {
    // Four friction pairs, as the engineering page holds up to: at the
    // window's own size every results column is shown whole, beside the
    // schematic, without scrolling.
    ProjectDocument doc;
    FillPackerProject(doc);
    GridModel& friction = doc.m_engineeringPage.m_frictionFactorGrid;
    const char* pairs[][2] = {{"0.00", "0.00"}, {"0.20", "0.30"}, {"0.25", "0.35"}, {"0.30", "0.40"}};
    friction.SetRows(6);
    for (int r = 1; r <= 4; ++r) {
        friction.SetTextMatrix(r, 1, pairs[r - 1][0]);
        friction.SetTextMatrix(r, 2, pairs[r - 1][1]);
    }
    friction.SetTextMatrix(5, 1, "");
    const PackerSweepRunner runner = ScriptedSweep();
    CPackerSetting window(doc, nullptr, runner);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CalculateButton()->click();
    QApplication::processEvents();
    auto* results = window.findChild<GridWidget*>("packerResults");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->Model()->Cols(), 5);
    EXPECT_EQ(results->Model()->TextMatrix(0, 4), "CH 0.30, OH 0.40");
    int columns = 0;
    for (int col = 0; col < results->Model()->Cols(); ++col)
        columns += results->Model()->ColWidth(col);
    EXPECT_GE(results->viewport()->width(), columns);
    EXPECT_LE(window.width(), 1280);
    EXPECT_GT(window.Chart()->width(), 300) << "the schematic keeps its room";
}
