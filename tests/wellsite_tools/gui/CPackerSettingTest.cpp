#include "wellsite_tools/gui/CPackerSetting.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "wellsite_tools/gui/WellsiteToolsWindows.h"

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

} // namespace

TEST(CPackerSetting, EditsStayInTheProjectAndCalculateFillsTheResults) {
    ProjectDocument doc;
    FillPackerProject(doc);
    PackerSweepRunner runner = [](const PackerSweepRequest&) {
        StringForceSweepResult r;
        r[kSweepSlackOffHookload] = 205.0;
        r[kSweepSetDownFallAboveOffset] = 28.0;
        return r;
    };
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
