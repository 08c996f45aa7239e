#include "wellsite_tools/gui/CPassThroughDogleg.h"

#include "document/ProjectDocument.h"
#include "input/UnitConversion.h"
#include "project/ProjectReset.h"
#include "tests/support/TestUserInterface.h"
#include "platform/chart/gui/ChartWidget.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "wellsite_tools/gui/WellsiteToolsWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void FillDoglegProject(ProjectDocument& doc) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(3);
    geometry.SetTextMatrix(1, 1, "Casing");
    geometry.SetTextMatrix(1, 2, "3000");
    geometry.SetTextMatrix(1, 4, "12.415");
    geometry.SetTextMatrix(2, 1, "Open Hole");
    geometry.SetTextMatrix(2, 2, "9000");
    geometry.SetTextMatrix(2, 4, "12.25");
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(3);
    string.SetTextMatrix(1, 2, "8.0");
    string.SetTextMatrix(2, 2, "5");
    doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "3000", "0", "0", "3000", "0", "0"},
                                         {"3", "4000", "20", "0", "3979.82", "172.80", "0"}};
}

} // namespace

TEST(CPassThroughDogleg, OpensFromTheToolsCommandAndRedrawsOnEveryEdit) {
    ProjectDocument doc;
    FillDoglegProject(doc);
    int runs = 0;
    ScriptedModals modals([&runs](QDialog& dialog) {
        ++runs;
        auto& window = dynamic_cast<CPassThroughDogleg&>(dialog);
        EXPECT_EQ(window.windowTitle(), "Pass Through Dogleg");
        EXPECT_EQ(window.HoleSizeCaption()->text(), "Hole Size (in)");
        EXPECT_EQ(window.HoleSizeEdit()->text(), "12.25");
        EXPECT_EQ(window.ToolODEdit()->text(), "8.0");
        EXPECT_EQ(window.ToolLengthEdit()->text(), "3.0");
        ChartSettings shown = window.Chart()->Settings();
        EXPECT_EQ(shown.subtitle, "Hole Size (in): 12.25 / Tool Max OD (in): 8.0 / Tool Length (ft): 3.0");
        EXPECT_EQ(shown.series.size(), 3u);
        if (shown.series.size() != 3u)
            return QDialog::Rejected;
        // 2 deg/100 ft in the build, R = 2,864.79 ft: 2 sqrt(4.25 x 68,763) in = 90.10 ft.
        EXPECT_NEAR(shown.series[2].x.back(), 90.10, 0.01);
        EXPECT_DOUBLE_EQ(shown.series[2].y.back(), 4000.0);

        // A letter is undone; a number redraws the chart.
        window.ToolLengthEdit()->setFocus();
        window.ToolLengthEdit()->end(false);
        QTest::keyClick(window.ToolLengthEdit(), Qt::Key_A);
        EXPECT_EQ(window.ToolLengthEdit()->text(), "3.0");
        window.ToolLengthEdit()->selectAll();
        QTest::keyClicks(window.ToolLengthEdit(), "30");
        EXPECT_EQ(window.ToolLengthEdit()->text(), "30");
        shown = window.Chart()->Settings();
        EXPECT_EQ(shown.subtitle, "Hole Size (in): 12.25 / Tool Max OD (in): 8.0 / Tool Length (ft): 30");
        // A 30 ft tool is a chord of a 317.31 ft bend: 18.06 deg/100ft, below the 90 limit.
        EXPECT_NEAR(shown.series[1].x.back(), 18.06, 0.01);
        // The figures, not only the chart: the tool's critical dogleg and the
        // well's largest, 20 deg over the 1,000 ft build, from its first
        // 30 ft course on. The critical dogleg, 5,729.58 / 317.31 = 18.0567,
        // is a limit the well must stay under: shown rounded down.
        EXPECT_EQ(window.ResultLabel()->text().toStdString(),
                  "Critical DLS (deg/100ft): 18.05 / Largest DLS (deg/100ft): 2.00 at 3030.00 ft");
        window.resize(1280, 800);
        SaveScreenshot(window, "pass-through-dogleg.png");
        window.CloseButton()->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
        return QDialog::Accepted;
    });
    OnPassThroughDogleg(doc, nullptr);
    EXPECT_EQ(runs, 1);
}

// The tool length typed is the project's: opened again it is there, and
// after Units > Length > Meters (Convert) it is the same tool, 30 ft =
// 9.144 m, not the 3.0 a new window starts with. Its critical dogleg is
// the same bend, R = 317.31 ft = 96.716 m: 180 / (pi x 96.716) x 30 =
// 17.77 deg/30m (18.06 deg/100ft x 30 / 30.48).
TEST(CPassThroughDogleg, TheToolLengthTypedIsKeptThroughAUnitChange) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    FillDoglegProject(doc);
    {
        CPassThroughDogleg window(doc);
        window.show();
        window.ToolLengthEdit()->setFocus();
        window.ToolLengthEdit()->selectAll();
        QTest::keyClicks(window.ToolLengthEdit(), "30");
    }
    {
        CPassThroughDogleg window(doc);
        EXPECT_EQ(window.ToolLengthEdit()->text(), "30");
    }
    ui.ExpectMessage("", IDYES); // Convert
    UnitMenuCommand(doc, UnitQuantity::Length, 3);
    CPassThroughDogleg window(doc);
    window.resize(1280, 800);
    window.show();
    EXPECT_EQ(window.ToolLengthCaption()->text(), "Tool Length (m)");
    EXPECT_EQ(window.ToolLengthEdit()->text(), "9.144");
    EXPECT_TRUE(window.ResultLabel()->isVisible());
    EXPECT_TRUE(window.ResultLabel()->text().startsWith("Critical DLS (deg/30m): 17.77 / "))
        << window.ResultLabel()->text().toStdString();
    EXPECT_NEAR(window.Chart()->Settings().series[1].x.back(), 17.77, 0.005);
    SaveScreenshot(window, "pass-through-dogleg-metric.png");
}
