#include "wellsite_tools/gui/CJarPlacement.h"

#include "tests/wellsite_tools/JarPlacementFixture.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "wellsite_tools/gui/WellsiteToolsWindows.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

void CopyRows(const TextRows& rows, GridModel& grid) {
    grid.SetRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()) && c < grid.Cols(); ++c)
            grid.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

// The fixture's string in a project, as the input pages hold it, with an
// accelerator above the jar and a survey building to 30 degrees.
void FillJarProject(ProjectDocument& doc) {
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_drillStringGrid[4][7] = "12"; // accelerator
    SetJarFixtureProperty(s, 4, 6, "6");
    SetJarFixtureProperty(s, 4, 7, "Acme");
    SetJarFixtureProperty(s, 4, 8, "ACC-65");
    s.m_strOverpull = "150";
    CopyRows(s.m_drillStringGrid, doc.m_drillStringPage.m_drillStringGrid);
    CopyRows(s.m_wellGeometryGrid, doc.m_drillStringPage.m_wellGeometryGrid);
    for (std::size_t r = 0; r < s.m_componentRecords.size(); ++r)
        doc.m_drillStringPage.m_componentRecords[r] = s.m_componentRecords[r];
    doc.m_drillStringPage.m_strMudWeight = s.m_strMudWeight;
    CopyRows(s.m_flowRateGrid, doc.m_engineeringPage.m_flowRateGrid);
    doc.m_engineeringPage.m_strWobRotating = s.m_strWobRotating;
    doc.m_engineeringPage.m_strOverpull = s.m_strOverpull;
    doc.m_engineeringPage.m_strBlockWeight = "40";
    doc.m_engineeringPage.m_strTndCalcDepth = s.m_strTndCalcDepth;
    doc.m_jarSizes = s.m_jarSizes;
    doc.m_nJarChoice = 1;
    doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "3000", "0", "0", "3000", "0", "0"},
                                         {"3", "6000", "30", "45", "5864.79", "540.08", "540.08"},
                                         {"4", "10000", "30", "45", "9328.89", "1954.29", "1954.29"}};
}

} // namespace

TEST(CJarPlacement, OpensMaximisedWithItsGridsAndEmptyChartFrames) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    int runs = 0;
    ScriptedModals modals([&runs, &ui](QDialog& dialog) {
        ++runs;
        auto& window = dynamic_cast<CJarPlacement&>(dialog);
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(window.windowTitle(), "Jar Placement");
        JarPlacementModel& model = window.Model();
        EXPECT_EQ(window.DrillStringGrid()->Model(), &model.DrillStringGrid());
        EXPECT_EQ(model.DrillStringGrid().CellBackColorAt(4, 3), 0x00A5FFu);
        EXPECT_EQ(model.JarDataGrid().TextMatrix(8, 2), "6");
        EXPECT_EQ(model.JarDataGrid().TextMatrix(1, 2), "Acme");
        // The survey reaches 30 degrees at the bit.
        EXPECT_EQ(model.DrillingDataGrid().TextMatrix(7, 1), "30.00");
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(4, 1), "25.98"); // 30 klbs x cos 30
        EXPECT_TRUE(window.BucklingLabel()->text().startsWith("Hookload to Hel buckle - "));
        EXPECT_EQ(window.JarSizeRangeLabels()[0]->text(), "36.00\" - 14.75\" Hole -> 9.50\" Jar");
        EXPECT_FALSE(window.PrintReportAction()->isEnabled());
        EXPECT_FALSE(window.PrintResultsAction()->isEnabled());
        EXPECT_FALSE(window.SettingsAction()->isEnabled());
        for (QGroupBox* frame : window.ChartFrames())
            EXPECT_TRUE(frame->findChildren<QWidget*>().isEmpty()) << frame->title().toStdString();
        // Grey cells are displays.
        bool cancel = false;
        emit window.ChecklistGrid()->beforeEdit(3, 1, &cancel);
        EXPECT_TRUE(cancel);
        cancel = false;
        emit window.DrillingDataGrid()->beforeEdit(6, 1, &cancel);
        EXPECT_FALSE(cancel);
        // Ctrl+C copies the selected results.
        model.ResultsGrid().Select(3, 1, 4, 2);
        emit window.ResultsGrid()->keyPress(3);
        EXPECT_EQ(ui.GetClipboardText(), model.ResultsGrid().Clip());
        window.resize(1280, 800);
        SaveScreenshot(window, "jar-placement.png");
        window.ExitAction()->trigger();
        EXPECT_EQ(window.result(), QDialog::Accepted);
        return QDialog::Accepted;
    });
    OnJarPlacement(doc, nullptr);
    EXPECT_EQ(runs, 1);
    SetUserInterface(nullptr);
}

TEST(CJarPlacement, WithoutAJarOnlyTheWarningShows) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    doc.m_drillStringPage.m_drillStringGrid.SetTextMatrix(3, 7, "9");
    int runs = 0;
    ScriptedModals modals([&runs](QDialog&) {
        ++runs;
        return QDialog::Accepted;
    });
    ui.ExpectMessage("Warning: No jar found in drill string", IDOK, "Jar Placement");
    OnJarPlacement(doc, nullptr);
    EXPECT_EQ(runs, 0);
    SetUserInterface(nullptr);
}
